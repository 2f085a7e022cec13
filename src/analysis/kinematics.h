// Kinematics of a mechanism of translating rigid elements: the element blocks of the joint
// normals, the element velocities by back substitution from the highest element down, and the
// tangential relative velocity of every joint with its regularised sign.
#pragma once

#include <span>

#include "analysis/evaluation_workspace.h"
#include "model/records.h"

namespace zor {

// Builds the joint blocks, determinants, far blocks and drives of the element-joint graph from
// the edge normals (dirX, dirY), E2 and the prescribed velocities of the displacement edges.
// Writes the drives into normalDrive, tangentialDrive of edges 1..n. Returns 0, or -1 for a
// singular element block (|det| < 1e-10: parallel joints or a zero normal), where the later
// blocks stay zero and no drive is set, or for mesh counts outside the capacities.
int SetUpEdgeSystem(const MeshSizes& sizes, std::span<const DisplacementEdgeRow> displacementEdges,
                    std::span<MeshEdgeRecord> edges, EvaluationWorkspace& ws);

// Element velocities into ws.velocity and velocityEntry of edges 1..n, and v_relativ, Vorzeichen
// of every joint. Needs a successful SetUpEdgeSystem.
void SolveKinematics(double vrmin, double vrmax, std::span<MeshEdgeRecord> edges, EvaluationWorkspace& ws);

// The sign of d, its magnitude rising from 0 at vrmin to 1 at vrmax on a logarithmic scale.
// When vrmin <= 0 or vrmin >= vrmax there is no interpolation, only the step.
double RegularisedSign(double vrmin, double vrmax, double d);

}  // namespace zor
