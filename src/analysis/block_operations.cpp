// The 2x2 block kernels of the element-joint graph.
#include "analysis/block_operations.h"

#include <cmath>

namespace zor {
namespace {

// Rejects 0 (the surroundings), negatives and driving bodies numbered above m.
bool IsElement(int f, int m) {
  return f >= 1 && f <= m;
}

// Block k of a row matrix, [[m11, m12], [m21, m22]].
struct Block {
  // Stored row by row: m11 m12 is the first row.
  double m11, m12, m21, m22;
  double Det() const { return m11 * m22 - m21 * m12; }
  Block Adjugate() const { return {m22, -m12, -m21, m11}; }
};

// Block k is rows 2k-1 and 2k of both columns.
Block ReadBlock(const RowMatrix& M, int k) {
  return {M(2 * k - 1, 1), M(2 * k - 1, 2), M(2 * k, 1), M(2 * k, 2)};
}

void WriteBlock(RowMatrix& M, int k, const Block& B) {
  M(2 * k - 1, 1) = B.m11;
  M(2 * k - 1, 2) = B.m12;
  M(2 * k, 1) = B.m21;
  M(2 * k, 2) = B.m22;
}

}  // namespace

void ScaleBlockRows(std::span<const double> s, const RowMatrix& M, RowMatrix& out, int n) {
  for (int r = 1; r <= n; ++r) {
    out(r, 1) = s[r] * M(r, 1);
    out(r, 2) = s[r] * M(r, 2);
  }
}

void MultiplyElementwise(std::span<const double> a, std::span<const double> b, std::span<double> y, int n) {
  for (int i = 1; i <= n; ++i) y[i] = a[i] * b[i];
}

// Uses rows 2f-1, 2f of M, the far element's block; a joint whose far element is out of range
// leaves its pair of y as it was.
void MultiplyBlocksByIncidence(const RowMatrix& M, std::span<const double> x, std::span<double> y, int n,
                               int m, std::span<const int> incidence) {
  for (int r = 1; r <= n; ++r) {
    const int f = incidence[r];
    if (!IsElement(f, m)) continue;
    const int a = 2 * f - 1;
    const int b = 2 * f;
    const double x1 = x[2 * r - 1];
    const double x2 = x[2 * r];
    y[2 * r - 1] = M(a, 1) * x1 + M(a, 2) * x2;
    y[2 * r] = M(b, 1) * x1 + M(b, 2) * x2;
  }
}

// Both entries of x are read before either y entry is written, which is why x and y may alias.
void MultiplyBlockDiagonal(const RowMatrix& M, std::span<const double> x, std::span<double> y, int n, int m) {
  if (n < 1) return;
  for (int k = 1; k <= m; ++k) {
    const int a = 2 * k - 1;
    const int b = 2 * k;
    const double x1 = x[a];
    const double x2 = x[b];
    y[a] = M(a, 1) * x1 + M(a, 2) * x2;
    y[b] = M(b, 1) * x1 + M(b, 2) * x2;
  }
}

void GatherRowProducts(const RowMatrix& M, std::span<const double> x, std::span<double> y, int n, int m,
                       std::span<const int> incidence) {
  for (int r = 1; r <= n; ++r) {
    const int f = incidence[r];
    if (!IsElement(f, m)) continue;
    // Row r of M dotted with the far element's pair of x.
    y[r] = M(r, 1) * x[2 * f - 1] + M(r, 2) * x[2 * f];
  }
}

void ScatterAddRowVectors(std::span<const double> V, std::span<const double> s, std::span<double> y, int n,
                          int m, std::span<const int> incidence) {
  if (n < 1) return;
  // Entries 1..n are cleared first; scatter targets 2f-1 and 2f never exceed 2m.
  for (int i = 1; i <= n; ++i) y[i] = 0.0;
  for (int r = 1; r <= n; ++r) {
    const int f = incidence[r];
    if (!IsElement(f, m)) continue;
    y[2 * f - 1] += s[r] * V[2 * r - 1];
    y[2 * f] += s[r] * V[2 * r];
  }
}

// Columns whose joint has no far element in 1..m are not written; BackSubstituteBlocks skips those
// same joints, so stale values there are never read.
void BuildCouplingBlocks(const RowMatrix& P, const RowMatrix& Q, CouplingMatrix& R, int n, int m,
                         std::span<const int> incidence) {
  if (n < 1) return;
  for (int k = 1; k <= m; ++k) {
    const int r1 = 2 * k - 1;
    const int r2 = 2 * k;
    // Joint 2k couples through columns 3-4: the second column of block k of P times row 2k of Q.
    if (IsElement(incidence[r2], m)) {
      R(r1, 3) = P(r1, 2) * Q(r2, 1);
      R(r1, 4) = P(r1, 2) * Q(r2, 2);
      R(r2, 3) = P(r2, 2) * Q(r2, 1);
      R(r2, 4) = P(r2, 2) * Q(r2, 2);
    }
    if (IsElement(incidence[r1], m)) {
      R(r1, 1) = P(r1, 1) * Q(r1, 1);
      R(r1, 2) = P(r1, 1) * Q(r1, 2);
      R(r2, 1) = P(r2, 1) * Q(r1, 1);
      R(r2, 2) = P(r2, 1) * Q(r1, 2);
    }
  }
}

void BackSubstituteBlocks(const CouplingMatrix& R, std::span<const double> b, std::span<double> x, int n,
                          int m, std::span<const int> incidence) {
  if (n < 1) return;
  // Elements are solved from m downwards; since a far element is higher-numbered, its pair in x is
  // final by the time it is read.
  for (int k = m; k >= 1; --k) {
    const int r1 = 2 * k - 1;
    const int r2 = 2 * k;
    double x1 = b[r1];
    double x2 = b[r2];
    // Columns 1-2 couple through joint 2k-1, columns 3-4 through joint 2k.
    for (int j = 0; j < 2; ++j) {
      const int f = incidence[r1 + j];
      if (!IsElement(f, m)) continue;
      const int c = 2 * j + 1;
      const double u = x[2 * f - 1];
      const double v = x[2 * f];
      x1 -= R(r1, c) * u + R(r1, c + 1) * v;
      x2 -= R(r2, c) * u + R(r2, c + 1) * v;
    }
    // Both results are stored only after both couplings have been subtracted.
    x[r1] = x1;
    x[r2] = x2;
  }
}

void TransposeBlocks(const RowMatrix& M, RowMatrix& out, int n, int m) {
  if (n < 1) return;
  for (int k = 1; k <= m; ++k) {
    // The whole block is read before writing, so M and out may be the same matrix.
    const Block block = ReadBlock(M, k);
    WriteBlock(out, k, {block.m11, block.m21, block.m12, block.m22});
  }
}

void ScaleBlockColumns(const RowMatrix& M, std::span<const double> x, RowMatrix& out, int n, int m) {
  if (n < 1) return;
  for (int k = 1; k <= m; ++k) {
    const int a = 2 * k - 1;
    const int b = 2 * k;
    // The first column of the block is scaled by x(2k-1), the second by x(2k).
    out(a, 1) = M(a, 1) * x[a];
    out(b, 1) = M(b, 1) * x[a];
    out(a, 2) = M(a, 2) * x[b];
    out(b, 2) = M(b, 2) * x[b];
  }
}

void ForwardSubstituteRows(std::span<const double> Z, std::span<const double> b, std::span<double> x, int n,
                           int m, std::span<const int> incidence) {
  if (n < 1) return;
  // Each joint's reaction is subtracted from its far element's pair as soon as the joint's own
  // element is solved: one pass instead of a scan of all earlier joints per element.
  for (int i = 1; i <= 2 * m; ++i) x[i] = b[i];
  for (int k = 1; k <= m; ++k) {
    for (int r = 2 * k - 1; r <= 2 * k; ++r) {
      const int f = incidence[r];
      // Joints pointing back to element k or earlier, and driving bodies above m, give nothing
      // forward.
      if (f <= k || f > m) continue;
      // For example, joint 3 of element 2 with far element 5 subtracts x(3) times pair 3 of Z from
      // pair 5.
      x[2 * f - 1] -= x[r] * Z[2 * r - 1];
      x[2 * f] -= x[r] * Z[2 * r];
    }
  }
}

void InvertBlocks(const RowMatrix& M, RowMatrix& out, int n, int m, int& status) {
  status = 0;
  if (n < 1) return;
  for (int k = 1; k <= m; ++k) {
    const Block block = ReadBlock(M, k);
    const double det = block.Det();
    // On failure the blocks before k are already written and the later ones are left untouched.
    if (std::fabs(det) < kSingularBlockTolerance) {
      status = -1;
      return;
    }
    const Block adj = block.Adjugate();
    // Inverse = adjugate / det; [[2, 1], [1, 1]] has det 1 and gives [[1, -1], [-1, 2]].
    WriteBlock(out, k, {adj.m11 / det, adj.m12 / det, adj.m21 / det, adj.m22 / det});
  }
}

void AdjugateBlocks(const RowMatrix& M, RowMatrix& out, std::span<double> det, int n, int m) {
  if (n < 1) return;
  for (int k = 1; k <= m; ++k) {
    const Block block = ReadBlock(M, k);
    // No tolerance here: a zero determinant is passed on to the caller.
    det[k] = block.Det();
    WriteBlock(out, k, block.Adjugate());
  }
}

void MixedBlockDeterminants(const RowMatrix& M, const RowMatrix& P, std::span<double> out, int n, int m) {
  if (n < 1) return;
  for (int k = 1; k <= m; ++k) {
    const int a = 2 * k - 1;
    const int b = 2 * k;
    // Expanding (M11 + tP11)(M22 + tP22) - (M21 + tP21)(M12 + tP12) gives this coefficient of t.
    out[k] = M(a, 1) * P(b, 2) + P(a, 1) * M(b, 2) - M(b, 1) * P(a, 2) - P(b, 1) * M(a, 2);
  }
}

double DotProduct(std::span<const double> a, std::span<const double> b, int n) {
  double sum = 0.0;
  for (int i = 1; i <= n; ++i) sum += a[i] * b[i];
  return sum;
}

}  // namespace zor
