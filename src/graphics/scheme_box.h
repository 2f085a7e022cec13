// The scheme box: a schematic plan of a regular rows-by-columns mesh with its element, edge and
// point numbers, edge states, point types, auxiliary-point labels and displacement directions.
#pragma once

#include "analysis/text_anchors.h"
#include "graphics/device_context.h"
#include "graphics/picture.h"
#include "graphics/plot_view.h"
#include "model/model_arrays.h"

namespace zor::gfx {

using zor::IsRegularSchemeMesh;
using zor::kTextSchemeCaption;
using zor::PlaceSchemeBox;
using zor::SchemeBoxExtent;
using zor::SchemePlacement;

// The scheme of a regular mesh with its top-left grid node at (x, y) and cells of cellSize
// pixels; nothing for any other mesh. Numbers are left out from 100 elements (all of them),
// 100 edges (edge numbers and marks) or 100 points (point numbers, markers, labels and arrows).
// Leaves an opaque background.
void DrawSchemeBox(DeviceContext& dc, int x, int y, int cellSize, const MeshSizes& sizes, int zielFlag,
                   const Arr1<ElementRecord, kMaxElements>& elements,
                   const Arr1<MeshEdgeRecord, kMaxEdges>& edges,
                   const Arr1<MeshPointRecord, kMaxPointSlots>& points,
                   const Arr1<DisplacementEdgeRow, kMaxDisplacementEdges>& displacementEdges);

}  // namespace zor::gfx
