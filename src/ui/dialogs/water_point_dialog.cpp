// Template 107 "Setze GW- Punkt digital" and its procedure.
#include "ui/dialogs/water_point_dialog.h"

#include <algorithm>

#include "ui/dialogs/dialog_fields.h"
#include "ui/dialogs/dialog_template.h"

namespace zor::ui {
namespace {

// Fixed control ids. The point number is a static text, so only x, y and the switch are read back.
enum Control { kActive = 208, kX = 1002, kY = 1003, kPointNumber = 1014 };
enum Box { kPoint = 1 };

constexpr ControlTemplate kControls[] = {
    GroupBox(kPoint, "Gewählter Punkt", {kDialogBox, 0, 0}),
    Label("Punkt- Nr", {kPoint, 0, 0}),
    StaticText(kPointNumber, "1", {kPoint, 0, 1}),
    Label("x -Wert", {kPoint, 1, 0}),
    EditField(kX, {kPoint, 1, 1}),
    Label("y -Wert", {kPoint, 2, 0}),
    EditField(kY, {kPoint, 2, 1}),
    CheckBox(kActive, "GW- Spiegel aktiv", {kDialogBox, 1, 0}),
    DefaultButton(kIdOk, "OK", {kButtonBar, 0, 0}),
    PushButton(kIdCancel, "Abbrechen", {kButtonBar, 0, 1}),
};

constexpr DialogTemplate kTemplate{kTemplateWaterPoint, "Setze GW- Punkt digital", kDialogPlain, kControls};
const DialogTemplateRegistration kRegistration(kTemplate);

}  // namespace

std::optional<int> DlgProcWaterPoint::Init(DialogControls& controls) {
  // Also within the record's slots when the water table has no points yet.
  const int last = std::clamp(water_.pointCount, 1, kMaxPolylinePoints);
  // For example, with pointCount 5, a number1 of 0 gives point 1 and a number1 of 9 gives point 5.
  // point_ is kept for Command, which writes to the same slot.
  point_ = std::clamp(block_.number1, 1, last);
  ShowInteger(controls, kPointNumber, point_, 3);
  ShowReal(controls, kX, water_.x[point_]);
  ShowReal(controls, kY, water_.y[point_]);
  // Only an AktivFlag of exactly 1 shows as checked. Any other value shows unchecked.
  ShowCheck(controls, kActive, water_.AktivFlag == 1);
  return std::nullopt;
}

std::optional<int> DlgProcWaterPoint::Command(int id, DialogControls& controls) {
  // Cancel returns before any read, so water_ stays unchanged.
  if (id == kIdCancel) return kDialogFalse;
  if (id != kIdOk) return std::nullopt;
  // The reader writes straight into water_, which is also handed to ReadAllOrNothing.
  return ReadAllOrNothing(
      controls,
      [&] {
        ReadCheck(controls, kActive, water_.AktivFlag);
        // point_ is the slot Init chose, so Init must run before OK is handled. x and y are taken
        // as typed, limited only by kStoredValue.
        ReadReal(controls, kX, water_.x[point_], kStoredValue);
        ReadReal(controls, kY, water_.y[point_], kStoredValue);
      },
      water_);
}

}  // namespace zor::ui
