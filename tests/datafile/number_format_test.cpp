// The fixed-width number fields of the data file.
#include "datafile/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace zor {
namespace {

struct RealCase {
  double value;
  const char* expected;
};

// FormatReal13 fills 13 characters. A rounded magnitude from 0.1 up to 999999. gets six
// significant digits and four trailing blanks. Anything else gets the mantissa form 0.dddddd with
// an exponent. For example, 999999.5 rounds to 1000000, which leaves the fixed range, so it
// becomes " 0.100000E+07". And 0.09999996 rounds to 0.100000, which enters it.
TEST(NumberFormat, Real13) {
  const RealCase cases[] = {
      {0.0, "  0.00000    "},        {-0.0, "  0.00000    "},
      {0.2, " 0.200000    "},        {1.0, "  1.00000    "},
      {18.5, "  18.5000    "},       {1234.567, "  1234.57    "},
      {100000.0, "  100000.    "},   {-10.0, " -10.0000    "},
      {-5.5, " -5.50000    "},       {0.1, " 0.100000    "},
      {0.09999996, " 0.100000    "},  // rounds up into the fixed range
      {0.0999995, " 0.999995E-01"},  {-0.05, "-0.500000E-01"},
      {999999.4, "  999999.    "},   {999999.5, " 0.100000E+07"},  // rounds up out of the fixed range
      {-999999.5, "-0.100000E+07"},  {2500000.0, " 0.250000E+07"},
      {123456.5, "  123456.    "},                              // an exact tie goes to the even digit
      {1e-5, " 0.100000E-04"},       {1e100, " 0.100000+101"},  // three exponent digits replace the E
      {-1.5e-200, "-0.150000-199"},  {std::numeric_limits<double>::max(), " 0.179769+309"},
  };
  // Streaming the input after the check names the failing value in the test output.
  for (const RealCase& c : cases) EXPECT_EQ(FormatReal13(c.value), c.expected) << c.value;
}

// FormatReal18 is the same scheme in 18 characters with ten significant digits. 9999999999.4 still
// prints fixed, while 9999999999.5 rounds past ten digits into the exponent form.
TEST(NumberFormat, Real18) {
  const RealCase cases[] = {
      {0.0, "   0.000000000    "},
      {3.25, "   3.250000000    "},
      {-4.125, "  -4.125000000    "},
      {-2.123456789, "  -2.123456789    "},
      {1234567.891234, "   1234567.891    "},
      {9999999999.4, "   9999999999.    "},
      {9999999999.5, "  0.1000000000E+11"},
      {0.099999999996, "  0.1000000000    "},
      {-0.05, " -0.5000000000E-01"},
  };
  for (const RealCase& c : cases) EXPECT_EQ(FormatReal18(c.value), c.expected) << c.value;
}

// Infinities and NaN cannot be written in a number field, so the whole field becomes asterisks,
// which IsOverflowField recognises.
TEST(NumberFormat, NonFiniteValuesDoNotFit) {
  const double inf = std::numeric_limits<double>::infinity();
  for (double value : {inf, -inf, std::nan("")}) {
    EXPECT_EQ(FormatReal13(value), "*************");
    EXPECT_TRUE(IsOverflowField(FormatReal13(value)));
    EXPECT_EQ(FormatExponent(value, 16, 8), "****************");
  }
  EXPECT_FALSE(IsOverflowField(FormatReal13(1.0)));
  // A field with no characters at all does not count as an overflow.
  EXPECT_FALSE(IsOverflowField(""));
}

// FormatExponent(value, width, digits) writes a mantissa 0.dddddddd of the given digit count,
// right-aligned in the width. For 9.999999996 the mantissa rounds up to 1.0, so the exponent moves
// from +01 to +02.
TEST(NumberFormat, ExponentForm) {
  EXPECT_EQ(FormatExponent(12.345678, 16, 8), "  0.12345678E+02");
  EXPECT_EQ(FormatExponent(-12.345678, 16, 8), " -0.12345678E+02");
  EXPECT_EQ(FormatExponent(0.0, 16, 8), "  0.00000000E+00");
  EXPECT_EQ(FormatExponent(1e100, 16, 8), "  0.10000000+101");
  EXPECT_EQ(FormatExponent(9.999999996, 16, 8), "  0.10000000E+02");
}

// Each case gives the value, the field width and the exact text expected.
TEST(NumberFormat, Integers) {
  struct Case {
    long long value;
    int width;
    const char* expected;
  } cases[] = {
      {0, 1, "0"},    {7, 2, " 7"},   {-1, 3, " -1"}, {452, 3, "452"},  {832, 3, "832"},  {10, 1, "*"},
      {100, 2, "**"}, {-10, 2, "**"}, {-9, 2, "-9"},  {1000, 3, "***"}, {-100, 3, "***"}, {-99, 3, "-99"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatInteger(c.value, c.width), c.expected) << c.value;
  EXPECT_TRUE(IsOverflowField(FormatInteger(100, 2)));
}

// A flag is a single T or F, right-aligned in the width.
TEST(NumberFormat, Flags) {
  EXPECT_EQ(FormatFlag(true, 4), "   T");
  EXPECT_EQ(FormatFlag(false, 1), "F");
}

}  // namespace
}  // namespace zor
