// Fixed-width number fields of the data and results files, independent of the C locale.
//
// Every form returns exactly `width` characters; a value that does not fit (or is not finite)
// gives `width` asterisks, which IsOverflowField recognises.
#pragma once

#include <string>
#include <string_view>

namespace zor {

// Decimal digits with a leading "-" when negative, right-aligned.
std::string FormatInteger(long long value, int width);

// "0." followed by `digits` digits and a signed two-digit exponent after "E", right-aligned:
// "0.12345678E+02". A three-digit exponent takes the place of the "E": "0.10000000+101".
std::string FormatExponent(double value, int width, int digits);

// `digits` significant digits. Zero and magnitudes from 0.1 up to below 10^digits (judged after
// rounding) are written in fixed notation in width - 4 characters followed by 4 blanks
// ("18.5000    " for 13 and 6), all others in the exponent form.
std::string FormatGeneral(double value, int width, int digits);

// "T" or "F", right-aligned.
std::string FormatFlag(bool value, int width);

// The data file's reals: six significant digits in 13 characters.
inline std::string FormatReal13(double value) {
  return FormatGeneral(value, 13, 6);
}
// The data file's mesh-point coordinates: ten significant digits in 18 characters.
inline std::string FormatReal18(double value) {
  return FormatGeneral(value, 18, 10);
}

// The significant digits of the data file's reals and of its mesh-point coordinates.
inline constexpr int kRealDigits = 6;
inline constexpr int kCoordinateDigits = 10;

// Whether a real field of the data file with `digits` significant digits holds the value: zero,
// or a finite value whose rounding to `digits` digits needs an exponent of at most two digits,
// that is a magnitude from 0.1E-99 (1E-100) to 0.99..9E+99.
bool FitsDataFileReal(double value, int digits);
// The largest magnitude such a field holds (9.99999E+98 with six digits) and the smallest one
// besides zero (1E-100).
double LargestDataFileReal(int digits);
inline constexpr double kSmallestDataFileReal = 1e-100;

// The shortest text that reads back as the value ("-1e+308", "5.1234567"), whatever the locale.
std::string ShortestRealText(double value);

// Fixed notation with `decimals` decimals, right-aligned; width 0 gives the smallest width that
// holds the value ("0.50000", never ".50000").
std::string FormatFixed(double value, int width, int decimals);

// The date of the file headers: day (2), ".", month (2), ".", year modulo 100 (4): "13.12.  26".
std::string FormatDateStamp(int day, int month, int year);

// Whether a field came out as asterisks because its value did not fit.
bool IsOverflowField(std::string_view field);

// Whether FormatInteger shows the value in `width` characters.
bool FitsIntegerField(long long value, int width);

}  // namespace zor
