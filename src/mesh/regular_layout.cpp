// Layout of the regular meshes.
#include "mesh/regular_layout.h"

#include <algorithm>

namespace zor {

// Column 1 has no element to its left, so it takes a free side edge. These edges follow the 2 rows
// columns owned edges from the bottom row up: with 2 rows and 3 columns, row 2 gets edge 13 and
// row 1 edge 14.
int RegularPreviousColumnEdge(int rows, int columns, int row, int column) {
  const int e = (row - 1) * columns + column;
  return column > 1 ? 2 * e - 2 : 2 * rows * columns + rows + 1 - row;
}

void RegularElementSlots(int rows, int columns, int vflag, int row, int column, Arr1<int, 4>& corners,
                         Arr1<int, 4>& edgeSlots) {
  const int s = columns;
  const int k = row;
  const int i = column;
  const int e = (k - 1) * s + i;
  const int upperLeft = RegularPointNumber(s, k - 1, i);
  const int upperRight = RegularPointNumber(s, k - 1, i + 1);
  const int lowerLeft = RegularPointNumber(s, k, i);
  const int lowerRight = RegularPointNumber(s, k, i + 1);
  const int previousEdge = RegularPreviousColumnEdge(rows, s, k, i);
  // The upper edge is the lower edge 2(e - s) - 1 of the element above; in row 1 it is a top edge
  // numbered after the free side edges (15, 16, 17 in the mesh above).
  const int upperEdge = k > 1 ? 2 * (e - s) - 1 : 2 * rows * s + rows + i;
  // In both orders, edge slot j joins corner j to corner j + 1, and slot 4 joins corner 4 back to
  // corner 1.
  if (vflag == 1) {
    corners = {0, upperLeft, lowerLeft, lowerRight, upperRight};
    edgeSlots = {0, previousEdge, 2 * e - 1, 2 * e, upperEdge};
  } else {
    corners = {0, upperRight, lowerRight, lowerLeft, upperLeft};
    edgeSlots = {0, 2 * e, 2 * e - 1, previousEdge, upperEdge};
  }
}

bool HasRegularLayout(int rows, int columns, int vflag, const ElementArray& elements) {
  if (rows < 1 || columns < 1 || rows * columns > kMaxElements) return false;
  Arr1<int, 4> corners{};
  Arr1<int, 4> edgeSlots{};
  for (int k = 1; k <= rows; ++k) {
    for (int i = 1; i <= columns; ++i) {
      const ElementRecord& element = elements[(k - 1) * columns + i];
      if (element.Punkt_Anzahl != 4) return false;
      RegularElementSlots(rows, columns, vflag, k, i, corners, edgeSlots);
      // Only slots 1..4 are compared, and the first element that differs ends the check with
      // false.
      if (!std::equal(corners.begin() + 1, corners.end(), element.cornerPoints.begin() + 1) ||
          !std::equal(edgeSlots.begin() + 1, edgeSlots.end(), element.edgeNumbers.begin() + 1)) {
        return false;
      }
    }
  }
  return true;
}

void LayOutRegularMesh(int rows, int columns, int vflag, ElementArray& elements, MeshEdgeArray& edges) {
  const int r = rows;
  const int s = columns;
  const int n = r * s;
  if (r < 1 || s < 1 || n > kMaxElements) return;
  Arr1<int, 4> corners{};
  Arr1<int, 4> edgeSlots{};
  for (int k = 1; k <= r; ++k) {
    for (int i = 1; i <= s; ++i) {
      const int e = (k - 1) * s + i;
      RegularElementSlots(r, s, vflag, k, i, corners, edgeSlots);
      ElementRecord& element = elements[e];
      element.Punkt_Anzahl = 4;
      element.cornerPoints = {};
      element.edgeNumbers = {};
      std::copy(corners.begin() + 1, corners.end(), element.cornerPoints.begin() + 1);
      std::copy(edgeSlots.begin() + 1, edgeSlots.end(), element.edgeNumbers.begin() + 1);

      // Each owned edge records its element as E1, and E2 is the neighbour across it: the element
      // below, 0 under the deepest row, the next element, or n + k beyond the last column. With 2
      // rows and 3 columns, element 6 gives edge 11 E2 = 0 and edge 12 E2 = 8.
      edges[2 * e - 1].E1 = e;
      edges[2 * e - 1].E2 = k < r ? e + s : 0;
      edges[2 * e].E1 = e;
      edges[2 * e].E2 = i < s ? e + 1 : n + k;
      // Free side edges and top edges touch one element only, which E2 = -1 marks.
      if (i == 1) {
        const int side = RegularPreviousColumnEdge(r, s, k, i);
        edges[side].E1 = e;
        edges[side].E2 = -1;
      }
      if (k == 1) {
        const int top = 2 * n + r + i;
        edges[top].E1 = e;
        edges[top].E2 = -1;
      }
    }
  }
}

}  // namespace zor
