// The soil layers with their boundary markers and numbers, the hatched band under the ground
// surface, and a plain polyline from separate coordinate arrays.
#pragma once

#include <array>
#include <span>

#include "graphics/device_context.h"
#include "graphics/label_placement.h"
#include "graphics/plot_view.h"
#include "graphics/view_options.h"
#include "model/records.h"

namespace zor::gfx {

// Layers 1..layerCount in their order, each deeper one covering what lies below its boundary:
// palette fill when the layers are coloured (else the brush the context holds), outline, x markers
// on the boundary points, then yellow discs with the layer numbers. Ends with the hollow brush and
// an opaque background.
void DrawLayers(DeviceContext& dc, const ViewRecord& view, const ViewOptions& options,
                const ObjectCounts& counts, const Arr1<LayerRecord, kMaxObjects>& layers);
// The same with each number's disc at its label point or, where it would touch what the space
// holds or leave the drawing area, at the nearest free place at most one disc away; left out
// where there is none. The discs are taken.
void DrawLayers(DeviceContext& dc, const ViewRecord& view, const ViewOptions& options,
                const ObjectCounts& counts, const Arr1<LayerRecord, kMaxObjects>& layers, LabelSpace& space);

// A 12-pixel band, hatched with diagonal crosses, below the polyline of n points x[0..n-1],
// y[0..n-1] (entered from left to right, so below the ground); magenta between the hatch lines
// when the layers are coloured, else the context's background colour. Ends with the hollow brush,
// an opaque background and the background colour it found.
void DrawBandAlongPolyline(DeviceContext& dc, const ViewRecord& view, const ViewOptions& options, int n,
                           std::span<const double> x, std::span<const double> y);

// The points of an array numbered from 1 as a span from its first point.
template <class T, std::size_t Slots>
std::span<const T> FromFirst(const std::array<T, Slots>& values) {
  return std::span<const T>(values).subspan(1);
}

}  // namespace zor::gfx
