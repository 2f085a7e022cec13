// Template 4311 "Bauteile erstellen": how many structural members to draw.
#include "ui/dialogs/dialog_template.h"
#include "ui/dialogs/object_count_dialog.h"

namespace zor::ui {
namespace {

// One group box holds the count field.
enum Box { kCount = 1 };

// The edit id comes from kMemberCountDialog, and only OK is offered.
constexpr ControlTemplate kControls[] = {
    GroupBox(kCount, "Bauteile", {kDialogBox, 0, 0}),
    Label("Anzahl >=0", {kCount, 0, 0}),
    EditField(kMemberCountDialog.editId, {kCount, 0, 1}),
    DefaultButton(kIdOk, "OK", {kButtonBar, 0, 0}),
};

// Template id from kMemberCountDialog.
constexpr DialogTemplate kTemplate{kMemberCountDialog.templateId, "Bauteile erstellen", kDialogPlain,
                                   kControls};
const DialogTemplateRegistration kRegistration(kTemplate);

}  // namespace
}  // namespace zor::ui
