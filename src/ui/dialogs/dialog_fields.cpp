// Number texts of the dialogs and the list-directed reading of one field.
#include "ui/dialogs/dialog_fields.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include "datafile/free_form.h"
#include "datafile/number_format.h"
#include "platform/services.h"
#include "platform/string_table.h"
#include "ui/dialogs/dialog_template.h"
#include "ui/text_limits.h"

namespace zor::ui {
namespace {

std::string Stripped(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

constexpr int kTextFieldRefused = 9361;           // "Der Wert im Feld „%1“ ... Zulässig ist %2."
constexpr int kCaptionRefused = 185;              // "Eingabefehler"
constexpr int kTextNumber = 9363;                 // "eine Zahl"
constexpr int kTextWholeNumber = 9364;            // "eine ganze Zahl"
constexpr int kTextAbove = 9365;                  // "%1 größer als %2"
constexpr int kTextFrom = 9366;                   // "%1 ab %2"
constexpr int kTextUpTo = 9367;                   // "%1 bis %2"
constexpr int kTextBetween = 9368;                // "%1 von %2 bis %3"
constexpr int kTextAdmissibleNumber = 9369;       // "eine zulässige Zahl"
constexpr int kTextAdmissibleWholeNumber = 9370;  // "eine zulässige ganze Zahl"
constexpr int kTextExceptTiny = 9194;             // "%1, außer Beträgen zwischen 0 und %2"

// A label's first line without mnemonics; a range stated in brackets at its end goes, as the
// refusal says what the field accepts anyway.
std::string Plain(std::string_view text) {
  std::string plain;
  for (const char c : text) {
    if (c == '\r' || c == '\n') break;
    if (c != '&') plain += c;
  }
  plain = Stripped(plain);
  const std::size_t open = plain.rfind(" (");
  if (open != std::string::npos && plain.back() == ')' && plain.find(" bis ", open) != std::string::npos) {
    plain.erase(open);
  }
  return plain;
}

// Reads into a scratch value that starts at 0, so a separator alone gives 0. A field without any
// value is the end of the input and reads nothing.
template <class Number>
bool ReadFirstValue(std::string_view text, Number& value) {
  std::string field = CutToCharacters(text, kDialogFieldCharacters);
  // A German decimal comma: the fields have no thousands separator, so it is never ambiguous.
  if constexpr (std::is_same_v<Number, double>) std::replace(field.begin(), field.end(), ',', '.');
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

std::string Composed(int id, std::initializer_list<std::string> arguments) {
  const std::string& pattern = LoadString(id);
  const std::vector<std::string> values(arguments);
  std::string text;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const std::size_t n =
        i + 1 < pattern.size() ? static_cast<std::size_t>(pattern[i + 1] - '1') : values.size();
    if (pattern[i] == '%' && n < values.size()) {
      text += values[n];
      ++i;
    } else {
      text += pattern[i];
    }
  }
  return text;
}

std::string BoundText(double bound) {
  if (std::abs(bound) < 1e15 && bound == std::trunc(bound))
    return std::to_string(static_cast<long long>(bound));
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, bound);
  std::string text(buffer, result.ptr);
  std::replace(text.begin(), text.end(), '.', ',');
  std::replace(text.begin(), text.end(), 'e', 'E');  // as the dialogs show exponents
  return text;
}

std::string DescribeAccepted(const ValueRange& range, bool integer, std::optional<double> refused) {
  ValueRange shown = range;
  if (range.storedDigits > 0) {
    // The file's field bounds what the range leaves open.
    const double largest = LargestDataFileReal(range.storedDigits);
    shown.low = std::max(shown.low, -largest);
    shown.high = std::min(shown.high, largest);
  }
  const std::string kind = LoadString(integer ? kTextWholeNumber : kTextNumber);
  const bool below = std::isfinite(shown.low);
  const bool above = std::isfinite(shown.high);
  std::string text = kind;
  if (below && above && (!shown.lowExcluded || range.storedDigits == 0)) {
    text = Composed(kTextBetween, {kind, BoundText(shown.low), BoundText(shown.high)});
  } else if (below && above) {
    text = Composed(kTextUpTo, {Composed(kTextAbove, {kind, BoundText(shown.low)}), BoundText(shown.high)});
  } else if (below) {
    text = Composed(shown.lowExcluded ? kTextAbove : kTextFrom, {kind, BoundText(shown.low)});
  } else if (above) {
    text = Composed(kTextUpTo, {kind, BoundText(shown.high)});
  }
  // A value the range takes that the file cannot hold: a magnitude below its smallest one.
  if (refused && range.storedDigits > 0 && range.InRange(*refused) && std::abs(*refused) < 1.0) {
    text = Composed(kTextExceptTiny, {text, BoundText(kSmallestDataFileReal)});
  }
  return text;
}

std::string DescribeAdmissible(bool integer) {
  return LoadString(integer ? kTextAdmissibleWholeNumber : kTextAdmissibleNumber);
}

std::string FieldCaption(const DialogTemplate& dialogTemplate, int id) {
  const ControlTemplate* edit = dialogTemplate.Find(id);
  if (!edit) return {};
  // The label nearest before the edit in its row, else the one above it in its column.
  const ControlTemplate* label = nullptr;
  const ControlTemplate* above = nullptr;
  std::string box;
  for (const ControlTemplate& c : dialogTemplate.controls) {
    if (c.kind == ControlKind::kGroupBox && c.ownBox == edit->cell.box) box = Plain(c.text);
    if (c.kind != ControlKind::kText || c.id != kNoControlId || c.cell.box != edit->cell.box) continue;
    if (c.cell.row == edit->cell.row && c.cell.column < edit->cell.column &&
        (!label || c.cell.column > label->cell.column)) {
      label = &c;
    }
    if (c.cell.column == edit->cell.column && c.cell.row < edit->cell.row &&
        (!above || c.cell.row > above->cell.row)) {
      above = &c;
    }
  }
  if (!label) label = above;
  // A check box is named by its own text.
  if (edit->kind == ControlKind::kCheck) label = edit;
  const std::string own = label ? Plain(label->text) : std::string();
  if (box.empty() || own.empty()) return box.empty() ? own : box;
  return box + ": " + own;
}

void ReportRefusedField(DialogControls& controls, const RefusedField& refused) {
  const DialogTemplate* dialogTemplate = controls.Template();
  std::string caption = dialogTemplate ? FieldCaption(*dialogTemplate, refused.id) : std::string();
  if (caption.empty()) caption = dialogTemplate ? std::string(dialogTemplate->title) : std::string();
  MessageBoxWithText(Composed(kTextFieldRefused, {caption, refused.accepts}), kCaptionRefused,
                     kStyleExclamation);
  controls.SelectField(refused.id);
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
