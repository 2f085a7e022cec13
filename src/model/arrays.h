// Fixed-capacity arrays numbered from 1, as objects are numbered in the files and dialogs.
#pragma once

#include <array>
#include <cstddef>

namespace zor {

// Arr1<T, N> holds entries 1..N; slot 0 exists, is never used and stays zero.
// Sanitizer builds define _GLIBCXX_ASSERTIONS, which bounds-checks every access.
template <class T, std::size_t N>
using Arr1 = std::array<T, N + 1>;

// Capacities of the model arrays and of the arrays inside the records.
inline constexpr int kMaxElements = 104;
inline constexpr int kMaxPointSlots = 852;
inline constexpr int kMaxFilePoints = 832;  // a data file holds at most this many mesh points
inline constexpr int kMaxEdges = 832;
inline constexpr int kMaxDisplacementEdges = 16;
inline constexpr int kMaxOuterEdges = 240;
inline constexpr int kMaxObjects = 24;  // layers, anchors, piles, loads and members each
inline constexpr int kMaxPolylinePoints = 64;
inline constexpr int kMaxPolygonPoints = kMaxPolylinePoints + 2;  // closed layer and water polygons
inline constexpr int kMaxZonePolygonPoints = 2 * kMaxPolylinePoints;
inline constexpr int kMaxAuxPoints = 4;
inline constexpr int kMaxCorners = 8;
inline constexpr int kMaxElementPolygonPoints = 74;  // corners plus inserted ground-surface vertices
inline constexpr int kMaxAdjacentElements = 4;
inline constexpr int kMaxVariables = 2 * kMaxFilePoints;
inline constexpr int kMaxCrossingPoints = 4;
inline constexpr int kMaxDilatancyCombinations = 10;
inline constexpr int kTextAnchors = 3;

// A point in the pair layout used by the clipping routines.
struct XY {
  double x = 0.0;
  double y = 0.0;
};

}  // namespace zor
