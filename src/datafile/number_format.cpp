// Fixed-width number fields built with std::to_chars, so the locale never enters.
#include "datafile/number_format.h"

#include <charconv>
#include <cmath>

namespace zor {
namespace {

// Every overflowing or non-finite field is filled with this run of asterisks, which
// IsOverflowField recognises.
std::string Asterisks(int width) {
  return std::string(static_cast<std::size_t>(width), '*');
}

// Text longer than the width is replaced by asterisks, never cut short; otherwise it is padded
// with blanks on the left to exactly `width` characters, so "42" in 5 becomes "   42".
std::string RightAligned(const std::string& text, int width) {
  if (static_cast<int>(text.size()) > width) return Asterisks(width);
  return std::string(static_cast<std::size_t>(width) - text.size(), ' ') + text;
}

// A finite value rounded to a number of significant digits: value = 0.ddd x 10^exponent.
struct RoundedDecimal {
  bool negative = false;
  std::string digits;
  int exponent = 0;
};

// to_chars writes d.ddd…e±XX with digits - 1 decimals, so the rounding is done there. The point is
// then dropped and the exponent raised by one to reach the 0.ddd form: 18.5 with 6 digits gives
// "1.85000e+01", digits "185000" and exponent 2. Zero skips this and gets `digits` zeros with
// exponent 0.
RoundedDecimal RoundToDigits(double value, int digits) {
  RoundedDecimal rounded;
  // A negative zero is not flagged as negative, so no "-0." is ever written.
  rounded.negative = std::signbit(value) && value != 0.0;
  if (value == 0.0) {
    rounded.digits.assign(static_cast<std::size_t>(digits), '0');
    return rounded;
  }
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                    std::chars_format::scientific, digits - 1);
  const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
  const std::size_t e = text.find('e');
  for (std::size_t i = 0; i < e; ++i) {
    if (text[i] != '.') rounded.digits += text[i];
  }
  int exponent = 0;
  const char* first = text.data() + e + 1;
  // from_chars takes no leading '+', so it is skipped before the exponent is read.
  if (*first == '+') ++first;
  std::from_chars(first, text.data() + text.size(), exponent);
  rounded.exponent = exponent + 1;
  return rounded;
}

// Up to 99 the exponent is two digits after "E". Beyond that the "E" is dropped and the sign is
// followed by all the digits: digits "10000000" and exponent 101 give "0.10000000+101".
std::string ExponentText(const RoundedDecimal& rounded) {
  std::string text = rounded.negative ? "-0." : "0.";
  text += rounded.digits;
  const int magnitude = std::abs(rounded.exponent);
  const char sign = rounded.exponent < 0 ? '-' : '+';
  if (magnitude > 99) {
    text += sign;
    text += std::to_string(magnitude);
  } else {
    text += 'E';
    text += sign;
    text += static_cast<char>('0' + magnitude / 10);
    text += static_cast<char>('0' + magnitude % 10);
  }
  return text;
}

}  // namespace

std::string FormatInteger(long long value, int width) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return RightAligned(std::string(buffer, result.ptr), width);
}

std::string FormatExponent(double value, int width, int digits) {
  if (!std::isfinite(value)) return Asterisks(width);
  return RightAligned(ExponentText(RoundToDigits(value, digits)), width);
}

std::string FormatGeneral(double value, int width, int digits) {
  if (!std::isfinite(value)) return Asterisks(width);
  const std::string blanks(4, ' ');
  // Zero is written as "0." with digits - 1 zeros, for example "0.00000" for 6 digits, aligned in
  // width - 4 and then followed by the four blanks.
  if (value == 0.0) {
    return RightAligned("0." + std::string(static_cast<std::size_t>(digits) - 1, '0'), width - 4) + blanks;
  }
  const RoundedDecimal rounded = RoundToDigits(value, digits);
  // Fixed notation for 0.1 <= |rounded| < 10^digits: exponent 0..digits of the 0.ddd form.
  if (rounded.exponent < 0 || rounded.exponent > digits) {
    return RightAligned(ExponentText(rounded), width);
  }
  std::string text = rounded.negative ? "-" : "";
  // Exponent 0 means 0.1 <= |value| < 1, so all digits follow "0.". Otherwise the first `exponent`
  // digits stand before the point: "185000" with exponent 2 gives "18.5000", and exponent equal to
  // digits leaves a trailing point.
  if (rounded.exponent == 0) {
    text += "0." + rounded.digits;
  } else {
    const auto before = static_cast<std::size_t>(rounded.exponent);
    text += rounded.digits.substr(0, before) + "." + rounded.digits.substr(before);
  }
  // Fixed text that is too long overflows to asterisks; it does not fall back to the exponent
  // form.
  if (static_cast<int>(text.size()) > width - 4) return Asterisks(width);
  return RightAligned(text, width - 4) + blanks;
}

bool FitsDataFileReal(double value, int digits) {
  if (!std::isfinite(value)) return false;
  if (value == 0.0) return true;
  // The exponent is taken after rounding, so a value that rounds up to the next power of ten is
  // judged by its written exponent.
  const int exponent = RoundToDigits(value, digits).exponent;
  return exponent >= -99 && exponent <= 99;
}

double LargestDataFileReal(int digits) {
  // 0.99..9E+99 with `digits` nines, read as its text reads.
  const std::string text = "0." + std::string(static_cast<std::size_t>(digits), '9') + "e99";
  double value = 0.0;
  // Reading the decimal text gives the double nearest to that decimal.
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

std::string ShortestRealText(double value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string FormatFixed(double value, int width, int decimals) {
  if (!std::isfinite(value)) return Asterisks(width);
  // The comparison is true for -0.0, and assigning +0.0 drops the sign.
  if (value == 0.0) value = 0.0;  // no "-0.0000" for a negative zero
  // Fixed notation of the largest doubles needs over 300 digits before the point, plus the
  // decimals. When the buffer is still too small, the error code makes the field asterisks.
  char buffer[400];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  if (result.ec != std::errc()) return Asterisks(width);
  const std::string text(buffer, result.ptr);
  // A width of zero or less returns the text unpadded.
  return width <= 0 ? text : RightAligned(text, width);
}

std::string FormatDateStamp(int day, int month, int year) {
  // The year modulo 100 in four characters leaves two leading blanks, for example "  26".
  return FormatInteger(day, 2) + "." + FormatInteger(month, 2) + "." + FormatInteger(year % 100, 4);
}

std::string FormatFlag(bool value, int width) {
  return RightAligned(value ? "T" : "F", width);
}

bool IsOverflowField(std::string_view field) {
  // An empty field is not treated as overflowing.
  return !field.empty() && field.find_first_not_of('*') == std::string_view::npos;
}

bool FitsIntegerField(long long value, int width) {
  return !IsOverflowField(FormatInteger(value, width));
}

}  // namespace zor
