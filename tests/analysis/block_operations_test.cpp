// The 2x2 block kernels of the element-joint graph against hand-computed tables.
#include "analysis/block_operations.h"

#include <gtest/gtest.h>

#include <memory>

namespace zor {
namespace {

// Three elements, joints 1..6. Far elements: joint 1 rigid, 2 -> element 2, 3 -> element 3,
// 4 -> driving body (4 > m), 5 rigid, 6 -> element 1 (a later joint pointing back: ignored by
// the substitutions, used by the gather and scatter kernels).
constexpr int kN = 6;
constexpr int kM = 3;

struct Graph {
  IncidenceVector far{};
  RowMatrix M;  // block k = [[k, 1], [2, k + 3]]
  Graph() {
    const int f[] = {0, 0, 2, 3, 4, 0, 1};
    for (int r = 1; r <= kN; ++r) far[r] = f[r];
    for (int k = 1; k <= kM; ++k) {
      M(2 * k - 1, 1) = k;
      M(2 * k - 1, 2) = 1;
      M(2 * k, 1) = 2;
      M(2 * k, 2) = k + 3;
    }
  }
};

JointVector Iota(double start) {
  JointVector v{};
  for (int i = 1; i <= kN; ++i) v[i] = start + i;
  return v;
}

TEST(BlockKernels, RowAndElementwiseScaling) {
  Graph g;
  const JointVector s = Iota(0);
  RowMatrix out;
  ScaleBlockRows(s, g.M, out, kN);
  for (int r = 1; r <= kN; ++r) {
    EXPECT_EQ(out(r, 1), r * g.M(r, 1));
    EXPECT_EQ(out(r, 2), r * g.M(r, 2));
  }
  JointVector y{};
  MultiplyElementwise(s, Iota(1), y, kN);
  EXPECT_EQ(y[3], 3.0 * 4.0);
  // Block columns: column c of block k scaled by x(2k-2+c).
  ScaleBlockColumns(g.M, s, out, kN, kM);
  EXPECT_EQ(out(3, 1), 2.0 * 3.0);  // block 2, column 1, x(3)
  EXPECT_EQ(out(4, 1), 2.0 * 3.0);
  EXPECT_EQ(out(3, 2), 1.0 * 4.0);  // block 2, column 2, x(4)
  EXPECT_EQ(out(4, 2), 5.0 * 4.0);
  TransposeBlocks(g.M, out, kN, kM);
  EXPECT_EQ(out(5, 2), 2.0);
  EXPECT_EQ(out(6, 1), 1.0);
  TransposeBlocks(out, out, kN, kM);  // in place back
  for (int r = 1; r <= kN; ++r) EXPECT_EQ(out(r, 2), g.M(r, 2));
}

TEST(BlockKernels, DiagonalAndIncidenceProducts) {
  Graph g;
  JointVector x = Iota(0);
  JointVector y{};
  MultiplyBlockDiagonal(g.M, x, y, kN, kM);
  // Block 2 = [[2, 1], [2, 5]] times (3, 4).
  EXPECT_EQ(y[3], 10.0);
  EXPECT_EQ(y[4], 26.0);
  MultiplyBlockDiagonal(g.M, x, x, kN, kM);  // in place
  EXPECT_EQ(x[4], 26.0);

  JointPairVector px{};
  JointPairVector py{};
  for (int i = 1; i <= 2 * kN; ++i) px[i] = i;
  py[1] = py[2] = py[7] = py[8] = -7.0;
  MultiplyBlocksByIncidence(g.M, px, py, kN, kM, g.far);
  // Joint 2 (far 2): block 2 times (3, 4); joint 3 (far 3): block 3 = [[3,1],[2,6]] times (5, 6);
  // joint 6 (far 1): block 1 = [[1,1],[2,4]] times (11, 12). Joints 1 and 4 untouched.
  EXPECT_EQ(py[3], 10.0);
  EXPECT_EQ(py[4], 26.0);
  EXPECT_EQ(py[5], 21.0);
  EXPECT_EQ(py[6], 46.0);
  EXPECT_EQ(py[11], 23.0);
  EXPECT_EQ(py[12], 70.0);
  EXPECT_EQ(py[1], -7.0);
  EXPECT_EQ(py[7], -7.0);
}

TEST(BlockKernels, GatherAndScatterAreTransposes) {
  Graph g;
  const JointVector x = Iota(0.5);
  JointVector y{};
  y[1] = y[4] = -9.0;
  GatherRowProducts(g.M, x, y, kN, kM, g.far);
  EXPECT_EQ(y[2], g.M(2, 1) * x[3] + g.M(2, 2) * x[4]);  // joint 2, far element 2
  EXPECT_EQ(y[6], g.M(6, 1) * x[1] + g.M(6, 2) * x[2]);  // joint 6, far element 1
  EXPECT_EQ(y[1], -9.0);                                 // rigid: untouched
  EXPECT_EQ(y[4], -9.0);                                 // driving body: untouched

  // Rows of M read as joint pairs V: s . Gather(x) = x . Scatter(s).
  JointPairVector V{};
  for (int r = 1; r <= kN; ++r) {
    V[2 * r - 1] = g.M(r, 1);
    V[2 * r] = g.M(r, 2);
  }
  const JointVector s = Iota(-2.5);
  JointVector scattered = Iota(100);  // cleared by the kernel
  ScatterAddRowVectors(V, s, scattered, kN, kM, g.far);
  double lhs = 0.0;
  for (int r : {2, 3, 6}) lhs += s[r] * y[r];
  EXPECT_DOUBLE_EQ(lhs, DotProduct(x, scattered, kN));
  EXPECT_EQ(scattered[5], s[3] * V[5]);  // only joint 3 reaches element 3

  JointVector untouched = Iota(1);
  ScatterAddRowVectors(V, s, untouched, 0, kM, g.far);
  EXPECT_EQ(untouched[1], 2.0);  // a count below 1 does not even clear
}

TEST(BlockKernels, BackSubstitutionSolvesFromTheTopElementDown) {
  Graph g;
  // Velocity-type system: x_k = b_k - R_k x_far, far elements higher than k.
  IncidenceVector far{};
  const int f[] = {0, 2, 3, 3, 3, 0, 5};  // joint 6 -> driving body 5
  for (int r = 1; r <= kN; ++r) far[r] = f[r];
  RowMatrix P = g.M;
  RowMatrix Q;
  for (int r = 1; r <= kN; ++r) {
    Q(r, 1) = 0.5 * r;
    Q(r, 2) = -1.0 / r;
  }
  CouplingMatrix R;
  BuildCouplingBlocks(P, Q, R, kN, kM, far);
  // Element 1, joint 1 -> element 2: R(r1, 1..2) = P(r1, 1) Q(r1, .), R(r2, 1..2) = P(r2, 1) Q(r1, .).
  EXPECT_EQ(R(1, 1), P(1, 1) * Q(1, 1));
  EXPECT_EQ(R(2, 2), P(2, 1) * Q(1, 2));
  EXPECT_EQ(R(1, 4), P(1, 2) * Q(2, 2));
  EXPECT_EQ(R(6, 3), 0.0);  // joint 6 has no element beyond it

  const JointVector b = Iota(0);
  JointVector x{};
  BackSubstituteBlocks(R, b, x, kN, kM, far);
  EXPECT_EQ(x[5], b[5]);  // element 3 couples nothing
  EXPECT_EQ(x[6], b[6]);
  // Element 2: both joints lead to element 3.
  for (int row : {3, 4}) {
    const double expected =
        b[row] - (R(row, 1) * x[5] + R(row, 2) * x[6]) - (R(row, 3) * x[5] + R(row, 4) * x[6]);
    EXPECT_DOUBLE_EQ(x[row], expected);
  }
  for (int row : {1, 2}) {
    const double expected =
        b[row] - (R(row, 1) * x[3] + R(row, 2) * x[4]) - (R(row, 3) * x[5] + R(row, 4) * x[6]);
    EXPECT_DOUBLE_EQ(x[row], expected);
  }
}

TEST(BlockKernels, ForwardSubstitutionUsesOnlyEarlierElements) {
  Graph g;
  JointPairVector Z{};
  for (int i = 1; i <= 2 * kN; ++i) Z[i] = 0.1 * i;
  const JointVector b = Iota(0);
  JointVector x{};
  ForwardSubstituteRows(Z, b, x, kN, kM, g.far);
  EXPECT_EQ(x[1], b[1]);  // element 1: joint 6 (far 1) belongs to a later element
  EXPECT_EQ(x[2], b[2]);
  EXPECT_DOUBLE_EQ(x[3], b[3] - x[2] * Z[3]);  // element 2 from joint 2
  EXPECT_DOUBLE_EQ(x[4], b[4] - x[2] * Z[4]);
  EXPECT_DOUBLE_EQ(x[5], b[5] - x[3] * Z[5]);  // element 3 from joint 3
  EXPECT_DOUBLE_EQ(x[6], b[6] - x[3] * Z[6]);
}

TEST(BlockKernels, InversionStopsAtTheFirstSingularBlock) {
  Graph g;
  RowMatrix out;
  int status = 5;
  InvertBlocks(g.M, out, kN, kM, status);
  EXPECT_EQ(status, 0);
  for (int k = 1; k <= kM; ++k) {
    const int a = 2 * k - 1, b = 2 * k;
    EXPECT_NEAR(g.M(a, 1) * out(a, 1) + g.M(a, 2) * out(b, 1), 1.0, 1e-15);
    EXPECT_NEAR(g.M(a, 1) * out(a, 2) + g.M(a, 2) * out(b, 2), 0.0, 1e-15);
    EXPECT_NEAR(g.M(b, 1) * out(a, 2) + g.M(b, 2) * out(b, 2), 1.0, 1e-15);
  }
  // Third block [[1, 2], [2, 4]] is singular: blocks 1 and 2 written, block 3 untouched.
  RowMatrix singular = g.M;
  singular(5, 1) = 1;
  singular(5, 2) = 2;
  singular(6, 1) = 2;
  singular(6, 2) = 4;
  RowMatrix out2;
  out2(5, 1) = 42.0;
  InvertBlocks(singular, out2, kN, kM, status);
  EXPECT_EQ(status, -1);
  EXPECT_EQ(out2(1, 1), out(1, 1));
  EXPECT_EQ(out2(3, 2), out(3, 2));
  EXPECT_EQ(out2(5, 1), 42.0);
  // |det| of exactly 1e-10 is accepted, just below is not.
  RowMatrix tiny;
  tiny(1, 1) = 1e-10;
  tiny(2, 2) = 1.0;
  InvertBlocks(tiny, out, 2, 1, status);
  EXPECT_EQ(status, 0);
  tiny(1, 1) = 0.99e-10;
  InvertBlocks(tiny, out, 2, 1, status);
  EXPECT_EQ(status, -1);
}

TEST(BlockKernels, AdjugatesAndMixedDeterminants) {
  Graph g;
  RowMatrix adj;
  ElementVector det{};
  AdjugateBlocks(g.M, adj, det, kN, kM);
  EXPECT_EQ(det[2], 2.0 * 5.0 - 2.0 * 1.0);
  EXPECT_EQ(adj(3, 1), 5.0);
  EXPECT_EQ(adj(3, 2), -1.0);
  EXPECT_EQ(adj(4, 1), -2.0);
  EXPECT_EQ(adj(4, 2), 2.0);

  RowMatrix identity;
  for (int k = 1; k <= kM; ++k) identity(2 * k - 1, 1) = identity(2 * k, 2) = 1.0;
  ElementVector mixed{};
  MixedBlockDeterminants(identity, identity, mixed, kN, kM);
  for (int k = 1; k <= kM; ++k) EXPECT_EQ(mixed[k], 2.0);

  // det(M + t P) = det M + t mixed + t^2 det P.
  RowMatrix P;
  for (int r = 1; r <= kN; ++r) {
    P(r, 1) = 0.3 * r - 1.0;
    P(r, 2) = 1.0 / (r + 1.0);
  }
  ElementVector detP{};
  RowMatrix adjP;
  AdjugateBlocks(P, adjP, detP, kN, kM);
  MixedBlockDeterminants(g.M, P, mixed, kN, kM);
  const double t = 0.7;
  for (int k = 1; k <= kM; ++k) {
    const int a = 2 * k - 1, b = 2 * k;
    const double direct = (g.M(a, 1) + t * P(a, 1)) * (g.M(b, 2) + t * P(b, 2)) -
                          (g.M(b, 1) + t * P(b, 1)) * (g.M(a, 2) + t * P(a, 2));
    EXPECT_NEAR(direct, det[k] + t * mixed[k] + t * t * detP[k], 1e-13);
  }
  EXPECT_EQ(DotProduct(Iota(0), Iota(0), 0), 0.0);
  EXPECT_EQ(DotProduct(Iota(0), Iota(0), 3), 14.0);
}

TEST(BlockKernels, OneElementReducesToASingle2x2Solve) {
  // n = 2: forward substitution of y = S^-1 b is the plain solve.
  RowMatrix S;
  S(1, 1) = 2.0;
  S(1, 2) = -1.0;
  S(2, 1) = 1.0;
  S(2, 2) = 3.0;
  IncidenceVector far{};
  far[1] = 0;
  far[2] = 2;  // driving body
  RowMatrix inv;
  int status = 0;
  InvertBlocks(S, inv, 2, 1, status);
  JointVector b{};
  b[1] = 1.0;
  b[2] = 11.0;
  JointVector y{};
  MultiplyBlockDiagonal(inv, b, y, 2, 1);
  JointPairVector Z{};
  JointVector N{};
  ForwardSubstituteRows(Z, y, N, 2, 1, far);
  EXPECT_NEAR(N[1], 2.0, 1e-15);
  EXPECT_NEAR(N[2], 3.0, 1e-15);
}

}  // namespace
}  // namespace zor
