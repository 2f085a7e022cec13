// Whether one left-to-right polyline rises above or crosses another.
#pragma once

#include <span>

namespace zor {

// flag is true when polyline 2 lies above polyline 1 at the first points or at the last points,
// or when a segment of polyline 2 crosses one of polyline 1 strictly inside both (shared end
// points and touching do not count). (i, iNext) and (j, jNext) then name the place in
// polyline 1 and polyline 2.
void FindPolylineCrossing(int n1, std::span<const double> x1, std::span<const double> y1, int n2,
                          std::span<const double> x2, std::span<const double> y2, int& i, int& iNext, int& j,
                          int& jNext, bool& flag);

}  // namespace zor
