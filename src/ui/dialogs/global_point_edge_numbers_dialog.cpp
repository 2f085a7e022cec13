// Template 168 "Globale Punkt- und Randnummern" and its procedure.
#include "ui/dialogs/global_point_edge_numbers_dialog.h"

#include "ui/dialogs/dialog_fields.h"
#include "ui/dialogs/dialog_template.h"

namespace zor::ui {
namespace {

// The element number uses id 1187, the same as in template 165.
constexpr int kElementNumber = 1187;
enum Box { kElement = 1, kNumbers, kTypes };

// The edits of slots 1..4, row by row.
constexpr int kCornerPoints[] = {1227, 1228, 1229, 1230};
// The ids of one row are not consecutive (edge numbers run 1244, 1234, 1235, 1236), so every slot
// is looked up by its index rather than by an offset.
constexpr int kCornerTypes[] = {1245, 1246, 1247, 1248};
constexpr int kEdgeNumbers[] = {1244, 1234, 1235, 1236};
constexpr int kEdgeTypes[] = {1233, 1239, 1240, 1241};

// The grid has column headers 1 to 4 in row 0, one labelled row for each of the four id arrays,
// and the type legend in a box below.
constexpr ControlTemplate kControls[] = {
    GroupBox(kElement, "Element- Nr.", {kDialogBox, 0, 0}),
    StaticText(kElementNumber, "1", {kElement, 0, 0}),
    GroupBox(kNumbers, "", {kDialogBox, 1, 0}),
    Label("1", {kNumbers, 0, 1}),
    Label("2", {kNumbers, 0, 2}),
    Label("3", {kNumbers, 0, 3}),
    Label("4", {kNumbers, 0, 4}),
    Label("Punkt- Nr.", {kNumbers, 1, 0}),
    EditField(kCornerPoints[0], {kNumbers, 1, 1}),
    EditField(kCornerPoints[1], {kNumbers, 1, 2}),
    EditField(kCornerPoints[2], {kNumbers, 1, 3}),
    EditField(kCornerPoints[3], {kNumbers, 1, 4}),
    Label("P- Freiheitsgrad", {kNumbers, 2, 0}),
    EditField(kCornerTypes[0], {kNumbers, 2, 1}),
    EditField(kCornerTypes[1], {kNumbers, 2, 2}),
    EditField(kCornerTypes[2], {kNumbers, 2, 3}),
    EditField(kCornerTypes[3], {kNumbers, 2, 4}),
    Label("Rand- Nr.", {kNumbers, 3, 0}),
    EditField(kEdgeNumbers[0], {kNumbers, 3, 1}),
    EditField(kEdgeNumbers[1], {kNumbers, 3, 2}),
    EditField(kEdgeNumbers[2], {kNumbers, 3, 3}),
    EditField(kEdgeNumbers[3], {kNumbers, 3, 4}),
    Label("Rand- Typ", {kNumbers, 4, 0}),
    EditField(kEdgeTypes[0], {kNumbers, 4, 1}),
    EditField(kEdgeTypes[1], {kNumbers, 4, 2}),
    EditField(kEdgeTypes[2], {kNumbers, 4, 3}),
    EditField(kEdgeTypes[3], {kNumbers, 4, 4}),
    GroupBox(kTypes, "", {kDialogBox, 2, 0}),
    Label("1 = fix, 2 = frei, 3 = GOK- variabel, 7 = x-frei und y-fix, 8 = y-frei und x-fix", {kTypes, 0, 0}),
    Label("-2 = freier Rand unter GOK, -1 = freier GOK- Rand", {kTypes, 1, 0}),
    Label(" 0 = Rand zu Boden", {kTypes, 2, 0}),
    Label(" 1 = Verschiebungsrand auf GOK, 4 = V- Rand unter GOK", {kTypes, 3, 0}),
    Label(" 2 = Rand zwischen 2 Elementen", {kTypes, 4, 0}),
    DefaultButton(kIdOk, "OK", {kButtonBar, 0, 0}),
    PushButton(kIdCancel, "Abbrechen", {kButtonBar, 0, 1}),
};

constexpr DialogTemplate kTemplate{kTemplateGlobalPointEdgeNumbers, "Globale Punkt- und Randnummern",
                                   kDialogPlain, kControls};
const DialogTemplateRegistration kRegistration(kTemplate);

// The element number and all sixteen values are shown three characters wide.
constexpr int kWidth = 3;

}  // namespace

std::optional<int> DlgProcGlobalPointEdgeNumbers::Init(DialogControls& controls) {
  ShowInteger(controls, kElementNumber, element_, kWidth);
  // shown_ is indexed from 1 while the id arrays start at 0: slot k = 1 shows
  // shown_.cornerPoints[1] in edit 1227.
  for (int k = 1; k <= 4; ++k) {
    ShowInteger(controls, kCornerPoints[k - 1], shown_.cornerPoints[k], kWidth);
    ShowInteger(controls, kCornerTypes[k - 1], shown_.cornerTypes[k], kWidth);
    ShowInteger(controls, kEdgeNumbers[k - 1], shown_.edgeNumbers[k], kWidth);
    ShowInteger(controls, kEdgeTypes[k - 1], shown_.edgeTypes[k], kWidth);
  }
  return std::nullopt;
}

std::optional<int> DlgProcGlobalPointEdgeNumbers::Command(int id, DialogControls& controls) {
  // Cancel ends with false and leaves entry_ untouched.
  if (id == kIdCancel) return kDialogFalse;
  if (id != kIdOk) return std::nullopt;
  // entry_ is indexed from 0, unlike shown_: the text of slot 1 goes to entry_.cornerPoints[0].
  for (int k = 0; k < 4; ++k) {
    // The raw texts are copied without being parsed, so OK never refuses; testing the numbers is
    // left to the wizard.
    entry_.cornerPoints[k] = controls.Text(kCornerPoints[k]);
    entry_.cornerTypes[k] = controls.Text(kCornerTypes[k]);
    entry_.edgeNumbers[k] = controls.Text(kEdgeNumbers[k]);
    entry_.edgeTypes[k] = controls.Text(kEdgeTypes[k]);
  }
  // OK always ends with true, whatever was typed.
  return kDialogTrue;
}

}  // namespace zor::ui
