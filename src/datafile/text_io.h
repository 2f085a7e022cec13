// Line input and output of the text files: lines of Windows-1252 bytes ending with CR LF.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zor {

// The longest line the data files may hold. The line reader cuts a longer line there; the data-file
// reader refuses a data line that holds more than blanks beyond it.
inline constexpr int kMaxLineLength = 2000;
// 64 MiB (67,108,864 bytes), more than any project file holds (some thousand lines of at most
// kMaxLineLength characters): a larger file is refused before it is read, and an input that goes
// on beyond it (a file that grows while it is read) is a read error.
inline constexpr std::int64_t kMaxInputBytes = 64LL * 1024 * 1024;

// Reads lines from an input opened by the caller (a file, or bytes in memory), neither of which
// it owns. A line ends at LF; one CR before it is dropped, so LF-only files read the same, and a
// last line without a line end counts as a line.
class LineReader {
 public:
  // A null file is an input that cannot be queried.
  explicit LineReader(std::FILE* file) : file_(file), usable_(file != nullptr) {}
  explicit LineReader(std::string_view bytes) : bytes_(bytes), inMemory_(true), usable_(true) {}
  // The bytes must outlive the reader.
  explicit LineReader(std::string&&) = delete;

  bool Usable() const { return usable_; }
  // Whether no line is left. A read error while looking counts as not at the end, so that the
  // following ReadLine reports it.
  bool AtEnd();
  // Reads the next line into `line`; false on a read error. A line longer than kMaxLineLength
  // characters is cut there: the rest of it up to its line end is skipped.
  bool ReadLine(std::string& line);
  // Whether the rest skipped from the line ReadLine read last held anything but blanks.
  bool LastLineCutNonBlank() const { return cutNonBlank_; }
  // The number of the line ReadLine read last, counted from 1 (0 before the first).
  int LineNumber() const { return lineNumber_; }

 private:
  static constexpr int kEnd = -1;
  static constexpr int kError = -2;
  int Fetch();
  int Next();
  int Peek();

  std::FILE* file_ = nullptr;
  std::string_view bytes_;
  std::size_t position_ = 0;
  bool inMemory_ = false;
  bool usable_ = false;
  bool hasPeeked_ = false;
  int peeked_ = kEnd;
  int lineNumber_ = 0;
  bool cutNonBlank_ = false;
  std::int64_t fetched_ = 0;
};

// Why a file was not opened for reading.
enum class FileOpenError {
  kNone,
  kCannotOpen,  // missing, not a regular file, or not readable
  kTooLarge,    // larger than kMaxInputBytes
};

// Opens a file for reading in binary mode, only when the path names a regular file (after
// following links) of at most kMaxInputBytes: a device or a named pipe would never end or never
// open, and a larger file holds no project. Null otherwise, with `error` (when given) telling why.
std::FILE* OpenRegularFileForReading(const std::filesystem::path& path, FileOpenError* error = nullptr);
// Whether the path names a regular file (after following links).
bool IsRegularFile(const std::filesystem::path& path);

// Where the writers put their lines.
class TextOutput {
 public:
  virtual ~TextOutput() = default;
  // Writes the bytes followed by CR LF.
  virtual void WriteLine(std::string_view bytes) = 0;
};

// Collects the lines in memory.
class StringTextOutput : public TextOutput {
 public:
  void WriteLine(std::string_view bytes) override;
  std::string text;
};

// Why a file was not replaced.
enum class FileWriteError {
  kNone,
  kCannotWrite,  // the temporary file could not be created, written, flushed or renamed
  kReadOnly,     // the target is a file the user made read-only: it is left alone
};

// Replaces a file safely: the lines go to a temporary file beside the target, every write is
// checked, and only a complete, flushed and closed file is renamed over the target. On any
// failure the target keeps its old content and the temporary file is removed. A read-only target
// is never replaced. The temporary name fits the file system whenever the target's name does,
// and a successful replacement removes the temporaries that killed writers of the same target
// left behind.
class TextFileWriter : public TextOutput {
 public:
  TextFileWriter() = default;
  ~TextFileWriter() override;
  TextFileWriter(const TextFileWriter&) = delete;
  TextFileWriter& operator=(const TextFileWriter&) = delete;

  // Creates the temporary file; false when it cannot be created or the target is read-only.
  bool Open(const std::filesystem::path& target);
  void WriteLine(std::string_view bytes) override;
  // Writes the bytes as they are (binary files).
  void Write(std::string_view bytes);
  // Whether a write has failed so far.
  bool Failed() const { return failed_; }
  // Completes the replacement: 0, or -1 when any step failed (nothing replaced).
  int Commit();
  // Drops the temporary file.
  void Discard();
  // Why Open or Commit failed last (kNone after a success).
  FileWriteError Error() const { return error_; }

 private:
  std::FILE* file_ = nullptr;
  std::filesystem::path target_;
  std::filesystem::path temporary_;
  bool failed_ = false;
  FileWriteError error_ = FileWriteError::kNone;
};

// Replaces a file with the bytes as TextFileWriter does: 0, or -1 with the target untouched and
// no temporary file left; `error` (when given) tells why.
int WriteFileReplacing(const std::filesystem::path& target, std::string_view bytes,
                       FileWriteError* error = nullptr);
inline int WriteFileReplacing(const std::filesystem::path& target, const std::vector<std::uint8_t>& bytes,
                              FileWriteError* error = nullptr) {
  return WriteFileReplacing(
      target, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), error);
}

// Whether the file exists and is one its user made read-only (no write permission for anyone, or
// none for this process).
bool IsReadOnlyFile(const std::filesystem::path& path);

// The name of a temporary file for the target's name, given its suffix: the name with the suffix
// when both fit within `limit` bytes, else the name cut (at a character boundary) so that they do.
std::string TemporaryFileName(std::string_view targetName, std::string_view suffix, std::size_t limit);

// The text without its trailing blanks.
std::string_view TrimTrailingBlanks(std::string_view text);

// Writes the string-table text of an id as one line of exactly its length (at most 255
// characters, in Windows-1252); a missing text gives an empty line.
void WriteStringTableLine(int id, TextOutput& output);

}  // namespace zor
