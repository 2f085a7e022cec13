// Template 109 "Kinematik" and its procedure.
#include "ui/dialogs/kinematics_factor_dialog.h"

#include "ui/dialogs/dialog_fields.h"
#include "ui/dialogs/dialog_template.h"

namespace zor::ui {
namespace {

// Id of the edit control that holds the typed factor.
constexpr int kFactor = 1019;
// Group box ids used as the first layout value: kLargerOrSmaller holds the two step buttons,
// kChangeFactor the typed factor.
enum Box { kLargerOrSmaller = 1, kChangeFactor };

constexpr ControlTemplate kControls[] = {
    GroupBox(kLargerOrSmaller, "Verschiebungen größer oder kleiner", {kDialogBox, 0, 0}),
    PushButton(kIdSmaller, "&kleiner", {kLargerOrSmaller, 0, 0}),
    PushButton(kIdLarger, "&größer", {kLargerOrSmaller, 0, 1}),
    GroupBox(kChangeFactor, "Faktor ändern", {kDialogBox, 1, 0}),
    Label("Faktor", {kChangeFactor, 0, 0}),
    EditField(kFactor, {kChangeFactor, 0, 1}),
    DefaultButton(kIdOk, "OK", {kButtonBar, 0, 0}),
    PushButton(kIdCancel, "Abbrechen", {kButtonBar, 0, 1}),
};

// The template title is "Kinematik"; the id 109 is the one DlgProcKinematicsFactor is opened with.
constexpr DialogTemplate kTemplate{kTemplateKinematicsFactor, "Kinematik", kDialogPlain, kControls};
// A namespace-scope const object, so it is constructed during static initialisation, before any
// dialog can open.
const DialogTemplateRegistration kRegistration(kTemplate);

}  // namespace

// Works on a copy: value1 goes into factor_, and the block is written back only when Command
// returns kDialogTrue.
std::optional<int> DlgProcKinematicsFactor::Init(DialogControls& controls) {
  factor_ = block_.value1;
  ShowReal(controls, kFactor, factor_);
  return std::nullopt;
}

// OK, "größer" and "kleiner" all end the dialog with kDialogTrue after storing factor_ in value1,
// so each step button closes it. For example, value1 = 3.0 and "größer" store 6.0. Cancel leaves
// value1 untouched.
std::optional<int> DlgProcKinematicsFactor::Command(int id, DialogControls& controls) {
  switch (id) {
    case kIdOk:
      // The typed factor is read with the kPositive check; when ReadAllOrNothing reports failure,
      // the dialog stays open and value1 is not written.
      if (!ReadAllOrNothing(
              controls, [&] { ReadReal(controls, kFactor, factor_, kPositive); }, factor_)) {
        return std::nullopt;
      }
      break;
    case kIdLarger:
      factor_ *= 2.0;
      break;
    case kIdSmaller:
      factor_ *= 0.5;
      break;
    case kIdCancel:
      return kDialogFalse;
    default:
      return std::nullopt;
  }
  block_.value1 = factor_;
  return kDialogTrue;
}

}  // namespace zor::ui
