// Acceptance of clicked layer polylines, clearing of layers, shared layer points.
#include "ui/commands/layer_entry.h"

#include <algorithm>

#include "platform/services.h"
#include "util/polyline_crossing.h"

namespace zor::ui {
namespace {

int StoredPoints(const LayerRecord& layer) {
  // pointCount is clamped to 0..kMaxPolylinePoints so that loops never read past the point arrays.
  // Example: -1 gives 0.
  return std::clamp(layer.pointCount, 0, kMaxPolylinePoints);
}

bool CrossesLayerAbove(const LayerArray& layers, int layer) {
  // Called only with layer > 1, so the layer above is at least layer 1.
  const LayerRecord& above = layers[layer - 1];
  const LayerRecord& drawn = layers[layer];
  int i = 0, iNext = 0, j = 0, jNext = 0;
  bool crosses = false;
  // The segment indices are filled in but unused; only crosses counts.
  FindPolylineCrossing(StoredPoints(above), above.x, above.y, StoredPoints(drawn), drawn.x, drawn.y, i, iNext,
                       j, jNext, crosses);
  return crosses;
}

}  // namespace

bool AcceptLayerPolygon(MainWindowState& state, int& layer) {
  if (layer < 1 || layer > kMaxObjects) return false;
  LayerArray& layers = state.Model().layers;
  bool accepted = false;
  // Layer 1 has no layer above, so it goes straight to the question.
  if (layer > 1 && CrossesLayerAbove(layers, layer)) {
    MessageBoxFromIds(kTextLayerCrossing, kCaptionLayerCrossing, kStyleOk);
  } else {
    accepted = MessageBoxFromIds(kTextAcceptPolyline, kCaptionPolyline, kStyleYesNo) == kButtonYes;
  }
  if (accepted) return true;
  // Example: rejecting layer 3 leaves layer at 2, so the next polyline entered is layer 3 again.
  layers[layer].pointCount = 0;
  --layer;
  // The polyline was only drawn on top of the picture; painting anew takes it off.
  state.windowSystem.Invalidate();
  return false;
}

void ClearLayerRecord(LayerRecord& layer) {
  layer.Anzahl_innerer_Punkte_n = 0;
  layer.pointCount = 0;
  layer.polygonPointCount = 0;
  layer.x = {};
  layer.y = {};
  layer.segments = {};
  layer.polygonXY = {};
  layer.labelX = 0.0;
  layer.labelY = 0.0;
}

void ClearAllLayers(int count, LayerArray& layers) {
  // The loop is bounded by kMaxObjects; a count of 0 or less clears nothing.
  for (int k = 1; k <= std::min(count, kMaxObjects); ++k) ClearLayerRecord(layers[k]);
}

void MoveSharedLayerPoints(int layerCount, LayerArray& layers, int moved, double xOld, double yOld,
                           double xNew, double yNew) {
  for (int k = 1; k <= std::min(layerCount, kMaxObjects); ++k) {
    // The dragged layer is skipped because its own point has already moved.
    if (k == moved) continue;
    LayerRecord& layer = layers[k];
    for (int i = 1; i <= StoredPoints(layer); ++i) {
      // Exact double comparison: only points that were stored with the very same coordinates move
      // along.
      if (layer.x[i] == xOld && layer.y[i] == yOld) {
        layer.x[i] = xNew;
        layer.y[i] = yNew;
      }
    }
  }
}

}  // namespace zor::ui
