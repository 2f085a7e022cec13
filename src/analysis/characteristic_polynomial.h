// The equilibrium polynomial of a one-row mechanism: a chain of n elements in which element k
// is coupled only to the second own joint of element k-1, and element n owns the displacement
// edge. Its positive roots are the factors of safety at which the driving body does no work.
#pragma once

#include <span>

#include "analysis/evaluation_workspace.h"

namespace zor {

// det_k := M(2k-1, 1) M(2k, 2) - M(2k, 1) M(2k-1, 2) for k = 1..elementCount.
void BlockDeterminants(const RowMatrix& M, std::span<double> det, int kinematicEdgeCount, int elementCount);

// S(lambda) = sum over t of D_1 .. D_(t-1) L_t C_(t+1) .. C_n in lambda = 1/F (L the load, C the
// coupling and D the element quadratics), turned into F^m S(1/F), with coefficients of at most
// 1e-10 of the largest trimmed from the top, the roots at F = 0 divided out, and normalised to
// a leading 1: degree d and coefficients p_0..p_d. Degree -1 when every coefficient is 0. The
// mesh is not checked to be such a chain.
void BuildCharacteristicPolynomial(int elementCount, int kinematicEdgeCount, const RowMatrix& A,
                                   const RowMatrix& B, std::span<const double> detA,
                                   std::span<const double> mixed, std::span<const double> detB,
                                   std::span<const double> b1, std::span<const double> b2, int& degree,
                                   std::span<double> coefficients, SafetyFactorScratch& scratch);

}  // namespace zor
