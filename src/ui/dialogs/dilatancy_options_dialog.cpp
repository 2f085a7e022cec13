// Template 700 "Dilatanz Optionen" and its procedure.
#include "ui/dialogs/dilatancy_options_dialog.h"

#include "ui/dialogs/dialog_fields.h"
#include "ui/dialogs/dialog_template.h"

namespace zor::ui {
namespace {

enum Control { kFast = 701, kFull = 702, kOneKinematics = 703, kCombination = 704 };
enum Box { kComparisons = 1 };

// The three radio buttons share group 1 on rows 0 to 2. The group box on row 3 holds the edit and
// its explanatory labels; the last two labels span both columns.
constexpr ControlTemplate kControls[] = {
    RadioButton(kFast, "schnelle Kombination", 1, {kDialogBox, 0, 0}),
    RadioButton(kFull, "volle Kombination", 1, {kDialogBox, 1, 0}),
    RadioButton(kOneKinematics, "1 Mal Kinematik", 1, {kDialogBox, 2, 0}),
    GroupBox(kComparisons, "nur für gezilelte Vergleiche", {kDialogBox, 3, 0}),
    Label("Kombinationsnummer", {kComparisons, 0, 0}),
    EditField(kCombination, {kComparisons, 0, 1}),
    Label("- siehe Handbuch -", {kComparisons, 1, 0}),
    Label("mit e = Elementzahl:      -2 <= nr <= 4 hoch e", {kComparisons, 2, 0, 2}),
    Label("-2: Vorzeichen wie bei Kinematik mit psi = 0\r-1: Vorzeichenfolge  - + - + - +...\r"
          "0 : Vorzeichenfolge: + - + - + -...",
          {kComparisons, 3, 0, 2}),
    DefaultButton(kIdOk, "OK", {kButtonBar, 0, 0}),
};

// Escape and the close box are both ignored, and there is no Cancel button, so only OK can end
// this dialog.
constexpr DialogTemplate kTemplate{kTemplateDilatancyOptions, "Dilatanz Optionen",
                                   kEscapeIgnored | kCloseBoxIgnored, kControls};
const DialogTemplateRegistration kRegistration(kTemplate);

// Maps each button to option values 1, 2 and 3. For any other stored value, ShowRadioChoice leaves
// all three buttons unchecked.
constexpr RadioChoice kOptions[] = {{kFast, 1}, {kFull, 2}, {kOneKinematics, 3}};

}  // namespace

std::optional<int> DlgProcDilatancyOptions::Init(DialogControls& controls) {
  ShowRadioChoice(controls, kOptions, settings_.dilatancyOption);
  // This is stripped after formatting. A number that does not fit 10 characters shows as
  // asterisks.
  ShowInteger(controls, kCombination, settings_.Kombinationsnummer, 10);
  return std::nullopt;
}

std::optional<int> DlgProcDilatancyOptions::Command(int id, DialogControls& controls) {
  if (id != kIdOk) return std::nullopt;  // Escape (and the close box) leave the dialog open
  // Both edited fields are snapshotted. If the combination number is refused, the option is put
  // back as well, and the dialog stays open.
  return ReadAllOrNothing(
      controls,
      [&] {
        // If no button is checked, the option keeps its value; the return value is not needed.
        ReadRadioChoice(controls, kOptions, settings_.dilatancyOption);
        // The number is read only for option 3, with any integer accepted. With option 1 or 2, the
        // edit's text is ignored, even "abc", and OK ends the dialog with the stored number
        // unchanged.
        if (settings_.dilatancyOption == 3) ReadInteger(controls, kCombination, settings_.Kombinationsnummer);
      },
      settings_.dilatancyOption, settings_.Kombinationsnummer);
}

}  // namespace zor::ui
