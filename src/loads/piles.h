// Piles: geometry, the normal- and shear-force distributions along the pile, and the force
// pairs they put on the elements they cross.
#pragma once

#include "model/model_arrays.h"

namespace zor {

using PileArray = Arr1<PileRecord, kMaxObjects>;

// Length, direction, the distribution lengths limited to the pile (no lower limit) and their
// relative positions; a zero-length pile gets direction (1, 0), zero lengths and positions 1.
void PrepareOnePileGeometry(PileRecord& pile);
// PrepareOnePileGeometry for piles 1..count, active or not.
void PreparePileGeometry(int count, PileArray& piles);

// Normal force and shear force at relative position t (0 at the head, 1 at the foot) of a
// prepared pile.
double PileNormalForceAt(const PileRecord& pile, double t);
double PileShearForceAt(const PileRecord& pile, double t);

// pileForceX/Y of elements 1..elementCount from scratch; sets the transferState of every active
// pile. At each crossed kinematic edge the pair is the normal force along the pile (reversed
// when the movement shortens it) plus the shear force across it in the sense of the edge's
// Vorzeichen. Needs the prepared geometry, the element velocities and the edges' Vorzeichen.
void TransferPileForcesToElements(int count, PileArray& piles, const MeshSizes& sizes,
                                  Arr1<ElementRecord, kMaxElements>& elements,
                                  const Arr1<MeshEdgeRecord, kMaxEdges>& edges,
                                  const Arr1<MeshPointRecord, kMaxPointSlots>& points);

// Defaults of quickly created piles 1..n.
void SetPileDefaults(int n, PileArray& piles);
// Length from head and foot and, for a pile of positive length, the distribution points at
// 0.2 / 0.8 (normal force) and 0.4 / 0.6 (shear force) of it.
void SetPileDistributionPoints(PileRecord& pile);

}  // namespace zor
