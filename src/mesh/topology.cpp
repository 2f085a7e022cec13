// Mesh topology and the outer-edge table.
#include "mesh/topology.h"

#include <algorithm>
#include <array>
#include <utility>

#include "mesh/polyline.h"
#include "util/arrays.h"

namespace zor {
namespace {

// Inclusive range test used for every count and reference check below.
bool InRange(int value, int lo, int hi) {
  return value >= lo && value <= hi;
}

// The references of a normalised edge that the later steps index with.
bool EdgeReferencesValid(const MeshEdgeRecord& edge, const MeshSizes& sizes) {
  // After NormaliseEdge, E2 is 0 for a type-0 edge, -1 for a free edge, at most n for a type-2
  // edge and n + k for displacement edge k, so the range -1..n+d covers all of them.
  const int n = sizes.elementCount;
  return InRange(edge.E1, 1, n) && InRange(edge.E2, -1, n + sizes.Anzahl_Flex_Raender) &&
         InRange(edge.P1, 1, sizes.pointCount) && InRange(edge.P2, 1, sizes.pointCount);
}

// Counts that index the model arrays must fit their capacities before anything is read.
bool CountsFitCapacities(const MeshSizes& sizes) {
  // Only the counts that bound loops over model arrays are tested; freeEdgeCount need only be
  // non-negative here and is compared with the counted free edges later.
  return InRange(sizes.elementCount, 0, kMaxElements) && InRange(sizes.edgeCount, 0, kMaxEdges) &&
         InRange(sizes.pointCount, 0, kMaxPointSlots) &&
         InRange(sizes.Anzahl_Flex_Raender, 0, kMaxDisplacementEdges) && sizes.freeEdgeCount >= 0;
}

// Normalises edge e by its type and checks it against the numbering rules.
bool NormaliseEdge(int e, MeshSizes& sizes, ElementArray& elements, MeshEdgeArray& edges, int& rigid,
                   int& flex, int& free) {
  // Edges 2k-1 and 2k belong to element k, so owner is (e+1)/2: edges 5 and 6 both give 3. E1 and
  // E2 are sorted first, so their input order does not matter.
  const int n = sizes.elementCount;
  MeshEdgeRecord& edge = edges[e];
  const int lo = std::min(edge.E1, edge.E2);
  const int hi = std::max(edge.E1, edge.E2);
  const int owner = (e + 1) / 2;
  // Type 0 keeps one element (E2 becomes 0) and adds to the column count; type 2 joins two
  // elements with the owner as the lower; types 1 and 4 are displacement edges, type 1 on the
  // ground; types -1 and -2 are free edges, -1 on the ground. Any other type refuses the edge.
  switch (edge.Rand_Typ) {
    case 0:
      edge.E1 = hi;
      edge.E2 = 0;
      if (hi != owner) return false;
      ++rigid;
      break;
    case 2:
      edge.E1 = lo;
      edge.E2 = hi;
      if (lo != owner || hi > n) return false;
      break;
    case 1:
    case 4:
      edge.E1 = lo;
      edge.E2 = hi;
      if (!InRange(lo, 1, n)) return false;
      // Displacement edges must come in order: the k-th one met must name n+k as its second
      // element, e.g. with n = 3 the first needs 4 and the second 5; its edge number goes into
      // Randnummer[k].
      ++flex;
      if (hi != n + flex) return false;  // hi <= n + d was checked, so flex fits the list
      sizes.Randnummer[flex] = e;
      if (edge.Rand_Typ == 1) {
        edge.onGroundSurface = true;
        elements[lo].onGroundSurface = true;
      }
      break;
    case -1:
    case -2:
      // A free edge takes the larger entry as its element, so (0, 2) and (-1, 2) both give E1 = 2.
      edge.E1 = hi;
      edge.E2 = -1;
      if (!InRange(hi, 1, n)) return false;
      ++free;
      if (edge.Rand_Typ == -1) {
        edge.onGroundSurface = true;
        elements[hi].onGroundSurface = true;
      }
      break;
    default:
      return false;
  }
  return true;
}

// Corner `index` of a closed list of n corners, counted cyclically from 1.
int CyclicCorner(const ElementRecord& element, int n, int index) {
  // Wraps indices past n back to 1: with n = 4, index 6 gives corner 2. index must be at least 1.
  return element.cornerPoints[(index - 1) % n + 1];
}

// The polygon point list of a ground element of 3 or 4 corners: the ground side closes it.
bool BuildGroundElementPolygonPoints(int k, int vflag, ElementRecord& element, const MeshEdgeArray& edges) {
  const int n = element.Punkt_Anzahl;
  // polygonPoints is cleared first, so slots past the new vertex count are zero; only the first
  // two ground sides are recorded.
  element.polygonPoints = {};
  int count = 0;
  std::array<int, 3> side{};
  std::array<int, 3> p1{};
  std::array<int, 3> p2{};
  for (int i = 1; i <= n; ++i) {
    const MeshEdgeRecord& edge = edges[element.edgeNumbers[i]];
    if (!edge.onGroundSurface) continue;
    ++count;
    if (count <= 2) {
      side[count] = i;
      p1[count] = edge.P1;
      p2[count] = edge.P2;
    }
  }
  if (count == 0) return false;
  if (count >= 3) {
    // The element's own edges span the triangle; the ground closes it.
    const MeshEdgeRecord& lower = edges[2 * k - 1];
    const MeshEdgeRecord& column = edges[2 * k];
    element.polygonVertexCount = 3;
    // vflag 1 takes both ends of the lower edge and then the column's P2; otherwise both column
    // ends and then the lower edge's P2.
    if (vflag == 1) {
      element.polygonPoints[1] = lower.P1;
      element.polygonPoints[2] = lower.P2;
      element.polygonPoints[3] = column.P2;
    } else {
      element.polygonPoints[1] = column.P1;
      element.polygonPoints[2] = column.P2;
      element.polygonPoints[3] = lower.P2;
    }
    return true;
  }
  // One ground side: all n corners, rotated to start after that side; with n = 4 and the ground on
  // side 2 the order is 3, 4, 1, 2.
  if (count == 1) {
    element.polygonVertexCount = n;
    for (int j = 1; j <= n; ++j) element.polygonPoints[j] = CyclicCorner(element, n, side[1] + j);
    return true;
  }
  // Two ground sides must share an end point: the three corners kept start after the second side
  // when the first side's P2 is the second's P1, or at corner 2 when the chain runs the other way;
  // otherwise the element is refused. Example n = 4, second side 3: corners 4, 1, 2.
  int start = 0;
  if (p2[1] == p1[2]) {
    start = side[2] + 1;
  } else if (p1[1] == p2[2]) {
    start = 2;
  } else {
    return false;
  }
  element.polygonVertexCount = 3;
  for (int j = 1; j <= 3; ++j) element.polygonPoints[j] = CyclicCorner(element, n, start + j - 1);
  return true;
}

// The regular layout of the ground chain (AutoTyp 1 and 2). False when it needs more rows than
// the table holds.
bool BuildRegularChain(MeshSizes& sizes, const MeshEdgeArray& edges, OuterEdgeArray& outer) {
  const int nc = sizes.Anzahl_Spalten;
  const int nr = sizes.Anzahl_Flex_Raender;
  const int K = sizes.kinematicEdgeCount;
  // Example nc = 3, nr = 1, K = 6: rows 1..5 hold (point, edge) pairs (5, 7), (1, 8), (2, 9), (3,
  // 10), (4, 6), and the closing row 6 holds point 8, the last point.
  const int last = nc + 2 * nr;
  sizes.outerEdgeCount = last;
  sizes.doubledOuterEdgeCount = 2 * (nc + nr);
  sizes.outerEdgeExtent = last + 1;
  // Refused before any row is written when the doubled count or the closing row would pass the
  // table.
  if (std::max(sizes.doubledOuterEdgeCount, last + 1) > kMaxOuterEdges) return false;
  for (int r = 1; r <= sizes.doubledOuterEdgeCount; ++r) {
    outer[r].point = 0;
    outer[r].edge = 0;
    outer[r].element = 0;
  }
  auto point = [nc](int line, int column) { return (nc + 1) * line + column + 1; };
  for (int i = 1; i <= nr; ++i) {
    outer[i].point = point(nr + 1 - i, 0);
    outer[i].edge = K + i;
  }
  for (int j = 1; j <= nc; ++j) {
    outer[nr + j].point = j;
    outer[nr + j].edge = K + nr + j;
  }
  for (int i = 1; i <= nr; ++i) {
    outer[nr + nc + i].point = i * (nc + 1);
    outer[nr + nc + i].edge = 2 * nc * i;
  }
  outer[last + 1].point = sizes.pointCount;
  outer[last + 1].edge = 0;
  // Each row's element is the normalised E1 of its edge; the closing row's edge 0 is not looked
  // up.
  for (int r = 1; r <= last; ++r) outer[r].element = edges[outer[r].edge].E1;
  // For vflag -1 the order is reversed: edges and elements over rows 1..last, points over rows
  // 1..last+1, which include the closing point.
  if (sizes.vflag == -1) {
    for (int r = 1; r <= last / 2; ++r) {
      std::swap(outer[r].edge, outer[last + 1 - r].edge);
      std::swap(outer[r].element, outer[last + 1 - r].element);
    }
    for (int r = 1; r <= (last + 1) / 2; ++r) std::swap(outer[r].point, outer[last + 2 - r].point);
  }
  return true;
}

// The individual layout: the ground edges and their points, each list sorted along layer 1.
// False when the table cannot hold every free and displacement edge with both end points.
bool BuildIndividualChain(MeshSizes& sizes, MeshPointArray& points, const MeshEdgeArray& edges,
                          OuterEdgeArray& outer, const LayerRecord& ground) {
  // F counts free plus displacement edges; each can add two points, so 2F rows must fit. Rows are
  // cleared up to the larger of the old doubled count and 2F, so no row of an earlier table
  // remains.
  const int d = sizes.Anzahl_Flex_Raender;
  const int F = sizes.freeEdgeCount + d;
  if (2 * F > kMaxOuterEdges) return false;
  const int cleared = std::min(std::max(sizes.doubledOuterEdgeCount, 2 * F), kMaxOuterEdges);
  for (int r = 1; r <= cleared; ++r) outer[r] = OuterEdgeRow{};

  int edgeRows = 0;
  int pointRows = 0;
  // enter adds a point only once, so an end shared by two ground edges takes one row.
  auto enter = [&](int p) {
    for (int r = 1; r <= pointRows; ++r) {
      if (outer[r].point == p) return;
    }
    outer[++pointRows].point = p;
  };
  for (int i = 1; i <= F; ++i) {
    const bool displacement = i <= d;
    // The first d rows take the displacement edges from Randnummer, the rest the free edges
    // numbered K+1..K+free. Edges of another type, types 4 and -2 included, are left out, so the
    // row counts can fall short of F.
    const int e = displacement ? sizes.Randnummer[i] : sizes.kinematicEdgeCount + i - d;
    if (!InRange(e, 1, sizes.edgeCount)) continue;
    const MeshEdgeRecord& edge = edges[e];
    if (edge.Rand_Typ != (displacement ? 1 : -1)) continue;
    outer[++edgeRows].edge = e;
    enter(edge.P1);
    enter(edge.P2);
  }
  sizes.outerEdgeCount = edgeRows;
  sizes.outerEdgeExtent = pointRows;

  std::array<double, kMaxOuterEdges + 1> keys{};
  std::array<int, kMaxOuterEdges + 1> index{};
  // Points are sorted by arc position along layer 1, which is also stored in layerValue for the
  // edge keys below.
  for (int r = 1; r <= pointRows; ++r) {
    MeshPointRecord& p = points[outer[r].point];
    p.layerValue = PolylineArcLengthAt(p.x, p.y, ground.pointCount, ground.x, ground.y, ground.segments);
    keys[r] = p.layerValue;
    index[r] = outer[r].point;
  }
  SortDoublesWithIndex(keys, pointRows, index);
  for (int r = 1; r <= pointRows; ++r) outer[r].point = index[r];

  // Each edge is keyed by the mean arc position of its ends, e.g. ends at 2 and 6 give 4; the
  // element column comes from the sorted edge's E1.
  for (int r = 1; r <= edgeRows; ++r) {
    const MeshEdgeRecord& edge = edges[outer[r].edge];
    keys[r] = (points[edge.P1].layerValue + points[edge.P2].layerValue) * 0.5;
    index[r] = outer[r].edge;
  }
  SortDoublesWithIndex(keys, edgeRows, index);
  for (int r = 1; r <= edgeRows; ++r) {
    outer[r].edge = index[r];
    outer[r].element = edges[index[r]].E1;
  }
  return true;
}

// Force-polygon codes of element k's sides: its own edges on the last two sides, the other
// edges by whether an earlier element owns them (lower number) or not.
void CodeElementSides(int k, const ElementRecord& element, ForcePolygonRecord& codes) {
  // Both lists are cleared first, so an element matching none of the cases below keeps only the
  // codes of its own edges, or none when it has fewer than two corners.
  codes.sideCodes = {};
  codes.sideEdges = {};
  const int n = element.Punkt_Anzahl;
  if (n < 2) return;
  const int lowerOwn = 2 * k - 1;
  const int columnOwn = 2 * k;
  auto code = [&](int side, int value, int edge) {
    codes.sideCodes[side] = value;
    codes.sideEdges[side] = edge;
  };
  // Side n-1 is coded 4 with the element's own lower edge 2k-1 and side n coded 5 with its column
  // 2k, whatever the element's edge list holds.
  code(n - 1, 4, lowerOwn);
  code(n, 5, columnOwn);
  if (n != 3 && n != 4) return;

  std::array<int, kMaxCorners + 1> lower{};
  std::array<int, kMaxCorners + 1> higher{};
  int lowerCount = 0;
  int higherCount = 0;
  int firstOther = 0;
  // The other edges are split by number: below 2k-1 means an earlier element's edge, since edges
  // 2j-1 and 2j belong to element j; above 2k a later one.
  for (int i = 1; i <= n; ++i) {
    const int e = element.edgeNumbers[i];
    if (e == lowerOwn || e == columnOwn) continue;
    if (firstOther == 0) firstOther = e;
    if (e < lowerOwn) {
      lower[++lowerCount] = e;
    } else {
      higher[++higherCount] = e;
    }
  }
  // A triangle codes only side 1, from the first other edge it lists: 1 when that edge is earlier,
  // 3 when later.
  if (n == 3) {
    if (firstOther != 0) code(1, firstOther < lowerOwn ? 1 : 3, firstOther);
    return;
  }
  // A quadrilateral lacking one of its own edges has more than two others: left uncoded.
  if (higherCount == 2 && lowerCount == 0) {
    code(1, 3, higher[1]);
    code(2, 3, higher[2]);
  } else if (lowerCount == 2 && higherCount == 0) {
    code(1, 1, std::max(lower[1], lower[2]));
    code(2, 2, std::min(lower[1], lower[2]));
  } else if (lowerCount == 1 && higherCount == 1) {
    code(1, 1, lower[1]);
    code(2, 3, higher[1]);
  }
}

}  // namespace

int CheckMeshBoundaries(MeshSizes& sizes, ElementArray& elements, MeshEdgeArray& edges,
                        MeshRefusal* refusal) {
  using Object = MeshRefusal::Object;
  // Counts are tested first because every loop below indexes arrays with them.
  if (!CountsFitCapacities(sizes)) return RefuseMesh(refusal, Object::kMesh);
  const int n = sizes.elementCount;
  const int d = sizes.Anzahl_Flex_Raender;
  // Ground flags are cleared for every edge and element; NormaliseEdge then sets them for edges of
  // type 1 and -1 and their elements, so flags from an earlier mesh do not persist.
  for (int e = 1; e <= sizes.edgeCount; ++e) edges[e].onGroundSurface = false;
  for (int k = 1; k <= n; ++k) elements[k].onGroundSurface = false;
  sizes.kinematicEdgeCount = 2 * n;
  int free = 0;
  int rigid = 0;
  int flex = 0;

  // Raw E1 and E2 may range over -2..n+d; normalising rewrites them, and the rewritten edge is
  // checked again with the tighter ranges.
  for (int e = 1; e <= sizes.edgeCount; ++e) {
    MeshEdgeRecord& edge = edges[e];
    // Every reference is checked here, before any later step indexes with it.
    if (!InRange(edge.E1, -2, n + d) || !InRange(edge.E2, -2, n + d) ||
        !NormaliseEdge(e, sizes, elements, edges, rigid, flex, free) || !EdgeReferencesValid(edge, sizes)) {
      return RefuseMesh(refusal, Object::kEdge, e);
    }
  }

  // Each type-0 edge counts as one column. The counted free and displacement edges must equal the
  // stored counts.
  sizes.Anzahl_Spalten = rigid;
  if (sizes.freeEdgeCount != free || d != flex) return RefuseMesh(refusal, Object::kMesh);

  if (sizes.AutoTyp > 0) {
    sizes.flexEdgeCountCopy = d;
    sizes.columnCountCopy = rigid;
    // A typed mesh stays typed only when its counts form a grid of rigid columns by flex rows:
    // rigid 3 and flex 1 need 8 points, 4 free edges and 3 elements, the counts of a one-row
    // generated mesh.
    const bool regular = sizes.pointCount == (rigid + 1) * (flex + 1) &&
                         sizes.freeEdgeCount == rigid + flex && n == rigid * flex;
    if (!regular) sizes.AutoTyp = 0;
  }
  // A mesh type without a table layout of its own (the reader accepts 3) is built as individual.
  if (sizes.AutoTyp < 0 || sizes.AutoTyp > 2) sizes.AutoTyp = 0;

  bool allQuadrilaterals = true;
  for (int k = 1; k <= n; ++k) {
    ElementRecord& element = elements[k];
    const int corners = element.Punkt_Anzahl;
    // Every corner point and edge number is range-checked here, so later steps can index with
    // them.
    if (!InRange(corners, 0, kMaxCorners)) return RefuseMesh(refusal, Object::kElement, k);
    if (corners != 4) allQuadrilaterals = false;
    for (int i = 1; i <= corners; ++i) {
      if (!InRange(element.cornerPoints[i], 1, sizes.pointCount) ||
          !InRange(element.edgeNumbers[i], 1, sizes.edgeCount)) {
        return RefuseMesh(refusal, Object::kElement, k);
      }
    }
    // Elements off the ground, and ground elements of more than four corners, use their corners as
    // polygon; ground elements of three or four corners get a polygon closed by the ground, and
    // fewer than three corners is refused.
    if (!element.onGroundSurface || corners > 4) {
      element.polygonPoints = element.cornerPoints;
      element.polygonVertexCount = corners;
      continue;
    }
    if (corners < 3 || !BuildGroundElementPolygonPoints(k, sizes.vflag, element, edges)) {
      return RefuseMesh(refusal, Object::kElement, k);
    }
  }
  // Any element that is not a quadrilateral makes the mesh individual, whatever type it carried.
  if (!allQuadrilaterals) sizes.AutoTyp = 0;
  return 0;
}

void FindCyclicPredecessor(std::span<const int> corners, int n, int flag, int value, int& second,
                           int& first) {
  // Outputs are left unchanged for an out-of-range n or a value that is not a corner.
  if (n < 1 || n > kMaxCorners) return;
  auto entry = [&](int position) { return position >= 1 ? corners[(position - 1) % n + 1] : 0; };
  // The corner list is read as doubled, positions 1..2n, searched from the end, so q lies in
  // n+1..2n and a non-positive position gives 0. Example corners 7, 8, 9, 10 and value 9: q = 7,
  // first = 8, the corner before, and second = 10, three positions back, i.e. the corner after.
  int q = 0;
  for (int position = 2 * n; position >= 1; --position) {
    if (entry(position) == value) {
      q = position;
      break;
    }
  }
  if (q == 0) return;
  first = entry(q - 1);
  second = n == 4 ? entry(q - 3) : entry(q - 2);
  // With a nonzero flag a result of point 1 is replaced by point 2.
  if (second == 1 && flag != 0) second = 2;
}

int BuildPointProcessingOrder(const MeshSizes& sizes, const ElementArray& elements,
                              const MeshEdgeArray& edges, MeshPointArray& points,
                              const OuterEdgeArray& outerEdges, MeshRefusal* refusal) {
  using Object = MeshRefusal::Object;
  const int pointCount = sizes.pointCount;
  if (!CountsFitCapacities(sizes)) return RefuseMesh(refusal, Object::kMesh);
  // processingOrder is a list spread over the point records: points[i].processingOrder holds the
  // i-th point to process. Both references are reset for every point.
  for (int p = 1; p <= pointCount; ++p) {
    points[p].processingOrder = 0;
    points[p].referenceA = 0;
    points[p].referenceB = 0;
  }
  std::array<bool, kMaxPointSlots + 1> listed{};
  int length = 0;
  // Appends p when it is a new point; true when it was appended.
  auto append = [&](int p) {
    // A point is refused when out of range, already listed, or when the list already holds
    // pointCount entries.
    if (!InRange(p, 1, pointCount) || listed[p] || length >= pointCount) return false;
    listed[p] = true;
    points[++length].processingOrder = p;
    return true;
  };
  // appendCorner sets the point's two references from its place in the element's corner list, and
  // only when the point is newly listed.
  auto appendCorner = [&](int p, const ElementRecord& element) {
    if (!append(p)) return;
    MeshPointRecord& point = points[p];
    FindCyclicPredecessor(element.cornerPoints, element.Punkt_Anzahl, sizes.AutoTyp, p, point.referenceA,
                          point.referenceB);
  };

  const int extent = sizes.outerEdgeExtent;
  // With a valid extent and vflag ±1, the ground chain comes first, walked from the last row down
  // for vflag 1 and from the first row up otherwise; a point already listed is skipped without a
  // reference. Each new point after the first refers to the previous row's point or, in a typed
  // mesh, to the row before that when the previous one is point 1.
  if (extent >= 1 && extent <= kMaxOuterEdges && (sizes.vflag == 1 || sizes.vflag == -1)) {
    const int step = sizes.vflag == 1 ? -1 : 1;
    const int firstRow = sizes.vflag == 1 ? extent : 1;
    for (int r = firstRow; r >= 1 && r <= extent; r += step) {
      const int p = outerEdges[r].point;
      if (!append(p) || r == firstRow) continue;
      int reference = outerEdges[r - step].point;
      const int before = r - 2 * step;
      if (reference == 1 && sizes.AutoTyp != 0 && InRange(before, 1, extent))
        reference = outerEdges[before].point;
      points[p].referenceA = reference;
    }
  }

  // Each element then adds the ends of its column edge 2k and lower edge 2k-1 in that order, with
  // references from its corner list.
  for (int k = 1; k <= sizes.elementCount; ++k) {
    const ElementRecord& element = elements[k];
    const MeshEdgeRecord& column = edges[2 * k];
    const MeshEdgeRecord& lower = edges[2 * k - 1];
    for (int p : {column.P1, column.P2, lower.P1, lower.P2}) appendCorner(p, element);
  }

  // The first extent entries of the list must all hold valid points; an extent larger than
  // pointCount is refused outright.
  if (extent >= 1) {
    if (extent > pointCount) return RefuseMesh(refusal, Object::kMesh);
    for (int i = 1; i <= extent; ++i) {
      if (!InRange(points[i].processingOrder, 1, pointCount)) return RefuseMesh(refusal, Object::kMesh);
    }
  }

  // Edges are range-checked again before elements[edge.E1] is read; ends of type -2 edges not yet
  // listed are added last, with references from their element's corner list.
  for (int e = 1; e <= sizes.edgeCount; ++e) {
    const MeshEdgeRecord& edge = edges[e];
    if (!EdgeReferencesValid(edge, sizes)) return RefuseMesh(refusal, Object::kEdge, e);
    if (edge.Rand_Typ != -2) continue;
    for (int p : {edge.P1, edge.P2}) appendCorner(p, elements[edge.E1]);
  }
  return 0;
}

int BuildOuterEdgeList(const ProjectSettingsRecord& /*settings*/, MeshSizes& sizes, ElementArray& elements,
                       MeshPointArray& points, MeshEdgeArray& edges, OuterEdgeArray& outerEdges,
                       ForcePolygonArray& forcePolygons, const LayerArray& layers, MeshRefusal* refusal) {
  // The boundary check comes first: it normalises the edges, fills Randnummer and settles AutoTyp,
  // which chooses the table layout below.
  if (CheckMeshBoundaries(sizes, elements, edges, refusal) != 0) return -1;

  const bool built = sizes.AutoTyp == 0 ? BuildIndividualChain(sizes, points, edges, outerEdges, layers[1])
                                        : BuildRegularChain(sizes, edges, outerEdges);
  if (!built) return RefuseMesh(refusal, MeshRefusal::Object::kMesh);
  // Points in rows 1..outerEdgeExtent are marked as on the ground chain; out-of-range entries are
  // skipped.
  for (int r = 1; r <= sizes.outerEdgeExtent; ++r) {
    const int p = outerEdges[r].point;
    if (InRange(p, 1, sizes.pointCount)) points[p].onGroundChain = true;
  }

  // The processing order reads the outer table, so it must follow the chain build.
  if (BuildPointProcessingOrder(sizes, elements, edges, points, outerEdges, refusal) != 0) return -1;

  for (int k = 1; k <= sizes.elementCount; ++k) CodeElementSides(k, elements[k], forcePolygons[k]);

  // For each point, the elements having it among corners 1..Punkt_Anzahl, in increasing element
  // number and at most kMaxAdjacentElements of them.
  for (int p = 1; p <= sizes.pointCount; ++p) {
    MeshPointRecord& point = points[p];
    point.adjacentElementCount = 0;
    for (int k = 1; k <= sizes.elementCount && point.adjacentElementCount < kMaxAdjacentElements; ++k) {
      const ElementRecord& element = elements[k];
      const auto cornersEnd = element.cornerPoints.begin() + 1 + element.Punkt_Anzahl;
      if (std::find(element.cornerPoints.begin() + 1, cornersEnd, p) != cornersEnd) {
        point.adjacentElements[++point.adjacentElementCount] = k;
      }
    }
  }
  return 0;
}

}  // namespace zor
