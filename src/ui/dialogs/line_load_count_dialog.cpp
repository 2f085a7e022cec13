// Template 4303 "Im Baugrund wirkende Linienlasten erstellen": how many line loads to create.
#include "ui/dialogs/dialog_template.h"
#include "ui/dialogs/object_count_dialog.h"

namespace zor::ui {
namespace {

// Group box ids: kCount holds the count field, kHint the warning text.
enum Box { kCount = 1, kHint };

// The edit id comes from kLineLoadCountDialog. There is only an OK button, and the hint warns that
// the preset load components must be changed afterwards.
constexpr ControlTemplate kControls[] = {
    GroupBox(kCount, "Linienlasten", {kDialogBox, 0, 0}),
    Label("Anzahl >=0", {kCount, 0, 0}),
    EditField(kLineLoadCountDialog.editId, {kCount, 0, 1}),
    GroupBox(kHint, "Hinweise zum schnellen Erstellen", {kDialogBox, 1, 0}),
    Label("Die Lastkomponenten werden vorbesetzt. Die vorbesetzten Werte müssen anschließend geändert "
          "werden !!!",
          {kHint, 0, 0}),
    DefaultButton(kIdOk, "OK", {kButtonBar, 0, 0}),
};

// The template id is taken from kLineLoadCountDialog, like the edit id.
constexpr DialogTemplate kTemplate{kLineLoadCountDialog.templateId,
                                   "Im Baugrund wirkende Linienlasten erstellen", kDialogPlain, kControls};
const DialogTemplateRegistration kRegistration(kTemplate);

}  // namespace
}  // namespace zor::ui
