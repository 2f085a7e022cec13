// Template 180 "Schichtwahl": what to do with the existing layers.
#include "ui/dialogs/dialog_template.h"
#include "ui/dialogs/layer_or_member_choice_dialog.h"

namespace zor::ui {
namespace {

// Group box ids: kOptions holds the four choices, kCaution the warning text.
enum Box { kOptions = 1, kCaution };

// The radio, edit and text ids are the ChoiceControl ids shared with template 4314, so
// DlgProcLayerOrMemberChoice fills both dialogs alike. The "2" texts show only until Init writes
// the real last and added numbers.
constexpr ControlTemplate kControls[] = {
    GroupBox(kOptions, "Optionen", {kDialogBox, 0, 0}),
    RadioButton(kChoiceReplace, "1. Ein vorhandenes Schichtpolygon durch ein neues ersetzen", 1,
                {kOptions, 0, 0}),
    Label("Schicht- Nr", {kOptions, 0, 1}),
    EditField(kChoiceReplacedNumber, {kOptions, 0, 2}),
    RadioButton(kChoiceDelete, "2. Die vorhandene unterste Schicht löschen, sofern > 1", 1, {kOptions, 1, 0}),
    Label("Schicht- Nr", {kOptions, 1, 1}),
    StaticText(kChoiceLastNumber, "2", {kOptions, 1, 2}),
    RadioButton(kChoiceAdd, "3. Eine zusätzliche unterste Schicht einfügen", 1, {kOptions, 2, 0}),
    Label("Schicht- Nr", {kOptions, 2, 1}),
    StaticText(kChoiceAddedNumber, "2", {kOptions, 2, 2}),
    RadioButton(kChoiceRenew, "4. Alle vorhandenen Schichten löschen und neue erstellen", 1,
                {kOptions, 3, 0}),
    Label("Anzahl neu", {kOptions, 3, 1}),
    EditField(kChoiceNewCount, {kOptions, 3, 2}),
    GroupBox(kCaution, "Vorsicht", {kDialogBox, 1, 0}),
    Label("Bei den Punkten 1, 2 und 4 ist Vorsicht geboten, insbesondere, wenn Schicht 1 = GOK betroffen. "
          "Fast immer müssen vor einer erneuten Berechnung Nachbesserungen bei ZOR- Punkten,  Ankern, ... "
          "gemacht werden. Ggfs. muss ein neues ZOR-Netz erstellt werden.",
          {kCaution, 0, 0}),
    DefaultButton(kIdOk, "OK", {kButtonBar, 0, 0}),
    PushButton(kIdCancel, "Abbrechen", {kButtonBar, 0, 1}),
};

// Template 180 and the member template 4314 share one procedure, so the ids in kControls must stay
// equal to those of the member template.
constexpr DialogTemplate kTemplate{kTemplateLayerChoice, "Schichtwahl", kDialogPlain, kControls};
const DialogTemplateRegistration kRegistration(kTemplate);

}  // namespace
}  // namespace zor::ui
