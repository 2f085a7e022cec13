// Fields shared by the object editors.
#include "ui/dialogs/object_dialog_fields.h"

#include <algorithm>
#include <cmath>

#include "loads/layer_polygons.h"
#include "model/arrays.h"

namespace zor::ui {

void ShowObjectNumber(DialogControls& controls, int id, DialogTransferBlock& block) {
  block.number2 = std::max(block.number2, 1);
  const int shown = std::min({std::max(block.number1, 1), block.number2, kMaxObjects});
  ShowInteger(controls, id, shown, 4);
}

bool ReadFrictionAngle(const DialogControls& controls, int id, double& phi, double& tanPhi) {
  if (!ReadReal(controls, id, phi, kNotNegative)) return false;
  phi = std::min(phi, kMaxFrictionAngle);
  tanPhi = std::tan(phi * kDegreesToRadians);
  return true;
}

void ShowLayerSoilValues(DialogControls& controls, const LayerRecord& layer) {
  ShowReal(controls, kIdGammaF, layer.gamma_f);
  ShowReal(controls, kIdGammaR, layer.gamma_r);
  ShowReal(controls, kIdPhi, layer.phi);
  ShowReal(controls, kIdCohesion, layer.c);
}

void ReadLayerSoilValues(const DialogControls& controls, LayerRecord& layer) {
  ReadReal(controls, kIdGammaF, layer.gamma_f, kNotNegative);
  ReadReal(controls, kIdGammaR, layer.gamma_r, kNotNegative);
  ReadFrictionAngle(controls, kIdPhi, layer.phi, layer.tanPhi);
  ReadReal(controls, kIdCohesion, layer.c, kNotNegative);
}

}  // namespace zor::ui
