// Sign changes, argument shift and Laguerre iteration of real polynomials.
#include "analysis/polynomial_roots.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "analysis/evaluation_workspace.h"

namespace zor {

int CountSignChanges(int d, std::span<const double> p) {
  if (d < 1) return 0;
  int count = 0;
  int sign = p[0] < 0.0 ? -1 : 1;
  for (int i = 1; i <= d; ++i) {
    if (p[i] == 0.0) continue;
    const int s = p[i] < 0.0 ? -1 : 1;
    if (s != sign) {
      ++count;
      sign = s;
    }
  }
  return count;
}

void ShiftPolynomial(int d, std::span<const double> p, std::span<double> s, double a) {
  if (d < 0) return;
  d = std::min(d, kMaxPolynomialDegree);
  // T[j + 1] holds the coefficient of x^j of (x + a)^i.
  std::array<double, kMaxPolynomialDegree + 2> T{};
  T[1] = 1.0;
  for (int j = 0; j <= d; ++j) s[j] = 0.0;
  s[0] = p[0];
  // Two passes per power so that both vectorise; the top-down pass reads the previous power's
  // coefficients only.
  for (int i = 1; i <= d; ++i) {
    for (int j = i; j >= 0; --j) T[j + 1] = a * T[j + 1] + T[j];
    for (int j = 0; j <= i; ++j) s[j] += p[i] * T[j + 1];
  }
}

int LaguerreStep(double degree, double g, double h, int step, double& x, double lowerBound,
                 double tolerance) {
  const double g2 = g * g;
  double q = (degree - 1.0) * (degree * h - g2);
  if (q <= 0.0) return -1;
  q = std::sqrt(q);
  double gp = g + q;
  const double gm = g - q;
  if (std::fabs(gm) > std::fabs(gp)) gp = gm;
  const double dx = std::max(std::fabs(g + q), std::fabs(g - q)) > 0.0 ? degree / gp : 1.0 + std::fabs(x);
  const double x1 = x - dx;
  if (x1 == x || std::fabs(dx) <= tolerance * std::fabs(x)) {
    x = x1;
    return 1;
  }
  if (step % 10 != 0) {
    x = x1;
  } else {
    x -= kLaguerreStepFractions[step / 10 - 1] * dx;
  }
  return x < lowerBound ? -1 : 0;
}

int FindRootLaguerre(std::span<const double> p, int d, double& x, double eps, double lowerBound, int& steps) {
  for (steps = 1; steps <= kLaguerreSteps; ++steps) {
    // Horner: v = p(x), v1 = p'(x), v2 = p''(x)/2, e bounds the rounding error of v.
    double v = p[d];
    double e = std::fabs(v);
    double v1 = 0.0;
    double v2 = 0.0;
    for (int j = d - 1; j >= 0; --j) {
      v2 = x * v2 + v1;
      v1 = x * v1 + v;
      v = x * v + p[j];
      e = std::fabs(x) * e + std::fabs(v);
    }
    if (std::fabs(v) <= eps * e) return 0;
    const double g = v1 / v;
    const int moved = LaguerreStep(d, g, g * g - 2.0 * v2 / v, steps, x, lowerBound, 0.0);
    if (moved != 0) return moved > 0 ? 0 : -1;
  }
  steps = kLaguerreSteps;
  return -1;
}

}  // namespace zor
