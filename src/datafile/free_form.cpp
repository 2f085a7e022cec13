// List-directed value reading with std::from_chars.
#include "datafile/free_form.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <string>

namespace zor {
namespace {

// A carriage return counts as a blank, so a line that keeps the CR of a CRLF ending still reads
// cleanly.
bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}
bool IsSeparator(char c) {
  return IsBlank(c) || c == ',' || c == '/';
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

std::size_t CountDigits(std::string_view text, std::size_t pos) {
  std::size_t end = pos;
  while (end < text.size() && IsDigit(text[end])) ++end;
  return end - pos;
}

// The power of ten of the first significant digit of digits "integer.fraction" times
// 10^exponent; 0 for a zero mantissa. Exponents are clamped far outside the double range.
long long LeadingDecimalExponent(std::string_view integer, std::string_view fraction,
                                 std::string_view exponent) {
  // For example, with integer "0", fraction "00123" and exponent "-5", the first significant digit
  // gives power -3 and the result is -8; integer "123" gives power 2. Exponent digits stop
  // accumulating at 10^9, and the sign character is skipped by IsDigit and applied at the end.
  long long power = 0;
  const std::size_t firstInteger = integer.find_first_not_of('0');
  if (firstInteger != std::string_view::npos) {
    power = static_cast<long long>(integer.size() - firstInteger) - 1;
  } else {
    const std::size_t firstFraction = fraction.find_first_not_of('0');
    if (firstFraction == std::string_view::npos) return 0;
    power = -static_cast<long long>(firstFraction) - 1;
  }
  long long value = 0;
  for (const char c : exponent) {
    if (IsDigit(c) && value < 1000000000LL) value = value * 10 + (c - '0');
  }
  return power + (!exponent.empty() && exponent.front() == '-' ? -value : value);
}

}  // namespace

// The whole text must be an optional sign followed by digits, with no blanks. The magnitude is
// allowed to reach 2147483648 so that "-2147483648" reads, while "2147483648" is refused by the
// next check.
bool ParseInteger(std::string_view text, int& value) {
  std::size_t pos = 0;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';
  const std::size_t digits = CountDigits(text, pos);
  if (digits == 0 || pos + digits != text.size()) return false;
  long long magnitude = 0;
  for (std::size_t i = pos; i < text.size(); ++i) {
    magnitude = magnitude * 10 + (text[i] - '0');
    if (magnitude > 2147483648LL) return false;
  }
  const long long result = negative ? -magnitude : magnitude;
  if (result > 2147483647LL) return false;
  value = static_cast<int>(result);
  return true;
}

// The text is rebuilt as "[-]int.frac[e[-]exp]" because from_chars accepts no leading "+", no D
// exponent and no sign-only exponent. For example, "+.5D+2" becomes "0.5e2" (50) and "1.5-3"
// becomes "1.5e-3".
bool ParseReal(std::string_view text, double& value) {
  // [sign] digits [. [digits]] | [sign] . digits, then optionally E or D (either case) with an
  // optional signed exponent, or a signed exponent alone.
  std::size_t pos = 0;
  std::string normal;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    if (text[pos] == '-') normal += '-';
    ++pos;
  }
  const std::size_t intDigits = CountDigits(text, pos);
  const std::string_view integerPart = text.substr(pos, intDigits);
  pos += intDigits;
  std::string_view fractionPart;
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    const std::size_t fracDigits = CountDigits(text, pos);
    fractionPart = text.substr(pos, fracDigits);
    pos += fracDigits;
  }
  if (integerPart.empty() && fractionPart.empty()) return false;
  std::string_view exponentPart;
  if (pos < text.size()) {
    const char c = text[pos];
    if (c == 'E' || c == 'e' || c == 'D' || c == 'd') {
      ++pos;
      if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
    } else if (c == '+' || c == '-') {
      ++pos;
    } else {
      return false;
    }
    // The exponent keeps its sign when one precedes the digits.
    const std::size_t signStart = text[pos - 1] == '+' || text[pos - 1] == '-' ? pos - 1 : pos;
    const std::size_t expDigits = CountDigits(text, pos);
    if (expDigits == 0) return false;
    exponentPart = text.substr(signStart, pos + expDigits - signStart);
    pos += expDigits;
  }
  if (pos != text.size()) return false;

  normal.append(integerPart.empty() ? std::string_view("0") : integerPart);
  normal += '.';
  normal.append(fractionPart.empty() ? std::string_view("0") : fractionPart);
  if (!exponentPart.empty()) {
    normal += 'e';
    normal.append(exponentPart.front() == '+' ? exponentPart.substr(1) : exponentPart);
  }
  double result = 0.0;
  const auto [end, ec] = std::from_chars(normal.data(), normal.data() + normal.size(), result);
  // from_chars reports both overflow and underflow this way, so the decimal exponent tells them
  // apart: "1e-400" reads as zero, while "1e400" is refused.
  if (ec == std::errc::result_out_of_range) {
    // Too small for a double reads as zero; too large is no value.
    if (LeadingDecimalExponent(integerPart, fractionPart, exponentPart) >= 0) return false;
    result = 0.0;
  } else if (ec != std::errc() || end != normal.data() + normal.size()) {
    return false;
  }
  if (!std::isfinite(result)) return false;
  // Values below the normal range are noise: reading them as zero keeps every written value
  // reading back to itself.
  if (std::fabs(result) < DBL_MIN) result = 0.0;
  // The sign of a zero survives, so "-1e-400" reads as -0.0.
  if (normal.front() == '-' && result == 0.0) result = -0.0;
  value = result;
  return true;
}

