// Edge end points, edge types, displacement edges and boundary point types of a regular mesh.
#include "mesh/regular_mesh.h"

#include <algorithm>
#include <utility>

namespace zor {

void NumberRegularMeshTopology(int kinematicEdgeCount, int rows, int columns, int freeEdgeCount,
                               int edgeCount, Arr1<int, kMaxDisplacementEdges>& Randnummer,
                               std::span<MeshEdgeRecord> edges, int vflag, int pointCount,
                               std::span<MeshPointRecord> points) {
  const int K = kinematicEdgeCount;
  const int nr = rows;
  const int nc = columns;
  const int lastEdge = std::max({K + nr + nc, edgeCount, K + freeEdgeCount});
  const int lastPoint = std::max(pointCount, (nr + 1) * (nc + 1));
  // Returns before writing anything when a count is negative, when the largest edge or point
  // number falls outside the spans, or when the 2 nr nc edges owned by the elements exceed K.
  if (K < 0 || nr < 0 || nc < 0 || nr > kMaxDisplacementEdges || freeEdgeCount < 0 ||
      lastEdge >= static_cast<int>(edges.size()) || lastPoint >= static_cast<int>(points.size()) ||
      2 * nr * nc > K) {
    return;
  }
  auto point = [nc](int line, int column) { return (nc + 1) * line + column + 1; };
  auto setEnds = [&](int e, int p1, int p2) {
    edges[e].P1 = p1;
    edges[e].P2 = p2;
  };
  // Only OptTyp 2 changes; points of any other type keep their type.
  auto freeToLayer = [&](int p) {
    if (points[p].OptTyp == 2) points[p].OptTyp = 3;
  };

  for (int r = 0; r < nr; ++r) {
    for (int m = 0; m < nc; ++m) {
      const int k = r * nc + m + 1;
      setEnds(2 * k - 1, point(r + 1, m), point(r + 1, m + 1));
      setEnds(2 * k, point(r + 1, m + 1), point(r, m + 1));
    }
  }
  for (int i = 1; i <= nr; ++i) {
    setEnds(K + i, point(nr - i, 0), point(nr - i + 1, 0));
    freeToLayer(point(nr + 1 - i, 0));
  }
  for (int j = 1; j <= nc; ++j) {
    setEnds(K + nr + j, point(0, j), point(0, j - 1));
    freeToLayer(j);
  }
  // The reversal runs after the ends are written, and it also turns every edge up to edgeCount
  // that this function did not set.
  if (vflag != 1) {
    for (int e = 1; e <= edgeCount; ++e) std::swap(edges[e].P1, edges[e].P2);
  }
  // The displacement edge of row i is the next-column edge of its last element, i nc: with nc = 3,
  // rows 1 and 2 give edges 6 and 12.
  for (int i = 1; i <= nr; ++i) Randnummer[i] = 2 * nc * i;
  for (int r = 0; r < nr; ++r) freeToLayer(point(r, nc));
  if (pointCount >= 1) freeToLayer(pointCount);

  // Later loops overwrite earlier ones: the lower edges of the deepest row go from 2 to 0, and the
  // displacement edges end as 1.
  for (int e = 1; e <= K; ++e) edges[e].Rand_Typ = 2;
  for (int e = K + 1; e <= K + freeEdgeCount; ++e) edges[e].Rand_Typ = -1;
  for (int k = (nr - 1) * nc + 1; k <= nr * nc; ++k) edges[2 * k - 1].Rand_Typ = 0;
  for (int i = 1; i <= nr; ++i) edges[Randnummer[i]].Rand_Typ = 1;
}

}  // namespace zor
