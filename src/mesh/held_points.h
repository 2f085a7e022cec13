// The ends of the displacement edges, which a bearing-load objective holds where they stand: a
// footing or wall point that slid along the ground would shrink the loaded width, and the
// failure load with it, down to nothing.
#pragma once

#include <string>
#include <vector>

#include "mesh/mesh_types.h"

namespace zor {

// String ids of the held ends.
inline constexpr int kTextHeldEnds = 9385;        // a calculation's note naming the points it holds
inline constexpr int kCaptionHeldEnds = 9387;     // "Hinweis": its caption
inline constexpr int kTextHeldEndRefused = 9386;  // another degree of freedom for such a point refused

// Whether the objective holds the ends of the displacement edges: every objective but the factor
// of safety (ZielFlag 2); a project whose objective is not chosen yet reads as a bearing load.
bool HoldsDisplacementEdgeEnds(int ZielFlag);

// Whether entry refuses any degree of freedom but fixed for an end of a displacement edge: only
// under a chosen bearing-load objective (ZielFlag 1). A new project whose objective is not chosen
// yet may still become a slope; calculated as a bearing load, it holds those ends anyway.
bool RefusesLooseDisplacementEdgeEnds(int ZielFlag);

// Whether point p is an end (P1 or P2) of one of the displacement edges.
bool EndsDisplacementEdge(const MeshSizes& sizes, const MeshEdgeArray& edges, int p);

// Whether the objective holds point p in place: an end of a displacement edge whose OptTyp is not
// 1 under a bearing-load objective.
bool HoldsInPlace(const MeshSizes& sizes, const MeshEdgeArray& edges, int ZielFlag,
                  const MeshPointArray& points, int p);

// The degree of freedom the variables give the point: a held point is fixed.
inline int EffectivePointType(const MeshPointRecord& point) {
  return point.heldInPlace ? 1 : point.OptTyp;
}

// The points marked held, in their numbers' order.
std::vector<int> HeldPoints(const MeshSizes& sizes, const MeshPointArray& points);

// The text of `textId` followed by one line per point ("ZOR- Punkt   5").
std::string TextNamingPoints(int textId, const std::vector<int>& points);

}  // namespace zor
