// What the object editors share: the number of the edited object, the "aktiv" box, the friction
// angle with its tangent, the soil values of a layer and the two ends of a trapezoidal load.
#pragma once

#include "model/records.h"
#include "ui/dialogs/dialog.h"
#include "ui/dialogs/dialog_fields.h"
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
inline constexpr auto kAnchorAngle = [](double angle) { return angle >= -360.0 && angle <= 360.0; };

// The soil values of a layer in their edits, read in this order, each taken when >= 0.
enum LayerSoilControl { kIdGammaF = 1031, kIdGammaR = 1032, kIdPhi = 1033, kIdCohesion = 1034 };
void ShowLayerSoilValues(DialogControls& controls, const LayerRecord& layer);
void ReadLayerSoilValues(const DialogControls& controls, LayerRecord& layer);

// The start and end point of a surface or an area load in the edits 1070 (x) and 1072 (y) of
// the start, 1071 and 1073 of the end; read start first, each taken as read.
inline constexpr int kIdLoadStartX = 1070;
inline constexpr int kIdLoadEndX = 1071;
inline constexpr int kIdLoadStartY = 1072;
inline constexpr int kIdLoadEndY = 1073;

template <class Load>
void ShowLoadEnds(DialogControls& controls, const Load& load) {
  ShowReal(controls, kIdLoadStartX, load.x_AnfOrt);
  ShowReal(controls, kIdLoadStartY, load.y_AnfOrt);
  ShowReal(controls, kIdLoadEndX, load.x_EndOrt);
  ShowReal(controls, kIdLoadEndY, load.y_EndOrt);
}
template <class Load>
void ReadLoadEnds(const DialogControls& controls, Load& load) {
  ReadReal(controls, kIdLoadStartX, load.x_AnfOrt);
  ReadReal(controls, kIdLoadStartY, load.y_AnfOrt);
  ReadReal(controls, kIdLoadEndX, load.x_EndOrt);
  ReadReal(controls, kIdLoadEndY, load.y_EndOrt);
}

}  // namespace zor::ui
