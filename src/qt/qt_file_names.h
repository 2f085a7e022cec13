// File names and texts between Qt and the program. The program keeps a file name as the bytes the
// file system has; Qt decodes names with the locale's encoding, which loses the bytes of a name
// that is not valid in it (a Latin-1 "B\xf6schung.zor0" under UTF-8). A name a box gives back is
// therefore found again by the form Qt shows of it.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace zor::qt {

// The name Qt shows and opens for the file system's bytes (QFile::decodeName).
QString ShownFileName(const std::string& path);

// The file system's bytes of a path chosen in a file box. `offered` is the path the box started
// with: given back unchanged (or its name in another folder), it keeps its bytes. Any other part
// of the path that Qt could not encode back to an existing entry becomes the one entry of its
// folder that Qt shows the same way.
std::string NativeFileName(const QString& chosen, const std::string& offered = {});

// The project file named on the program's command line, with its bytes as the shell gave them
// (QApplication's decoded arguments lose bytes that are not valid in the locale's encoding);
// argv as QApplication left it, without its own options. Empty when none is named.
std::string CommandLineProject(int argc, char** argv);

// A program text (UTF-8) as Qt shows it; bytes that are not UTF-8, as in a file name, are taken
// as Latin-1, as the data files take them.
QString ShownText(std::string_view text);

}  // namespace zor::qt
