// Number texts of the dialogs and the reading of typed values, under a German locale (whose
// decimal comma must not leak into either).
#include "ui/dialogs/dialog_fields.h"

#include <gtest/gtest.h>

#include <clocale>
#include <ostream>
#include <string>

#include "ui/scripted_window_system.h"

namespace zor::ui {
namespace {

// Switches the C locale to German for one test when the system has it.
class GermanLocale {
 public:
  // The current locale name is copied into a string, because the pointer setlocale returns may be
  // overwritten by the next call. If de_DE.UTF-8 is missing, setlocale fails and the previous
  // locale stays.
  GermanLocale() : previous_(std::setlocale(LC_ALL, nullptr)) { std::setlocale(LC_ALL, "de_DE.UTF-8"); }
  ~GermanLocale() { std::setlocale(LC_ALL, previous_.c_str()); }

 private:
  // Holds the locale name that the destructor restores.
  std::string previous_;
};

// realReads and real give the expected outcome of ReadDialogReal, while integerReads and integer
// give that of ReadDialogInteger on the same text.
struct ReadCase {
  const char* name;
  std::string text;
  bool realReads;
  double real;
  bool integerReads;
  int integer;
};
// Gives the case's name to the test framework's failure messages.
void PrintTo(const ReadCase& c, std::ostream* os) {
  *os << c.name;
}

// As a member, the locale is set when each fixture is built and restored when it is destroyed, so
// it covers every case.
class FieldReading : public testing::TestWithParam<ReadCase> {
  GermanLocale german_;
};

TEST_P(FieldReading, TakesTheFirstListDirectedValue) {
  const ReadCase& c = GetParam();
  // The -99 starting values show that a refused read leaves its output untouched.
  double real = -99.0;
  int integer = -99;
  EXPECT_EQ(ReadDialogReal(c.text, real), c.realReads);
  EXPECT_EQ(real, c.realReads ? c.real : -99.0);
  EXPECT_EQ(ReadDialogInteger(c.text, integer), c.integerReads);
  EXPECT_EQ(integer, c.integerReads ? c.integer : -99);
}

// In a real the comma is a decimal comma ("2,5" reads 2.5); in an integer it ends the value ("2,5"
// reads 2, "1,5e3" reads 1). "3*4" takes the repeated 4. "/" reads 0. A value that ends beyond the
// 57th character is refused: 56 blanks plus "7" reads, 57 blanks plus "7" does not.
INSTANTIATE_TEST_SUITE_P(
    Table, FieldReading,
    testing::Values(
        ReadCase{"DecimalCommaInARealCommaSeparatesInAnInteger", "2,5", true, 2.5, true, 2},
        ReadCase{"DecimalPoint", "2.5", true, 2.5, false, 0},
        ReadCase{"Exponent", "1e3", true, 1000.0, false, 0},
        ReadCase{"FortranExponent", "1D2", true, 100.0, false, 0},
        ReadCase{"IntegerWrittenAsReal", "3.0", true, 3.0, false, 0},
        ReadCase{"Negative", " -5.5 ", true, -5.5, false, 0},
        ReadCase{"NegativeInteger", "-5", true, -5.0, true, -5}, ReadCase{"Empty", "", false, 0.0, false, 0},
        ReadCase{"Blanks", "   \t ", false, 0.0, false, 0}, ReadCase{"CommaAlone", ",", false, 0.0, true, 0},
        ReadCase{"SlashAlone", "/", true, 0.0, true, 0},
        ReadCase{"BlankSeparates", "7 8", true, 7.0, true, 7},
        ReadCase{"RepeatCount", "3*4", true, 4.0, true, 4}, ReadCase{"Word", "abc", false, 0.0, false, 0},
        ReadCase{"TrailingGarbage", "2.5x", false, 0.0, false, 0},
        ReadCase{"GermanDecimalComma", "0,75", true, 0.75, true, 0},
        ReadCase{"DecimalCommaWithExponent", "1,5e3", true, 1500.0, true, 1},
        ReadCase{"TrailingDecimalComma", "3,", true, 3.0, true, 3},
        ReadCase{"TwoDecimalCommas", "1,2,3", false, 0.0, true, 1},
        ReadCase{"BeyondDoubleRange", "1e400", false, 0.0, false, 0},
        ReadCase{"BeyondIntegerRange", "99999999999", true, 99999999999.0, false, 0},
        ReadCase{"ValueWithinFiftySevenCharacters", std::string(56, ' ') + "7", true, 7.0, true, 7},
        ReadCase{"ValueBeyondFiftySevenCharacters", std::string(57, ' ') + "7", false, 0.0, false, 0}),
    [](const testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

// Reals show six significant digits. Values from 0.1 to below 1e6 are fixed, the rest are in E
// form with a mantissa from 0.1. Rounding decides the form: 999999.5 becomes 0.100000E+07, and
// 0.09999999 becomes 0.100000. A three-digit exponent drops the E, as in 0.100000-119.
TEST(FieldFormats, RealsIntegersAndCoordinates) {
  GermanLocale german;
  const struct {
    double value;
    const char* shown;
  } reals[] = {{1e-6, "0.100000E-05"},   {-5.5, "-5.50000"},          {0.0, "0.00000"},
               {20.0, "20.0000"},        {0.5, "0.500000"},           {180.0, "180.000"},
               {1e6, "0.100000E+07"},    {-1e-6, "-0.100000E-05"},    {999999.5, "0.100000E+07"},
               {0.09999999, "0.100000"}, {0.0999999, "0.999999E-01"}, {1e7, "0.100000E+08"},
               {123456.4, "123456."},    {1e-120, "0.100000-119"}};
  for (const auto& r : reals) EXPECT_EQ(FormatDialogReal(r.value), r.shown) << r.value;
  // Coordinates show ten significant digits.
  EXPECT_EQ(FormatDialogCoordinate(12.3456789012), "12.34567890");
  EXPECT_EQ(FormatDialogCoordinate(0.0), "0.000000000");
  EXPECT_EQ(FormatDialogInteger(42, 3), "42");
  EXPECT_EQ(FormatDialogInteger(-5, 10), "-5");
  // An integer too wide for its field is shown as stars filling the width: 1000 and -100 each need
  // four places.
  EXPECT_EQ(FormatDialogInteger(1000, 3), "***");
  EXPECT_EQ(FormatDialogInteger(-100, 3), "***");
}

// Confirming a shown value stores it rounded: 0.1234567891 is shown and read back as 0.123457,
// while 1e-6 survives its E form exactly.
TEST(FieldFormats, ConfirmingRoundsToTheShownDigits) {
  GermanLocale german;
  double value = 0.0;
  ASSERT_TRUE(ReadDialogReal(FormatDialogReal(0.1234567891), value));
  EXPECT_EQ(value, 0.123457);
  ASSERT_TRUE(ReadDialogReal(FormatDialogReal(1e-6), value));
  EXPECT_EQ(value, 1e-6);
}

// -2 fails kNotNegative, 0 fails kPositive and "x" does not read, so real keeps 4 throughout. An
// integer field refuses "0.5".
TEST(FieldHelpers, TakeOnlyWhatReadsAndPassesItsTest) {
  FakeDialogControls controls;
  double real = 4.0;
  int integer = 4;
  controls.texts = {{1, "-2"}, {2, "0"}, {3, "x"}, {4, "0.5"}};
  EXPECT_FALSE(ReadReal(controls, 1, real, kNotNegative));
  EXPECT_FALSE(ReadReal(controls, 2, real, kPositive));
  EXPECT_FALSE(ReadReal(controls, 3, real));
  EXPECT_EQ(real, 4.0);
  EXPECT_TRUE(ReadReal(controls, 2, real, kNotNegative));
  EXPECT_EQ(real, 0.0);
  EXPECT_TRUE(ReadReal(controls, 1, real));
  EXPECT_EQ(real, -2.0);
  EXPECT_FALSE(ReadInteger(controls, 4, integer));
  EXPECT_FALSE(ReadInteger(controls, 2, integer, kPositive));
  EXPECT_EQ(integer, 4);

  // Logicals become true/false, the data file's integer flags 1/0.
  controls.checks = {{5, true}};
  bool logical = false;
  int aktivFlag = 7;
  ReadCheck(controls, 5, logical);
  ReadCheck(controls, 5, aktivFlag);
  EXPECT_TRUE(logical);
  EXPECT_EQ(aktivFlag, 1);
  // Control 6 has no check entry and reads as unchecked, so the flag becomes 0.
  ReadCheck(controls, 6, aktivFlag);
  EXPECT_EQ(aktivFlag, 0);
}

// A field the data file holds takes what its file field can hold: six significant digits (ten
// for a mesh-point coordinate) with an exponent of two digits, judged after the rounding.
TEST(FieldHelpers, StoredFieldsTakeWhatTheFileHolds) {
  // The six-digit file field holds 9.9999949e98, which rounds to 9.99999e98, but not 9.9999951e98,
  // which rounds to 1e99. The ten-digit coordinate holds both, but not 9.9999999999e98.
  // 0.99999951e-100 rounds up to 0.100000E-99 as a real, but keeps its exponent -100 as a
  // coordinate.
  struct Case {
    double value;
    bool real;
    bool coordinate;
  };
  for (const Case& c :
       {Case{0.0, true, true}, Case{-0.0, true, true}, Case{9.99999e98, true, true},
        Case{9.9999949e98, true, true}, Case{9.9999951e98, false, true}, Case{9.999999999e98, false, true},
        Case{9.9999999999e98, false, false}, Case{1e99, false, false}, Case{-1e308, false, false},
        Case{1e-100, true, true}, Case{0.99999951e-100, true, false}, Case{0.9999994e-100, false, false},
        Case{1e-101, false, false}, Case{5.1234567, true, true}}) {
    EXPECT_EQ(kStoredValue(c.value), c.real) << c.value;
    EXPECT_EQ(kStoredCoordinate(c.value), c.coordinate) << c.value;
    EXPECT_TRUE(kAnyValue(c.value)) << c.value;  // a setting the file does not hold
  }
  EXPECT_FALSE(kStoredNotNegative(-1.0));
  // Each description names the accepted range in German with a decimal comma. Stored adds the
  // file's upper bound 9,99999E+98 where the test leaves the top open. Passing 1e-200 adds the
  // clause about magnitudes below 1E-100.
  EXPECT_EQ(DescribeAccepted(kStoredCoordinate, false), "eine Zahl von -9,999999999E+98 bis 9,999999999E+98");
  EXPECT_EQ(DescribeAccepted(Stored(kPositive), false), "eine Zahl größer als 0 bis 9,99999E+98");
  EXPECT_EQ(DescribeAccepted(Stored(kZeroToOne), false), "eine Zahl von 0 bis 1");
  EXPECT_EQ(DescribeAccepted(Stored(kZeroToOne), false, 1e-200),
            "eine Zahl von 0 bis 1, außer Beträgen zwischen 0 und 1E-100");
  EXPECT_EQ(DescribeAccepted(kNotNegative, false), "eine Zahl ab 0");  // not held by the file
}

// Each choice pairs a button id with a stored value. Showing a value with no button unchecks all
// buttons. Reading with no button checked returns false and leaves the field unchanged.
TEST(FieldHelpers, RadioChoices) {
  constexpr RadioChoice choices[] = {{10, 1}, {11, 2}, {12, 3}};
  FakeDialogControls controls;
  ShowRadioChoice(controls, choices, 2);
  EXPECT_EQ(controls.checks, (std::map<int, bool>{{10, false}, {11, true}, {12, false}}));
  ShowRadioChoice(controls, choices, 9);  // no button for it: none checked
  EXPECT_EQ(controls.checks, (std::map<int, bool>{{10, false}, {11, false}, {12, false}}));
  int field = 9;
  EXPECT_FALSE(ReadRadioChoice(controls, choices, field));
  EXPECT_EQ(field, 9);
  controls.checks[10] = controls.checks[12] = true;  // the last checked one wins
  EXPECT_TRUE(ReadRadioChoice(controls, choices, field));
  EXPECT_EQ(field, 3);
}

}  // namespace
}  // namespace zor::ui
