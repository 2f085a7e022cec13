// The one-row factor-of-safety search as the expanded equilibrium polynomial defines it: degree
// and Descartes' counts of the expanded polynomial, Laguerre from the fixed start values, the
// acceptance of a root by the edge forces, a root with tension kept only from the last attempt.
// Everything runs in quadruple precision, and the Laguerre iteration takes p, p' and p'' from the
// chain's products rather than from the expanded coefficients, whose rounding moves the roots of
// long chains even in quadruple precision: the reference the solver's choice of root is held to.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "analysis/evaluation_workspace.h"
#include "analysis/polynomial_roots.h"
#include "analysis/safety_factor.h"

namespace zor::test {

using Quad = __float128;

inline Quad QuadAbs(Quad x) {
  return x < 0 ? -x : x;
}

inline Quad QuadSqrt(Quad x) {
  if (x <= 0) return 0;
  Quad y = std::sqrt(static_cast<double>(x));
  for (int i = 0; i < 3; ++i) y = (y + x / y) / 2;
  return y;
}

// Coefficients in ascending powers.
using QuadPolynomial = std::vector<Quad>;
using QuadQuadratic = std::array<Quad, 3>;

// p(x + a).
inline QuadPolynomial QuadShift(const QuadPolynomial& p, Quad a) {
  const int d = static_cast<int>(p.size()) - 1;
  QuadPolynomial s(p);
  for (int i = 0; i < d; ++i) {
    for (int j = d - 1; j >= i; --j) s[j] += a * s[j + 1];
  }
  return s;
}

// Descartes' count of the program's, on the signs of the coefficients.
inline int QuadSignChanges(const QuadPolynomial& p) {
  std::vector<double> signs(p.size());
  for (std::size_t i = 0; i < p.size(); ++i) signs[i] = p[i] > 0 ? 1.0 : (p[i] < 0 ? -1.0 : 0.0);
  return CountSignChanges(static_cast<int>(p.size()) - 1, signs);
}

// The load, coupling and element quadratics L_k, C_k, D_k of the chain in ws, in lambda = 1/F.
struct QuadChain {
  int n = 0;
  std::vector<QuadQuadratic> L, C, D;

  explicit QuadChain(const EvaluationWorkspace& ws) : n(ws.elementCount), L(n + 1), C(n + 1), D(n + 1) {
    const RowMatrix& A = ws.jointNormalBlocks;
    const RowMatrix& B = ws.frictionBlocks;
    // det([g1 | g2] + lambda [k1 | k2]) for 2x2 matrices given by their columns.
    auto quadratic = [](Quad g11, Quad g21, Quad g12, Quad g22, Quad k11, Quad k21, Quad k12, Quad k22) {
      return QuadQuadratic{g11 * g22 - g21 * g12, g11 * k22 + k11 * g22 - g21 * k12 - k21 * g12,
                           k11 * k22 - k21 * k12};
    };
    for (int k = 1; k <= n; ++k) {
      const int a = 2 * k - 1, b = 2 * k;
      L[k] = quadratic(A(a, 1), A(b, 1), ws.loadVector[a], ws.loadVector[b], B(a, 1), B(b, 1),
                       ws.reducibleLoadVector[a], ws.reducibleLoadVector[b]);
      D[k] = quadratic(A(a, 1), A(b, 1), A(a, 2), A(b, 2), B(a, 1), B(b, 1), B(a, 2), B(b, 2));
      if (k >= 2) {
        C[k] =
            quadratic(A(a, 1), A(b, 1), A(a - 2, 2), A(b - 2, 2), B(a, 1), B(b, 1), B(a - 2, 2), B(b - 2, 2));
      }
    }
  }

  // S = sum over t of D_1 .. D_(t-1) L_t C_(t+1) .. C_n expanded in lambda.
  QuadPolynomial Expand() const {
    auto multiply = [](const QuadPolynomial& p, const QuadQuadratic& q) {
      QuadPolynomial r(p.size() + 2, 0);
      for (std::size_t j = 0; j < p.size(); ++j) {
        for (int i = 0; i < 3; ++i) r[j + i] += p[j] * q[i];
      }
      return r;
    };
    QuadPolynomial S(L[1].begin(), L[1].end());
    QuadPolynomial prefix(D[1].begin(), D[1].end());
    for (int t = 2; t <= n; ++t) {
      QuadPolynomial next = multiply(S, C[t]);
      const QuadPolynomial load = multiply(prefix, L[t]);
      for (std::size_t j = 0; j < next.size(); ++j) next[j] += load[j];
      S = next;
      prefix = multiply(prefix, D[t]);
    }
    return S;
  }

