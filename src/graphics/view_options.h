// The seven view switches of the plot window and the fill colours of the layers.
#pragma once

#include "graphics/device_context.h"

namespace zor::gfx {

// All on at program start; they live for the run and are never saved.
struct ViewOptions {
  bool showSurveyGrid = true;
  bool snapToGrid = true;
  bool showNumbering = true;
  bool layersColoured = true;
  bool waterAreaColoured = true;
  bool showLayerLegend = true;
  bool showScheme = true;
};

inline constexpr int kLayerPaletteSize = 12;

// Fill colour of layer i (numbered from 1); the palette repeats after twelve layers.
constexpr Colour LayerPaletteColour(int layer) {
  constexpr Colour kPalette[kLayerPaletteSize] = {Rgb(255, 150, 50),  Rgb(255, 170, 50),  Rgb(255, 190, 50),
                                                  Rgb(255, 210, 50),  Rgb(255, 230, 50),  Rgb(255, 230, 150),
                                                  Rgb(255, 230, 200), Rgb(255, 230, 220), Rgb(210, 230, 255),
                                                  Rgb(210, 210, 255), Rgb(230, 200, 255), Rgb(255, 160, 255)};
  const int i = ((layer - 1) % kLayerPaletteSize + kLayerPaletteSize) % kLayerPaletteSize;
  return kPalette[i];
}

}  // namespace zor::gfx
