// Polygon overlap by the scan-beam sweep, checked against hand values and two independent
// reference computations on random polygons full of shared edges and vertices.
#include "loads/polygon_clipping.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace zor {
namespace {

// A polygon with 1-based coordinate arrays as the routines take them.
struct Poly {
  // Slot 0 holds a placeholder so vertices are 1-based; n() leaves it out of the count.
  std::vector<double> x{0.0};
  std::vector<double> y{0.0};
  int n() const { return static_cast<int>(x.size()) - 1; }
  void Add(double px, double py) {
    x.push_back(px);
    y.push_back(py);
  }
};

Poly Make(std::initializer_list<std::pair<double, double>> points) {
  Poly p;
  for (const auto& [px, py] : points) p.Add(px, py);
  return p;
}

Poly Square(double x0, double x1, double y0, double y1) {
  return Make({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

// Reversing the vertex order flips the polygon's orientation and the sign of SignedArea.
Poly Reversed(const Poly& p) {
  Poly r;
  for (int i = p.n(); i >= 1; --i) r.Add(p.x[i], p.y[i]);
  return r;
}

// Repeats the first vertex at the end; the table and Shuffled use it to check that an explicitly
// closed polygon gives the same overlap.
Poly Closed(const Poly& p) {
  Poly r = p;
  r.Add(p.x[1], p.y[1]);
  return r;
}

// Starts at vertex start + 1 and wraps; for n = 4 and start = 2 the order is 3, 4, 1, 2.
Poly Rotated(const Poly& p, int start) {
  Poly r;
  for (int i = 0; i < p.n(); ++i) {
    const int k = (start + i) % p.n() + 1;
    r.Add(p.x[k], p.y[k]);
  }
  return r;
}

// A layer polygon as the layers build it: the top line from right to left, then the two
// lower corners of the model.
Poly LayerBelow(const std::vector<std::pair<double, double>>& line, double bottom) {
  Poly p;
  for (auto it = line.rbegin(); it != line.rend(); ++it) p.Add(it->first, it->second);
  // With the line given left to right, going right to left on top and then left-bottom,
  // right-bottom makes the polygon counter-clockwise.
  p.Add(line.front().first, bottom);
  p.Add(line.back().first, bottom);
  return p;
}

struct Overlap {
  double area = 0.0;
  double cx = 0.0;
  double cy = 0.0;
  // -99 stays only if IntersectPolygons leaves the status unset.
  int status = -99;
};

Overlap Clip(const Poly& a, const Poly& b, int ws = -1) {
  // One workspace is reused by every call in the file.
  static ClipWorkspace workspace;
  Overlap r;
  // A negative ws asks for the size ClipWorkspaceSlots reports; the degenerate test passes 12 and
  // 0 explicitly.
  if (ws < 0) ws = ClipWorkspaceSlots(a.n(), b.n());
  IntersectPolygons(a.x, a.y, a.n(), b.x, b.y, b.n(), ws, workspace, r.area, 1, r.cx, r.cy, r.status);
  return r;
}

// Shoelace formula with wrap-around; positive for counter-clockwise, zero for collinear vertices.
double SignedArea(const Poly& p) {
  double s = 0.0;
  for (int i = 1; i <= p.n(); ++i) {
    const int j = i == p.n() ? 1 : i + 1;
    s += p.x[i] * p.y[j] - p.x[j] * p.y[i];
  }
  return 0.5 * s;
}

// Reference 1, any two simple polygons: between consecutive critical heights (all vertex
// heights and all heights where an edge of A meets an edge of B) the cross-sections change
// linearly, so two Gauss points per slab integrate area and moments exactly.
Overlap SlabReference(const Poly& a, const Poly& b) {
  std::vector<double> heights;
  for (const Poly* p : {&a, &b}) {
    for (int i = 1; i <= p->n(); ++i) heights.push_back(p->y[i]);
  }
  // Every pair of A and B edges is tested; a crossing adds its height, since widths change slope
  // there.
  for (int i = 1; i <= a.n(); ++i) {
    const int i2 = i % a.n() + 1;
    for (int j = 1; j <= b.n(); ++j) {
      const int j2 = j % b.n() + 1;
      const double dx1 = a.x[i2] - a.x[i], dy1 = a.y[i2] - a.y[i];
      const double dx2 = b.x[j2] - b.x[j], dy2 = b.y[j2] - b.y[j];
      const double den = dx1 * dy2 - dy1 * dx2;
      // Parallel or collinear edges have no single crossing; their vertex heights are already
      // listed.
      if (den == 0.0) continue;
      // t is the parameter along A's edge and s along B's; both in 0..1 means the segments meet.
      const double t = ((b.x[j] - a.x[i]) * dy2 - (b.y[j] - a.y[i]) * dx2) / den;
      const double s = ((b.x[j] - a.x[i]) * dy1 - (b.y[j] - a.y[i]) * dx1) / den;
      if (t >= 0 && t <= 1 && s >= 0 && s <= 1) heights.push_back(a.y[i] + t * dy1);
    }
  }
  // Repeated heights give zero-height slabs, which the h <= 0 test below skips.
  std::sort(heights.begin(), heights.end());
  auto sections = [](const Poly& p, double y) {
    std::vector<double> xs;
    for (int i = 1; i <= p.n(); ++i) {
      const int j = i % p.n() + 1;
      const double y1 = p.y[i], y2 = p.y[j];
      // Strict inequalities leave out horizontal edges; the sample heights lie strictly inside
      // slabs, so no vertex sits exactly at y.
      if ((y1 < y && y < y2) || (y2 < y && y < y1)) {
        xs.push_back(p.x[i] + (y - y1) / (y2 - y1) * (p.x[j] - p.x[i]));
      }
    }
    // Sorted crossings pair up into inside intervals: (xs[0], xs[1]), (xs[2], xs[3]) and so on.
    std::sort(xs.begin(), xs.end());
    return xs;
  };
  Overlap r;
  double mx = 0.0, my = 0.0;
  for (std::size_t k = 0; k + 1 < heights.size(); ++k) {
    const double h = heights[k + 1] - heights[k];
    if (h <= 0.0) continue;
    const double mid = 0.5 * (heights[k] + heights[k + 1]);
    for (double sign : {-1.0, 1.0}) {
      // Two-point Gauss-Legendre: samples at mid ± h / (2 sqrt 3), each weighted h / 2, exact for
      // widths linear in y and for the moments, which are at most cubic.
      const double y = mid + sign * h / (2.0 * std::sqrt(3.0));
      const auto sa = sections(a, y);
      const auto sb = sections(b, y);
      for (std::size_t i = 0; i + 1 < sa.size(); i += 2) {
        for (std::size_t j = 0; j + 1 < sb.size(); j += 2) {
          // Each pair of inside intervals overlaps on [max of left ends, min of right ends].
          const double l = std::max(sa[i], sb[j]);
          const double rr = std::min(sa[i + 1], sb[j + 1]);
          if (rr <= l) continue;
          r.area += 0.5 * h * (rr - l);
          // The integral of x over [l, rr] is (rr² - l²) / 2, giving the x moment of the strip.
          mx += 0.5 * h * 0.5 * (rr * rr - l * l);
          my += 0.5 * h * y * (rr - l);
        }
      }
    }
  }
  // With no overlap the centroid stays at 0, 0.
  if (r.area > 0.0) {
    r.cx = mx / r.area;
    r.cy = my / r.area;
  }
  r.status = 0;
  return r;
}

// Reference 2, convex polygons: Sutherland-Hodgman clipping of A by every side of B.
double ConvexReferenceArea(const Poly& a, const Poly& b) {
  // Both polygons are made counter-clockwise so that side() >= 0 means on or left of a clip edge,
  // that is, inside.
  Poly subject = SignedArea(a) < 0 ? Reversed(a) : a;
  const Poly clip = SignedArea(b) < 0 ? Reversed(b) : b;
  for (int j = 1; j <= clip.n(); ++j) {
    const int j2 = j % clip.n() + 1;
    auto side = [&](double px, double py) {
      return (clip.x[j2] - clip.x[j]) * (py - clip.y[j]) - (clip.y[j2] - clip.y[j]) * (px - clip.x[j]);
    };
    Poly out;
    for (int i = 1; i <= subject.n(); ++i) {
      const int i2 = i % subject.n() + 1;
      const double s1 = side(subject.x[i], subject.y[i]);
      const double s2 = side(subject.x[i2], subject.y[i2]);
      if (s1 >= 0) out.Add(subject.x[i], subject.y[i]);
      // Only strict sign changes add an intersection point; a vertex exactly on the line is
      // already kept by s1 >= 0.
      if ((s1 > 0 && s2 < 0) || (s1 < 0 && s2 > 0)) {
        const double t = s1 / (s1 - s2);
        out.Add(subject.x[i] + t * (subject.x[i2] - subject.x[i]),
                subject.y[i] + t * (subject.y[i2] - subject.y[i]));
      }
    }
    subject = out;
    // Once A is clipped away entirely, no further sides can bring area back.
    if (subject.n() == 0) return 0.0;
  }
  // Orientation is kept through clipping, so the area comes out positive.
  return SignedArea(subject);
}

std::string Describe(const Poly& p) {
  std::string s;
  for (int i = 1; i <= p.n(); ++i) {
    s.append("(").append(std::to_string(p.x[i])).append(",").append(std::to_string(p.y[i])).append(")");
  }
  return s;
}

struct TableCase {
  const char* name;
  Poly a;
  Poly b;
  double area;
  double cx;
  double cy;
};

TEST(IntersectPolygons, TableOfOverlapsWithSharedAndTouchingEdges) {
  const Poly unit = Square(0, 2, 0, 2);
  // Shared edges, touching sides and corners must add no area: the layer line along the bottom
  // side and the squares sharing a side or corner give 0, while the line on the top side covers
  // the whole square, area 4.
  const std::vector<TableCase> cases = {
      {"shifted squares", Square(0, 1, 0, 1), Square(0.5, 1.5, 0.5, 1.5), 0.25, 0.75, 0.75},
      {"same square clockwise and closed", unit, Closed(Reversed(unit)), 4, 1, 1},
      {"layer line through the middle", unit, LayerBelow({{-5, 1}, {5, 1}}, -10), 2, 1, 0.5},
      {"layer line on the top side", unit, LayerBelow({{-5, 2}, {5, 2}}, -10), 4, 1, 1},
      {"layer line along the bottom side", unit, LayerBelow({{-5, 0}, {5, 0}}, -10), 0, 0, 0},
      {"diamond with vertices on a side", unit, Make({{1, 1}, {2, 0}, {3, 1}, {2, 2}}), 1, 5.0 / 3, 1},
      {"U-shape cut by a band: two contours",
       Make({{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}),
       Make({{-1, 2}, {4, 2}, {4, 2.5}, {-1, 2.5}}), 1.0, 1.5, 2.25},
      {"triangle over a square", Make({{0, 0}, {3, 0}, {0, 3}}), Square(0, 1, 0, 1), 1, 0.5, 0.5},
      {"disjoint", Square(0, 1, 0, 1), Square(3, 4, 0, 1), 0, 0, 0},
      {"square inside a large layer", Square(2, 3, -4, -3), LayerBelow({{-10, 0}, {10, 0}}, -20), 1, 2.5,
       -3.5},
      {"squares sharing a vertical side", Square(0, 1, 0, 1), Square(1, 2, 0, 1), 0, 0, 0},
      {"squares sharing a corner", Square(0, 1, 0, 1), Square(1, 2, 1, 2), 0, 0, 0},
      {"kinked layer line through element corners", Make({{0, 0}, {2, 0}, {2, 2}, {1, 3}, {0, 2}}),
       LayerBelow({{-5, 2}, {0, 2}, {1, 1}, {2, 2}, {5, 2}}, -10), 3, 1, 7.0 / 9},
      {"element top following the layer line", Make({{0, 0}, {2, 0}, {2, 1}, {1, 2}, {0, 1}}),
       LayerBelow({{-5, 1}, {0, 1}, {1, 2}, {2, 1}, {5, 1}}, -10), 3, 1, 7.0 / 9},
  };
  // Each case runs in both argument orders, since the sweep treats its two inputs separately.
  for (const auto& c : cases) {
    for (int swap = 0; swap < 2; ++swap) {
      const Overlap r = swap ? Clip(c.b, c.a) : Clip(c.a, c.b);
      SCOPED_TRACE(std::string(c.name) + (swap ? " (swapped)" : ""));
      EXPECT_EQ(r.status, 0);
      EXPECT_NEAR(r.area, c.area, 1e-12);
      // Centroids are compared only for a positive area; for an empty overlap the returned
      // centroid is left unchecked.
      if (c.area > 0) {
        EXPECT_NEAR(r.cx, c.cx, 1e-12);
        EXPECT_NEAR(r.cy, c.cy, 1e-12);
      }
    }
  }
}

// Expected codes: 1 when the first polygon is collinear, has two points or has a NaN, 2 for the
// second; workspace sizes 12 and 0 both give 3.
TEST(IntersectPolygons, DegeneratePolygonsAndSmallWorkspace) {
  const Poly flat = Make({{0, 0}, {1, 0}, {2, 0}});
  const Poly two = Make({{0, 0}, {1, 1}});
  const Poly square = Square(0, 1, 0, 1);
  EXPECT_EQ(Clip(flat, square).status, 1);
  EXPECT_EQ(Clip(square, flat).status, 2);
  EXPECT_EQ(Clip(two, square).status, 1);
  EXPECT_EQ(Clip(square, two).status, 2);
  const Poly withNaN = Make({{0, 0}, {1, std::nan("")}, {0, 1}});
  EXPECT_EQ(Clip(square, withNaN).status, 2);
  EXPECT_EQ(Clip(square, Square(0.5, 1.5, 0.5, 1.5), 12).status, 3);
  EXPECT_EQ(Clip(square, Square(0.5, 1.5, 0.5, 1.5), 0).status, 3);
}

TEST(IntersectPolygons, NearlyParallelEdgesCrossInTheMiddleOfTheirBeam) {
  // Two long edges whose inverse slopes differ by less than 1e-10.
  const Poly a = Make({{0, 0}, {1, 1}, {0, 1}});
  // B's left side from (1e-12, 0) to (1 - 1e-12, 1) nearly coincides with A's side from (0, 0) to
  // (1, 1), so the true overlap is a sliver close to 0.
  const Poly b = Make({{1e-12, 0}, {2, 0}, {2, 1}, {1 - 1e-12, 1}});
  const Overlap r = Clip(a, b);
  EXPECT_EQ(r.status, 0);
  EXPECT_NEAR(r.area, 0.0, 1e-9);
}

// Random polygons on a coarse grid, so that shared vertices, collinear and coincident edges,
// horizontal edges and vertices on edges occur all the time.
class RandomPolygons {
 public:
  explicit RandomPolygons(unsigned seed) : rng_(seed) {}

  // Both bounds are inclusive.
  int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

  // A hull of fewer than three distinct points comes back empty, so the loop draws again.
  Poly Convex(int grid, int count) {
    for (;;) {
      Poly p = ConvexHull(grid, count);
      if (p.n() >= 3) return Shuffled(p);
    }
  }

  Poly ConvexHull(int grid, int count) {
    std::vector<std::pair<double, double>> pts;
    for (int i = 0; i < count; ++i) pts.push_back({Int(0, grid), Int(0, grid)});
    std::sort(pts.begin(), pts.end());
    // Sorted and deduplicated points are what the monotone-chain hull below needs.
    pts.erase(std::unique(pts.begin(), pts.end()), pts.end());
    auto cross = [](auto o, auto a, auto b) {
      return (a.first - o.first) * (b.second - o.second) - (a.second - o.second) * (b.first - o.first);
    };
    // 2n + 1 slots hold the lower and upper chains together with the repeated start point.
    std::vector<std::pair<double, double>> hull(2 * pts.size() + 1);
    std::size_t k = 0;
    for (std::size_t i = 0; i < pts.size(); ++i) {
      while (k >= 2 && cross(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
      hull[k++] = pts[i];
    }
    if (pts.size() < 3) return Poly{};
    // t = k + 1 keeps the finished lower chain from being popped while the upper chain is built.
    for (std::size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
      while (k >= t && cross(hull[k - 2], hull[k - 1], pts[i - 1]) <= 0) --k;
      hull[k++] = pts[i - 1];
    }
    Poly p;
    // The last hull entry repeats the first point, so the loop stops one short of it.
    for (std::size_t i = 0; i + 1 < k; ++i) {
      p.Add(hull[i].first, hull[i].second);
      // Now and then a collinear vertex in the middle of a side.
      const auto& q = hull[i + 1];
      // About one side in four gets its midpoint as an extra, collinear vertex.
      if (Int(0, 3) == 0) p.Add(0.5 * (hull[i].first + q.first), 0.5 * (hull[i].second + q.second));
    }
    return p;
  }

  // A star-shaped polygon around the grid centre, rejected until it is simple.
  Poly Star(int grid, int count) {
    for (;;) {
      std::vector<double> angles;
      for (int i = 0; i < count; ++i)
        angles.push_back(std::uniform_real_distribution<double>(0, 6.283185)(rng_));
      std::sort(angles.begin(), angles.end());
      Poly p;
      for (double a : angles) {
        const double r = std::uniform_real_distribution<double>(0.15, 0.5)(rng_) * grid;
        // Rounding to grid points can merge or cross vertices, so each draw is checked by
        // IsSimple.
        p.Add(std::round(grid / 2.0 + r * std::cos(a)), std::round(grid / 2.0 + r * std::sin(a)));
      }
      if (IsSimple(p)) return Shuffled(p);
    }
  }

  // A layer polygon whose top line runs across the model on grid points.
  Poly Layer(int grid, int count) {
    std::vector<std::pair<double, double>> line;
    std::vector<int> xs;
    // Inner x values lie in 1..grid-1; the ends at -grid and 2·grid, with the bottom at -2·grid,
    // put every grid polygon well inside the layer's width and above its base.
    for (int i = 0; i < count; ++i) xs.push_back(Int(1, grid - 1));
    xs.push_back(-grid);
    xs.push_back(2 * grid);
    std::sort(xs.begin(), xs.end());
    // Distinct x values keep the top line a function of x.
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    for (int x : xs) line.push_back({double(x), double(Int(0, grid))});
    return LayerBelow(line, -2.0 * grid);
  }

  Poly Shuffled(const Poly& p) {
    // A random start vertex, direction and closure, so results cannot depend on how a polygon is
    // listed.
    Poly q = Rotated(p, Int(0, p.n() - 1));
    if (Int(0, 1) == 1) q = Reversed(q);
    if (Int(0, 3) == 0) q = Closed(q);
    return q;
  }

  static bool IsSimple(const Poly& p) {
    const int n = p.n();
    // Fewer than three vertices or zero area already rules a polygon out.
    if (n < 3 || SignedArea(p) == 0.0) return false;
    auto orient = [](double ax, double ay, double bx, double by, double cx, double cy) {
      const double v = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
      return (v > 0) - (v < 0);
    };
    // Only a bounding-box test; it is used after orient() has found the point collinear.
    auto onSegment = [](double ax, double ay, double bx, double by, double px, double py) {
      return std::min(ax, bx) <= px && px <= std::max(ax, bx) && std::min(ay, by) <= py &&
             py <= std::max(ay, by);
    };
    for (int i = 1; i <= n; ++i) {
      const int i2 = i % n + 1;
      for (int j = i + 1; j <= n; ++j) {
        const int j2 = j % n + 1;
        // Adjacency covers the wrap too: side n and side 1 share vertex 1.
        const bool adjacent = j == i2 || i == j2;
        const double ax = p.x[i], ay = p.y[i], bx = p.x[i2], by = p.y[i2];
        const double cx = p.x[j], cy = p.y[j], dx = p.x[j2], dy = p.y[j2];
        const int o1 = orient(ax, ay, bx, by, cx, cy), o2 = orient(ax, ay, bx, by, dx, dy);
        const int o3 = orient(cx, cy, dx, dy, ax, ay), o4 = orient(cx, cy, dx, dy, bx, by);
        if (adjacent) {
          // Adjacent sides may only meet at their shared vertex (no fold-back).
          const double sx = j == i2 ? dx : cx, sy = j == i2 ? dy : cy;  // far end of side j
          const double fx = j == i2 ? ax : bx, fy = j == i2 ? ay : by;  // far end of side i
          const double mx = j == i2 ? bx : ax, my = j == i2 ? by : ay;  // shared vertex
          // Collinear with both far ends on the same side of the shared vertex means the second
          // side folds back over the first.
          if (orient(fx, fy, mx, my, sx, sy) == 0 && (fx - mx) * (sx - mx) + (fy - my) * (sy - my) > 0)
            return false;
          // A zero-length side is a repeated vertex.
          if (fx == mx && fy == my) return false;
          continue;
        }
        // Orientations differing on both segments means a proper crossing.
        if (o1 != o2 && o3 != o4) return false;
        // Each collinear endpoint lying on the other segment counts as a touch, which also makes
        // the polygon non-simple.
        if (o1 == 0 && onSegment(ax, ay, bx, by, cx, cy)) return false;
        if (o2 == 0 && onSegment(ax, ay, bx, by, dx, dy)) return false;
        if (o3 == 0 && onSegment(cx, cy, dx, dy, ax, ay)) return false;
        if (o4 == 0 && onSegment(cx, cy, dx, dy, bx, by)) return false;
      }
    }
    return true;
  }

 private:
  std::mt19937 rng_;
};

// The area tolerance grows with the area; centroids are compared only when the overlap is not a
// sliver.
void ExpectMatchesReference(const Poly& a, const Poly& b, int trial) {
  const Overlap r = Clip(a, b);
  const Overlap ref = SlabReference(a, b);
  ASSERT_EQ(r.status, 0) << "trial " << trial << "\nA " << Describe(a) << "\nB " << Describe(b);
  ASSERT_NEAR(r.area, ref.area, 1e-9 * (1 + ref.area))
      << "trial " << trial << "\nA " << Describe(a) << "\nB " << Describe(b);
  if (ref.area > 1e-9) {
    ASSERT_NEAR(r.cx, ref.cx, 1e-7) << "trial " << trial;
    ASSERT_NEAR(r.cy, ref.cy, 1e-7) << "trial " << trial;
  }
}

// Fixed seeds make every random trial repeatable; failures print the trial number and both
// polygons.
TEST(IntersectPolygons, RandomConvexPolygonsMatchSutherlandHodgman) {
  RandomPolygons random(12345);
  for (int trial = 0; trial < 4000; ++trial) {
    const int grid = random.Int(2, 8);
    const Poly a = random.Convex(grid, random.Int(3, 9));
    const Poly b = random.Convex(grid, random.Int(3, 9));
    // Drawn polygons with fewer than three vertices or zero area are skipped.
    if (a.n() < 3 || b.n() < 3 || SignedArea(a) == 0 || SignedArea(b) == 0) continue;
    const Overlap r = Clip(a, b);
    ASSERT_EQ(r.status, 0) << "trial " << trial << "\nA " << Describe(a) << "\nB " << Describe(b);
    ASSERT_NEAR(r.area, ConvexReferenceArea(a, b), 1e-9)
        << "trial " << trial << "\nA " << Describe(a) << "\nB " << Describe(b);
  }
}

TEST(IntersectPolygons, RandomSimplePolygonsMatchTheSlabIntegration) {
  RandomPolygons random(777);
  for (int trial = 0; trial < 3000; ++trial) {
    const int grid = random.Int(4, 12);
    const Poly a = random.Star(grid, random.Int(3, grid));
    const Poly b = random.Star(grid, random.Int(3, grid));
    ExpectMatchesReference(a, b, trial);
  }
}

TEST(IntersectPolygons, RandomElementsAgainstLayerPolygons) {
  RandomPolygons random(4242);
  for (int trial = 0; trial < 3000; ++trial) {
    const int grid = random.Int(4, 8);
    const Poly layer = random.Layer(grid, random.Int(0, 6));
    // Elements are drawn as convex or as star-shaped polygons with equal chance.
    const Poly element =
        random.Int(0, 1) ? random.Convex(grid, random.Int(3, 7)) : random.Star(grid, random.Int(3, grid));
    if (element.n() < 3 || SignedArea(element) == 0) continue;
    ExpectMatchesReference(element, layer, trial);
  }
}

// Mesh points constrained to a layer line are interpolated, so they lie within rounding of the
// line on either side; the sweep must still finish with status 0.
TEST(IntersectPolygons, ElementsWithCornersInterpolatedOntoTheLayerLine) {
  std::mt19937 rng(99);
  std::uniform_real_distribution<double> u(0, 1);
  for (int trial = 0; trial < 20000; ++trial) {
    // Two to seven inner line points; the ends at -10 and 20 lie outside the element range 0..10.
    const int inner = 2 + trial % 6;
    std::vector<double> xs = {-10, 20};
    for (int i = 0; i < inner; ++i) xs.push_back(u(rng) * 10);
    std::sort(xs.begin(), xs.end());
    std::vector<std::pair<double, double>> line;
    for (double x : xs) line.push_back({x, u(rng) * 4 + 2});
    auto lineY = [&](double x) {
      for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const auto [xa, ya] = line[i];
        const auto [xb, yb] = line[i + 1];
        if (x >= xa && x <= xb) return ya + (x - xa) / (xb - xa) * (yb - ya);
      }
      return 0.0;
    };
    const Poly layer = LayerBelow(line, -20);
    // Every third trial puts the left side on an inner line vertex, index 1 + trial % inner in
    // 1..inner, where the line has a kink.
    double x1 = trial % 3 == 0 ? line[1 + trial % inner].first : u(rng) * 10;  // sometimes on a vertex
    double x2 = u(rng) * 10;
    if (x1 > x2) std::swap(x1, x2);
    // Nearly zero-width elements are skipped.
    if (x2 - x1 < 1e-3) continue;
    const double low = u(rng) * 2 - 1;
    const Poly element =
        Make({{x1 + u(rng) * 0.3, low}, {x2, low - u(rng)}, {x2, lineY(x2)}, {x1, lineY(x1)}});
    // The shift can fold the quadrilateral, so non-simple elements are skipped.
    if (!RandomPolygons::IsSimple(element)) continue;
    const Overlap r = Clip(element, layer);
    ASSERT_EQ(r.status, 0) << "trial " << trial << "\nA " << Describe(element) << "\nB " << Describe(layer);
    ASSERT_NEAR(r.area, SlabReference(element, layer).area, 1e-9) << "trial " << trial;
    // The swapped order is checked only for its status.
    ASSERT_EQ(Clip(layer, element).status, 0) << "trial " << trial;
  }
}

TEST(PolygonMeasures, AreasCentroidsAndIntervals) {
  // The leading empty XY fills index 0, so the square's vertices are 1..4.
  const std::vector<XY> square = {{}, {0, 0}, {2, 0}, {2, 2}, {0, 2}};
  EXPECT_DOUBLE_EQ(PolygonAreaPairs(4, square), 4.0);
  EXPECT_EQ(PolygonAreaPairs(0, square), 0.0);
  const XY c = PolygonCentroid(4, square);
  EXPECT_DOUBLE_EQ(c.x, 1.0);
  EXPECT_DOUBLE_EQ(c.y, 1.0);
  // Zero area: the undivided sums come back.
  const std::vector<XY> flat = {{}, {0, 0}, {1, 0}, {2, 0}};
  const XY f = PolygonCentroid(3, flat);
  EXPECT_EQ(f.x, 0.0);
  EXPECT_EQ(f.y, 0.0);
  const std::vector<XY> sliver = {{}, {1, 1}, {2, 2}, {3, 3}};
  const XY g = PolygonCentroid(3, sliver);
  EXPECT_EQ(g.x, 0.0);  // every cross product vanishes, so the sums do too
  // -7 marks values that a call leaves alone.
  double cx = -7, cy = -7;
  // (0, 0), (0, 1), (1, 0) run clockwise.
  PolygonAreaCentroid(3, std::vector<double>{0, 0, 0, 1}, std::vector<double>{0, 0, 1, 0}, cx, cy);
  EXPECT_EQ(cx, -7);  // clockwise: untouched
  PolygonAreaCentroid(3, std::vector<double>{0, 0, 1, 0}, std::vector<double>{0, 0, 0, 1}, cx, cy);
  EXPECT_NEAR(cx, 1.0 / 3, 1e-15);
  EXPECT_NEAR(cy, 1.0 / 3, 1e-15);
  // Rectangle (1, -2), (4, -2), (4, 3), (1, 3), 3 by 5, with centroid (2.5, 0.5).
  PolygonAreaCentroid(4, std::vector<double>{0, 1, 4, 4, 1}, std::vector<double>{0, -2, -2, 3, 3}, cx, cy);
  EXPECT_NEAR(cx, 2.5, 1e-14);
  EXPECT_NEAR(cy, 0.5, 1e-14);
  // Intervals that only touch at 1 still order as -1; overlapping ones give 0.
  EXPECT_EQ(CompareIntervals(0, 1, 1, 2), -1);
  EXPECT_EQ(CompareIntervals(2, 3, 1, 2), 1);
  EXPECT_EQ(CompareIntervals(0, 2, 1, 3), 0);
  // Starting from area 1 with centroid (5, 5), adding the closed unit square (area 1, centroid
  // (0.5, 0.5)) gives area 2 and centroid (1·5 + 1·0.5) / 2 = 2.75 on each axis.
  double area = 1.0, mx = 5.0, my = 5.0;
  AddPolygonAreaAndCentroid(std::vector<double>{0, 0, 1, 1, 0, 0}, std::vector<double>{0, 0, 0, 1, 1, 0}, 5,
                            area, mx, my);
  EXPECT_DOUBLE_EQ(area, 2.0);
  EXPECT_DOUBLE_EQ(mx, 2.75);
  EXPECT_DOUBLE_EQ(my, 2.75);
}

}  // namespace
}  // namespace zor