  // S, S' and S'' at lambda by the same sums, with the products' derivatives carried along.
  void Evaluate(Quad lambda, Quad& S0, Quad& S1, Quad& S2) const {
    auto at = [lambda](const QuadQuadratic& q) {
      return std::array<Quad, 3>{q[0] + lambda * (q[1] + lambda * q[2]), q[1] + 2 * lambda * q[2], 2 * q[2]};
    };
    // (f g), (f g)', (f g)''.
    auto product = [](const std::array<Quad, 3>& f, const std::array<Quad, 3>& g) {
      return std::array<Quad, 3>{f[0] * g[0], f[1] * g[0] + f[0] * g[1],
                                 f[2] * g[0] + 2 * f[1] * g[1] + f[0] * g[2]};
    };
    std::array<Quad, 3> S = at(L[1]);
    std::array<Quad, 3> P = at(D[1]);
    for (int t = 2; t <= n; ++t) {
      const std::array<Quad, 3> a = product(S, at(C[t]));
      const std::array<Quad, 3> b = product(P, at(L[t]));
      for (int i = 0; i < 3; ++i) S[i] = a[i] + b[i];
      P = product(P, at(D[t]));
    }
    S0 = S[0];
    S1 = S[1];
    S2 = S[2];
  }
};

// The polynomial in F as the search sees it: a(F) = F^m S(1/F) with the roots at F = 0 divided
// out (only exactly vanishing coefficients count as absent) and normalised: p(F) = F^exponent
// S(1/F) / leading, of the given degree.
struct QuadChainPolynomial {
  const QuadChain& chain;
  int exponent = 0;
  int degree = -1;
  Quad leading = 0;
  QuadPolynomial p;  // coefficients, for the counts

  explicit QuadChainPolynomial(const QuadChain& c) : chain(c) {
    const QuadPolynomial S = chain.Expand();
    const int m = 2 * chain.n;
    int top = -1, low = -1;  // in powers of F: a_i = S_(m-i)
    for (int i = m; i >= 0; --i) {
      if (S[m - i] != 0) {
        top = i;
        break;
      }
    }
    for (int i = 0; i <= m; ++i) {
      if (S[m - i] != 0) {
        low = i;
        break;
      }
    }
    if (top < 0) return;
    degree = top - low;
    exponent = m - low;
    leading = S[m - top];
    p.resize(degree + 1);
    for (int j = 0; j <= degree; ++j) p[j] = S[m - (low + j)] / leading;
  }

  // p(x), p'(x) and p''(x) from the chain.
  void Evaluate(Quad x, Quad& v, Quad& v1, Quad& v2) const {
    const Quad lambda = 1 / x;
    Quad S0, S1, S2;
    chain.Evaluate(lambda, S0, S1, S2);
    // phi(F) = S(1/F): phi' = -S' / F^2, phi'' = S'' / F^4 + 2 S' / F^3.
    const Quad phi = S0, phi1 = -S1 * lambda * lambda,
               phi2 = S2 * lambda * lambda * lambda * lambda + 2 * S1 * lambda * lambda * lambda;
    Quad power = 1;  // x^(exponent - 2)
    for (int i = 0; i < exponent - 2; ++i) power *= x;
    const Quad e = exponent;
    v = power * x * x * phi / leading;
    v1 = power * (e * x * phi + x * x * phi1) / leading;
    v2 = power * (e * (e - 1) * phi + 2 * e * x * phi1 + x * x * phi2) / leading;
  }
};

// Laguerre from x with the step fractions and the lower bound of the search; true with the root
// in x.
inline bool QuadLaguerre(const QuadChainPolynomial& poly, Quad& x, Quad lowerBound) {
  const Quad d = poly.degree;
  for (int step = 1; step <= kLaguerreSteps; ++step) {
    Quad v, v1, v2;
    poly.Evaluate(x, v, v1, v2);
    if (v == 0) return true;
    const Quad g = v1 / v;
    const Quad g2 = g * g;
    const Quad h = g2 - v2 / v;
    Quad q = (d - 1) * (d * h - g2);
    if (q <= 0) return false;
    q = QuadSqrt(q);
    Quad gp = g + q;
    const Quad gm = g - q;
    if (QuadAbs(gm) > QuadAbs(gp)) gp = gm;
    const Quad dx = std::max(QuadAbs(g + q), QuadAbs(g - q)) > 0 ? d / gp : 1 + QuadAbs(x);
    const Quad x1 = x - dx;
    if (x1 == x || QuadAbs(dx) <= Quad(1e-26) * QuadAbs(x)) {
      x = x1;
      return true;
    }
    x = step % 10 != 0 ? x1 : x - Quad(kLaguerreStepFractions[step / 10 - 1]) * dx;
    if (x < lowerBound) return false;
  }
  return false;
}

struct ReferenceOutcome {
  int status = -1;       // as the search returns it
  double factor = 0.0;   // the factor found, or the fallback
  double penalty = 0.0;  // tension penalty of the last edge forces
  // Roots that attempts converged to, at or above the bound, with the status and the penalty of
  // their edge forces.
  struct Root {
    double x;
    int status;
    double penalty;
    // The residual test gives another status a few units in the last place away: where the work
    // turns so steeply, double precision cannot decide it.
    bool undecided;
  };
  std::vector<Root> roots;

