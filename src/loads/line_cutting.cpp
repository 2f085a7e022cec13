// Line cutting shared by the area loads, anchors and piles: crossings collected in the order
// of the edges, sorted only when they arrived out of order, near-duplicates thinned.
#include "loads/line_cutting.h"

#include <algorithm>

#include "loads/edge_strength.h"
#include "util/arrays.h"
#include "util/geometry.h"

namespace zor {
namespace {

// A point number out of range reads slot 0 or the last slot instead of running off the array.
const MeshPointRecord& PointOf(const Arr1<MeshPointRecord, kMaxPointSlots>& points, int p) {
  return points[std::clamp(p, 0, kMaxPointSlots)];
}

// Collects the crossings of the line with one segment.
class CutCollector {
 public:
  // The line's bounding box lets Add reject segments cheaply. Construction seeds the first cut, t
  // = 0 with edge 0, so every Add compares against a stored parameter.
  CutCollector(double x1, double y1, double x2, double y2, LineCutWorkspace& ws)
      : x1_(x1), y1_(y1), x2_(x2), y2_(y2), ws_(ws) {
    xmin_ = std::min(x1, x2);
    xmax_ = std::max(x1, x2);
    ymin_ = std::min(y1, y2);
    ymax_ = std::max(y1, y2);
    ws_.cutCount = 1;
    ws_.t[1] = 0.0;
    ws_.edge[1] = 0;
  }

  // Only a repeat of the most recent parameter is dropped here. A repeat further back, as from
  // crossings arriving out of edge order, is left to the thinning in Finish.
  void Add(double xa, double ya, double xb, double yb, int edge) {
    if (std::min(xa, xb) > xmax_ || std::max(xa, xb) < xmin_ || std::min(ya, yb) > ymax_ ||
        std::max(ya, yb) < ymin_) {
      return;
    }
    double t = 0.0;
    bool crosses = false;
    IntersectSegmentsOpenClosed(x1_, y1_, x2_, y2_, xa, ya, xb, yb, t, crosses);
    const int m = ws_.cutCount;
    // The last slot stays free for the closing 1.
    if (!crosses || t == ws_.t[m] || m >= kMaxLineCuts - 1) return;
    // Sorting is needed only once a crossing arrives below its predecessor.
    if (t < ws_.t[m]) sorted_ = false;
    ws_.t[m + 1] = t;
    ws_.edge[m + 1] = edge;
    ws_.cutCount = m + 1;
  }

  // Appends t = 1 with edge 0. Sorting needs at least two interior cuts (m > 3), thinning at least
  // one. For example, crossings found at 0.7 then 0.3 give t = 0, 0.7, 0.3, 1, with m = 4 and
  // unsorted, so they become 0, 0.3, 0.7, 1 with their edge numbers carried along. cutCount ends
  // as m.
  void Finish() {
    int m = ws_.cutCount + 1;
    ws_.t[m] = 1.0;
    ws_.edge[m] = 0;
    if (m > 3 && !sorted_) SortDoublesWithIndex(ws_.t, m, ws_.edge);
    if (m > 2) UniqueDoublesWithIndexTol(ws_.t, m, ws_.edge);
    ws_.cutCount = m;
  }

 private:
  double x1_, y1_, x2_, y2_;
  double xmin_, xmax_, ymin_, ymax_;
  bool sorted_ = true;
  LineCutWorkspace& ws_;
};

}  // namespace

// The search is linear in element order, so where polygons overlap the lowest element number wins.
void LocatePointsInElements(int n, std::span<const double> t, std::span<int> found, double x1, double y1,
                            double x2, double y2, int elementCount,
                            const Arr1<ElementRecord, kMaxElements>& elements) {
  const int count = std::clamp(elementCount, 0, kMaxElements);
  for (int i = 1; i <= n; ++i) {
    const double x = x1 + t[i] * (x2 - x1);
    const double y = y1 + t[i] * (y2 - y1);
    found[i] = 0;
    for (int e = 1; e <= count; ++e) {
      const ElementRecord& element = elements[e];
      const int m = std::clamp(element.polygonPointCount, 0, kMaxElementPolygonPoints);
      if (PointInPolygonWithBox(x, y, element.polygonX, element.polygonY, m, element.bboxXmin,
                                element.bboxYmin, element.bboxXmax, element.bboxYmax) == 1) {
        found[i] = e;
        break;
      }
    }
  }
}

// Kinematic edges are added first under their own numbers, and ground segments under edge 0. This
// lets callers tell edge crossings from ground crossings after sorting. The workspace is rewritten
// on every call.
int CutLineAtElementEdges(double x1, double y1, double x2, double y2, bool cutGround, int kinematicEdgeCount,
                          const Arr1<MeshEdgeRecord, kMaxEdges>& edges,
                          const Arr1<MeshPointRecord, kMaxPointSlots>& points, const LayerRecord& ground,
                          int elementCount, const Arr1<ElementRecord, kMaxElements>& elements,
                          LineCutWorkspace& ws) {
  CutCollector cuts(x1, y1, x2, y2, ws);
  const int edgeCount = std::clamp(kinematicEdgeCount, 0, kMaxEdges);
  for (int j = 1; j <= edgeCount; ++j) {
    const MeshPointRecord& a = PointOf(points, edges[j].P1);
    const MeshPointRecord& b = PointOf(points, edges[j].P2);
    cuts.Add(a.x, a.y, b.x, b.y, j);
  }
  if (cutGround) {
    const int n = std::clamp(ground.pointCount, 0, kMaxPolylinePoints);
    for (int j = 1; j < n; ++j) cuts.Add(ground.x[j], ground.y[j], ground.x[j + 1], ground.y[j + 1], 0);
  }
  cuts.Finish();
  const int pieces = ws.PieceCount();
  // Midpoints are taken as parameters, so LocatePointsInElements turns them back into coordinates
  // on the same line.
  IntervalMidpointsAndLengths(ws.cutCount, ws.t, ws.mid, ws.len);
  LocatePointsInElements(pieces, ws.mid, ws.element, x1, y1, x2, y2, elementCount, elements);
  return pieces;
}

}  // namespace zor
