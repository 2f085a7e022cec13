// Test helper: appends a layer whose top line runs flat across the model width x = -10..10.
#pragma once

#include "model/model_arrays.h"

namespace zor::test {

inline LayerRecord& AddFlatLayer(ModelArrays& model, double y, double phi, double c) {
  const int k = ++model.objectCounts.layerCount;
  LayerRecord& layer = model.layers[k];
  layer.pointCount = 2;
  layer.x[1] = -10;
  layer.y[1] = y;
  layer.x[2] = 10;
  layer.y[2] = y;
  layer.phi = phi;
  layer.c = c;
  model.objectCounts.layerPointTotal += 2;
  return layer;
}

}  // namespace zor::test
