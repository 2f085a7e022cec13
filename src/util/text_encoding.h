// Conversion of UTF-8 (source, string table) to and from Windows-1252 (data and results files), and
// to UTF-16 (metafile texts).
#pragma once

#include <string>
#include <string_view>

namespace zor {

// Characters without a Windows-1252 byte become '?'. Invalid UTF-8 bytes are taken as Latin-1.
std::string Utf8ToWindows1252(std::string_view utf8);

// Each character as one UTF-16 unit, or two beyond the basic plane; invalid bytes as Latin-1.
std::u16string Utf8ToUtf16(std::string_view utf8);

// Every byte maps to one character; the five undefined bytes are taken as Latin-1 controls.
std::string Windows1252ToUtf8(std::string_view bytes);

}  // namespace zor
