// Characteristic polynomial of a one-row mechanism in the factor of safety.
#include "analysis/characteristic_polynomial.h"

#include <algorithm>
#include <cmath>

#include "analysis/block_operations.h"

namespace zor {
namespace {

constexpr double kNegligibleCoefficient = 1e-10;

// One link of the chain: S' := S C + P L and P' := P D for S and the prefix product P of
// degree `degree` >= 2.
// Every coefficient of a product sums p_j q_0 + p_(j-1) q_1 + p_(j-2) q_2 in this order, leaving
// out the terms beyond the ends.
void AddChainLink(const double* __restrict S, const double* __restrict P, int degree, const Quadratic& C,
                  const Quadratic& L, const Quadratic& D, double* __restrict nextS,
                  double* __restrict nextP) {
  const int d = degree;
  const double c0 = C[0], c1 = C[1], c2 = C[2];
  const double l0 = L[0], l1 = L[1], l2 = L[2];
  const double d0 = D[0], d1 = D[1], d2 = D[2];
  nextS[0] = S[0] * c0 + P[0] * l0;
  nextP[0] = P[0] * d0;
  nextS[1] = (S[1] * c0 + S[0] * c1) + (P[1] * l0 + P[0] * l1);
  nextP[1] = P[1] * d0 + P[0] * d1;
  for (int j = 2; j <= d; ++j) {
    nextS[j] = (S[j] * c0 + S[j - 1] * c1 + S[j - 2] * c2) + (P[j] * l0 + P[j - 1] * l1 + P[j - 2] * l2);
    nextP[j] = P[j] * d0 + P[j - 1] * d1 + P[j - 2] * d2;
  }
  nextS[d + 1] = (S[d] * c1 + S[d - 1] * c2) + (P[d] * l1 + P[d - 1] * l2);
  nextP[d + 1] = P[d] * d1 + P[d - 1] * d2;
  nextS[d + 2] = S[d] * c2 + P[d] * l2;
  nextP[d + 2] = P[d] * d2;
}

}  // namespace

void BlockDeterminants(const RowMatrix& M, std::span<double> det, int kinematicEdgeCount, int elementCount) {
  if (kinematicEdgeCount < 1) return;
  for (int k = 1; k <= elementCount; ++k) {
    det[k] = M(2 * k - 1, 1) * M(2 * k, 2) - M(2 * k, 1) * M(2 * k - 1, 2);
  }
}

void BuildCharacteristicPolynomial(int elementCount, int kinematicEdgeCount, const RowMatrix& A,
                                   const RowMatrix& B, std::span<const double> detA,
                                   std::span<const double> mixed, std::span<const double> detB,
                                   std::span<const double> b1, std::span<const double> b2, int& degree,
                                   std::span<double> coefficients, SafetyFactorScratch& scratch) {
  const int n = std::clamp(elementCount, 0, kMaxElements);
  const int m = std::min(kinematicEdgeCount, 2 * n);
  degree = -1;
  if (n < 1) return;

  // Load quadratics L_k = det(G_k + lambda G1_k) with G_k = [A_k col 1 | b1_k] and
  // G1_k = [B_k col 1 | b2_k]; coupling quadratics C_k = det(U_k + lambda U1_k) with
  // U_k = [A_k col 1 | A_(k-1) col 2], U1_k likewise from B; element quadratics D_k = det(A_k +
  // lambda B_k).
  RowMatrix& G = scratch.loadBlocks;
  RowMatrix& G1 = scratch.reducibleLoadBlocks;
  RowMatrix& U = scratch.couplingBlocks;
  RowMatrix& U1 = scratch.reducibleCouplingBlocks;
  for (int k = 1; k <= n; ++k) {
    for (int r = 2 * k - 1; r <= 2 * k; ++r) {
      G(r, 1) = U(r, 1) = A(r, 1);
      G1(r, 1) = U1(r, 1) = B(r, 1);
      G(r, 2) = b1[r];
      G1(r, 2) = b2[r];
      U(r, 2) = k >= 2 ? A(r - 2, 2) : 0.0;
      U1(r, 2) = k >= 2 ? B(r - 2, 2) : 0.0;
    }
  }
  ElementVector& det0 = scratch.quadratic0;
  ElementVector& det1 = scratch.quadratic1;
  ElementVector& det2 = scratch.quadratic2;
  auto& L = scratch.loadQuadratics;
  auto& C = scratch.couplingQuadratics;
  auto& D = scratch.elementQuadratics;
  BlockDeterminants(G, det0, 2 * n, n);
  MixedBlockDeterminants(G, G1, det1, 2 * n, n);
  BlockDeterminants(G1, det2, 2 * n, n);
  for (int k = 1; k <= n; ++k) L[k] = {det0[k], det1[k], det2[k]};
  BlockDeterminants(U, det0, 2 * n, n);
  MixedBlockDeterminants(U, U1, det1, 2 * n, n);
  BlockDeterminants(U1, det2, 2 * n, n);
  for (int k = 1; k <= n; ++k) {
    C[k] = {det0[k], det1[k], det2[k]};
    D[k] = {detA[k], mixed[k], detB[k]};
  }

  // S = S_n along the chain: S_1 = L_1 and S_t = S_(t-1) C_t + D_1 .. D_(t-1) L_t, the sum of
  // the terms D_1 .. D_(t-1) L_t C_(t+1) .. C_n in O(n^2) instead of a product per term. Each
  // link writes into the other pair of arrays.
  double* S = scratch.sum.data();
  double* prefix = scratch.prefixProduct.data();
  double* nextS = scratch.sumWork.data();
  double* nextPrefix = scratch.prefixWork.data();
  for (int j = 0; j <= 2; ++j) {
    S[j] = L[1][j];
    prefix[j] = D[1][j];
  }
  for (int t = 2; t <= n; ++t) {
    AddChainLink(S, prefix, 2 * (t - 1), C[t], L[t], D[t], nextS, nextPrefix);
    std::swap(S, nextS);
    std::swap(prefix, nextPrefix);
  }

  // Coefficients of F^m S(1/F) in ascending powers of F.
  PolynomialCoefficients& a = scratch.powersOfF;
  double largest = 0.0;
  for (int i = 0; i <= m; ++i) {
    a[i] = S[m - i];
    largest = std::max(largest, std::fabs(a[i]));
  }
  const double negligible = kNegligibleCoefficient * largest;
  int top = 0;
  for (int i = m; i >= 0; --i) {
    if (std::fabs(a[i]) > negligible) {
      top = i;
      break;
    }
  }
  int low = top + 1;
  for (int i = 0; i <= top; ++i) {
    if (std::fabs(a[i]) > negligible) {
      low = i;
      break;
    }
  }
  degree = top - low;
  for (int j = 0; j <= degree; ++j) coefficients[j] = a[low + j] / a[top];
}

}  // namespace zor
