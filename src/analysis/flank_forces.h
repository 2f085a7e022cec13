// Flank forces of the pseudo-3-D statics: the plane mechanism is a slice of depth T, and on both
// side faces of every element the soil at rest (earth pressure K0 sigma_v) resists the element's
// movement by friction and cohesion. The resistance of both flanks, spread over T, enters the
// element load vectors.
#pragma once

#include <span>

#include "analysis/evaluation_workspace.h"
#include "model/records.h"
#include "model/settings.h"

namespace zor {

// Per element k = 1..elementCount: k0 := 1 - sin(phi_f) (tan phi_f = phi_flank) when
// k0FromFrictionAngle is set, else the constant K0; E0 := gammaEffective x centroidDepth x k0 x
// Flaeche; the resistance of one flank R := E0 tan phi_f + c_flank x Flaeche acts against the
// element's velocity V (pair k of the velocity vector of the kinematics): (flankx, flankz) :=
// -R V/|V|, 0 for an element at rest (k0 and E0 are stored all the same).
void ComputeFlankForces(int elementCount, std::span<const double> velocity, bool k0FromFrictionAngle,
                        double K0, std::span<ElementRecord> elements);

// Adds the two flanks per metre of depth, 2 (flankx, flankz) / T, to the external forces of
// every element: subtracted from pair k of the reducible load vector when reduceFlankForces is
// set (the factor of safety divides them), else of the load vector. A depth T of 0 or less is
// replaced by 1.0 (also one that is not a number), and that value is written back.
void SubtractFlankForces(int elementCount, double& calculationDepth, bool reduceFlankForces,
                         std::span<const ElementRecord> elements, std::span<double> loadVector,
                         std::span<double> reducibleLoadVector);

// The flank-force step of an evaluation, after AssembleElementLoadVectors: both routines above
// with the settings' options, on the load vectors of the workspace.
void AddFlankForcesToLoadVectors(ProjectSettingsRecord& settings, int elementCount,
                                 std::span<const double> velocity, std::span<ElementRecord> elements,
                                 EvaluationWorkspace& ws);

}  // namespace zor
