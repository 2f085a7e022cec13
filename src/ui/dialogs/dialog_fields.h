// How dialogs show numbers and read them back, and the helpers every dialog procedure fills and
// reads its controls with. A typed value is taken only when it reads and passes the field's
// test; otherwise OK says which field refused it and what the field accepts, and the dialog
// stays open with nothing of it stored.
#pragma once

#include <initializer_list>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "datafile/number_format.h"
#include "ui/dialogs/dialog.h"

namespace zor::ui {

// A real in the general format of width 16 with 6 significant digits, without blanks:
// "20.0000", "0.500000", "0.00000", "0.100000E-05".
std::string FormatDialogReal(double value);
// A mesh-point coordinate: width 18 with 10 significant digits, without blanks.
std::string FormatDialogCoordinate(double value);
// An integer right-aligned in `width` and stripped: its digits, or asterisks when it does not fit.
std::string FormatDialogInteger(long long value, int width);

// Reads the first value of a field's text (at most its first 57 characters) as list-directed
// input does: blanks separate values, "/" ends the input. A real field takes a decimal comma as
// well as a point ("27,5" reads 27.5); in an integer field a comma separates values ("3,5"
// reads 3). False for a blank field and for a text that is no such value; an integer field
// refuses fractions and exponents ("3.0").
bool ReadDialogReal(std::string_view text, double& value);
bool ReadDialogInteger(std::string_view text, int& value);

// What a field accepts: every value, or a range with a lower bound that may exclude itself; a
// field whose value the data file holds takes only what the file's field can hold (six
// significant digits, ten for a mesh-point coordinate, with an exponent of two digits). Used as
// the test of a typed value and to say in the refusal what the field takes.
struct ValueRange {
  double low = -std::numeric_limits<double>::infinity();
  double high = std::numeric_limits<double>::infinity();
  bool lowExcluded = false;
  int storedDigits = 0;  // the significant digits of the data file's field; 0: not in the file

  template <class Number>
  constexpr bool InRange(Number value) const {
    const double v = static_cast<double>(value);
    return (lowExcluded ? v > low : v >= low) && v <= high;
  }
  template <class Number>
  bool operator()(Number value) const {
    return InRange(value) &&
           (storedDigits == 0 || FitsDataFileReal(static_cast<double>(value), storedDigits));
  }
};
inline constexpr ValueRange kAnyValue{};
inline constexpr ValueRange kPositive{0.0, std::numeric_limits<double>::infinity(), true};
inline constexpr ValueRange kNotNegative{0.0};
inline constexpr ValueRange kZeroToOne{0.0, 1.0};

// The range of a field whose value the data file holds with `digits` significant digits.
constexpr ValueRange Stored(ValueRange range, int digits = kRealDigits) {
  range.storedDigits = digits;
  return range;
}
inline constexpr ValueRange kStoredValue = Stored(kAnyValue);
inline constexpr ValueRange kStoredNotNegative = Stored(kNotNegative);
inline constexpr ValueRange kStoredCoordinate = Stored(kAnyValue, kCoordinateDigits);

// The string's text with %1, %2, ... replaced by the arguments.
std::string Composed(int id, std::initializer_list<std::string> arguments);
// A bound as the user would type it: shortest digits with a decimal comma ("0,001").
std::string BoundText(double bound);
// "eine Zahl größer als 0", "eine ganze Zahl von 1 bis 24": what a field of the kind accepts. A
// field the data file holds states the file's largest magnitude for an open end ("eine Zahl von 0
// bis 9,99999E+98"); given a refused value that its range takes but the file cannot hold (a
// magnitude below 1E-100), it says that such magnitudes are not taken.
std::string DescribeAccepted(const ValueRange& range, bool integer,
                             std::optional<double> refused = std::nullopt);
// "eine zulässige Zahl": for a field whose test depends on more than a range.
std::string DescribeAdmissible(bool integer);
// The name of an edit as the window shows it: its group box's title and the label before it.
std::string FieldCaption(const DialogTemplate& dialogTemplate, int id);

inline void ShowReal(DialogControls& controls, int id, double value) {
  controls.SetText(id, FormatDialogReal(value));
}
inline void ShowCoordinate(DialogControls& controls, int id, double value) {
  controls.SetText(id, FormatDialogCoordinate(value));
}
inline void ShowInteger(DialogControls& controls, int id, long long value, int width) {
  controls.SetText(id, FormatDialogInteger(value, width));
}

namespace detail {
template <class Test>
std::string Accepted(const Test& test, bool integer, std::optional<double> refused = std::nullopt) {
  if constexpr (std::is_same_v<Test, ValueRange>) {
    return DescribeAccepted(test, integer, refused);
  } else {
    return DescribeAdmissible(integer);
  }
}
}  // namespace detail

// Each takes the typed value into `field` when it reads and passes `test`; true when it did.
// Otherwise the field stays and the controls note it as refused (the first one counts).
template <class Test = ValueRange>
bool ReadReal(const DialogControls& controls, int id, double& field, Test test = kAnyValue) {
  double value = 0.0;
  if (!ReadDialogReal(controls.Text(id), value)) {
    controls.NoteRefused(id, detail::Accepted(test, false));
    return false;
  }
  if (!test(value)) {
    controls.NoteRefused(id, detail::Accepted(test, false, value));
    return false;
  }
  field = value;
  return true;
}
template <class Test = ValueRange>
bool ReadInteger(const DialogControls& controls, int id, int& field, Test test = kAnyValue) {
  int value = 0;
  if (!ReadDialogInteger(controls.Text(id), value) || !test(value)) {
    controls.NoteRefused(id, detail::Accepted(test, true));
    return false;
  }
  field = value;
  return true;
}

// Says that a typed value was refused: one message naming the field and what it accepts, then
// the field selected for typing again.
void ReportRefusedField(DialogControls& controls, const RefusedField& refused);

// The OK of a dialog: `read` takes every field into the values it edits. When a typed value is
// refused, all of `edited` is put back as it was, the refusal is said and the dialog stays open
// (nullopt); otherwise the dialog ends with true.
template <class Read, class... Edited>
std::optional<int> ReadAllOrNothing(DialogControls& controls, Read read, Edited&... edited) {
  const std::tuple<Edited...> before{edited...};
  controls.ClearRefused();
  read();
  if (!controls.Refused()) return kDialogTrue;
  std::tie(edited...) = before;
  const RefusedField refused = *controls.Refused();
  controls.ClearRefused();
  ReportRefusedField(controls, refused);
  return std::nullopt;
}

// Check boxes: a logical becomes true or false; an integer flag of the data file (AktivFlag)
// becomes 1 or 0.
inline void ShowCheck(DialogControls& controls, int id, bool on) {
  controls.SetChecked(id, on);
}
inline void ReadCheck(const DialogControls& controls, int id, bool& field) {
  field = controls.IsChecked(id);
}
inline void ReadCheck(const DialogControls& controls, int id, int& field) {
  field = controls.IsChecked(id) ? 1 : 0;
}

// A radio group standing for one integer field.
struct RadioChoice {
  int id = 0;
  int value = 0;
};
// Checks the button of the field's value; none when no button has it.
void ShowRadioChoice(DialogControls& controls, std::span<const RadioChoice> choices, int value);
// The value of the last checked button in the list's order; the field stays when none is checked.
bool ReadRadioChoice(const DialogControls& controls, std::span<const RadioChoice> choices, int& field);

}  // namespace zor::ui
