// Element polygons, edge midpoints and centroids.
#include "mesh/element_polygons.h"

#include <algorithm>
#include <cmath>

#include "util/arrays.h"

namespace zor {
namespace {

// These are the start values for the bounding box, so the first vertex replaces them. An element
// with no corners keeps the inverted box (min 1e10, max -1e10).
constexpr double kEmptyBox = 1e10;
// Squared length below which an edge has no usable direction.
constexpr double kShortEdgeSquared = 1e-10;

}  // namespace

void BuildElementPolygon(int /*elementCount*/, int /*pointCount*/, const ObjectCounts& /*counts*/,
                         const LayerArray& layers, ElementRecord& element, const MeshPointArray& points) {
  const int m = std::clamp(element.polygonVertexCount, 0, kMaxCorners);
  element.polygonPointCount = m;
  double xmin = kEmptyBox;
  double ymin = kEmptyBox;
  double xmax = -kEmptyBox;
  double ymax = -kEmptyBox;
  auto addVertex = [&](int i, double x, double y) {
    element.polygonX[i] = x;
    element.polygonY[i] = y;
    xmin = std::min(xmin, x);
    ymin = std::min(ymin, y);
    xmax = std::max(xmax, x);
    ymax = std::max(ymax, y);
  };
  for (int i = 1; i <= m; ++i) {
    const MeshPointRecord& p = points[element.polygonPoints[i]];
    addVertex(i, p.x, p.y);
  }

  const LayerRecord& ground = layers[1];
  // Ground-surface elements get the ground polyline vertices lying between the arc positions of
  // their first and last corners, read from layerValue. Their top line then follows the ground.
  if (element.onGroundSurface && m >= 1) {
    const double s1 = points[element.polygonPoints[1]].layerValue;
    const double s2 = points[element.polygonPoints[m]].layerValue;
    const auto& cumulative = ground.segments.cumulativeLength;
    int q = 0;
    int last = 0;
    // With no ground points, q stays 0 and only the two end positions s1 and s2 are stored.
    if (ground.pointCount >= 1) FindPolylineVertexRange(s1, s2, ground.pointCount, cumulative, q, last);
    element.topArcPositions[1] = s1;
    for (int t = 0; t < q; ++t) {
      // Vertices are taken from last downward, so the ring continues from corner m (at s2) back
      // toward corner 1 (at s1). topArcPositions[2..q+1] is filled in rising vertex order.
      const int vertex = last - t;
      addVertex(m + 1 + t, ground.x[vertex], ground.y[vertex]);
      element.topArcPositions[q + 1 - t] = cumulative[vertex];
    }
    element.topArcPositions[q + 2] = s2;
    // The appended vertices count in polygonPointCount, and the surplus over polygonVertexCount
    // gives the number of extra top segments used by the surface loads.
    element.polygonPointCount = m + q;
  }
  element.bboxXmin = xmin;
  element.bboxYmin = ymin;
  element.bboxXmax = xmax;
  element.bboxYmax = ymax;
}

void BuildAllElementPolygons(int elementCount, int pointCount, const ObjectCounts& counts,
                             const LayerArray& layers, ElementArray& elements, const MeshPointArray& points) {
  const int n = std::min(elementCount, kMaxElements);
  for (int k = 1; k <= n; ++k)
    BuildElementPolygon(elementCount, pointCount, counts, layers, elements[k], points);
}

void ComputeEdgeMidpointsAndCentroids(const MeshSizes& sizes, ElementArray& elements, MeshEdgeArray& edges,
                                      const MeshPointArray& points) {
  const int edgeCount = std::min(sizes.edgeCount, kMaxEdges);
  for (int e = 1; e <= edgeCount; ++e) {
    MeshEdgeRecord& edge = edges[e];
    edge.midX = (points[edge.P1].x + points[edge.P2].x) * 0.5;
    edge.midY = (points[edge.P1].y + points[edge.P2].y) * 0.5;
  }
  const int elementCount = std::min(sizes.elementCount, kMaxElements);
  for (int k = 1; k <= elementCount; ++k) {
    ElementRecord& element = elements[k];
    const int n = element.polygonPointCount;
    double twiceArea = 0.0;
    double sx = 0.0;
    double sy = 0.0;
    for (int i = 1; i <= n; ++i) {
      const int next = i == n ? 1 : i + 1;
      const double x0 = element.polygonX[i];
      const double y0 = element.polygonY[i];
      const double x1 = element.polygonX[next];
      const double y1 = element.polygonY[next];
      // These are shoelace sums: twiceArea is twice the signed area and sx, sy are the first
      // moments, so the centroid is sx / (3·twiceArea) and the orientation sign cancels. For
      // example, the unit square (0,0),(1,0),(1,1),(0,1) gives twiceArea = 2, sx = 3 and centroidX
      // = 0.5.
      const double cross = x0 * y1 - x1 * y0;
      twiceArea += cross;
      sx += (x0 + x1) * cross;
      sy += (y0 + y1) * cross;
    }
    double divisor = 3.0 * twiceArea;
    // A zero-area polygon gets the raw sums instead of a division by zero.
    if (divisor == 0.0) divisor = 1.0;
    element.centroidX = sx / divisor;
    element.centroidY = sy / divisor;
  }
}

void EdgeComponentsToGlobal(int index, std::span<const int> edgeList, const MeshPointArray& points,
                            const MeshEdgeArray& edges, double& gx, double& gy, double a, double b) {
  const int e = edgeList[index];
  double dx = 0.0;
  double dy = 0.0;
  // An edge index outside 1..kMaxEdges counts as zero length and takes the fallback branch.
  if (e >= 1 && e <= kMaxEdges) {
    const MeshEdgeRecord& edge = edges[e];
    dx = points[edge.P2].x - points[edge.P1].x;
    dy = points[edge.P2].y - points[edge.P1].y;
  }
  const double lengthSquared = dx * dx + dy * dy;
  if (lengthSquared > kShortEdgeSquared) {
    const double length = std::sqrt(lengthSquared);
    // The result is a times the left normal (-dy, dx)/L minus b times the unit direction P1 -> P2.
    // For example, P1 = (0,0), P2 = (2,0) gives gx = -b, gy = a.
    gx = -(a * dy + b * dx) / length;
    gy = (a * dx - b * dy) / length;
  } else {
    // n = (0, 1), t = (-1, 0)
    gx = b;
    gy = -a;
  }
}

}  // namespace zor
