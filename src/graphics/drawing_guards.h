// Guards of the object drawings: counts held within their arrays and coordinates that must be
// finite, so a damaged model draws less instead of reading past an array or drawing NaN.
#pragma once

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace zor::gfx {

// A count of objects or points as far as the array holds them (a negative count is none).
inline int CountWithin(int count, int capacity) {
  return std::clamp(count, 0, capacity);
}

// Whether a per-object point count fits its array (1..capacity).
inline bool PointCountFits(int count, int capacity) {
  return count >= 1 && count <= capacity;
}

inline bool AllFinite(std::initializer_list<double> values) {
  return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

// Whether the first n entries of both coordinate arrays are finite.
inline bool PointsFinite(const double* x, const double* y, int n) {
  for (int i = 0; i < n; ++i) {
    if (!std::isfinite(x[i]) || !std::isfinite(y[i])) return false;
  }
  return true;
}

}  // namespace zor::gfx