  // The last root whose only fault is tension, nullptr when none.
  const Root* TensionedRoot() const {
    const Root* found = nullptr;
    for (const Root& r : roots) {
      if (r.status == 0 && r.penalty > 0.0) found = &r;
    }
    return found;
  }
};

// The search on the statics in ws (assembled, edge forces at F = 1 done) from the start factor;
// lastAccepted is the fallback.
inline ReferenceOutcome ReferenceOneRowSearch(EvaluationWorkspace& ws, double lowerBound, double startFactor,
                                              double lastAccepted) {
  static constexpr std::array<double, 21> kStarts = {0.0, 4,   10,  100, 1,   2,   20,  3,   8,   50, 0.8,
                                                     0.6, 0.4, 0.2, 1.2, 1.4, 1.6, 1.8, 2.2, 2.4, 2.6};
  ReferenceOutcome out;
  if (lastAccepted == 0.0) lastAccepted = 1.0;
  if (!(startFactor >= 1.0 && startFactor <= 10.0)) startFactor = 1.0;
  out.factor = lastAccepted;
  const QuadChain chain(ws);
  const QuadChainPolynomial poly(chain);
  const int d = poly.degree;
  double work = 0.0;
  auto edgeForces = [&](double x, double bound) {
    return ComputeEdgeForcesForFactor(x, bound, kResidualWorkTolerance, ws, work, out.penalty);
  };
  if (d <= 2) {
    Quad x = 0;
    if (d == 1) {
      x = -poly.p[0];
    } else if (d == 2) {
      const Quad h = poly.p[1] / 2;
      const Quad disc = h * h - poly.p[0];
      if (disc < 0) return out;
      x = QuadSqrt(disc) - h;
    } else {
      return out;
    }
    if (x < lowerBound) return out;
    out.status = edgeForces(static_cast<double>(x), lowerBound);
    if (out.status == 0) out.factor = static_cast<double>(x);
    return out;
  }
  if (QuadSignChanges(poly.p) == 0) return out;
  const double bound = QuadSignChanges(QuadShift(poly.p, 1)) > 0 ? 1.0 : lowerBound;
  int status = -1;
  double factor = lastAccepted;
  for (int attempt = 0; attempt <= 20; ++attempt) {
    Quad x = attempt == 0 ? startFactor : kStarts[attempt];
    if (!QuadLaguerre(poly, x, bound)) {
      status = -1;
      continue;
    }
    factor = static_cast<double>(x);
    if (factor < bound) {
      status = -1;
      continue;
    }
    status = edgeForces(factor, bound);
    const bool known = std::any_of(out.roots.begin(), out.roots.end(), [&](const ReferenceOutcome::Root& r) {
      return std::fabs(r.x - factor) <= 1e-12 * factor;
    });
    if (!known) {
      const double penalty = out.penalty;
      bool undecided = false;
      for (double toward : {0.0, 2.0 * factor}) {
        double y = factor;
        for (int ulp = 1; ulp <= 4; ++ulp) {
          y = std::nextafter(y, toward);
          double ignored = 0.0;
          undecided = undecided || ComputeEdgeForcesForFactor(y, bound, kResidualWorkTolerance, ws, work,
                                                              ignored) != status;
        }
      }
      out.roots.push_back({factor, status, penalty, undecided});
      status = edgeForces(factor, bound);
    }
    if (status == 0 && out.penalty == 0.0) break;
  }
  out.status = status;
  out.factor = status == 0 ? factor : lastAccepted;
  return out;
}

}  // namespace zor::test
