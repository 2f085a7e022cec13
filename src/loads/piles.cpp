// Piles: the shared line cut of the anchors, with a normal force whose sense follows the
// movement and a shear force whose sense follows the crossed edge's relative displacement.
#include "loads/piles.h"

#include <algorithm>
#include <cmath>

#include "loads/anchors.h"
#include "loads/line_cutting.h"
#include "util/geometry.h"

namespace zor {

// A pile of zero length gets a fixed direction, zero distances and relative positions 1. It is not
// otherwise flagged.
void PrepareOnePileGeometry(PileRecord& pile) {
  const double dx = pile.x_Ende - pile.x_Kopf;
  const double dy = pile.y_Ende - pile.y_Kopf;
  if (!(dx * dx + dy * dy > 0.0)) {
    pile.dirX = 1.0;
    pile.dirY = 0.0;
    pile.N1_L = pile.N2_L = pile.Q1_l = pile.Q2_l = pile.length = 0.0;
    pile.relN1 = pile.relN2 = pile.relQ1 = pile.relQ2 = 1.0;
    return;
  }
  const double L = std::sqrt(dx * dx + dy * dy);
  pile.dirX = dx / L;
  pile.dirY = dy / L;
  // N2 is clamped before N1, so N1_L ≤ N2_L ≤ L holds afterwards. For L = 10, N2_L = 12 and N1_L =
  // 11, both become 10 and relN1 = relN2 = 1. No lower bound is applied.
  pile.N2_L = std::min(L, pile.N2_L);
  pile.Q2_l = std::min(L, pile.Q2_l);
  pile.N1_L = std::min(pile.N2_L, pile.N1_L);
  pile.Q1_l = std::min(pile.Q2_l, pile.Q1_l);
  pile.length = L;
  pile.relN1 = pile.N1_L / L;
  pile.relN2 = pile.N2_L / L;
  pile.relQ1 = pile.Q1_l / L;
  pile.relQ2 = pile.Q2_l / L;
}

void PreparePileGeometry(int count, PileArray& piles) {
  const int n = std::clamp(count, 0, kMaxObjects);
  for (int p = 1; p <= n; ++p) PrepareOnePileGeometry(piles[p]);
}

double PileNormalForceAt(const PileRecord& pile, double t) {
  const double r1 = pile.relN1;
  const double r2 = pile.relN2;
  if (r1 == 0.0 && r2 == 1.0) return pile.N2_K;
  if (r1 != 0.0 && t >= 0.0 && t <= r1) return pile.N1_K + t * (pile.N2_K - pile.N1_K) / r1;
  if (r1 < t && t <= r2) return pile.N2_K;
  if (r2 == 1.0) return pile.N2_K;  // only off the pile (t outside [0, 1])
  return pile.N2_K + (t - r2) * (pile.N3_K - pile.N2_K) / (1.0 - r2);
}

// The shear rises from 0 to Q0_K on [0, r1], stays at Q0_K up to r2, then falls to 0 at t = 1.
// With r1 = 0.4, r2 = 0.6 and Q0_K = 8: t = 0.2 gives 4, and so does t = 0.8.
double PileShearForceAt(const PileRecord& pile, double t) {
  const double r1 = pile.relQ1;
  const double r2 = pile.relQ2;
  if (r1 == 0.0 && r2 == 0.0) return pile.Q0_K;
  if (r1 != 0.0 && t >= 0.0 && t <= r1) return t / r1 * pile.Q0_K;
  if (r1 < t && t <= r2) return pile.Q0_K;
  if (r2 == 1.0) return pile.Q0_K;  // only off the pile (t outside [0, 1])
  return (1.0 - t) * pile.Q0_K / (1.0 - r2);
}

void TransferPileForcesToElements(int count, PileArray& piles, const MeshSizes& sizes,
                                  Arr1<ElementRecord, kMaxElements>& elements,
                                  const Arr1<MeshEdgeRecord, kMaxEdges>& edges,
                                  const Arr1<MeshPointRecord, kMaxPointSlots>& points) {
  const int elementCount = std::clamp(sizes.elementCount, 0, kMaxElements);
  const int kinematicEdgeCount = std::clamp(sizes.kinematicEdgeCount, 0, kMaxEdges);
  // Pile forces are rebuilt from zero on every call, inactive piles included.
  for (int e = 1; e <= elementCount; ++e) elements[e].pileForceX = elements[e].pileForceY = 0.0;
  LineTransferWorkspace& work = LineTransferWorkspaceWithVelocities(elementCount, elements);
  // ws refers to storage inside work, so it holds the cuts of the pile most recently passed to
  // CutLineAndFindTransferState.
  const LineCutWorkspace& ws = work.cuts;
  const int n = std::clamp(count, 0, kMaxObjects);
  for (int p = 1; p <= n; ++p) {
    PileRecord& pile = piles[p];
    if (pile.Aktivflag == 0) continue;
    pile.transferState = CutLineAndFindTransferState(pile.x_Kopf, pile.y_Kopf, pile.x_Ende, pile.y_Ende,
                                                     sizes, elements, edges, points, work);
    if (pile.transferState == 2) continue;
    const double sense = pile.transferState == 1 ? -1.0 : 1.0;
    const int pieces = ws.PieceCount();
    // Cut u + 1 separates piece u from piece u + 1. With pieces = cutCount - 1, this visits
    // exactly the interior cuts t[2..pieces], never the ends.
    for (int u = 1; u < pieces; ++u) {
      const double tc = ws.t[u + 1];
      const int j = ws.edge[u + 1];
      // Ground cuts carry edge 0 and are skipped here.
      if (j < 1 || j > kinematicEdgeCount) continue;
      const double N = sense * PileNormalForceAt(pile, tc);
      const double Q = PileShearForceAt(pile, tc) * edges[j].Vorzeichen;
      // N acts along the pile and Q along (dirY, -dirX), at right angles to it. The piece on the
      // head side gains the force and the piece on the foot side loses the same amount.
      const double fx = N * pile.dirX + Q * pile.dirY;
      const double fy = N * pile.dirY - Q * pile.dirX;
      const int head = ws.element[u];
      const int foot = ws.element[u + 1];
      if (head >= 1 && head <= elementCount) {
        elements[head].pileForceX += fx;
        elements[head].pileForceY += fy;
      }
      if (foot >= 1 && foot <= elementCount) {
        elements[foot].pileForceX -= fx;
        elements[foot].pileForceY -= fy;
      }
    }
  }
}

// All four distances are 0, so PrepareOnePileGeometry on a pile of positive length gives r1 = r2 =
// 0. The normal force then runs linearly from N2_K = 20 at the head to N3_K = 10 at the end, and
// the shear stays at Q0_K = 8 throughout.
void SetPileDefaults(int n, PileArray& piles) {
  const int count = std::clamp(n, 0, kMaxObjects);
  for (int p = 1; p <= count; ++p) {
    PileRecord& pile = piles[p];
    pile.transferState = 1;
    pile.Aktivflag = 1;
    pile.N1_K = 5.0;
    pile.N2_K = 20.0;
    pile.N3_K = 10.0;
    pile.Q0_K = 8.0;
    pile.N1_L = pile.N2_L = pile.Q1_l = pile.Q2_l = 0.0;
  }
}

// Only the distances are set; the rel* fields take effect after PrepareOnePileGeometry. At zero
// length the length is still stored but the distances keep their old values.
void SetPileDistributionPoints(PileRecord& pile) {
  pile.length = Distance2D(pile.x_Kopf, pile.y_Kopf, pile.x_Ende, pile.y_Ende);
  if (!(pile.length > 0.0)) return;
  pile.N1_L = 0.2 * pile.length;
  pile.N2_L = 0.8 * pile.length;
  pile.Q1_l = 0.4 * pile.length;
  pile.Q2_l = 0.6 * pile.length;
}

}  // namespace zor
