// Work arrays of one mechanism evaluation and the state that survives from one evaluation to the
// next. The workspace is sized by the capacities (104 elements, 208 joints) and created once, so
// an evaluation allocates nothing; every stage rewrites what it uses.
#pragma once

#include <array>

#include "analysis/block_operations.h"
#include "model/arrays.h"

namespace zor {

// Highest possible degree of the one-row characteristic polynomial.
inline constexpr int kMaxPolynomialDegree = kMaxJoints;

// Coefficients 0..degree in ascending powers.
using PolynomialCoefficients = std::array<double, kMaxPolynomialDegree + 1>;

// A polynomial of degree <= 2 in lambda = 1/F: coefficients of lambda^0, lambda^1, lambda^2.
using Quadratic = std::array<double, 3>;

// Scratch of the velocity solve.
struct KinematicsScratch {
  RowMatrix ownTangentRows;  // row r = m_r
  RowMatrix farNormalRows;   // row r = n_r for joints with an element as far element
  RowMatrix farTangentRows;  // row r = -m_r for those joints
  RowMatrix inverseTransposed;
  CouplingMatrix coupling;
  JointVector inverseDeterminants;  // 1/det_k on both rows of element k
  JointVector rightHandSide;
  JointVector ownTangentialVelocity;  // m_r . V_owner
  JointVector farTangentialVelocity;  // -m_r . V_far
};

// Scratch of the load-vector assembly.
struct AssemblyScratch {
  JointVector frictionFactors;  // T_r = tanPhi_r x sign_r
  JointVector cohesionForces;   // C_r = c_r x length_r x sign_r
  JointVector jointValues;      // a per-joint force (water, suction) being distributed
  JointVector ownShare;         // its sum over each element's own joints
  JointVector farShare;         // its sum over the joints that have the element as far element
};

// Scratch of the edge-force solve at one factor.
struct EdgeForceScratch {
  RowMatrix blocks;           // A + lambda B, inverted in place
  JointPairVector couplings;  // P + lambda Q, then the far blocks' inverses applied to it
  JointVector rightHandSide;  // b1 + lambda b2, then the element inverses applied to it
};

// Scratch of the factor-of-safety solver and its two modes.
struct SafetyFactorScratch {
  RowMatrix frictionAdjugates;         // adjB
  ElementVector frictionDeterminants;  // detB
  ElementVector mixedDeterminants;     // det(A + t B) = detA + t mixed + t^2 detB
  JointVector rhs0, rhs1, rhs2;        // adj(M) b = rhs0 + lambda rhs1 + lambda^2 rhs2 blockwise
  JointVector product;                 // a block product before it is summed
  // One-row polynomial.
  RowMatrix loadBlocks;                              // G: [A_k col 1 | b1_k]
  RowMatrix reducibleLoadBlocks;                     // G1: [B_k col 1 | b2_k]
  RowMatrix couplingBlocks;                          // U: [A_k col 1 | A_(k-1) col 2]
  RowMatrix reducibleCouplingBlocks;                 // U1: [B_k col 1 | B_(k-1) col 2]
  ElementVector quadratic0, quadratic1, quadratic2;  // coefficients of one kind of quadratic
  Arr1<Quadratic, kMaxElements> loadQuadratics;
  Arr1<Quadratic, kMaxElements> couplingQuadratics;
  Arr1<Quadratic, kMaxElements> elementQuadratics;
  // The same quadratics q turned into (b + mu)^2 q(1 / (b + mu)) for a count of the roots above b.
  Arr1<Quadratic, kMaxElements> shiftedLoadQuadratics;
  Arr1<Quadratic, kMaxElements> shiftedCouplingQuadratics;
  Arr1<Quadratic, kMaxElements> shiftedElementQuadratics;
  // S in lambda and the prefix products D_1 .. D_t of the chain, each with a second array that
  // the next link writes into.
  PolynomialCoefficients sum, sumWork;
  PolynomialCoefficients prefixProduct, prefixWork;
  PolynomialCoefficients powersOfF;  // F^m S(1/F) before trimming
  PolynomialCoefficients polynomial;
  PolynomialCoefficients shifted;
  // Mobilisation-factor iteration.
  JointPairVector couplings;  // X = P + lambda Q
  JointVector inverseDeterminants;
  RowMatrix inverseBlocks;
  RowMatrix scaledFrictionAdjugates;
  JointPairVector farInverseCouplings;    // Y
  std::array<JointVector, 3> scaledRhs;   // s0, s1, s2
  std::array<JointVector, 3> partForces;  // z0, z1, z2
};

struct EvaluationWorkspace {
  // Counts of the element-joint graph, set by SetUpEdgeSystem.
  int elementCount = 0;
  int jointCount = 0;

  // Far element (E2) of every joint.
  IncidenceVector farElements{};

  // Blocks of the kinematics, reused by the statics and the factor-of-safety solver.
  RowMatrix jointNormalBlocks;  // A: block k has the columns -n of the element's two joints
  RowMatrix jointNormalAdjugates;
  ElementVector jointNormalDeterminants{};
  RowMatrix jointTangentBlocks;        // block k has the columns m of the element's two joints
  JointPairVector farNormalBlocks{};   // P: n_r when the far element is an element
  JointPairVector farTangentBlocks{};  // -m_r likewise
  JointVector normalDrive{};           // w: work weight of the displacement edges
  JointVector tangentialDrive{};

  // Element velocities (pair vector).
  JointVector velocity{};

  // Sign pattern of the dilatancy sign search.
  Arr1<int, kMaxJoints> signVector{};

  // Statics.
  RowMatrix frictionBlocks;             // B: block k has the columns T_r m_r
  JointPairVector farFrictionBlocks{};  // Q: -T_r m_r when the far element is an element
  JointVector loadVector{};             // b1: minus the loads the factor of safety never reduces
  JointVector reducibleLoadVector{};    // b2: minus the loads it divides
  JointVector admissibleTension{};      // tolerance of the tension penalty per joint
  JointVector normalForces{};           // N of the last edge-force computation

  KinematicsScratch kinematics;
  AssemblyScratch assembly;
  EdgeForceScratch edgeForces;
  SafetyFactorScratch safety;
};

// State carried from one evaluation to the next (one instance per evaluation owner).
struct EvaluationState {
  double safetyFactorStart = 1.0;  // start of the next factor-of-safety root search
  double externalWork = 0.0;       // external work of the last edge-force computation
};

}  // namespace zor
