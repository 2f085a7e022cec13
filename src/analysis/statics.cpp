// Load vectors, normal forces, external work and tension penalty of a mechanism.
#include "analysis/statics.h"

#include <algorithm>
#include <cstddef>

namespace zor {
namespace {

// loadVector pair k -= (x, y).
void SubtractFromPair(JointVector& v, int k, double x, double y) {
  // Element k owns entries 2k-1 (x) and 2k (y) of the 1-based vector, so k = 3 changes entries 5
  // and 6; every caller keeps k within 1..ne.
  v[2 * k - 1] -= x;
  v[2 * k] -= y;
}

}  // namespace

void AssembleElementLoadVectors(const ProjectSettingsRecord& settings, const ObjectCounts& counts,
                                const MeshSizes& sizes, std::span<const ElementRecord> elements,
                                std::span<const MeshEdgeRecord> edges, bool capillaryZoneBuilt,
                                EvaluationWorkspace& ws) {
  const int ne = ws.elementCount;
  const int n = ws.jointCount;
  AssemblyScratch& s = ws.assembly;
  // Every output and the scratch are zeroed first, so each call rebuilds b1, b2 and the far
  // friction couplings from nothing, and the later += and -= steps add onto zero.
  ws.loadVector = {};
  ws.reducibleLoadVector = {};
  ws.farFrictionBlocks = {};
  s = {};
  // Water forces on free edges and water and suction pressure on joints are all added only when
  // the project has water table points.
  const bool water = counts.waterTablePointCount > 0;

  if (water) {
    // The free edges follow the n joint rows in edges, at indices n+1..n+freeEdgeCount, capped at
    // kMaxEdges; with n = 10 and 4 free edges, r runs 11..14.
    const int lastFree = std::min(n + sizes.freeEdgeCount, kMaxEdges);
    for (int r = n + 1; r <= lastFree; ++r) {
      const int k = edges[r].E1;
      // E1 names the element a free edge bounds; a free edge with E1 outside 1..ne adds no water
      // force.
      if (k >= 1 && k <= ne) SubtractFromPair(ws.loadVector, k, edges[r].Ux, edges[r].Uy);
    }
  }

  for (int r = 1; r <= n; ++r) {
    const MeshEdgeRecord& e = edges[r];
    // Friction factor and cohesion force (c times Randlaenge) both carry the sliding sign
    // Vorzeichen, so a joint sliding the other way gets both negated.
    s.frictionFactors[r] = e.tanPhi * e.Vorzeichen;
    s.cohesionForces[r] = e.c * e.Randlaenge * e.Vorzeichen;
    ws.admissibleTension[r] = e.admissibleTension;
  }

  // Every element load is subtracted from the element's pair; the weight is scaled by the
  // settings' ggx and ggz, and each optional load is read only when its object count is positive.
  for (int k = 1; k <= ne; ++k) {
    const ElementRecord& el = elements[k];
    SubtractFromPair(ws.loadVector, k, settings.ggx * el.weightG + el.Px + el.OLast_x,
                     settings.ggz * el.weightG + el.Py + el.OLast_y);
    if (counts.areaLoadCount > 0) SubtractFromPair(ws.loadVector, k, el.Fl_x, el.Fl_y);
    if (counts.lineLoadCount > 0) SubtractFromPair(ws.loadVector, k, el.L1_x, el.L1_y);
    if (counts.anchorCount > 0) {
      // The reduce switch sends the anchor forces to b2, which SolveNormalForces scales by lambda,
      // instead of b1; piles and members below follow the same rule.
      SubtractFromPair(settings.reduceAnchorForces ? ws.reducibleLoadVector : ws.loadVector, k, el.anchorSumX,
                       el.anchorSumY);
    }
    if (counts.pileCount > 0) {
      SubtractFromPair(settings.reducePileForces ? ws.reducibleLoadVector : ws.loadVector, k, el.pileForceX,
                       el.pileForceY);
    }
    if (counts.memberCount > 0) {
      SubtractFromPair(settings.reduceMemberForces ? ws.reducibleLoadVector : ws.loadVector, k, el.BT_x,
                       el.BT_y);
    }
  }

  // A displacement edge transmits its normal force only.
  for (int i = 1; i <= std::min(sizes.Anzahl_Flex_Raender, kMaxDisplacementEdges); ++i) {
    // Randnummer gives the joint of each displacement edge; one outside 1..n is skipped, and the
    // count is capped at kMaxDisplacementEdges.
    const int r = sizes.Randnummer[i];
    if (r < 1 || r > n) continue;
    // These zeros must precede ScaleBlockColumns and the cohesion product below, so that neither
    // friction nor cohesion reaches a displacement edge.
    s.frictionFactors[r] = 0.0;
    s.cohesionForces[r] = 0.0;
  }

  ScaleBlockColumns(ws.jointTangentBlocks, s.frictionFactors, ws.frictionBlocks, n, ne);
  for (int r = 1; r <= n; ++r) {
    const int f = ws.farElements[r];
    if (f < 1 || f > ne) continue;
    // Joint r reads column c of rows 2k-1 and 2k: r = 5 gives k = 3, c = 1 (rows 5 and 6), r = 6
    // gives k = 3, c = 2.
    const int k = (r + 1) / 2;
    const int c = r - 2 * (k - 1);
    // The far element gets the friction column negated; a joint without a far element keeps the
    // zeros set at the start.
    ws.farFrictionBlocks[2 * r - 1] = -ws.frictionBlocks(2 * k - 1, c);
    ws.farFrictionBlocks[2 * r] = -ws.frictionBlocks(2 * k, c);
  }

  if (water) {
    // Water pressure pushes both sides apart: -U n on the owner, +U n on the far element.
    for (int r = 1; r <= n; ++r) s.jointValues[r] = edges[r].U;
    MultiplyBlockDiagonal(ws.jointNormalBlocks, s.jointValues, s.ownShare, n, ne);  // -sum own U n
    ScatterAddRowVectors(ws.farNormalBlocks, s.jointValues, s.farShare, n, ne, ws.farElements);
    // Water pressure goes into b1, so lambda never scales it.
    for (int i = 1; i <= n; ++i) ws.loadVector[i] += -s.ownShare[i] - s.farShare[i];
    if (capillaryZoneBuilt) {
      // Suction pulls both sides together.
      for (int r = 1; r <= n; ++r) s.jointValues[r] = edges[r].SU;
      // Suction reuses the water's scratch after the water has been added, and enters b1 with the
      // opposite sign to the water.
      MultiplyBlockDiagonal(ws.jointNormalBlocks, s.jointValues, s.ownShare, n, ne);
      ScatterAddRowVectors(ws.farNormalBlocks, s.jointValues, s.farShare, n, ne, ws.farElements);
      for (int i = 1; i <= n; ++i) ws.loadVector[i] += s.farShare[i] + s.ownShare[i];
    }
  }

  // Cohesion: C m on the owner, -C m on the far element.
  MultiplyBlockDiagonal(ws.jointTangentBlocks, s.cohesionForces, s.ownShare, n, ne);  // sum own C m
  ScatterAddRowVectors(ws.farTangentBlocks, s.cohesionForces, s.farShare, n, ne, ws.farElements);
  // Cohesion goes into b2, so lambda scales it along with the reduced anchors, piles and members.
  for (int i = 1; i <= n; ++i) ws.reducibleLoadVector[i] += -s.ownShare[i] - s.farShare[i];
}

int SolveNormalForces(double lambda, EvaluationWorkspace& ws) {
  const int ne = ws.elementCount;
  const int n = ws.jointCount;
  EdgeForceScratch& s = ws.edgeForces;
  ws.normalForces = {};
  for (int r = 1; r <= n; ++r) {
    // Row r of the system blocks is A + lambda B, and its load is b1 + lambda b2.
    s.blocks(r, 1) = ws.jointNormalBlocks(r, 1) + lambda * ws.frictionBlocks(r, 1);
    s.blocks(r, 2) = ws.jointNormalBlocks(r, 2) + lambda * ws.frictionBlocks(r, 2);
    s.rightHandSide[r] = ws.loadVector[r] + lambda * ws.reducibleLoadVector[r];
  }
  // Each joint has two coupling entries, 2r-1 and 2r, matching farFrictionBlocks.
  for (int i = 1; i <= 2 * n; ++i) s.couplings[i] = ws.farNormalBlocks[i] + lambda * ws.farFrictionBlocks[i];
  int status = 0;
  InvertBlocks(s.blocks, s.blocks, n, ne, status);
  // A singular block returns before ws.normalForces is written, so it keeps the zeros set above.
  if (status != 0) return -1;
  // The couplings and the loads are multiplied by the inverted blocks first; forward substitution
  // then needs no further solve per element.
  MultiplyBlocksByIncidence(s.blocks, s.couplings, s.couplings, n, ne, ws.farElements);
  MultiplyBlockDiagonal(s.blocks, s.rightHandSide, s.rightHandSide, n, ne);
  ForwardSubstituteRows(s.couplings, s.rightHandSide, ws.normalForces, n, ne, ws.farElements);
  return 0;
}

int ComputeEdgeForcesAndWork(int ZielFlag, std::span<MeshEdgeRecord> edges, EvaluationWorkspace& ws,
                             double& externalWork, double& tensionPenalty) {
  const int n = ws.jointCount;
  // lambda = 1 takes b1 + b2 and A + B in full, the plain statics.
  const int status = SolveNormalForces(1.0, ws);
  // N_eff is copied before the status check, so on failure each edge receives the zero that
  // SolveNormalForces left.
  for (int r = 1; r <= n; ++r) edges[r].N_eff = ws.normalForces[r];
  if (status != 0) return -1;
  // The external work is the dot product of normalDrive and the normal forces over the n joints.
  externalWork = DotProduct(ws.normalDrive, ws.normalForces, n);
  SumTensionPenalty(ws.normalForces, tensionPenalty, ws.admissibleTension, ZielFlag, n, ws.normalDrive);
  return 0;
}

void SumTensionPenalty(std::span<const double> values, double& sum, std::span<const double> tolerances,
                       int mode, int count, std::span<const double> companions) {
  sum = 0.0;
  for (int i = 1; i <= count; ++i) {
    // In mode 2 a joint with a nonzero companion is skipped; ComputeEdgeForcesAndWork passes
    // normalDrive as the companions.
    if (mode == 2 && companions[i] != 0.0) continue;
    const double x = values[i];
    // Only tension beyond the tolerance counts: x = -5, tol = 2 adds 3; x = -1, tol = 2 adds
    // nothing; with tol = -1 an x of 0.5 is skipped by the x < 0 test.
    if (x < 0.0 && x < -tolerances[i]) sum += -x - tolerances[i];
  }
}

void SumIndexedValues(int count, std::span<const int> indices, std::span<const double> values, double& sum) {
  sum = 0.0;
  for (int i = 1; i <= count; ++i) {
    const int j = indices[i];
    // An index of 0, a negative index or one past the end of values adds nothing.
    if (j >= 1 && static_cast<std::size_t>(j) < values.size()) sum += values[j];
  }
}

}  // namespace zor
