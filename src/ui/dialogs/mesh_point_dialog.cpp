// Template 116 "ZOR -Punkt" and its procedure.
#include "ui/dialogs/mesh_point_dialog.h"

#include <algorithm>

#include "ui/dialogs/dialog_fields.h"
#include "ui/dialogs/dialog_template.h"

namespace zor::ui {
namespace {

// Ids of the point dialog's controls, matched to the point's fields in Init and Command.
enum Control {
  kDependency = 1014,
  kX = 1003,
  kY = 1015,
  kFixed = 1155,
  kFree = 1156,
  kOnLayer = 1157,
  kIdentical = 1158,
  kXFixedYOfJ = 1159,
  kYFixedXOfJ = 1160,
  kXFreeYOfJ = 1161,
  kYFreeXOfJ = 1162,
  kTypedNumber = 1312,
  kPickedNumber = 1314,
};

// Group boxes; kDependsOn sits inside kDependencyBox.
enum Box { kNumber = 1, kCoordinates, kFreedom, kDependencyBox, kDependsOn };

constexpr ControlTemplate kControls[] = {
    GroupBox(kNumber, "Punkt- Nr.", {kDialogBox, 0, 0}),
    Label("angewählt:", {kNumber, 0, 0}),
    StaticText(kPickedNumber, "1", {kNumber, 0, 1}),
    Label("ggfs. ändern", {kNumber, 0, 2}),
    EditField(kTypedNumber, {kNumber, 0, 3}),
    Label("Falls der angewählte Punkt nicht der gewünschte ist, kann er rechts digital geändert \n"
          "werden. OK drücken. Der Dialog wird dann wiederholt mit der gewünschten Punkt- Nr.",
          {kNumber, 1, 0, 4}),
    GroupBox(kCoordinates, "Punktkoordinaten", {kDialogBox, 1, 0}),
    Label("x -Wert", {kCoordinates, 0, 0}),
    EditField(kX, {kCoordinates, 0, 1}),
    Label("y -Wert", {kCoordinates, 0, 2}),
    EditField(kY, {kCoordinates, 0, 3}),
    GroupBox(kFreedom, "Freiheitsgrad des Punktes", {kDialogBox, 2, 0}),
    RadioButton(kFixed, "Punkt = fix", 1, {kFreedom, 0, 0}),
    RadioButton(kFree, "Punkt = frei", 1, {kFreedom, 1, 0}),
    RadioButton(kOnLayer, "Punkt auf Schicht j variabel", 1, {kFreedom, 2, 0}),
    RadioButton(kIdentical, "Punkt = identisch zu Punkt j", 1, {kFreedom, 3, 0}),
    RadioButton(kXFixedYOfJ, "x = fix; y = y von Punkt j", 1, {kFreedom, 0, 1}),
    RadioButton(kYFixedXOfJ, "y = fix; x = x von Punkt j", 1, {kFreedom, 1, 1}),
    RadioButton(kXFreeYOfJ, "x = frei; y =y von Punkt j (bzw. fix: wenn j=0)", 1, {kFreedom, 2, 1}),
    RadioButton(kYFreeXOfJ, "y = frei; x =x von Punkt j (bzw. fix: wenn j=0)", 1, {kFreedom, 3, 1}),
    GroupBox(kDependencyBox, "Abhängigkeit", {kDialogBox, 3, 0}),
    GroupBox(kDependsOn, "Punkt ist abhängig  von Punkt j bzw. auf Schicht j", {kDependencyBox, 0, 0}),
    Label("Punkt j bzw. Schicht j", {kDependsOn, 0, 0}),
    EditField(kDependency, {kDependsOn, 0, 1}),
    Label("Schicht 1 = GOK", {kDependsOn, 0, 2}),
    Label("j = 0 : Punkt /Koordinate ist unabhängig", {kDependencyBox, 1, 0}),
    Label("j > 0 : Punkt /Koordinate ist abhängig von Punkt j bzw.auf Schicht j", {kDependencyBox, 2, 0}),
    // OK is no default button: Enter in a field must not confirm a half-typed point.
    PushButton(kIdOk, "OK", {kButtonBar, 0, 0}),
    PushButton(kIdCancel, "Abbrechen", {kButtonBar, 0, 1}),
};

constexpr DialogTemplate kTemplate{kTemplateMeshPoint, "ZOR -Punkt", kDialogPlain, kControls};
const DialogTemplateRegistration kRegistration(kTemplate);

// Maps each radio button to its OptTyp value 1..8; Show checks the button of the stored type and
// Read stores the value of the checked one.
constexpr RadioChoice kTypes[] = {{kFixed, 1},      {kFree, 2},       {kOnLayer, 3},   {kIdentical, 4},
                                  {kXFixedYOfJ, 5}, {kYFixedXOfJ, 6}, {kXFreeYOfJ, 7}, {kYFreeXOfJ, 8}};

// OptTyp 3 depends on a layer, every other type on a point.
constexpr int kTypeOnLayer = 3;

}  // namespace

std::optional<int> DlgProcMeshPoint::Init(DialogControls& controls) {
  // Snapshot taken before anything can change, so Command can put the point back when the user
  // switches to another number.
  opened_ = point_;
  openedNumber_ = block_.number1;
  ShowRadioChoice(controls, kTypes, point_.OptTyp);
  // The typed and the picked number both start as number1; only the typed one can be edited, and
  // the picked one marks the number the dialog opened with.
  ShowInteger(controls, kTypedNumber, block_.number1, 4);
  ShowInteger(controls, kPickedNumber, block_.number1, 4);
  ShowCoordinate(controls, kX, point_.x);
  ShowCoordinate(controls, kY, point_.y);
  // j is shown as stored: 0 for independent, otherwise a point or layer number.
  ShowInteger(controls, kDependency, point_.AbhaengigkeitsFlag, 4);
  return std::nullopt;
}

std::optional<int> DlgProcMeshPoint::Command(int id, DialogControls& controls) {
  if (id == kIdCancel) return kDialogFalse;
  if (id != kIdOk) return std::nullopt;
  return ReadAllOrNothing(
      controls,
      [&] {
        // number3 is the upper bound of a typed number: with 12 points, 13 is refused and number1
        // stays.
        const int pointCount = block_.number3;
        ReadInteger(controls, kTypedNumber, block_.number1, ValueRange{1.0, static_cast<double>(pointCount)});
        ReadReal(controls, kX, point_.x, kStoredCoordinate);
        ReadReal(controls, kY, point_.y, kStoredCoordinate);
        // The type is read before j, because the limit on j depends on the newly chosen type.
        ReadRadioChoice(controls, kTypes, point_.OptTyp);
        int& j = point_.AbhaengigkeitsFlag;
        // A negative j is refused and the stored j kept; a taken j is then limited to the layer
        // count for type 3 and to the point count otherwise, for example type 3 with 5 layers
        // turns a typed 9 into 5.
        if (ReadInteger(controls, kDependency, j, kNotNegative)) {
          j = std::min(j, point_.OptTyp == kTypeOnLayer ? block_.number4 : pointCount);
        }
        // Confirmed for another point number: this point stays as it was.
        if (block_.number1 != openedNumber_) {
          // Only the four fields this dialog edits are put back; number1 keeps the new number so
          // the opener can ask again.
          point_.x = opened_.x;
          point_.y = opened_.y;
          point_.AbhaengigkeitsFlag = opened_.AbhaengigkeitsFlag;
          point_.OptTyp = opened_.OptTyp;
        }
      },
      point_, block_);
}

}  // namespace zor::ui
