// Fields shared by the object editors.
#include "ui/dialogs/object_dialog_fields.h"

#include <algorithm>
#include <cmath>

#include "loads/layer_polygons.h"
#include "model/arrays.h"

namespace zor::ui {

void ShowObjectNumber(DialogControls& controls, int id, DialogTransferBlock& block) {
  // The raised number2 is stored in the block, not only used for the display.
  block.number2 = std::max(block.number2, 1);
  // number1 0 with number2 3 shows 1; number1 7 with number2 3 shows 3; block.number1 itself is
  // not changed.
  const int shown = std::min({std::max(block.number1, 1), block.number2, kMaxObjects});
  ShowInteger(controls, id, shown, 4);
}

bool ReadFrictionAngle(const DialogControls& controls, int id, double& phi, double& tanPhi) {
  // A refused (negative or unreadable) angle returns before the limit, so phi and tanPhi both keep
  // their old values.
  if (!ReadReal(controls, id, phi, kStoredNotNegative)) return false;
  // The limit keeps the tangent finite: a typed 90 becomes 85, whose tangent is about 11.43.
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
  // Each value is read on its own, so one refused value does not stop the others from being read.
  ReadReal(controls, kIdGammaF, layer.gamma_f, kStoredNotNegative);
  ReadReal(controls, kIdGammaR, layer.gamma_r, kStoredNotNegative);
  ReadFrictionAngle(controls, kIdPhi, layer.phi, layer.tanPhi);
  ReadReal(controls, kIdCohesion, layer.c, kStoredNotNegative);
}

// Both end coordinates must fit within kRealDigits digits.
bool AnchorEndFitsDataFile(const AnchorRecord& anchor) {
  return FitsDataFileReal(anchor.x_Ende, kRealDigits) && FitsDataFileReal(anchor.y_Ende, kRealDigits);
}

ValueRange LengthsWithEndInFile(const AnchorRecord& anchor, double angle) {
  // Start with the largest file value as the length bound and shrink it per axis.
  const double largest = LargestDataFileReal(kRealDigits);
  double longest = largest;
  // Each coordinate of the end, head + length * direction, must stay within the largest value.
  const double direction[2] = {std::cos(angle * kDegreesToRadians),
                               std::cos((90.0 - angle) * kDegreesToRadians)};
  // Index 0 is x, index 1 is y, matching direction[] (cos a, then sin a written as cos(90 - a)).
  const double head[2] = {anchor.x_Kopf, anchor.y_Kopf};
  for (int i = 0; i < 2; ++i) {
    // An axis the direction does not move along sets no bound.
    if (direction[i] == 0.0) continue;
    // Moving in the positive direction the room is largest - head, in the negative one largest +
    // head; with largest L, head x = L - 10 and angle 0 the bound is 10.
    const double room = direction[i] > 0.0 ? largest - head[i] : largest + head[i];
    // A head already beyond the bound has room 0, so the only length left is 0.
    longest = std::min(longest, std::max(room, 0.0) / std::abs(direction[i]));
  }
  return Stored(ValueRange{0.0, longest});
}

}  // namespace zor::ui
