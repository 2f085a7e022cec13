// Template 163 "Ausgangswerte für individuelles Netz" and its procedure.
#include "ui/dialogs/individual_mesh_start_dialog.h"

#include "ui/dialogs/dialog_fields.h"
#include "ui/dialogs/dialog_template.h"

namespace zor::ui {
namespace {

// Control ids of template 163; 1172 and 1173 are the same direction ids as in template 162.
enum Control {
  kLeft = 219,
  kRight = 220,
  kTowardsSoil = 1172,
  kAwayFromSoil = 1173,
  kElements = 1176,
  kPoints = 1177,
  kDisplacementEdges = 1178,
  kFreeEdges = 1204,
};
enum Box { kCounts = 1, kDisplacement, kNote };
// Two radio groups, so the side and the direction each keep their own single selection.
enum RadioGroup { kSide = 1, kDirection };

// The counts sit in the left column and the displacement choices in the right, with the expert
// note across both columns.
constexpr ControlTemplate kControls[] = {
    GroupBox(kCounts, "Anzahl von Elementen, Rändern, Punkten", {kDialogBox, 0, 0}),
    Label("Elemente", {kCounts, 0, 0}),
    EditField(kElements, {kCounts, 0, 1}),
    Label("Punkte", {kCounts, 1, 0}),
    EditField(kPoints, {kCounts, 1, 1}),
    Label("Verschiebungsränder", {kCounts, 2, 0}),
    EditField(kDisplacementEdges, {kCounts, 2, 1}),
    Label("freie ZOR- Ränder", {kCounts, 3, 0}),
    EditField(kFreeEdges, {kCounts, 3, 1}),
    GroupBox(kDisplacement, "Verschiebungsrand", {kDialogBox, 0, 1}),
    RadioButton(kLeft, "links", kSide, {kDisplacement, 0, 0}),
    RadioButton(kRight, "rechts", kSide, {kDisplacement, 0, 1}),
    Label("(bezogen auf GOK)", {kDisplacement, 1, 0, 2}),
    RadioButton(kTowardsSoil, "Verschiebung gegen Boden", kDirection, {kDisplacement, 2, 0, 2}),
    RadioButton(kAwayFromSoil, "Verschiebung weg vom Boden", kDirection, {kDisplacement, 3, 0, 2}),
    GroupBox(kNote, "Hinweis", {kDialogBox, 1, 0, 2}),
    Label("Diese Option ist nur für Experten zu empfehlen. Das gesamte ZOR- Netz muß vorher samt\r"
          "korrekter Numerierung entworfen werden. Die erforderlichen Entwurfsregeln sind dem\r"
          "Benutzerhandbuch zu entnehmen.",
          {kNote, 0, 0}),
    DefaultButton(kIdOk, "OK", {kButtonBar, 0, 0}),
    PushButton(kIdCancel, "Abbrechen", {kButtonBar, 0, 1}),
};

constexpr DialogTemplate kTemplate{kTemplateIndividualMeshStart, "Ausgangswerte für individuelles Netz",
                                   kDialogPlain, kControls};
const DialogTemplateRegistration kRegistration(kTemplate);

// The wizard's numbers are shown three characters wide.
constexpr int kWidth = 3;

}  // namespace

std::optional<int> DlgProcIndividualMeshStart::Init(DialogControls& controls) {
  // The four counts are shown three characters wide.
  ShowInteger(controls, kElements, shown_.elementCount, kWidth);
  ShowInteger(controls, kPoints, shown_.pointCount, kWidth);
  ShowInteger(controls, kDisplacementEdges, shown_.displacementEdgeCount, kWidth);
  ShowInteger(controls, kFreeEdges, shown_.freeEdgeCount, kWidth);
  // A vflag of 1 checks "rechts"; any other value checks "links".
  ShowCheck(controls, shown_.vflag == 1 ? kRight : kLeft, true);
  // The direction radio is checked from the boolean: true gives "gegen Boden", false gives "weg
  // vom Boden".
  ShowCheck(controls, shown_.displacementTowardsSoil ? kTowardsSoil : kAwayFromSoil, true);
  return std::nullopt;
}

std::optional<int> DlgProcIndividualMeshStart::Command(int id, DialogControls& controls) {
  // Cancel ends with false and leaves entry_ untouched.
  if (id == kIdCancel) return kDialogFalse;
  if (id != kIdOk) return std::nullopt;
  // The counts are handed over as typed text without being parsed, so OK never refuses; the wizard
  // reads and tests them.
  entry_.elements = controls.Text(kElements);
  entry_.points = controls.Text(kPoints);
  entry_.displacementEdges = controls.Text(kDisplacementEdges);
  entry_.freeEdges = controls.Text(kFreeEdges);
  // Each group has one checked button, so the state of one button per group is enough: right is
  // false for "links" and towardsSoil is false for "weg vom Boden".
  entry_.right = controls.IsChecked(kRight);
  entry_.towardsSoil = controls.IsChecked(kTowardsSoil);
  // OK always ends with true once the texts and the two choices are stored.
  return kDialogTrue;
}

}  // namespace zor::ui
