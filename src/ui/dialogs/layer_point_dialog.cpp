// Template 4334 "Schicht- Punkt und Eigenschaften" and its procedure.
#include "ui/dialogs/layer_point_dialog.h"

#include <algorithm>

#include "ui/dialogs/dialog_fields.h"
#include "ui/dialogs/dialog_template.h"
#include "ui/dialogs/object_dialog_fields.h"

namespace zor::ui {
namespace {

// Control ids of the read-only numbers and the two coordinate edits.
enum Control { kLayerNumber = 1028, kPointNumber = 1314, kX = 1003, kY = 1015 };
// Group box ids for the numbers, the coordinates and the soil values.
enum Box { kNumbers = 1, kCoordinates, kSoil };

// The soil edit ids kIdGammaF, kIdGammaR, kIdPhi and kIdCohesion are the shared ones used by
// ShowLayerSoilValues and ReadLayerSoilValues.
constexpr ControlTemplate kControls[] = {
    GroupBox(kNumbers, "Schicht- und Punkt- Nummern", {kDialogBox, 0, 0}),
    Label("Schicht", {kNumbers, 0, 0}),
    StaticText(kLayerNumber, "SNr", {kNumbers, 0, 1}),
    Label("Punkt", {kNumbers, 1, 0}),
    StaticText(kPointNumber, "PNr", {kNumbers, 1, 1}),
    GroupBox(kCoordinates, "Koordinaten", {kDialogBox, 0, 1}),
    Label("x- Koordinate", {kCoordinates, 0, 0}),
    EditField(kX, {kCoordinates, 0, 1}),
    Label("y- Koordinate", {kCoordinates, 1, 0}),
    EditField(kY, {kCoordinates, 1, 1}),
    GroupBox(kSoil, "Schichteigenschaften", {kDialogBox, 1, 0, 2}),
    Label("Wichte feucht", {kSoil, 0, 0}),
    EditField(kIdGammaF, {kSoil, 0, 1}),
    Label("Wichte gesättigt", {kSoil, 1, 0}),
    EditField(kIdGammaR, {kSoil, 1, 1}),
    Label("phi  [ ° ]", {kSoil, 0, 2}),
    EditField(kIdPhi, {kSoil, 0, 3}),
    Label("c [kN/m²]", {kSoil, 1, 2}),
    EditField(kIdCohesion, {kSoil, 1, 3}),
    DefaultButton(kIdOk, "OK", {kButtonBar, 0, 0}),
    PushButton(kIdCancel, "Abbrechen", {kButtonBar, 0, 1}),
};

constexpr DialogTemplate kTemplate{kTemplateLayerPoint, "Schicht- Punkt und Eigenschaften", kDialogPlain,
                                   kControls};
const DialogTemplateRegistration kRegistration(kTemplate);

}  // namespace

// The index into x and y is number2 clamped to 1..kMaxPolylinePoints. For example, number2 = 0
// edits point 1, and 100 edits point kMaxPolylinePoints.
int DlgProcLayerPoint::Point() const {
  return std::clamp(block_.number2, 1, kMaxPolylinePoints);
}

// Shows number1 and number2 as passed in, then the coordinates of the clamped point, then the
// layer's soil values.
std::optional<int> DlgProcLayerPoint::Init(DialogControls& controls) {
  ShowInteger(controls, kLayerNumber, block_.number1, 4);
  ShowInteger(controls, kPointNumber, block_.number2, 4);
  ShowReal(controls, kX, layer_.x[Point()]);
  ShowReal(controls, kY, layer_.y[Point()]);
  ShowLayerSoilValues(controls, layer_);
  return std::nullopt;
}

// Cancel returns kDialogFalse; any id but OK and Cancel keeps the dialog open.
std::optional<int> DlgProcLayerPoint::Command(int id, DialogControls& controls) {
  if (id == kIdCancel) return kDialogFalse;
  if (id != kIdOk) return std::nullopt;
  // The coordinate and soil reads run inside ReadAllOrNothing, with layer_ handed in as the record
  // they write.
  return ReadAllOrNothing(
      controls,
      [&] {
        // Coordinates use the kStoredValue check, with no comparison against neighbouring points,
        // so the polyline order is not enforced here.
        ReadReal(controls, kX, layer_.x[Point()], kStoredValue);
        ReadReal(controls, kY, layer_.y[Point()], kStoredValue);
        ReadLayerSoilValues(controls, layer_);
      },
      layer_);
}

}  // namespace zor::ui
