// Root tools on real polynomials and the characteristic polynomial of one-row mechanisms.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "analysis/characteristic_polynomial.h"
#include "analysis/polynomial_roots.h"

namespace zor {
namespace {

// Tests the real-polynomial tools (sign counting, shifting the argument, Laguerre root finding,
// block determinants) and checks the one-row characteristic polynomial against a direct chain
// recursion. Evaluate uses Horner's rule on coefficients stored lowest first, so p[j] multiplies
// x^j, and the tests compare polynomials through it. Chain recomputes S(lambda) from the 2x2
// blocks of A + lambda B and the loads, giving reference values for BuildCharacteristicPolynomial
// at sample points. The block and mixed determinants must be filled in before the polynomial is
// built.
double Evaluate(const std::vector<double>& p, int d, double x) {
  double v = 0.0;
  for (int j = d; j >= 0; --j) v = v * x + p[j];
  return v;
}

TEST(CountSignChanges, DescartesCount) {
  struct Case {
    std::vector<double> p;
    int expected;
  };
  // Coefficients are lowest first: {2, -3, 1} has signs + - +, two changes; in {-1, 0, 0, 2} the
  // zeros add no change, leaving one.
  const Case cases[] = {{{2, -3, 1}, 2},    {{1, 0, 0, 1}, 0}, {{0, -1, 1}, 2},
                        {{-1, 0, 0, 2}, 1}, {{5}, 0},          {{1, -1, 1, -1, 1}, 4}};
  for (const Case& c : cases) {
    // The degree passed is the coefficient count minus one.
    EXPECT_EQ(CountSignChanges(static_cast<int>(c.p.size()) - 1, c.p), c.expected);
  }
}

TEST(ShiftPolynomial, CoefficientsOfTheShiftedArgument) {
  std::vector<double> s(3, 9.0);
  // The result starts as 9s, so every coefficient must be written. Shifting by 1 gives p(x + 1) =
  // (x + 1)^2 - 3(x + 1) + 2 = x^2 - x, that is {0, -1, 1}.
  ShiftPolynomial(2, std::vector<double>{2, -3, 1}, s, 1.0);
  EXPECT_EQ(s, (std::vector<double>{0, -1, 1}));
  const std::vector<double> p = {0.5, -2, 3, 1.5, -0.25};
  std::vector<double> q(5);
  ShiftPolynomial(4, p, q, -0.7);
  for (double x : {-2.0, 0.0, 0.3, 4.0}) EXPECT_NEAR(Evaluate(q, 4, x), Evaluate(p, 4, x - 0.7), 1e-12);
}

TEST(FindRootLaguerre, ConvergesFailsAndRespectsTheLowerBound) {
  const std::vector<double> p = {2, -3, 1};  // (x - 1)(x - 2)
  int steps = 0;
  double x = 10.0;
  // The last two arguments are the tolerance and the lower bound; steps reports the iterations
  // used.
  EXPECT_EQ(FindRootLaguerre(p, 2, x, 1e-10, 0.1, steps), 0);
  EXPECT_DOUBLE_EQ(x, 2.0);
  x = 0.0;
  EXPECT_EQ(FindRootLaguerre(p, 2, x, 1e-10, 0.1, steps), 0);  // the start itself is not tested
  EXPECT_DOUBLE_EQ(x, 1.0);
  x = 0.5;
  EXPECT_EQ(FindRootLaguerre(p, 2, x, 1e-10, 0.9, steps), 0);
  EXPECT_DOUBLE_EQ(x, 1.0);
  x = 0.0;  // the first iterate, 1, lies below the bound
  // A bound of 1.5 rejects that iterate: the call returns -1, leaves x at 1 and counts one step.
  EXPECT_EQ(FindRootLaguerre(p, 2, x, 1e-10, 1.5, steps), -1);
  EXPECT_DOUBLE_EQ(x, 1.0);
  EXPECT_EQ(steps, 1);
  x = 0.0;  // x^2 + 1: no real root, no complex continuation
  EXPECT_EQ(FindRootLaguerre(std::vector<double>{1, 0, 1}, 2, x, 1e-10, -10.0, steps), -1);
  EXPECT_EQ(steps, 1);
  x = 9.0;  // (x - 1)(x - 2)(x - 5)
  EXPECT_EQ(FindRootLaguerre(std::vector<double>{-10, 17, -8, 1}, 3, x, 1e-10, 0.1, steps), 0);
  EXPECT_NEAR(x, 5.0, 1e-12);
}

// Chain quantities at a given lambda, straight from their definitions.
struct Chain {
  int n = 0;
  RowMatrix A, B;
  // Loads b1 + lambda b2, indexed by row like A and B.
  JointVector b1{}, b2{};
  ElementVector detA{}, mixed{}, detB{};

