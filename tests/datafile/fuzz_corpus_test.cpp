// Replays the data-file fuzzer's corpus, so every input it found stays covered (under the
// sanitizer build too).
#include <gtest/gtest.h>

#include <filesystem>

#include "../../fuzz/datafile_fuzz_check.h"
#include "datafile/model_builders.h"
#include "support/test_platform.h"

namespace zor {
namespace {

// Each regular corpus file whose name does not start with a dot is checked twice: once by the
// fuzzer's own check, then read into a fresh model, counting every input and those whose read ends
// with status 0.
TEST(DataFileFuzzCorpus, EveryInputReadsSafelyAndRoundTrips) {
  test::TestPlatform platform;
  const std::filesystem::path corpus =
      std::filesystem::path(ZOR_TEST_DATA_DIR) / ".." / ".." / "fuzz" / "corpus";
  int inputs = 0;
  int readable = 0;
  for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
    if (!entry.is_regular_file() || entry.path().filename().string().front() == '.') continue;
    const std::string bytes = test::ReadFileBytes(entry.path());
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    EXPECT_TRUE(fuzz::CheckDataFileInput(data, bytes.size())) << entry.path();
    // A new model per input, so nothing read from one input carries into the next.
    auto model = MakeModel();
    LineReader input(bytes);
    int status = 0;
    ReadDataFile(input, *model, status);
    readable += status == 0;
    ++inputs;
  }
  // These floors fail the test when the corpus is empty or nearly so, where the loop alone would
  // pass without checking anything.
  EXPECT_GE(inputs, 5);
  EXPECT_GE(readable, 3);
}

}  // namespace
}  // namespace zor
