// Number texts of the dialogs and the list-directed reading of one field.
#include "ui/dialogs/dialog_fields.h"

#include "datafile/free_form.h"
#include "datafile/number_format.h"
#include "ui/text_limits.h"

namespace zor::ui {
namespace {

std::string Stripped(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Reads into a scratch value that starts at 0, so a separator alone gives 0. A field without any
// value is the end of the input and reads nothing.
template <class Number>
bool ReadFirstValue(std::string_view text, Number& value) {
  const std::string field = CutToCharacters(text, kDialogFieldCharacters);
  if (field.find_first_not_of(" \t") == std::string::npos) return false;
  Number scratch = 0;
  if (!FreeFormValues(field).Read(scratch)) return false;
  value = scratch;
  return true;
}

}  // namespace

std::string FormatDialogReal(double value) {
  return Stripped(FormatGeneral(value, 16, 6));
}

std::string FormatDialogCoordinate(double value) {
  return Stripped(FormatGeneral(value, 18, 10));
}

std::string FormatDialogInteger(long long value, int width) {
  return Stripped(FormatInteger(value, width));
}

bool ReadDialogReal(std::string_view text, double& value) {
  return ReadFirstValue(text, value);
}

bool ReadDialogInteger(std::string_view text, int& value) {
  return ReadFirstValue(text, value);
}

void ShowRadioChoice(DialogControls& controls, std::span<const RadioChoice> choices, int value) {
  for (const RadioChoice& choice : choices) controls.SetChecked(choice.id, choice.value == value);
}

bool ReadRadioChoice(const DialogControls& controls, std::span<const RadioChoice> choices, int& field) {
  bool found = false;
  for (const RadioChoice& choice : choices) {
    if (!controls.IsChecked(choice.id)) continue;
    field = choice.value;
    found = true;
  }
  return found;
}

}  // namespace zor::ui
