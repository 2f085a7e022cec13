// Template 179 "Pfähle schnell erstellen": how many piles to place by clicks.
#include "ui/dialogs/dialog_template.h"
#include "ui/dialogs/object_count_dialog.h"

namespace zor::ui {
namespace {

// Box numbers start at 1 and are the first position value of the controls inside each box.
enum Box { kCount = 1, kHint };

// Laid out like the anchor template, with the count box above the hint box, but with Abbrechen
// beside OK. The edit id comes from kQuickPilesDialog, so it matches whatever code reads that
// descriptor.
constexpr ControlTemplate kControls[] = {
    GroupBox(kCount, "Pfahl- Anzahl", {kDialogBox, 0, 0}),
    EditField(kQuickPilesDialog.editId, {kCount, 0, 0}),
    Label("0 ist zulässig", {kCount, 0, 1}),
    GroupBox(kHint, "Hinweis zur schnellen Pfahlerstellung", {kDialogBox, 1, 0}),
    Label("Bei der Schnellerstelung werden zunächst nur Pfahlkopf und Pfahlfuß durch den Benutzer "
          "festgelegt. Die restlichen Daten werden  vorgegeben. Eine Korrektur dieser Werte ist anschließend "
          "erforderlich!",
          {kHint, 0, 0}),
    DefaultButton(kIdOk, "OK", {kButtonBar, 0, 0}),
    PushButton(kIdCancel, "Abbrechen", {kButtonBar, 0, 1}),
};

// The template id comes from kQuickPilesDialog as well.
constexpr DialogTemplate kTemplate{kQuickPilesDialog.templateId, "Pfähle schnell erstellen", kDialogPlain,
                                   kControls};
// Constructed during static initialisation, before any dialog can be run.
const DialogTemplateRegistration kRegistration(kTemplate);

}  // namespace
}  // namespace zor::ui
