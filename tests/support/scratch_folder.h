// A folder of its own for one test's files under the system's temporary folder.
#pragma once

#include <filesystem>
#include <string>

namespace zor::test {

// Named "zor-<tag>-<process>-<suite>.<test>" (the "/" of parameterised names replaced, so the
// folder is one level deep) and removed with everything in it at the end of its scope.
class ScratchFolder {
 public:
  explicit ScratchFolder(const std::string& tag);
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace zor::test
