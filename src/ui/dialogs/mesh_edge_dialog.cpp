// Template 122 "ZOR- Rand" and its procedure.
#include "ui/dialogs/mesh_edge_dialog.h"

#include <cmath>

#include "ui/dialogs/dialog_fields.h"
#include "ui/dialogs/dialog_template.h"

namespace zor::ui {
namespace {

// Ids of the template's controls; Init writes values into these and Command reads them back.
enum Control {
  kEdgeNumber = 1030,
  kPhi = 1032,
  kC = 1033,
  kFromLayer = 1164,
  kDirect = 1165,
  kEdgeType = 1352,
};
enum Box { kNumber = 1, kAssignment, kDirectValues, kNote, kType };

// The two radio buttons share group 1, so checking one clears the other, and ScherFlag is read
// from kFromLayer alone.
constexpr ControlTemplate kControls[] = {
    GroupBox(kNumber, "", {kDialogBox, 0, 0}),
    Label("Rand -Nr.", {kNumber, 0, 0}),
    StaticText(kEdgeNumber, "Rand -Nr.", {kNumber, 0, 1}),
    GroupBox(kAssignment, "Zuordnung der Scherfestigkeit zum Rand", {kDialogBox, 1, 0}),
    RadioButton(kFromLayer, "Scherfestigkeit aus Schicht", 1, {kAssignment, 0, 0}),
    RadioButton(kDirect, "Direkte Scherfestigkeitszuordnung", 1, {kAssignment, 1, 0}),
    GroupBox(kDirectValues, "Scherfestigkeit bei direkter Zuordnung", {kDialogBox, 2, 0}),
    Label("Reibungswinkel Phi [°]", {kDirectValues, 0, 0}),
    EditField(kPhi, {kDirectValues, 0, 1}),
    Label("Kohäsion c [kN/m*m]", {kDirectValues, 1, 0}),
    EditField(kC, {kDirectValues, 1, 1}),
    GroupBox(kNote, "Hinweis", {kDialogBox, 3, 0}),
    Label("Eine Änderung der Scherfestigkeiten wirkt sich nicht auf die Schichtwerte aus", {kNote, 0, 0}),
    GroupBox(kType, "Rand-Typ (Änderungen nur für individuelle Netze möglich)", {kDialogBox, 4, 0}),
    Label("-2= frei unterhalb GOK, -1 frei auf GOK, 0 = starre Umgebung, 1 = v-Rand auf GOK\n"
          " 2 = zwischen 2 Elementen, 3= Kluft, 4 = v- Rand unterhalb GOK",
          {kType, 0, 0, 3}),
    EditField(kEdgeType, {kType, 1, 0}),
    Label("-2 <= Rand- Typ  <= 4", {kType, 1, 1}),
    Label("nur für Experten empfohlen", {kType, 1, 2}),
    DefaultButton(kIdOk, "OK", {kButtonBar, 0, 0}),
    PushButton(kIdCancel, "Abbrechen", {kButtonBar, 0, 1}),
};

// The registration object defined below makes template 122 known under the title "ZOR- Rand" when
// this file's statics are initialised.
constexpr DialogTemplate kTemplate{kTemplateMeshEdge, "ZOR- Rand", kDialogPlain, kControls};
const DialogTemplateRegistration kRegistration(kTemplate);

// Degrees are multiplied by pi/180: phi 30 gives 0.5236 rad, whose tangent is 0.577.
constexpr double kRadiansPerDegree = 0.017453292519943295;

}  // namespace

std::optional<int> DlgProcMeshEdge::Init(DialogControls& controls) {
  // Any nonzero ScherFlag checks "direct", but OK writes back only 0 or 1.
  ShowCheck(controls, edge_.ScherFlag != 0 ? kDirect : kFromLayer, true);
  ShowInteger(controls, kEdgeNumber, block_.number1, 4);
  ShowInteger(controls, kEdgeType, edge_.Rand_Typ, 4);
  ShowReal(controls, kPhi, edge_.phi);
  ShowReal(controls, kC, edge_.c);
  return std::nullopt;
}

std::optional<int> DlgProcMeshEdge::Command(int id, DialogControls& controls) {
  // Cancel leaves edge_ exactly as it came in.
  if (id == kIdCancel) return kDialogFalse;
  // Every other command is passed on unhandled.
  if (id != kIdOk) return std::nullopt;
  return ReadAllOrNothing(
      controls,
      [&] {
        // Only "from layer" gives 0; "direct" gives 1.
        edge_.ScherFlag = controls.IsChecked(kFromLayer) ? 0 : 1;
        // A type outside -2..4 is refused, for example 5 or -3.
        ReadInteger(controls, kEdgeType, edge_.Rand_Typ, ValueRange{-2.0, 4.0});
        // A negative angle would turn friction against the sliding in the statics.
        ReadReal(controls, kPhi, edge_.phi, Stored(ValueRange{0.0, kMaxEdgeFrictionAngle}));
        // The tangent is computed from phi whether or not the typed angle was taken, so it always
        // matches the stored phi; phi 85 gives about 11.43.
        edge_.tanPhi = std::tan(edge_.phi * kRadiansPerDegree);
        ReadReal(controls, kC, edge_.c, kStoredNotNegative);
        // The input copies are taken only after c has been read, so all three hold the values this
        // OK stored.
        edge_.phiInput = edge_.phi;
        edge_.tanPhiInput = edge_.tanPhi;
        edge_.cInput = edge_.c;
      },
      edge_);
}

}  // namespace zor::ui
