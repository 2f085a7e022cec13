// File names between Qt's decoded strings and the file system's bytes.
#include "qt/qt_file_names.h"

#include <QFile>
#include <filesystem>
#include <system_error>

#include "util/text_encoding.h"

namespace zor::qt {
namespace {

namespace fs = std::filesystem;

QString Decoded(const std::string& bytes) {
  return QFile::decodeName(QByteArray::fromStdString(bytes));
}

bool Exists(const fs::path& path) {
  std::error_code error;
  return fs::symlink_status(path, error).type() != fs::file_type::not_found && !error;
}

// The entry of `folder` whose name Qt shows as `part` shows: `part` itself when it exists or
// when no single entry matches.
fs::path EntryShownAs(const fs::path& folder, const fs::path& part) {
  if (Exists(folder / part)) return part;
  const QString shown = Decoded(part.native());
  fs::path match;
  std::error_code error;
  for (fs::directory_iterator entry(folder.empty() ? fs::path(".") : folder, error), end;
       !error && entry != end; entry.increment(error)) {
    const fs::path name = entry->path().filename();
    if (Decoded(name.native()) != shown) continue;
    if (!match.empty()) return part;  // two entries look alike: none is guessed
    match = name;
  }
  return match.empty() ? part : match;
}

}  // namespace

QString ShownFileName(const std::string& path) {
  return Decoded(path);
}

std::string NativeFileName(const QString& chosen, const std::string& offered) {
  if (!offered.empty() && Decoded(offered) == chosen) return offered;
  const fs::path encoded(QFile::encodeName(chosen).toStdString());
  // Only a name that Qt could not decode has lost its bytes.
  if (!chosen.contains(QChar::ReplacementCharacter) || Exists(encoded)) return encoded.native();
  fs::path found = encoded.root_path();
  fs::path folder;
  for (const fs::path& part : encoded.relative_path()) {
    folder = found;
    found /= EntryShownAs(folder, part);
  }
  // A new file saved under the offered name in another folder keeps the offered name's bytes.
  const fs::path offeredName = fs::path(offered).filename();
  if (!Exists(found) && !offeredName.empty() &&
      Decoded(offeredName.native()) == Decoded(found.filename().native())) {
    found = folder / offeredName;
  }
  return found.native();
}

std::string CommandLineProject(int argc, char** argv) {
  return argc >= 2 && argv[1] != nullptr ? std::string(argv[1]) : std::string();
}

QString ShownText(std::string_view text) {
  return QString::fromStdU16String(Utf8ToUtf16(text));
}

}  // namespace zor::qt
