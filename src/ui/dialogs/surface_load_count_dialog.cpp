// Template 128 "Oberflächenlasten erstellen": how many surface loads to create by clicks.
#include "ui/dialogs/dialog_template.h"
#include "ui/dialogs/object_count_dialog.h"

namespace zor::ui {
namespace {

// Box numbers start at 1 and serve as the parent of the controls placed inside them.
enum Box { kCount = 1, kHint };

// The edit id comes from kSurfaceLoadCountDialog. Unlike the anchor and pile templates, the label
// sits beside the field in column 0. The only button is OK.
constexpr ControlTemplate kControls[] = {
    GroupBox(kCount, "Oberflächenlasten", {kDialogBox, 0, 0}),
    Label("Anzahl >=0", {kCount, 0, 0}),
    EditField(kSurfaceLoadCountDialog.editId, {kCount, 0, 1}),
    GroupBox(kHint, "Hinweise zum schnellen Erstellen", {kDialogBox, 1, 0}),
    Label("Die Last darf nicht über einen GOK- Knick hinweggehen!!!\r\rDie Lastkomponenten werden "
          "vorbesetzt.\rDie vorbesetzten Werte müssen anschließend geändert werden !!!",
          {kHint, 0, 0}),
    DefaultButton(kIdOk, "OK", {kButtonBar, 0, 0}),
};

// The template id comes from the same descriptor as the edit id.
constexpr DialogTemplate kTemplate{kSurfaceLoadCountDialog.templateId, "Oberflächenlasten erstellen",
                                   kDialogPlain, kControls};
// Constructed during static initialisation, before the dialog can be opened.
const DialogTemplateRegistration kRegistration(kTemplate);

}  // namespace
}  // namespace zor::ui
