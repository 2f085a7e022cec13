// Characteristic polynomial of a one-row mechanism in the factor of safety.
#include "analysis/characteristic_polynomial.h"

#include <algorithm>
#include <cmath>

#include "analysis/block_operations.h"
#include "analysis/polynomial_roots.h"

namespace zor {
namespace {

constexpr double kNegligibleCoefficient = 1e-10;
// A Laguerre step this small (relative) ends the search on the chain: the iteration converges
// cubically, so the next iterate is the root to the last bit.
constexpr double kChainRootTolerance = 1e-10;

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

void BuildChainQuadratics(int elementCount, const RowMatrix& A, const RowMatrix& B,
                          std::span<const double> detA, std::span<const double> mixed,
                          std::span<const double> detB, std::span<const double> b1,
                          std::span<const double> b2, SafetyFactorScratch& scratch) {
  const int n = std::clamp(elementCount, 0, kMaxElements);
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
}

const double* ExpandChain(int elementCount, const Arr1<Quadratic, kMaxElements>& L,
                          const Arr1<Quadratic, kMaxElements>& C, const Arr1<Quadratic, kMaxElements>& D,
                          SafetyFactorScratch& scratch) {
  const int n = std::clamp(elementCount, 1, kMaxElements);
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
  return S;
}

void TrimPolynomialInF(int m, std::span<const double> a, int& degree, std::span<double> coefficients) {
  double largest = 0.0;
  for (int i = 0; i <= m; ++i) largest = std::max(largest, std::fabs(a[i]));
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

void BuildCharacteristicPolynomial(int elementCount, int kinematicEdgeCount, const RowMatrix& A,
                                   const RowMatrix& B, std::span<const double> detA,
                                   std::span<const double> mixed, std::span<const double> detB,
                                   std::span<const double> b1, std::span<const double> b2, int& degree,
                                   std::span<double> coefficients, SafetyFactorScratch& scratch) {
  const int n = std::clamp(elementCount, 0, kMaxElements);
  const int m = std::min(kinematicEdgeCount, 2 * n);
  degree = -1;
  if (n < 1) return;
  BuildChainQuadratics(n, A, B, detA, mixed, detB, b1, b2, scratch);
  const double* S =
      ExpandChain(n, scratch.loadQuadratics, scratch.couplingQuadratics, scratch.elementQuadratics, scratch);

  // Coefficients of F^m S(1/F) in ascending powers of F.
  PolynomialCoefficients& a = scratch.powersOfF;
  for (int i = 0; i <= m; ++i) a[i] = S[m - i];
  TrimPolynomialInF(m, a, degree, coefficients);
}

namespace {

// Value, slope and curvature of q at lambda.
struct QuadraticAt {
  double v, d1, d2;
};

QuadraticAt Evaluate(const Quadratic& q, double lambda) {
  return {q[0] + lambda * (q[1] + lambda * q[2]), q[1] + 2.0 * lambda * q[2], 2.0 * q[2]};
}

// Degree of q, -1 for the zero polynomial.
int DegreeOf(const Quadratic& q) {
  for (int j = 2; j >= 0; --j) {
    if (q[j] != 0.0) return j;
  }
  return -1;
}

// Degree of the product of polynomials of degrees a and b.
int ProductDegree(int a, int b) {
  return a < 0 || b < 0 ? -1 : a + b;
}

// The coefficients 0..kLowChainOrders-1 of p q, p given by those coefficients.
void MultiplyLow(std::array<double, kLowChainOrders>& p, const Quadratic& q) {
  for (int j = kLowChainOrders - 1; j >= 0; --j) {
    double sum = 0.0;
    for (int i = 0; i <= std::min(j, 2); ++i) sum += p[j - i] * q[i];
    p[j] = sum;
  }
}

}  // namespace

ChainOutline OutlineChain(int elementCount, const SafetyFactorScratch& scratch) {
  const int n = std::clamp(elementCount, 0, kMaxElements);
  const auto& L = scratch.loadQuadratics;
  const auto& C = scratch.couplingQuadratics;
  const auto& D = scratch.elementQuadratics;
  ChainOutline outline;
  if (n < 1) return outline;
  // S_t = S_(t-1) C_t + P_(t-1) L_t with the prefix products P_t = D_1 .. D_t: their degrees
  // from the coefficients that are exactly zero, and their lowest coefficients.
  int degreeS = DegreeOf(L[1]);
  int degreeP = DegreeOf(D[1]);
  std::array<double, kLowChainOrders> S{};
  std::array<double, kLowChainOrders> P{};
  for (int j = 0; j <= std::min(2, kLowChainOrders - 1); ++j) {
    S[j] = L[1][j];
    P[j] = D[1][j];
  }
  for (int t = 2; t <= n; ++t) {
    degreeS = std::max(ProductDegree(degreeS, DegreeOf(C[t])), ProductDegree(degreeP, DegreeOf(L[t])));
    degreeP = ProductDegree(degreeP, DegreeOf(D[t]));
    std::array<double, kLowChainOrders> load = P;
    MultiplyLow(S, C[t]);
    MultiplyLow(load, L[t]);
    for (int j = 0; j < kLowChainOrders; ++j) S[j] += load[j];
    MultiplyLow(P, D[t]);
  }
  outline.degree = degreeS;
  outline.lowCoefficients = S;
  return outline;
}

int EvaluateChain(int elementCount, const SafetyFactorScratch& scratch, double lambda, ChainValue& value) {
  const int n = std::clamp(elementCount, 0, kMaxElements);
  const auto& L = scratch.loadQuadratics;
  const auto& C = scratch.couplingQuadratics;
  const auto& D = scratch.elementQuadratics;
  value = {};
  if (n < 1) return -1;
  // N_k = u_k / D_k with u_k = L_k + C_k N_(k-1), and the first two derivatives of both in lambda;
  // S = u_n D_1 .. D_(n-1).
  double N = 0.0, N1 = 0.0, N2 = 0.0;
  double slope = 0.0;
  double curvature = 0.0;
  int sign = 1;
  for (int k = 1; k <= n; ++k) {
    const QuadraticAt l = Evaluate(L[k], lambda);
    double u = l.v, u1 = l.d1, u2 = l.d2;
    if (k >= 2) {
      const QuadraticAt c = Evaluate(C[k], lambda);
      u += c.v * N;
      u1 += c.d1 * N + c.v * N1;
      u2 += c.d2 * N + 2.0 * c.d1 * N1 + c.v * N2;
    }
    const QuadraticAt d = k < n ? Evaluate(D[k], lambda) : QuadraticAt{u, u1, u2};
    if (d.v == 0.0) {
      if (k < n) return -1;
      value.sign = 0;
      return 1;
    }
    const double r = 1.0 / d.v;
    const double ratio = d.d1 * r;
    slope += ratio;
    curvature += d.d2 * r - ratio * ratio;
    if (d.v < 0.0) sign = -sign;
    N = u * r;
    N1 = (u1 - N * d.d1) * r;
    N2 = (u2 - 2.0 * N1 * d.d1 - N * d.d2) * r;
  }
  if (!std::isfinite(slope) || !std::isfinite(curvature)) return -1;
  value = {sign, slope, curvature};
  return 0;
}

int SignChangesAbove(int elementCount, const ChainOutline& outline, double b, SafetyFactorScratch& scratch) {
  const int n = std::clamp(elementCount, 0, kMaxElements);
  int lowest = 0;
  while (lowest < kLowChainOrders && outline.lowCoefficients[lowest] == 0.0) ++lowest;
  if (n < 1 || outline.degree < 0 || lowest == kLowChainOrders) return -1;
  // q(lambda) of every quadratic turned into (b + mu)^2 q(1 / (b + mu)).
  auto shift = [b](const Quadratic& q) {
    return Quadratic{q[0] * b * b + q[1] * b + q[2], 2.0 * q[0] * b + q[1], q[0]};
  };
  for (int k = 1; k <= n; ++k) {
    scratch.shiftedLoadQuadratics[k] = shift(scratch.loadQuadratics[k]);
    scratch.shiftedCouplingQuadratics[k] = shift(scratch.couplingQuadratics[k]);
    scratch.shiftedElementQuadratics[k] = shift(scratch.elementQuadratics[k]);
  }
  // (b + mu)^(2n) S(1 / (b + mu)) = (b + mu)^(2n - degree) p(b + mu) a_top: divide out the
  // first factor.
  const double* expanded = ExpandChain(n, scratch.shiftedLoadQuadratics, scratch.shiftedCouplingQuadratics,
                                       scratch.shiftedElementQuadratics, scratch);
  PolynomialCoefficients& c = scratch.shifted;
  int top = 2 * n;
  for (int j = 0; j <= top; ++j) c[j] = expanded[j];
  for (int times = 2 * n - outline.degree; times > 0 && top > 0; --times) {
    double carry = c[top];
    for (int j = top - 1; j >= 0; --j) {
      const double next = c[j] - b * carry;
      c[j] = carry;
      carry = next;
    }
    c[top] = 0.0;
    --top;
  }
  top -= lowest;
  // Rounding may spoil the signs of the expanded coefficients: the count is trusted only when
  // its ends have the signs that the chain gives exactly, p(b) and the leading coefficient.
  ChainValue atB;
  const int status = EvaluateChain(n, scratch, 1.0 / b, atB);
  if (status < 0 || top < 1) return -1;
  const int leadingSign = outline.lowCoefficients[lowest] < 0.0 ? -1 : 1;
  if ((c[top] < 0.0 ? -1 : 1) != leadingSign) return -1;
  if (status == 0 && (c[0] == 0.0 || (c[0] < 0.0 ? -1 : 1) != atB.sign)) return -1;
  return CountSignChanges(top, c);
}

int FindChainRootLaguerre(int elementCount, const SafetyFactorScratch& scratch, double exponent,
                          double degree, double& x, double lowerBound) {
  for (int step = 1; step <= kLaguerreSteps; ++step) {
    // p(F) = F^e S(1/F) up to a constant: g = p'/p and h = g^2 - p''/p from the logarithmic
    // derivatives of S in lambda = 1/F.
    const double lambda = 1.0 / x;
    ChainValue value;
    const int status = EvaluateChain(elementCount, scratch, lambda, value);
    if (status == 1) return 0;
    if (status != 0) return -1;
    const double l2 = lambda * lambda;
    const double g = exponent * lambda - value.logSlope * l2;
    const double h = exponent * l2 - value.logCurvature * l2 * l2 - 2.0 * value.logSlope * l2 * lambda;
    const double start = x;
    const int moved = LaguerreStep(degree, g, h, step, x, lowerBound, kChainRootTolerance);
    if (moved == 0) continue;
    // A start that is a root already stays as it is, to the last bit: evaluating the same
    // mechanism again from its own factor gives the same factor.
    if (moved > 0 && step == 1) x = start;
    return moved > 0 ? 0 : -1;
  }
  return -1;
}

}  // namespace zor
