// The equilibrium polynomial of a one-row mechanism: a chain of n elements in which element k
// is coupled only to the second own joint of element k-1, and element n owns the displacement
// edge. Its positive roots are the factors of safety at which the driving body does no work.
#pragma once

#include <array>
#include <span>

#include "analysis/evaluation_workspace.h"

namespace zor {

// det_k := M(2k-1, 1) M(2k, 2) - M(2k, 1) M(2k-1, 2) for k = 1..elementCount.
void BlockDeterminants(const RowMatrix& M, std::span<double> det, int kinematicEdgeCount, int elementCount);

// The load, coupling and element quadratics L_k, C_k (k >= 2) and D_k of the chain in lambda,
// into scratch.loadQuadratics, couplingQuadratics and elementQuadratics.
void BuildChainQuadratics(int elementCount, const RowMatrix& A, const RowMatrix& B,
                          std::span<const double> detA, std::span<const double> mixed,
                          std::span<const double> detB, std::span<const double> b1,
                          std::span<const double> b2, SafetyFactorScratch& scratch);

// Expands S = sum over t of D_1 .. D_(t-1) L_t C_(t+1) .. C_n of the given quadratics into the
// coefficients 0..2n (ascending powers), in O(n^2); the result lives in the scratch's sum arrays.
const double* ExpandChain(int elementCount, const Arr1<Quadratic, kMaxElements>& L,
                          const Arr1<Quadratic, kMaxElements>& C, const Arr1<Quadratic, kMaxElements>& D,
                          SafetyFactorScratch& scratch);

// Coefficients a_0..a_m of a polynomial in F: those of at most 1e-10 of the largest trimmed from
// the top, the roots at F = 0 divided out, normalised to a leading 1 into p_0..p_degree; degree
// -1 when every coefficient is 0.
void TrimPolynomialInF(int m, std::span<const double> a, int& degree, std::span<double> coefficients);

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

// Lowest coefficients of S kept by OutlineChain.
inline constexpr int kLowChainOrders = 4;

// What the chain's quadratics tell about S without expanding it: its degree in lambda as the
// coefficients that are exactly zero give it, and its coefficients of lambda^0 .. lambda^3.
struct ChainOutline {
  int degree = -1;
  std::array<double, kLowChainOrders> lowCoefficients{};
};
ChainOutline OutlineChain(int elementCount, const SafetyFactorScratch& scratch);

// S at lambda from one pass along the chain (N_k = (L_k + C_k N_(k-1)) / D_k and S = N_n D_1 ..
// D_n), with its logarithmic derivatives.
struct ChainValue {
  int sign = 0;               // of S
  double logSlope = 0.0;      // S'/S
  double logCurvature = 0.0;  // (log S)'' = S''/S - (S'/S)^2
};
// Needs BuildChainQuadratics. Returns 0, 1 when S vanishes at lambda (sign 0), -1 when an element
// quadratic D_k (k < n) vanishes there or the derivatives overflow.
int EvaluateChain(int elementCount, const SafetyFactorScratch& scratch, double lambda, ChainValue& value);

// Descartes' count for the roots above b of p(F) = F^degree S(1/F) (an upper bound of their
// number, of the same parity): the sign changes of p(b + mu), expanded from the chain in mu
// directly, never by shifting expanded coefficients. -1 when rounding made the count
// untrustworthy. Needs BuildChainQuadratics; uses the scratch's sum and shifted arrays.
int SignChangesAbove(int elementCount, const ChainOutline& outline, double b, SafetyFactorScratch& scratch);

// The Laguerre iteration of FindRootLaguerre on p(F) = F^exponent S(1/F), a polynomial of the
// given degree, with p and its derivatives taken from the chain instead of expanded coefficients,
// which rounding spoils on long chains. Returns 0 with the root in x, or -1 with the last iterate.
int FindChainRootLaguerre(int elementCount, const SafetyFactorScratch& scratch, double exponent,
                          double degree, double& x, double lowerBound);

}  // namespace zor
