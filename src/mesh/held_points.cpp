// The ends of the displacement edges held by a bearing-load objective.
#include "mesh/held_points.h"

#include <algorithm>

#include "platform/string_table.h"

namespace zor {
namespace {

constexpr int kTextPoint = 9165;  // "ZOR- Punkt"

}  // namespace

bool HoldsDisplacementEdgeEnds(int ZielFlag) {
  return ZielFlag != 2;
}

bool RefusesLooseDisplacementEdgeEnds(int ZielFlag) {
  return ZielFlag == 1;
}

bool EndsDisplacementEdge(const MeshSizes& sizes, const MeshEdgeArray& edges, int p) {
  const int flexEdges = std::clamp(sizes.Anzahl_Flex_Raender, 0, kMaxDisplacementEdges);
  for (int i = 1; i <= flexEdges; ++i) {
    const int e = sizes.Randnummer[i];
    if (e >= 1 && e <= kMaxEdges && (edges[e].P1 == p || edges[e].P2 == p)) return true;
  }
  return false;
}

bool HoldsInPlace(const MeshSizes& sizes, const MeshEdgeArray& edges, int ZielFlag,
                  const MeshPointArray& points, int p) {
  return points[p].OptTyp != 1 && HoldsDisplacementEdgeEnds(ZielFlag) &&
         EndsDisplacementEdge(sizes, edges, p);
}

std::vector<int> HeldPoints(const MeshSizes& sizes, const MeshPointArray& points) {
  std::vector<int> held;
  for (int p = 1; p <= std::min(sizes.pointCount, kMaxPointSlots); ++p) {
    if (points[p].heldInPlace) held.push_back(p);
  }
  return held;
}

std::string TextNamingPoints(int textId, const std::vector<int>& points) {
  std::string text = LoadString(textId);
  for (const int p : points) {
    // The number right-aligned in three places, as the other messages naming a point have it.
    std::string number = std::to_string(p);
    if (number.size() < 3) number.insert(0, 3 - number.size(), ' ');
    text += "\r" + LoadString(kTextPoint) + " " + number;
  }
  return text;
}

}  // namespace zor
