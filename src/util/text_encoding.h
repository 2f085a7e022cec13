// Conversion between UTF-8 (source, string table) and Windows-1252 (data and results files).
#pragma once

#include <string>
#include <string_view>

namespace zor {

// Characters without a Windows-1252 byte become '?'. Invalid UTF-8 bytes are taken as Latin-1.
std::string Utf8ToWindows1252(std::string_view utf8);

// Every byte maps to one character; the five undefined bytes are taken as Latin-1 controls.
std::string Windows1252ToUtf8(std::string_view bytes);

}  // namespace zor
