// What the object editors share: the number of the edited object, the "aktiv" box, the friction
// angle with its tangent, the soil values of a layer, and the procedure and the end boxes of the
// load editors.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "model/records.h"
#include "ui/dialogs/dialog.h"
#include "ui/dialogs/dialog_fields.h"
#include "ui/dialogs/dialog_template.h"
#include "ui/dialogs/transfer_block.h"

namespace zor::ui {

inline constexpr int kIdAktiv = 208;               // check box "aktiv" of the object editors
inline constexpr double kMaxFrictionAngle = 85.0;  // degrees

// Opening an object editor: number2, the number of such objects, becomes at least 1 (written
// back), and the control shows the object's number: number1, at least 1, at most number2 and 24.
void ShowObjectNumber(DialogControls& controls, int id, DialogTransferBlock& block);

// AktivFlag 1 checks the box; reading gives 1 or 0.
inline void ShowAktiv(DialogControls& controls, int aktivFlag) {
  ShowCheck(controls, kIdAktiv, aktivFlag == 1);
}
inline void ReadAktiv(const DialogControls& controls, int& aktivFlag) {
  ReadCheck(controls, kIdAktiv, aktivFlag);
}

// The friction angle in degrees: a typed value >= 0 is taken, limited to 85, and the tangent
// follows it. True when taken.
bool ReadFrictionAngle(const DialogControls& controls, int id, double& phi, double& tanPhi);

// An anchor's direction angle in degrees is taken when -360 <= angle <= 360.
inline constexpr ValueRange kAnchorAngle{-360.0, 360.0};

// Whether the data file holds the end an anchor's angle and length gave it.
bool AnchorEndFitsDataFile(const AnchorRecord& anchor);
// The lengths from the anchor's head at `angle` degrees whose end the data file holds.
ValueRange LengthsWithEndInFile(const AnchorRecord& anchor, double angle);

// The soil values of a layer in their edits, read in this order, each taken when >= 0.
enum LayerSoilControl { kIdGammaF = 1031, kIdGammaR = 1032, kIdPhi = 1033, kIdCohesion = 1034 };
void ShowLayerSoilValues(DialogControls& controls, const LayerRecord& layer);
void ReadLayerSoilValues(const DialogControls& controls, LayerRecord& layer);

// Real fields of a record and the edits that show them, shown and read back in the table's
// order, each taken as typed.
template <class Record>
struct RealEdit {
  int id;
  double Record::*field;
};

// The editor of a load: its number, its "aktiv" box and its reals, all taken as typed. A load
// with more to show and read adds it in ShowMore and ReadMore (read before the reals).
template <class Record>
class DlgProcLoadValues : public DialogLogic {
 public:
  DlgProcLoadValues(Record& load, DialogTransferBlock& block, int numberId,
                    std::span<const RealEdit<Record>> edits)
      : load_(load), block_(block), numberId_(numberId), edits_(edits) {}

  std::optional<int> Init(DialogControls& controls) override {
    ShowObjectNumber(controls, numberId_, block_);
    ShowAktiv(controls, load_.AktivFlag);
    ShowMore(controls);
    for (const RealEdit<Record>& e : edits_) ShowReal(controls, e.id, load_.*e.field);
    return std::nullopt;
  }
  std::optional<int> Command(int id, DialogControls& controls) override {
    if (id == kIdCancel) return kDialogFalse;
    if (id != kIdOk) return std::nullopt;
    return ReadAllOrNothing(
        controls,
        [&] {
          ReadAktiv(controls, load_.AktivFlag);
          ReadMore(controls);
          for (const RealEdit<Record>& e : edits_) ReadReal(controls, e.id, load_.*e.field, kStoredValue);
        },
        load_);
  }

 protected:
  virtual void ShowMore(DialogControls&) {}
  virtual void ReadMore(const DialogControls&) {}

  Record& load_;

 private:
  DialogTransferBlock& block_;
  int numberId_;
  std::span<const RealEdit<Record>> edits_;
};

// The box "Last-Nr." of the load editors: the load's number and its "aktiv" box, in the dialog's
// top left corner.
inline constexpr int kIdLoadNumber = 1065;
constexpr std::array<ControlTemplate, 3> LoadNumberBox(int box) {
  return {GroupBox(box, "Last-Nr.", {kDialogBox, 0, 0}), StaticText(kIdLoadNumber, "Nr", {box, 0, 0}),
          CheckBox(kIdAktiv, "aktiv", {box, 0, 1})};
}

// The edits of the start (x, y) and end point of a surface or an area load.
enum LoadEndControl { kIdLoadStartX = 1070, kIdLoadEndX = 1071, kIdLoadStartY = 1072, kIdLoadEndY = 1073 };

// The two "Koordinaten" boxes of the start and the end of a load, boxes `first` and `first + 1`
// side by side in row `row` of the dialog.
constexpr std::array<ControlTemplate, 10> LoadEndBoxes(int first, int row) {
  const int start = first;
  const int end = first + 1;
  return {GroupBox(start, "Koordinaten", {kDialogBox, row, 0}),
          Label("x", {start, 0, 0}),
          EditField(kIdLoadStartX, {start, 0, 1}),
          Label("y", {start, 1, 0}),
          EditField(kIdLoadStartY, {start, 1, 1}),
          GroupBox(end, "Koordinaten", {kDialogBox, row, 1}),
          Label("x", {end, 0, 0}),
          EditField(kIdLoadEndX, {end, 0, 1}),
          Label("y", {end, 1, 0}),
          EditField(kIdLoadEndY, {end, 1, 1})};
}

}  // namespace zor::ui
