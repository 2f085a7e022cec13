// Element corners, edge slots and edge neighbours of a regular mesh of rows x columns
// quadrilaterals: the layout that the generated meshes and the mesh edits share.
//
// Element (k, i) = (k - 1) columns + i lies between point lines k - 1 and k; point (line j,
// position q) = j (columns + 1) + q, line 0 along the ground, position 1 the free side. The
// element owns its lower edge 2e - 1 and its next-column edge 2e; the free side edges follow
// from the bottom row up, then the top edges; the displacement edge of row k is edge 2k columns.
#pragma once

#include "mesh/mesh_types.h"

namespace zor {

// Number of point (line, position) in a mesh of the given columns.
inline int RegularPointNumber(int columns, int line, int position) {
  return line * (columns + 1) + position;
}

// The previous-column edge of element (row, column): 2e - 2, or the free side edge of the row.
int RegularPreviousColumnEdge(int rows, int columns, int row, int column);

// Corners and edge numbers (slots 1..4) of element (row, column), in the order described below.
void RegularElementSlots(int rows, int columns, int vflag, int row, int column, Arr1<int, 4>& corners,
                         Arr1<int, 4>& edgeSlots);

// Whether elements 1..rows x columns are quadrilaterals with exactly these corners and edges.
bool HasRegularLayout(int rows, int columns, int vflag, const ElementArray& elements);

// Writes Punkt_Anzahl 4, the corners and edge numbers of elements 1..rows x columns (slots 5..8
// cleared) and E1, E2 of all their edges. With vflag +1 the corners run upper i, lower i,
// lower i + 1, upper i + 1; with any other vflag upper i + 1, lower i + 1, lower i, upper i;
// both counter-clockwise with line 0 on top. Needs rows x columns <= kMaxElements.
void LayOutRegularMesh(int rows, int columns, int vflag, ElementArray& elements, MeshEdgeArray& edges);

}  // namespace zor
