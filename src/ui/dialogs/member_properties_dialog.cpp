// Template 4312 "Bauteil- Eigenschaften" and the procedure it shares with the member-point dialog.
#include "ui/dialogs/member_properties_dialog.h"

#include <algorithm>

#include "ui/dialogs/dialog_fields.h"
#include "ui/dialogs/dialog_template.h"
#include "ui/dialogs/object_dialog_fields.h"

namespace zor::ui {
namespace {

// Group box ids for tau, gamma and the member number.
enum Box { kTau = 1, kGamma, kMember };

// No point controls here; for this template the base ShowPoint and ReadPoint do nothing.
constexpr ControlTemplate kControls[] = {
    GroupBox(kMember, "Bauteil- Nr.", {kDialogBox, 0, 0}),
    StaticText(kIdMemberNumber, "Nr", {kMember, 0, 0}),
    CheckBox(kIdAktiv, "aktiv", {kMember, 0, 1}),
    GroupBox(kGamma, "Gamma des Bauteils in kN/m³", {kDialogBox, 1, 0}),
    EditField(kIdMemberWeight, {kGamma, 0, 0}),
    GroupBox(kTau, "Tau in kN/m²", {kDialogBox, 2, 0}),
    EditField(kIdMemberTau, {kTau, 0, 0}),
    DefaultButton(kIdOk, "OK", {kButtonBar, 0, 0}),
    PushButton(kIdCancel, "Abbrechen", {kButtonBar, 0, 1}),
};

constexpr DialogTemplate kTemplate{kTemplateMemberProperties, "Bauteil- Eigenschaften", kDialogPlain,
                                   kControls};
const DialogTemplateRegistration kRegistration(kTemplate);

}  // namespace

// number2 clamped to 1..kMaxPolylinePoints, the index used for the member's x and y.
int DlgProcMemberProperties::Point() const {
  return std::clamp(block_.number2, 1, kMaxPolylinePoints);
}

// Init order is aktiv, number, the ShowPoint hook, then weight and tau. A derived dialog adds its
// point fields through the hook without overriding Init.
std::optional<int> DlgProcMemberProperties::Init(DialogControls& controls) {
  ShowAktiv(controls, member_.AktivFlag);
  ShowInteger(controls, kIdMemberNumber, block_.number1, 4);
  ShowPoint(controls);
  ShowReal(controls, kIdMemberWeight, member_.Wichte);
  ShowReal(controls, kIdMemberTau, member_.Tau);
  return std::nullopt;
}

// Cancel returns kDialogFalse; any id but OK and Cancel keeps the dialog open.
std::optional<int> DlgProcMemberProperties::Command(int id, DialogControls& controls) {
  if (id == kIdCancel) return kDialogFalse;
  if (id != kIdOk) return std::nullopt;
  // The reads run inside ReadAllOrNothing, with member_ handed in as the record they write.
  return ReadAllOrNothing(
      controls,
      [&] {
        ReadAktiv(controls, member_.AktivFlag);
        // Virtual hook: it does nothing for template 4312 and reads the coordinates in the point
        // dialog. Wichte and Tau then use the kStoredNotNegative check.
        ReadPoint(controls);
        ReadReal(controls, kIdMemberWeight, member_.Wichte, kStoredNotNegative);
        ReadReal(controls, kIdMemberTau, member_.Tau, kStoredNotNegative);
      },
      member_);
}

}  // namespace zor::ui
