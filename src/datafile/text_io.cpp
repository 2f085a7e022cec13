// Line reader, in-memory output and the checked, atomically replacing file writer.
#include "datafile/text_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <string>

#include "platform/string_table.h"

namespace zor {

int LineReader::Fetch() {
  int c = kEnd;
  if (inMemory_) {
    if (position_ < bytes_.size()) c = static_cast<unsigned char>(bytes_[position_++]);
  } else {
    c = std::getc(file_);
    if (c == EOF) c = std::ferror(file_) ? kError : kEnd;
  }
  // Only bytes count: a file of exactly the limit reads to its end.
  if (c >= 0 && ++fetched_ > kMaxInputBytes) return kError;
  return c;
}

int LineReader::Next() {
  if (!hasPeeked_) return Fetch();
  hasPeeked_ = false;
  return peeked_;
}

int LineReader::Peek() {
  if (!hasPeeked_) {
    peeked_ = Fetch();
    hasPeeked_ = true;
  }
  return peeked_;
}

bool LineReader::AtEnd() {
  return !usable_ || Peek() == kEnd;
}

bool LineReader::ReadLine(std::string& line) {
  line.clear();
  cutNonBlank_ = false;
  if (!usable_) return false;
  ++lineNumber_;
  std::size_t length = 0;
  int last = kEnd;
  // Whether the rest beyond the limit holds anything but blanks, without its last character and
  // with it (the last may be the CR of the line end).
  bool nonBlankBeforeLast = false;
  bool nonBlank = false;
  for (;;) {
    const int c = Next();
    if (c == kError) return false;
    if (c == kEnd || c == '\n') break;
    // One character beyond the limit is kept, in case it is the CR before the line end.
    if (line.size() <= static_cast<std::size_t>(kMaxLineLength)) line += static_cast<char>(c);
    if (length >= static_cast<std::size_t>(kMaxLineLength)) {
      nonBlankBeforeLast = nonBlank;
      nonBlank = nonBlank || c != ' ';
    }
    ++length;
    last = c;
  }
  const bool endsInCr = last == '\r';
  if (endsInCr && line.size() == length) line.pop_back();
  if (line.size() > static_cast<std::size_t>(kMaxLineLength)) line.resize(kMaxLineLength);
  cutNonBlank_ = endsInCr ? nonBlankBeforeLast : nonBlank;
  return true;
}

bool IsRegularFile(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

std::FILE* OpenRegularFileForReading(const std::filesystem::path& path, FileOpenError* error) {
  auto refuse = [&](FileOpenError why) -> std::FILE* {
    if (error != nullptr) *error = why;
    return nullptr;
  };
  if (!IsRegularFile(path)) return refuse(FileOpenError::kCannotOpen);
  std::FILE* file = std::fopen(path.string().c_str(), "rb");
  if (file == nullptr) return refuse(FileOpenError::kCannotOpen);
  // The size of the file opened, not of whatever the name may name by now.
  struct stat info {};
  if (::fstat(::fileno(file), &info) != 0 || !S_ISREG(info.st_mode)) {
    std::fclose(file);
    return refuse(FileOpenError::kCannotOpen);
  }
  if (info.st_size > kMaxInputBytes) {
    std::fclose(file);
    return refuse(FileOpenError::kTooLarge);
  }
  if (error != nullptr) *error = FileOpenError::kNone;
  return file;
}

void StringTextOutput::WriteLine(std::string_view bytes) {
  text.append(bytes);
  text.append("\r\n");
}

namespace {

// The longest name a temporary beside the target may have: the file system's name limit, and
// no longer than keeps the whole path within the path limit.
std::size_t TemporaryNameLimit(const std::filesystem::path& target) {
  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
  long nameMax = ::pathconf(folder.c_str(), _PC_NAME_MAX);
  if (nameMax <= 0) nameMax = NAME_MAX;
  const std::size_t targetLength = target.native().size();
  const std::size_t nameLength = target.filename().native().size();
  const std::size_t folderLength = targetLength - nameLength;
  const std::size_t pathRoom = PATH_MAX - 1 > folderLength ? PATH_MAX - 1 - folderLength : nameLength;
  return std::min(static_cast<std::size_t>(nameMax), std::max(pathRoom, nameLength));
}

// The process number of a temporary's suffix ".tmpPID-N" at the end of `name`, or 0.
long TemporaryOwner(std::string_view name, std::string_view& prefix, std::string_view& suffix) {
  const std::size_t at = name.rfind(".tmp");
  if (at == std::string_view::npos) return 0;
  const std::string_view rest = name.substr(at + 4);
  const std::size_t dash = rest.find('-');
  if (dash == 0 || dash == std::string_view::npos || dash + 1 == rest.size()) return 0;
  const auto digits = [](std::string_view text) {
    return text.find_first_not_of("0123456789") == std::string_view::npos;
  };
  if (!digits(rest.substr(0, dash)) || !digits(rest.substr(dash + 1)) || dash > 9) return 0;
  prefix = name.substr(0, at);
  suffix = name.substr(at);
  return std::stol(std::string(rest.substr(0, dash)));
}

// Removes the temporaries of the target whose writer is gone (a save killed before its rename).
// Those of writers still running, and of this process, stay.
void RemoveAbandonedTemporaries(const std::filesystem::path& target) {
  namespace fs = std::filesystem;
  const std::string name = target.filename().string();
  const std::size_t limit = TemporaryNameLimit(target);
  std::error_code ec;
  fs::directory_iterator entries(target.has_parent_path() ? target.parent_path() : fs::path("."), ec);
  if (ec) return;
  for (const fs::directory_entry& entry : entries) {
    const std::string candidate = entry.path().filename().string();
    std::string_view prefix;
    std::string_view suffix;
    const long owner = TemporaryOwner(candidate, prefix, suffix);
    if (owner <= 0 || owner == static_cast<long>(::getpid())) continue;
    if (TemporaryFileName(name, suffix, limit) != candidate) continue;
    if (::kill(static_cast<pid_t>(owner), 0) == 0 || errno == EPERM) continue;
    std::error_code ignored;
    if (entry.is_regular_file(ignored)) fs::remove(entry.path(), ignored);
  }
}

}  // namespace

TextFileWriter::~TextFileWriter() {
  Discard();
}

bool TextFileWriter::Open(const std::filesystem::path& target) {
  namespace fs = std::filesystem;
  Discard();
  failed_ = false;
  error_ = FileWriteError::kNone;
  target_ = target;
  std::error_code ec;
  // Replace the file a link points to, not the link.
  if (fs::is_symlink(target_, ec)) {
    const fs::path resolved = fs::canonical(target_, ec);
    if (!ec) target_ = resolved;
  }
  if (IsReadOnlyFile(target_)) {
    error_ = FileWriteError::kReadOnly;
    return false;
  }
  static std::atomic<unsigned> counter{0};
  const std::string name = target_.filename().string();
  const std::size_t limit = TemporaryNameLimit(target_);
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    const std::string suffix = ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    temporary_ = target_.parent_path() / TemporaryFileName(name, suffix, limit);
    fd = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    temporary_.clear();
    error_ = FileWriteError::kCannotWrite;
    return false;
  }
  // A replaced file keeps its permissions.
  struct stat old {};
  if (::stat(target_.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(fd, old.st_mode & 07777);
  file_ = ::fdopen(fd, "wb");
  if (file_ == nullptr) {
    ::close(fd);
    Discard();
    error_ = FileWriteError::kCannotWrite;
    return false;
  }
  return true;
}

void TextFileWriter::Write(std::string_view bytes) {
  if (failed_ || file_ == nullptr) {
    failed_ = true;
    return;
  }
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) failed_ = true;
}

void TextFileWriter::WriteLine(std::string_view bytes) {
  Write(bytes);
  Write("\r\n");
}

int TextFileWriter::Commit() {
  if (file_ == nullptr) {
    if (error_ == FileWriteError::kNone) error_ = FileWriteError::kCannotWrite;
    return -1;
  }
  bool ok = !failed_ && std::fflush(file_) == 0 && ::fsync(::fileno(file_)) == 0;
  ok = std::fclose(file_) == 0 && ok;
  file_ = nullptr;
  if (ok) ok = std::rename(temporary_.c_str(), target_.c_str()) == 0;
  if (!ok) {
    failed_ = true;
    error_ = FileWriteError::kCannotWrite;
    Discard();
    return -1;
  }
  temporary_.clear();
  RemoveAbandonedTemporaries(target_);
  return 0;
}

void TextFileWriter::Discard() {
  if (file_ != nullptr) {
    std::fclose(file_);
    file_ = nullptr;
  }
  if (!temporary_.empty()) {
    ::unlink(temporary_.c_str());
    temporary_.clear();
  }
}

int WriteFileReplacing(const std::filesystem::path& target, std::string_view bytes, FileWriteError* error) {
  TextFileWriter writer;
  int status = -1;
  if (writer.Open(target)) {
    writer.Write(bytes);
    status = writer.Commit();
  }
  if (error != nullptr) *error = writer.Error();
  return status;
}

bool IsReadOnlyFile(const std::filesystem::path& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  return (info.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0;
}

std::string TemporaryFileName(std::string_view targetName, std::string_view suffix, std::size_t limit) {
  std::size_t keep = targetName.size();
  if (keep + suffix.size() > limit) {
    keep = limit > suffix.size() ? limit - suffix.size() : 1;
    keep = std::min(keep, targetName.size());
    // Not inside a UTF-8 sequence: its continuation bytes are 10xxxxxx.
    while (keep > 1 && (static_cast<unsigned char>(targetName[keep]) & 0xC0) == 0x80) --keep;
  }
  std::string name(targetName.substr(0, keep));
  name += suffix;
  return name;
}

std::string_view TrimTrailingBlanks(std::string_view text) {
  const std::size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

void WriteStringTableLine(int id, TextOutput& output) {
  std::string text = LoadStringWindows1252(id);
  if (text.size() > 255) text.resize(255);
  output.WriteLine(text);
}

}  // namespace zor
