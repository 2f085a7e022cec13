// How dialogs show numbers and read them back, and the helpers every dialog procedure fills and
// reads its controls with. A typed value is taken only when it reads and passes the field's
// test; otherwise the field keeps its value, without a message.
#pragma once

#include <span>
#include <string>
#include <string_view>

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
// input does: blanks and commas separate values ("2,5" reads 2), "/" ends the input, and a
// field that is only a separator reads 0. False for a blank field and for a text that is no
// such value; an integer field refuses fractions and exponents ("3.0").
bool ReadDialogReal(std::string_view text, double& value);
bool ReadDialogInteger(std::string_view text, int& value);

// Tests of typed values.
inline constexpr auto kAnyValue = [](auto) { return true; };
inline constexpr auto kPositive = [](auto value) { return value > 0; };
inline constexpr auto kNotNegative = [](auto value) { return value >= 0; };
inline constexpr auto kZeroToOne = [](auto value) { return value >= 0 && value <= 1; };

inline void ShowReal(DialogControls& controls, int id, double value) {
  controls.SetText(id, FormatDialogReal(value));
}
inline void ShowCoordinate(DialogControls& controls, int id, double value) {
  controls.SetText(id, FormatDialogCoordinate(value));
}
inline void ShowInteger(DialogControls& controls, int id, long long value, int width) {
  controls.SetText(id, FormatDialogInteger(value, width));
}

// Each takes the typed value into `field` when it reads and passes `test`; true when it did.
template <class Test = decltype(kAnyValue)>
bool ReadReal(const DialogControls& controls, int id, double& field, Test test = kAnyValue) {
  double value = 0.0;
  if (!ReadDialogReal(controls.Text(id), value) || !test(value)) return false;
  field = value;
  return true;
}
template <class Test = decltype(kAnyValue)>
bool ReadInteger(const DialogControls& controls, int id, int& field, Test test = kAnyValue) {
  int value = 0;
  if (!ReadDialogInteger(controls.Text(id), value) || !test(value)) return false;
  field = value;
  return true;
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
