// Statics of a mechanism once the kinematics has fixed the sliding directions: the element load
// vectors and friction blocks, the normal force of every joint by forward substitution from
// element 1 up, the external work of the driving bodies and the tension penalty.
//
// Signs: a normal force N_r > 0 is compression and pushes the owner along -n_r; friction
// N_r T_r m_r and cohesion C_r m_r act on the owner along the tangent m_r = (n_y, -n_x) when the
// far side slides that way relative to it.
#pragma once

#include <span>

#include "analysis/evaluation_workspace.h"
#include "model/records.h"
#include "model/settings.h"

namespace zor {

// Fills the friction blocks (B, Q), the load vector b1 (loads never reduced: weight, element
// forces, surface, area and line loads, water and suction, unreduced anchors, piles and members)
// and the reducible load vector b2 (cohesion, and anchors, piles, members whose reduce switch is
// set), and the joints' tension tolerances. Displacement edges carry no friction and no cohesion.
// Needs a successful SetUpEdgeSystem; reads Vorzeichen as the sliding sign. Changes no record.
void AssembleElementLoadVectors(const ProjectSettingsRecord& settings, const ObjectCounts& counts,
                                const MeshSizes& sizes, std::span<const ElementRecord> elements,
                                std::span<const MeshEdgeRecord> edges, bool capillaryZoneBuilt,
                                EvaluationWorkspace& ws);

// Normal forces into ws.normalForces for the blocks A + lambda B, couplings P + lambda Q and
// loads b1 + lambda b2 (lambda = 1 is the plain statics). N := 0 first; returns -1 when an
// element block is singular, which leaves N at 0.
int SolveNormalForces(double lambda, EvaluationWorkspace& ws);

// N_eff of every joint, the external work (power of the driving bodies' normal forces) and the
// tension penalty (mode ZielFlag: 2 leaves the displacement edges out). Returns 0, or -1 for a
// singular element block: then N_eff is 0 and work and penalty keep their values.
int ComputeEdgeForcesAndWork(int ZielFlag, std::span<MeshEdgeRecord> edges, EvaluationWorkspace& ws,
                             double& externalWork, double& tensionPenalty);

// sum := the sum of (-x_i - tol_i) over the i = 1..count with x_i < -tol_i and x_i < 0; in mode 2
// entries whose companion is not 0 are skipped.
void SumTensionPenalty(std::span<const double> values, double& sum, std::span<const double> tolerances,
                       int mode, int count, std::span<const double> companions);

// sum := the sum of values(indices(i)), i = 1..count (0 for count < 1). With the displacement
// edges and the normal forces it gives the limit load.
void SumIndexedValues(int count, std::span<const int> indices, std::span<const double> values, double& sum);

}  // namespace zor
