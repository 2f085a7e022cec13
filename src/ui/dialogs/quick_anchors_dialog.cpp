// Template 130 "Anker schnell erstellen": how many anchors to place by clicks.
#include "ui/dialogs/dialog_template.h"
#include "ui/dialogs/object_count_dialog.h"

namespace zor::ui {
namespace {

// Box numbers start at 1 and serve as the first position value of the controls placed inside them,
// as in {kCount, 0, 1}.
enum Box { kCount = 1, kHint };

// The edit field's id is taken from kQuickAnchorsDialog rather than a local enum, so this template
// and any code using that descriptor name the same control. The only button is OK: this template
// offers no cancel.
constexpr ControlTemplate kControls[] = {
    GroupBox(kCount, "Anker- Anzahl", {kDialogBox, 0, 0}),
    EditField(kQuickAnchorsDialog.editId, {kCount, 0, 0}),
    Label("0 ist zulässig", {kCount, 0, 1}),
    GroupBox(kHint, "Hinweis zur späteren Nachbearbeitung", {kDialogBox, 1, 0}),
    Label("Bei der Schnellerstelung werden zunächst nur Ankerkopf und Ankerende durch den Benutzer "
          "festgelegt. Die Ankerkraft und Verpresslänge werden  vorgegeben. Eine Korrektur dieser Werte ist "
          "anschließend erforderlich!",
          {kHint, 0, 0}),
    DefaultButton(kIdOk, "OK", {kButtonBar, 0, 0}),
};

// The template id also comes from kQuickAnchorsDialog, so the id and the edit field change
// together there.
constexpr DialogTemplate kTemplate{kQuickAnchorsDialog.templateId, "Anker schnell erstellen", kDialogPlain,
                                   kControls};
// A namespace-scope constant: its constructor runs during static initialisation, which is the only
// point where kTemplate is handed on.
const DialogTemplateRegistration kRegistration(kTemplate);

}  // namespace
}  // namespace zor::ui
