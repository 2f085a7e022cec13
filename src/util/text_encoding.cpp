// Windows-1252 <-> UTF-8, and UTF-8 -> UTF-16.
#include "util/text_encoding.h"

#include <array>
#include <cstdint>

namespace zor {
namespace {

// Code points of the bytes 0x80..0x9F; 0 marks the five undefined bytes.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Bytes 0x80..0x9F with a nonzero table entry map to that entry. Every other byte, including the
// five undefined ones, keeps its own value as the code point, so 0xE9 gives U+00E9.
char32_t ByteToCodePoint(unsigned char b) {
  if (b >= 0x80 && b <= 0x9F && kHighControls[b - 0x80] != 0) return kHighControls[b - 0x80];
  return b;
}

// Returns a byte 0..255, or -1 if the code point has no byte. The table search covers the
// 0x80..0x9F bytes. Code points 0x80..0x9F are tested after it, so the five undefined bytes, which
// ByteToCodePoint passes through, come back as the same byte.
int CodePointToByte(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
  // The zero entries can never match here, because code points below 0x80 have already returned.
  for (int i = 0; i < 32; ++i) {
    if (kHighControls[i] == cp) return 0x80 + i;
  }
  if (cp >= 0x80 && cp <= 0x9F) return static_cast<int>(cp);
  return -1;
}

// Chooses 1 to 4 bytes by range. For example, U+00E9 becomes 0xC0|3 = 0xC3 followed by 0x80|0x29 =
// 0xA9.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Decodes the UTF-8 character at i and advances past it; a stray byte is taken as Latin-1.
char32_t NextCodePoint(std::string_view utf8, std::size_t& i) {
  const auto b = static_cast<unsigned char>(utf8[i]);
  // A length of 0 marks a continuation byte or a lead byte of 0xF8 or above, and such a byte is
  // always treated as invalid.
  int length = 0;
  char32_t cp = 0;
  if (b < 0x80) {
    length = 1;
    cp = b;
  } else if ((b & 0xE0) == 0xC0) {
    length = 2;
    cp = b & 0x1F;
  } else if ((b & 0xF0) == 0xE0) {
    length = 3;
    cp = b & 0x0F;
  } else if ((b & 0xF8) == 0xF0) {
    length = 4;
    cp = b & 0x07;
  }
  // A sequence cut off by the end of the input is invalid, so a lone 0xC3 at the end comes back as
  // U+00C3.
  bool valid = length > 0 && i + length <= utf8.size();
  for (int k = 1; valid && k < length; ++k) {
    const auto c = static_cast<unsigned char>(utf8[i + k]);
    if ((c & 0xC0) != 0x80) valid = false;
    // Example: bytes C3 A9 start with cp = 0x03, then become (0x03 << 6) | 0x29 = 0xE9.
    cp = (cp << 6) | (c & 0x3F);
  }
  if (!valid) {
    // Only the lead byte is consumed, so the byte after it is decoded again on the next call.
    ++i;
    return b;
  }
  i += length;
  return cp;
}

}  // namespace

std::string Utf8ToWindows1252(std::string_view utf8) {
  std::string out;
  // Each call consumes at least one input byte and appends exactly one output byte, so the input
  // size is an upper bound.
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    // A stray byte comes back as its Latin-1 character, which maps to the byte itself.
    const char32_t cp = NextCodePoint(utf8, i);
    const int byte = CodePointToByte(cp);
    out += byte < 0 ? '?' : static_cast<char>(byte);
  }
  return out;
}

std::u16string Utf8ToUtf16(std::string_view utf8) {
  std::u16string out;
  // A four-byte sequence yields two units and shorter ones yield one, so the unit count never
  // exceeds the byte count.
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    const char32_t cp = NextCodePoint(utf8, i);
    if (cp >= 0x10000) {
      // Example: U+1F600 gives 0xF600, so the high unit is 0xD800 + 0x3D = 0xD83D and the low unit
      // is 0xDC00 + 0x200 = 0xDE00.
      out += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
      out += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
    } else {
      out += static_cast<char16_t>(cp);
    }
  }
  return out;
}

std::string Windows1252ToUtf8(std::string_view bytes) {
  std::string out;
  // This is only a capacity hint; the string still grows when more than one byte in eight needs
  // two or three UTF-8 bytes.
  out.reserve(bytes.size() + bytes.size() / 8);
  for (char c : bytes) AppendUtf8(out, ByteToCodePoint(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace zor
