// The element-joint graph of a mechanism and the 2x2 block kernels that solve every linear
// system of an evaluation by substitution along it (no dense matrix is ever formed).
//
// Joints are the kinematic edges 1..n (n = 2 x element count); element k owns joints 2k-1 and
// 2k. The far element of a joint (its E2) is 0 for the rigid surroundings, a higher-numbered
// element, or element count + i for the i-th driving body; every kernel treats a far element
// outside 1..m (m = element count) as no element. Vectors are 1-based spans, entry 0 unused.
#pragma once

#include <array>
#include <span>

#include "model/arrays.h"

namespace zor {

inline constexpr int kMaxJoints = 2 * kMaxElements;

// Below this determinant magnitude a 2x2 element block counts as singular.
inline constexpr double kSingularBlockTolerance = 1e-10;

// One real per joint; also the pair vector (element k in entries 2k-1, 2k).
using JointVector = Arr1<double, kMaxJoints>;
// Two reals per joint (pair r in entries 2r-1, 2r); also the block array (block k stored as its
// first column, then its second column, so pair r is the column of joint r in its owner's block).
using JointPairVector = Arr1<double, 2 * kMaxJoints>;
using ElementVector = Arr1<double, kMaxElements>;
using IncidenceVector = Arr1<int, kMaxJoints>;

// n x 2 matrix, row r belongs to joint r; block k is formed by rows 2k-1 and 2k.
struct RowMatrix {
  std::array<JointVector, 2> columns{};
  double& operator()(int r, int c) { return columns[c - 1][r]; }
  double operator()(int r, int c) const { return columns[c - 1][r]; }
};

// n x 4 matrix; rows 2k-1, 2k belong to element k, columns 1-2 hold its coupling through joint
// 2k-1 and columns 3-4 its coupling through joint 2k.
struct CouplingMatrix {
  std::array<JointVector, 4> columns{};
  double& operator()(int r, int c) { return columns[c - 1][r]; }
  double operator()(int r, int c) const { return columns[c - 1][r]; }
};

// out(r, c) = s(r) M(r, c), r = 1..n.
void ScaleBlockRows(std::span<const double> s, const RowMatrix& M, RowMatrix& out, int n);

// y(i) = a(i) b(i), i = 1..n.
void MultiplyElementwise(std::span<const double> a, std::span<const double> b, std::span<double> y, int n);

// For every joint r whose far element f is in 1..m: pair r of y = block f of M times pair r of x.
void MultiplyBlocksByIncidence(const RowMatrix& M, std::span<const double> x, std::span<double> y, int n,
                               int m, std::span<const int> incidence);

// Pair k of y = block k of M times pair k of x, k = 1..m (x and y may be the same vector).
void MultiplyBlockDiagonal(const RowMatrix& M, std::span<const double> x, std::span<double> y, int n, int m);

// For every joint r with far element f in 1..m: y(r) = M(r, 1) x(2f-1) + M(r, 2) x(2f).
void GatherRowProducts(const RowMatrix& M, std::span<const double> x, std::span<double> y, int n, int m,
                       std::span<const int> incidence);

// y(1..n) := 0, then pair f of y += s(r) (pair r of V) for every joint r with far element f in
// 1..m. The transpose of GatherRowProducts.
void ScatterAddRowVectors(std::span<const double> V, std::span<const double> s, std::span<double> y, int n,
                          int m, std::span<const int> incidence);

// Outer products column c of block k of P times row r of Q: through joint 2k-1 (columns 1-2 of
// R) and through joint 2k (columns 3-4), each only when that joint's far element is in 1..m.
void BuildCouplingBlocks(const RowMatrix& P, const RowMatrix& Q, CouplingMatrix& R, int n, int m,
                         std::span<const int> incidence);

// For k = m down to 1: x_k = b_k - R_k(1..2) x_f1 - R_k(3..4) x_f2, each term only when its far
// element is in 1..m; far pairs are read from x itself.
void BackSubstituteBlocks(const CouplingMatrix& R, std::span<const double> b, std::span<double> x, int n,
                          int m, std::span<const int> incidence);

// Block k of out = transpose of block k of M (M and out may be the same matrix).
void TransposeBlocks(const RowMatrix& M, RowMatrix& out, int n, int m);

// Column c of block k of out = column c of block k of M times x(2k-2+c).
void ScaleBlockColumns(const RowMatrix& M, std::span<const double> x, RowMatrix& out, int n, int m);

// For k = 1 up to m: pair k of x = pair k of b - sum of x(r) (pair r of Z) over the joints r of
// lower-numbered elements whose far element is k. Joints of element k and later are never used.
void ForwardSubstituteRows(std::span<const double> Z, std::span<const double> b, std::span<double> x, int n,
                           int m, std::span<const int> incidence);

// Block k of out = inverse of block k of M. At the first block with |det| < 1e-10 the status
// becomes -1 and nothing further is written; otherwise 0.
void InvertBlocks(const RowMatrix& M, RowMatrix& out, int n, int m, int& status);

// Block k of out = adjugate of block k of M, det(k) = its determinant; no test.
void AdjugateBlocks(const RowMatrix& M, RowMatrix& out, std::span<double> det, int n, int m);

// out(k) = M11 P22 + P11 M22 - M21 P12 - P21 M12, so that
// det(M + t P) = det M + t out + t^2 det P blockwise.
void MixedBlockDeterminants(const RowMatrix& M, const RowMatrix& P, std::span<double> out, int n, int m);

// Sum of a(i) b(i), i = 1..n; 0 for n < 1.
double DotProduct(std::span<const double> a, std::span<const double> b, int n);

}  // namespace zor
