// Sorting, searching and thinning of short 1-based arrays.
#include "util/arrays.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace zor {
namespace {

constexpr double kThinningTolerance = 1e-12;

// Quicksort with the middle entry as pivot, the left part first; `exchange(i, j)` swaps entries i
// and j of values and companions. Equal keys end in the order this scheme gives them: the order of
// a mesh's outer points and edges at equal arc lengths depends on it.
template <class Exchange>
void QuickSort(std::span<double> values, int n, Exchange exchange) {
  // Stack of exclusive upper bounds; the left part is always done first, so n entries suffice.
  thread_local std::vector<int> stack;
  stack.clear();
  stack.reserve(static_cast<std::size_t>(std::max(n, 1)) + 1);
  stack.push_back(n + 1);
  int lo = 1;
  while (!stack.empty()) {
    const int hi = stack.back();
    const int length = hi - lo;
    if (length < 3) {
      if (length == 2 && !(values[lo + 1] > values[lo])) exchange(lo, lo + 1);
      stack.pop_back();
      lo = hi + 1;
      continue;
    }
    const int m = (lo + hi - 1) / 2;
    const double p = values[m];
    int i = lo - 1;
    int j = hi;
    for (;;) {
      // Advance i past entries <= p, passing over the pivot position.
      ++i;
      if (i == m) ++i;
      if (i >= j) break;
      if (values[i] <= p) continue;
      // Move j down past entries >= p.
      bool met = false;
      for (;;) {
        --j;
        if (j == m) --j;
        if (j <= i) {
          met = true;
          break;
        }
        if (values[j] < p) break;
      }
      if (met) break;
      exchange(i, j);
    }
    const int k = i < m ? i : i - 1;
    if (k != m) exchange(k, m);
    stack.push_back(k);
  }
}

}  // namespace

void SortDoubles(std::span<double> values, int n) {
  if (n <= 0) return;
  QuickSort(values, n, [&](int a, int b) { std::swap(values[a], values[b]); });
}

void SortDoublesWithIndex(std::span<double> values, int n, std::span<int> index) {
  if (n <= 0) return;
  QuickSort(values, n, [&](int a, int b) {
    std::swap(values[a], values[b]);
    std::swap(index[a], index[b]);
  });
}

double MinOfDoubles(std::span<const double> values, int n) {
  double result = values[1];
  for (int i = 2; i <= n; ++i) result = std::min(result, values[i]);
  return result;
}

double MaxOfDoubles(std::span<const double> values, int n) {
  double result = values[1];
  for (int i = 2; i <= n; ++i) result = std::max(result, values[i]);
  return result;
}

int BinarySearchAscending(double x, std::span<const double> table, int n) {
  int lo = 0;
  int hi = n + 1;
  while (hi > lo + 1) {
    const int mid = (lo + hi) / 2;
    if (table[mid] >= x) {
      hi = mid;
    } else {
      lo = mid;
    }
  }
  if (hi == 1) return x >= table[1] ? 1 : 0;
  return hi;
}

void FindPolylineVertexRange(double x1, double x2, int n, std::span<const double> table, int& count,
                             int& last) {
  count = 0;
  if (x1 >= x2) return;
  int first = BinarySearchAscending(x1, table, n);
  if (first == 0) return;
  last = BinarySearchAscending(x2, table, n) - 1;
  if (first <= n && table[first] == x1) ++first;
  if (first <= n && last != 0) count = std::max(0, last - first + 1);
}

bool IsMemberInt(int n, int value, std::span<const int> list) {
  for (int i = 1; i <= n; ++i) {
    if (list[i] == value) return true;
  }
  return false;
}

void CopyDoubles(std::span<double> destination, std::span<const double> source, int n) {
  for (int i = 1; i <= n; ++i) destination[i] = source[i];
}

void UniqueDoublesTol(std::span<double> values, int& n) {
  if (n < 1) return;
  int kept = 1;
  for (int i = 2; i <= n; ++i) {
    if (std::abs(values[i] - values[kept]) >= kThinningTolerance) values[++kept] = values[i];
  }
  for (int i = kept + 1; i <= n; ++i) values[i] = 0.0;
  n = kept;
}

void UniqueDoublesWithIndexTol(std::span<double> values, int& n, std::span<int> index) {
  if (n < 1) return;
  int kept = 1;
  for (int i = 2; i <= n; ++i) {
    if (std::abs(values[i] - values[kept]) >= kThinningTolerance) {
      ++kept;
      values[kept] = values[i];
      index[kept] = index[i];
    }
  }
  for (int i = kept + 1; i <= n; ++i) {
    values[i] = 0.0;
    index[i] = 0;
  }
  n = kept;
}

void RemoveRepeatedPolylinePoints(std::span<double> xs, std::span<double> ys, int& n, int nMin, bool& error) {
  if (n < nMin) {
    error = true;
    return;
  }
  int kept = n >= 1 ? 1 : 0;
  for (int k = 2; k <= n; ++k) {
    if (!(xs[k] == xs[k - 1] && ys[k] == ys[k - 1])) ++kept;
  }
  if (kept < nMin) {
    error = true;
    return;
  }
  error = false;
  if (kept == n) return;
  // Compact in place; a point is compared with its original predecessor.
  int write = 1;
  double previousX = xs[1];
  double previousY = ys[1];
  for (int k = 2; k <= n; ++k) {
    const double x = xs[k];
    const double y = ys[k];
    if (!(x == previousX && y == previousY)) {
      ++write;
      xs[write] = x;
      ys[write] = y;
    }
    previousX = x;
    previousY = y;
  }
  n = kept;
}

}  // namespace zor