// An optional leading "." and then only the first letter count, so ".TRUE." and "Tx" both read as
// true.
bool ParseFlag(std::string_view text, bool& value) {
  std::size_t pos = 0;
  if (pos < text.size() && text[pos] == '.') ++pos;
  if (pos >= text.size()) return false;
  const char c = text[pos];
  if (c == 'T' || c == 't') {
    value = true;
    return true;
  }
  if (c == 'F' || c == 'f') {
    value = false;
    return true;
  }
  return false;
}

void FreeFormValues::SkipBlanks() {
  while (position_ < line_.size() && IsBlank(line_[position_])) ++position_;
}

// A repeat such as "3*1.5" returns 1.5 now and twice more, while "2*" returns two nulls. After a
// value, blanks and at most one comma are consumed, so "1,,2" gives 1, a null and 2. A "/" ends
// this and every later call, and a repeat count must start with a digit and be at least 1.
FreeFormValues::Item FreeFormValues::Next() {
  if (repeatsLeft_ > 0) {
    --repeatsLeft_;
    return repeated_;
  }
  if (ended_) return {Kind::kEnd, {}};
  SkipBlanks();
  if (position_ >= line_.size() || line_[position_] == '/') {
    ended_ = true;
    return {Kind::kEnd, {}};
  }
  if (line_[position_] == ',') {
    ++position_;
    return {Kind::kNull, {}};
  }
  const std::size_t start = position_;
  while (position_ < line_.size() && !IsSeparator(line_[position_])) ++position_;
  const std::string_view token = line_.substr(start, position_ - start);
  // The separator after a value: blanks and at most one comma.
  SkipBlanks();
  if (position_ < line_.size() && line_[position_] == ',') ++position_;

  const std::size_t star = token.find('*');
  if (star == std::string_view::npos) return {Kind::kValue, token};
  int count = 0;
  const std::string_view countText = token.substr(0, star);
  if (countText.empty() || !IsDigit(countText.front()) || !ParseInteger(countText, count) || count < 1) {
    return {Kind::kBad, token};
  }
  const std::string_view repeatedText = token.substr(star + 1);
  repeated_ = repeatedText.empty() ? Item{Kind::kNull, {}} : Item{Kind::kValue, repeatedText};
  repeatsLeft_ = count - 1;
  return repeated_;
}

// A null or an ended line leaves the field as it was and counts as success. A bad item latches
// failed_, so every later Read returns false without consuming anything.
template <class T, class Parse>
bool FreeFormValues::ReadWith(T& field, Parse parse) {
  if (failed_) return false;
  const Item item = Next();
  if (item.kind == Kind::kNull || item.kind == Kind::kEnd) return true;
  if (item.kind == Kind::kValue && parse(item.text, field)) return true;
  failed_ = true;
  return false;
}

bool FreeFormValues::Read(int& field) {
  return ReadWith(field, ParseInteger);
}
bool FreeFormValues::Read(double& field) {
  return ReadWith(field, ParseReal);
}
bool FreeFormValues::Read(bool& field) {
  return ReadWith(field, ParseFlag);
}

}  // namespace zor
