// Characteristic polynomial of a one-row mechanism in the factor of safety.
#include "analysis/characteristic_polynomial.h"

#include <algorithm>
#include <cmath>

#include "analysis/block_operations.h"

namespace zor {
namespace {

constexpr double kNegligibleCoefficient = 1e-10;

// product (degree `degree`) *= q, in place from the top down.
void MultiplyByQuadratic(PolynomialCoefficients& product, int degree, const Quadratic& q) {
  for (int j = degree + 2; j >= 0; --j) {
    double sum = 0.0;
    if (j <= degree) sum += product[j] * q[0];
    if (j >= 1 && j - 1 <= degree) sum += product[j - 1] * q[1];
    if (j >= 2) sum += product[j - 2] * q[2];
    product[j] = sum;
  }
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

  PolynomialCoefficients& S = scratch.sum;
  PolynomialCoefficients& product = scratch.termProduct;
  S.fill(0.0);
  for (int t = 1; t <= n; ++t) {
    auto factorAt = [&](int u) -> const Quadratic& { return u < t ? D[u] : (u == t ? L[t] : C[u]); };
    const Quadratic& first = factorAt(1);
    product.fill(0.0);
    product[0] = first[0];
    product[1] = first[1];
    product[2] = first[2];
    for (int u = 2; u <= n; ++u) MultiplyByQuadratic(product, 2 * (u - 1), factorAt(u));
    for (int j = 0; j <= m; ++j) S[j] += product[j];
  }

  // Coefficients of F^m S(1/F) in ascending powers of F.
  PolynomialCoefficients& a = scratch.term;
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
