// Line reader, in-memory output and the checked, atomically replacing file writer.
#include "datafile/text_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

#include "platform/string_table.h"

namespace zor {

int LineReader::Fetch() {
  if (++fetched_ > kMaxInputBytes) return kError;
  if (inMemory_) {
    if (position_ >= bytes_.size()) return kEnd;
    return static_cast<unsigned char>(bytes_[position_++]);
  }
  const int c = std::getc(file_);
  if (c != EOF) return c;
  return std::ferror(file_) ? kError : kEnd;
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
  if (stopped_) return false;
  return !usable_ || Peek() == kEnd;
}

bool LineReader::ReadLine(std::string& line, bool& tooLong) {
  line.clear();
  tooLong = false;
  if (!usable_ || stopped_) return false;
  ++lineNumber_;
  std::size_t length = 0;
  bool lastWasCr = false;
  // Whether a character other than a blank lies beyond the limit (a trailing CR aside).
  bool contentBeyond = false;
  bool contentBeyondBeforeLast = false;
  for (;;) {
    const int c = Next();
    if (c == kError) return false;
    if (c == kEnd || c == '\n') break;
    if (contentBeyond) {
      // More than blanks beyond the longest line, and not only the CR of its end: nothing after
      // it is read, so that an input without line ends (a device) ends here too.
      line.resize(kMaxLineLength);
      tooLong = true;
      stopped_ = true;
      return true;
    }
    contentBeyondBeforeLast = contentBeyond;
    if (length >= static_cast<std::size_t>(kMaxLineLength) && c != ' ') contentBeyond = true;
    ++length;
    lastWasCr = c == '\r';
    // One character beyond the limit is kept, in case it is the CR before the line end.
    if (line.size() <= static_cast<std::size_t>(kMaxLineLength)) line += static_cast<char>(c);
  }
  if (lastWasCr) {
    --length;
    contentBeyond = contentBeyondBeforeLast;
    if (line.size() > length) line.resize(length);
  }
  if (length > static_cast<std::size_t>(kMaxLineLength)) line.resize(kMaxLineLength);
  tooLong = contentBeyond;
  return true;
}

bool IsRegularFile(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

std::FILE* OpenRegularFileForReading(const std::filesystem::path& path) {
  if (!IsRegularFile(path)) return nullptr;
  return std::fopen(path.string().c_str(), "rb");
}

void StringTextOutput::WriteLine(std::string_view bytes) {
  text.append(bytes);
  text.append("\r\n");
}

TextFileWriter::~TextFileWriter() {
  Discard();
}

bool TextFileWriter::Open(const std::filesystem::path& target) {
  namespace fs = std::filesystem;
  Discard();
  failed_ = false;
  target_ = target;
  std::error_code ec;
  // Replace the file a link points to, not the link.
  if (fs::is_symlink(target_, ec)) {
    const fs::path resolved = fs::canonical(target_, ec);
    if (!ec) target_ = resolved;
  }
  static std::atomic<unsigned> counter{0};
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temporary_ = target_;
    temporary_ += ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    fd = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    temporary_.clear();
    return false;
  }
  // A replaced file keeps its permissions.
  struct stat old {};
  if (::stat(target_.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(fd, old.st_mode & 07777);
  file_ = ::fdopen(fd, "wb");
  if (file_ == nullptr) {
    ::close(fd);
    Discard();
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
  if (file_ == nullptr) return -1;
  bool ok = !failed_ && std::fflush(file_) == 0 && ::fsync(::fileno(file_)) == 0;
  ok = std::fclose(file_) == 0 && ok;
  file_ = nullptr;
  if (ok) ok = std::rename(temporary_.c_str(), target_.c_str()) == 0;
  if (!ok) {
    failed_ = true;
    Discard();
    return -1;
  }
  temporary_.clear();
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

int WriteFileReplacing(const std::filesystem::path& target, std::string_view bytes) {
  TextFileWriter writer;
  if (!writer.Open(target)) return -1;
  writer.Write(bytes);
  return writer.Commit();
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
