// Template 4314 "Bauteile löschen und/oder erstellen": what to do with the existing members.
#include "ui/dialogs/dialog_template.h"
#include "ui/dialogs/layer_or_member_choice_dialog.h"

namespace zor::ui {
namespace {

// A single group box: unlike the layer dialog, this template has no caution text.
enum Box { kOptions = 1 };

// Uses the same ChoiceControl ids as template 180. The "0 zulässig" label matches the shared
// procedure, which lets newCount be 0.
constexpr ControlTemplate kControls[] = {
    GroupBox(kOptions, "Optionen", {kDialogBox, 0, 0}),
    RadioButton(kChoiceReplace, "1. Ein vorhandenes Bauteil durch ein neues ersetzen", 1, {kOptions, 0, 0}),
    Label("B-Teil- Nr", {kOptions, 0, 1}),
    EditField(kChoiceReplacedNumber, {kOptions, 0, 2}),
    RadioButton(kChoiceDelete, "2. Das letzte Bauteil löschen, sofern >= 1", 1, {kOptions, 1, 0}),
    Label("B- Teil- Nr", {kOptions, 1, 1}),
    StaticText(kChoiceLastNumber, "2", {kOptions, 1, 2}),
    RadioButton(kChoiceAdd, "3. Ein neues Bauteil erstellen", 1, {kOptions, 2, 0}),
    Label("B-Teil- Nr", {kOptions, 2, 1}),
    StaticText(kChoiceAddedNumber, "2", {kOptions, 2, 2}),
    RadioButton(kChoiceRenew, "4. Alle Bauteile löschen und neue erstellen", 1, {kOptions, 3, 0}),
    Label("Anzahl neu 0 zulässig", {kOptions, 3, 1}),
    EditField(kChoiceNewCount, {kOptions, 3, 2}),
    DefaultButton(kIdOk, "OK", {kButtonBar, 0, 0}),
    PushButton(kIdCancel, "Abbrechen", {kButtonBar, 0, 1}),
};

// Template 4314 shares DlgProcLayerOrMemberChoice, so the member choice also lands in
// layerDialogChoice and layerDialogNumber.
constexpr DialogTemplate kTemplate{kTemplateMemberChoice, "Bauteile löschen und/oder erstellen", kDialogPlain,
                                   kControls};
const DialogTemplateRegistration kRegistration(kTemplate);

}  // namespace
}  // namespace zor::ui
