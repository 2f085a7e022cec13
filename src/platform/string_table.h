// The program's string table: every user-visible text and every comment line of the files, by id.
#pragma once

#include <string>

namespace zor {

// The text of an id in UTF-8, or an empty text when the id has no entry.
const std::string& LoadString(int id);

// Whether the table has an entry for the id.
bool HasString(int id);

// The text of an id in Windows-1252, as data and results files carry it.
std::string LoadStringWindows1252(int id);

}  // namespace zor
