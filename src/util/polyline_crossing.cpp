// Crossing test of two polylines drawn from left to right.
#include "util/polyline_crossing.h"

#include "util/geometry.h"

namespace zor {
namespace {

bool SameEndPoint(double xa, double ya, double xb, double yb) {
  return xa == xb && ya == yb;
}

}  // namespace

void FindPolylineCrossing(int n1, std::span<const double> x1, std::span<const double> y1, int n2,
                          std::span<const double> x2, std::span<const double> y2, int& i, int& iNext, int& j,
                          int& jNext, bool& flag) {
  flag = false;
  // An empty polyline leaves the place outputs unchanged.
  if (n1 < 1 || n2 < 1) return;
  // Polyline 2 starting above polyline 1 is reported at the first segment of 1 and at point 1 of
  // 2.
  if (y2[1] > y1[1]) {
    i = 1;
    iNext = 2;
    j = 1;
    jNext = 1;
    flag = true;
    return;
  }
  // Likewise at the last points, with the last segment of each polyline.
  if (y2[n2] > y1[n1]) {
    i = n1 - 1;
    iNext = n1;
    j = n2 - 1;
    jNext = n2;
    flag = true;
    return;
  }
  for (int a = 1; a < n1; ++a) {
    for (int b = 1; b < n2; ++b) {
      // The first pair is skipped when polyline 1 is on or above polyline 2 at the second points,
      // and the last pair is skipped likewise at the second-to-last points.
      if (a == 1 && b == 1 && y1[2] >= y2[2]) continue;
      if (a == n1 - 1 && b == n2 - 1 && y1[n1 - 1] >= y2[n2 - 1]) continue;
      const double ax = x1[a], ay = y1[a], bx = x1[a + 1], by = y1[a + 1];
      const double cx = x2[b], cy = y2[b], dx = x2[b + 1], dy = y2[b + 1];
      // Pairs sharing an exact end point are skipped before the strict test.
      if (SameEndPoint(ax, ay, cx, cy) || SameEndPoint(ax, ay, dx, dy) || SameEndPoint(bx, by, cx, cy) ||
          SameEndPoint(bx, by, dx, dy)) {
        continue;
      }
      // The first crossing in the order of a, then b, is returned.
      if (SegmentsCrossStrictly(ax, ay, bx, by, cx, cy, dx, dy)) {
        i = a;
        iNext = a + 1;
        j = b;
        jNext = b + 1;
        flag = true;
        return;
      }
    }
  }
}

}  // namespace zor
