// The scheme box: a schematic plan of a regular rows-by-columns mesh with its element, edge and
// point numbers, edge states, point types, auxiliary-point labels and displacement directions.
#pragma once

#include "graphics/device_context.h"
#include "graphics/picture.h"
#include "graphics/plot_view.h"
#include "model/model_arrays.h"

namespace zor::gfx {

inline constexpr int kTextSchemeCaption = 5903;  // "Schema"

// Whether the mesh is the regular mesh of its rows and columns (the copies the topology keeps):
// rows x columns elements, (rows + 1)(columns + 1) points and points + elements - 1 edges, all
// within their arrays.
bool IsRegularSchemeMesh(const MeshSizes& sizes);

// Where the scheme box is drawn: its top-left grid node and its cells in pixels (0: not drawn).
struct SchemePlacement {
  int x = 0;
  int y = 0;
  int cellSize = 0;
  friend bool operator==(const SchemePlacement&, const SchemePlacement&) = default;
};

// The pixels the scheme box takes with its top-left grid node at (x, y): the frame, the caption
// above it, and the walls and auxiliary-point labels beside the outer nodes.
PixelRect SchemeBoxExtent(int x, int y, int cellSize, int rows, int columns);

// The box at its anchor with its cells where it lies wholly inside the area; else moved the least
// into the area, its cells made smaller first where the box is larger than the area. A mesh of
// many columns (or rows after splits) would otherwise run off the drawing area. cellSize 0 where
// not even cells of one pixel fit.
SchemePlacement PlaceSchemeBox(const PixelRect& area, int x, int y, int cellSize, int rows, int columns);

// Where the geometry picture of the view draws the model's scheme box (anchor 3 and the view's
// cell size, placed by PlaceSchemeBox).
SchemePlacement SchemeBoxInView(const ViewRecord& view, const ModelArrays& model);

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
