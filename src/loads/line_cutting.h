// Cutting a straight line (area load, anchor, pile) at the element edges and, where asked, at
// the ground surface, and finding the element that holds each piece.
#pragma once

#include <span>

#include "model/model_arrays.h"

namespace zor {

// Room for the two ends, one crossing per kinematic edge and one per ground-surface segment.
inline constexpr int kMaxLineCuts = 2 + 2 * kMaxElements + kMaxPolylinePoints - 1;

// Work storage of one cut: parameters t[1..cutCount] (0 at the line's first point, 1 at its
// second), the edge that caused each cut (0 for the ends and ground cuts), and per piece i
// (between t[i] and t[i+1]) its midpoint parameter, parameter length and element (0 for none).
struct LineCutWorkspace {
  int cutCount = 0;
  Arr1<double, kMaxLineCuts> t{};
  Arr1<int, kMaxLineCuts> edge{};
  Arr1<double, kMaxLineCuts> mid{};
  Arr1<double, kMaxLineCuts> len{};
  Arr1<int, kMaxLineCuts> element{};

  int PieceCount() const { return cutCount - 1; }
};

// For each parameter t[i], i = 1..n, the point (x1, y1) + t[i] (x2 - x1, y2 - y1) and the first
// element 1..elementCount whose polygon holds it strictly (a point on a boundary does not
// count); 0 when there is none.
void LocatePointsInElements(int n, std::span<const double> t, std::span<int> found, double x1, double y1,
                            double x2, double y2, int elementCount,
                            const Arr1<ElementRecord, kMaxElements>& elements);

// Cuts the line from (x1, y1) to (x2, y2) at the kinematic edges 1..kinematicEdgeCount (each
// crossing strictly inside the line and on the closed edge) and, when cutGround is set, at the
// segments of the ground polyline; sorts and thins the cuts (1e-12), carrying the edge numbers,
// and fills the pieces with their elements. Returns the number of pieces.
int CutLineAtElementEdges(double x1, double y1, double x2, double y2, bool cutGround, int kinematicEdgeCount,
                          const Arr1<MeshEdgeRecord, kMaxEdges>& edges,
                          const Arr1<MeshPointRecord, kMaxPointSlots>& points, const LayerRecord& ground,
                          int elementCount, const Arr1<ElementRecord, kMaxElements>& elements,
                          LineCutWorkspace& ws);

}  // namespace zor
