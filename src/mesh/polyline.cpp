// Arc-length tables and conversions.
#include "mesh/polyline.h"

#include <algorithm>
#include <cmath>

namespace zor {

// Segment i runs from point i to point i + 1, and cumulativeLength[i] is the arc length at point
// i. For points (0,0), (3,4) and (3,10) the lengths are 5 and 6, and the cumulative lengths are 0,
// 5 and 11.
void ComputePolylineSegments(int n, std::span<const double> xs, std::span<const double> ys,
                             PolylineSegments& segments) {
  segments.cumulativeLength[1] = 0.0;
  for (int i = 1; i <= n - 1; ++i) {
    const double dx = xs[i + 1] - xs[i];
    const double dy = ys[i + 1] - ys[i];
    segments.segmentDx[i] = dx;
    segments.segmentDy[i] = dy;
    segments.segmentLength[i] = std::sqrt(dx * dx + dy * dy);
    segments.cumulativeLength[i + 1] = segments.cumulativeLength[i] + segments.segmentLength[i];
  }
}

double PolylinePointAtX(double x, double y, int n, std::span<const double> xs, std::span<const double> ys,
                        const PolylineSegments& segments, double& X, double& Y) {
  const auto& cum = segments.cumulativeLength;
  if (n < 1) {
    X = x;
    Y = y;
    return 0.0;
  }
  if (x <= xs[1]) {
    X = xs[1];
    Y = ys[1];
    return 0.0;
  }
  if (x >= xs[n]) {
    X = xs[n];
    Y = ys[n];
    return cum[n];
  }
  int k = n - 1;  // found only by a search that fails on a non-finite x
  // The scan stops at the first vertex at or right of x; a vertex strictly right of x selects the
  // segment ending there, k = i - 1.
  for (int i = 2; i <= n; ++i) {
    if (xs[i] < x) continue;
    // When x lies exactly at vertex i but y differs, the segment leaving i is taken (i < n, since
    // x < xs[n] here). For vertices (0,0), (2,0), (2,5), (6,5) and the point (2,3), k = 2 is
    // vertical, t = 3/5 and the arc length is 2 + 3 = 5.
    if (xs[i] == x) {
      if (ys[i] == y) {
        X = xs[i];
        Y = ys[i];
        return cum[i];
      }
      k = i;
    } else {
      k = i - 1;
    }
    break;
  }
  const double dx = segments.segmentDx[k];
  const double dy = segments.segmentDy[k];
  double t = 0.0;
  // On a steep segment the height fixes the parameter, otherwise the abscissa does; a segment of
  // zero length keeps t = 0 and yields its start.
  if (std::abs(dy) > std::abs(dx)) {
    t = (y - ys[k]) / dy;
  } else if (dx != 0.0) {
    t = (x - xs[k]) / dx;
  }
  // The negated test also turns a NaN parameter into 0, so the result stays on segment k.
  if (!(t > 0.0)) t = 0.0;
  if (t > 1.0) t = 1.0;
  X = xs[k] + t * dx;
  Y = ys[k] + t * dy;
  return cum[k] + t * segments.segmentLength[k];
}

double PolylineArcLengthAt(double x, double y, int n, std::span<const double> xs, std::span<const double> ys,
                           const PolylineSegments& segments) {
  if (n < 2) return 0.0;
  double X = 0.0, Y = 0.0;
  return PolylinePointAtX(x, y, n, xs, ys, segments, X, Y);
}

void PolylineArcLengthsAtPoints(int m, std::span<const double> px, std::span<const double> py,
                                std::span<double> s, int n, std::span<const double> xs,
                                std::span<const double> ys, const PolylineSegments& segments) {
  for (int k = 1; k <= m; ++k) s[k] = PolylineArcLengthAt(px[k], py[k], n, xs, ys, segments);
}

void PolylinePointAtArcLength(double& s, double& x, double& y, int n, std::span<const double> xs,
                              std::span<const double> ys, const PolylineSegments& segments) {
  const auto& cum = segments.cumulativeLength;
  if (n < 2) {
    s = 0.0;  // no line to move along: the point stays where it is
    return;
  }
  if (s <= 0.0) {
    s = 0.0;
    x = xs[1];
    y = ys[1];
    return;
  }
  if (s >= cum[n]) {
    s = cum[n];
    x = xs[n];
    y = ys[n];
    return;
  }
  if (s == cum[1]) {
    x = xs[1];
    y = ys[1];
    return;
  }
  // The first vertex past s closes the segment: cumulative lengths 0, 5, 11 and s = 7 give j = 2
  // and t = 2/6. Exact matches return earlier, so cum[j] < s < cum[j + 1] and the divisor is never
  // a zero-length segment.
  int j = n - 1;
  for (int i = 1; i <= n; ++i) {
    if (cum[i] > s) {
      j = std::max(i - 1, 1);
      break;
    }
    if (cum[i] == s) {
      x = xs[i];
      y = ys[i];
      return;
    }
  }
  const double t = (s - cum[j]) / segments.segmentLength[j];
  x = xs[j] + t * segments.segmentDx[j];
  y = ys[j] + t * segments.segmentDy[j];
}

void PolylinePointsAtArcLengths(std::span<double> s, std::span<double> x, std::span<double> y, int m, int n,
                                std::span<const double> xs, std::span<const double> ys,
                                const PolylineSegments& segments) {
  for (int k = 1; k <= m; ++k) PolylinePointAtArcLength(s[k], x[k], y[k], n, xs, ys, segments);
}

void ClipPointToProfile(int side, double candidateX, double candidateY, double referenceX, int n,
                        std::span<const double> xs, std::span<const double> ys, double& resultX,
                        double& resultY) {
  // Walks down from the right end to the last vertex among 2..n-1 strictly left of referenceX, or
  // to the one before a vertex at exactly referenceX. With xs = 0, 2, 5, 9 and referenceX = 6 the
  // vertex is 3: a candidate at x = 4 moves to (5, ys[3]), and one at x = 5.5 stays.
  if (side == 1) {
    int vertex = 1;  // no vertex between: the first one, which keeps the candidate
    if (n >= 2) {
      if (referenceX > xs[n]) {
        vertex = n;
      } else {
        int i = n;
        for (;;) {
          if (xs[i] == referenceX) {
            vertex = std::max(i - 1, 1);
            break;
          }
          --i;
          if (i < 2) break;
          if (referenceX > xs[i]) {
            vertex = i;
            break;
          }
        }
      }
    }
    const bool useVertex = n >= 2 && xs[vertex] >= candidateX;
    resultX = useVertex ? xs[vertex] : candidateX;
    resultY = useVertex ? ys[vertex] : candidateY;
  } else if (side == -1) {
    int vertex = std::max(n, 1);  // no vertex between: the last one, which keeps the candidate
    if (n - 1 >= 2) {
      if (xs[2] > referenceX) {
        vertex = 2;
      } else {
        int i = 2;
        for (;;) {
          if (xs[i] == referenceX) {
            vertex = std::min(i + 1, n);
            break;
          }
          ++i;
          if (i > n - 1) break;
          if (xs[i] > referenceX) {
            vertex = i;
            break;
          }
        }
      }
    }
    const bool useVertex = n >= 2 && candidateX >= xs[vertex];
    resultX = useVertex ? xs[vertex] : candidateX;
    resultY = useVertex ? ys[vertex] : candidateY;
  }
}

}  // namespace zor