  static double Cross(double ax, double ay, double bx, double by) { return ax * by - ay * bx; }
  // Determinant D_k of element k's block, rows 2k - 1 and 2k of A + lambda B.
  double Det(int k, double l) const {
    const int a = 2 * k - 1, b = 2 * k;
    return Cross(A(a, 1) + l * B(a, 1), A(b, 1) + l * B(b, 1), A(a, 2) + l * B(a, 2), A(b, 2) + l * B(b, 2));
  }
  // N_n D_1 .. D_n with N_k = (L_k + C_k N_(k-1)) / D_k.
  double S(double l) const {
    double N = 0.0;
    double product = 1.0;
    for (int k = 1; k <= n; ++k) {
      const int a = 2 * k - 1, b = 2 * k;
      const double col1x = A(a, 1) + l * B(a, 1), col1y = A(b, 1) + l * B(b, 1);
      // L_k crosses the block's first column with the element's load.
      const double L = Cross(col1x, col1y, b1[a] + l * b2[a], b1[b] + l * b2[b]);
      // C_k couples to the previous element's second column; the first element has none.
      const double C =
          k == 1 ? 0.0 : Cross(col1x, col1y, A(a - 2, 2) + l * B(a - 2, 2), A(b - 2, 2) + l * B(b - 2, 2));
      N = (L + C * N) / Det(k, l);
      // Multiplying by every D_k clears the denominators, so S has no poles; for n = 1, S is L_1.
      product *= Det(k, l);
    }
    return N * product;
  }
};

TEST(BuildCharacteristicPolynomial, MatchesTheChainRecursion) {
  auto scratch = std::make_unique<SafetyFactorScratch>();
  std::mt19937 random(5);
  std::uniform_real_distribution<double> value(-1.0, 1.0);
  for (int n : {1, 2, 3, 6}) {
    Chain c;
    c.n = n;
    for (int r = 1; r <= 2 * n; ++r) {
      for (int col = 1; col <= 2; ++col) {
        // Entries whose row and column share parity get an extra 2, weighting each block's
        // diagonal.
        c.A(r, col) = value(random) + (r % 2 == col % 2 ? 2.0 : 0.0);
        c.B(r, col) = 0.5 * value(random) + (r % 2 == col % 2 ? 1.0 : 0.0);
      }
      c.b1[r] = value(random);
      c.b2[r] = value(random);
    }
    // Both calls write into adj; the test keeps only the determinants.
    RowMatrix adj;
    AdjugateBlocks(c.A, adj, c.detA, 2 * n, n);
    AdjugateBlocks(c.B, adj, c.detB, 2 * n, n);
    MixedBlockDeterminants(c.A, c.B, c.mixed, 2 * n, n);
    // Starting at -5 shows whether the builder wrote the degree.
    int degree = -5;
    std::vector<double> p(2 * n + 1);
    BuildCharacteristicPolynomial(n, 2 * n, c.A, c.B, c.detA, c.mixed, c.detB, c.b1, c.b2, degree, p,
                                  *scratch);
    ASSERT_EQ(degree, 2 * n);
    // The polynomial is scaled to a leading coefficient of one.
    EXPECT_EQ(p[degree], 1.0);
    // p(F) = F^m S(1/F) / S(0).
    for (double F : {0.7, 1.3, 2.9}) {
      const double expected = std::pow(F, 2 * n) * c.S(1.0 / F) / c.S(0.0);
      EXPECT_NEAR(Evaluate(p, degree, F), expected, 1e-10 * (1.0 + std::fabs(expected))) << n << " " << F;
    }
  }
}

// One element with first columns a = (1, 0) of A and a' = (0, 1) of B: S(lambda) = b_y +
// lambda (b'_y - b_x) - lambda^2 b'_x for b1 = b, b2 = b'.
struct TrimCase {
  double bx, by, bpx, bpy;
  int degree;
  std::vector<double> p;
};

TEST(BuildCharacteristicPolynomial, TrimsNegligibleEndsAndDividesOutZeroRoots) {
  auto scratch = std::make_unique<SafetyFactorScratch>();
  const TrimCase cases[] = {
      {0, 1e-11, -2, 1, 1, {2, 1}},          // leading F^2 coefficient negligible: dropped
      {0, 2, -1e-11, 1, 1, {0.5, 1}},        // constant negligible: root F = 0 divided out
      {-1e-11, 1, -2, 0, 2, {2, 1e-11, 1}},  // a small coefficient between two larger ones stays
      {0, 0, 0, 0, -1, {}},                  // nothing left
      {0, 3, 0, 0, 0, {1}},                  // a constant
  };
  for (const TrimCase& t : cases) {
    RowMatrix A, B;
    A(1, 1) = 1.0;
    A(2, 2) = 1.0;
    B(2, 1) = 1.0;
    JointVector b1{}, b2{};
    b1[1] = t.bx;
    b1[2] = t.by;
    b2[1] = t.bpx;
    b2[2] = t.bpy;
    ElementVector zero{};
    int degree = -5;
    std::vector<double> p(3, 0.0);
    // Case one: S = 1e-11 + lambda + 2 lambda^2, so F^2 S(1/F) = 1e-11 F^2 + F + 2. Dropping the
    // negligible F^2 term and scaling leaves {2, 1}. An all-zero S leaves degree -1.
    BuildCharacteristicPolynomial(1, 2, A, B, zero, zero, zero, b1, b2, degree, p, *scratch);
    ASSERT_EQ(degree, t.degree) << t.by;
    for (int j = 0; j <= degree; ++j) EXPECT_NEAR(p[j], t.p[j], 1e-15) << t.by << " " << j;
  }
}

TEST(BlockDeterminants, OfEveryBlock) {
  RowMatrix M;
  M(1, 1) = 2;
  M(1, 2) = 1;
  M(2, 1) = 3;
  M(2, 2) = 4;
  M(3, 1) = 1;
  M(4, 2) = -1;
  ElementVector det{};
  // Rows 1-2 give 2 * 4 - 1 * 3 = 5; rows 3-4 give 1 * (-1) - 0 * 0 = -1.
  BlockDeterminants(M, det, 4, 2);
  EXPECT_EQ(det[1], 5.0);
  EXPECT_EQ(det[2], -1.0);
}

}  // namespace
}  // namespace zor
