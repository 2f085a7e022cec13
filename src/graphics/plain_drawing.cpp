// Hatched and mask-pen drawing rewritten as plain fills and lines, with the polygon geometry it
// needs: a segment cut to a polygon and the common area of two polygons.
#include "graphics/plain_drawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "graphics/drawing_styles.h"

namespace zor::gfx {
namespace {

using Ring = std::vector<PixelPoint>;

// ---- Geometry ----

double Cross(double ax, double ay, double bx, double by) {
  return ax * by - ay * bx;
}

bool InsideRing(PixelPoint p, const Ring& ring) {
  return InsideAlternate(ring, p.x, p.y);
}

ClipBox BoxOf(const Ring& ring) {
  ClipBox box{ring[0].x, ring[0].y, ring[0].x, ring[0].y};
  for (const PixelPoint& p : ring) {
    box.left = std::min(box.left, p.x);
    box.top = std::min(box.top, p.y);
    box.right = std::max(box.right, p.x);
    box.bottom = std::max(box.bottom, p.y);
  }
  return box;
}

bool BoxesMeet(const ClipBox& a, const ClipBox& b) {
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

// An edge of a polygon that is not horizontal, its upper end first.
struct SlopedEdge {
  PixelPoint top;
  PixelPoint bottom;
  double XAt(double y) const { return top.x + (y - top.y) * (bottom.x - top.x) / (bottom.y - top.y); }
};

std::vector<SlopedEdge> SlopedEdges(const Ring& ring) {
  std::vector<SlopedEdge> edges;
  const std::size_t n = ring.size();
  for (std::size_t i = 0; i < n; ++i) {
    PixelPoint a = ring[i];
    PixelPoint b = ring[(i + 1) % n];
    if (a.y == b.y) continue;
    if (a.y > b.y) std::swap(a, b);
    edges.push_back({a, b});
  }
  return edges;
}

// The heights at which two of the edges cross.
void AddCrossingHeights(const std::vector<SlopedEdge>& edges, std::vector<double>& heights) {
  for (std::size_t i = 0; i < edges.size(); ++i) {
    for (std::size_t j = i + 1; j < edges.size(); ++j) {
      const SlopedEdge& e = edges[i];
      const SlopedEdge& f = edges[j];
      if (e.bottom.y <= f.top.y || f.bottom.y <= e.top.y) continue;
      const double dx = e.bottom.x - e.top.x;
      const double dy = e.bottom.y - e.top.y;
      const double fx = f.bottom.x - f.top.x;
      const double fy = f.bottom.y - f.top.y;
      const double denominator = Cross(dx, dy, fx, fy);
      if (denominator == 0.0) continue;
      const double wx = f.top.x - e.top.x;
      const double wy = f.top.y - e.top.y;
      const double t = Cross(wx, wy, fx, fy) / denominator;
      const double u = Cross(wx, wy, dx, dy) / denominator;
      if (t > 0.0 && t < 1.0 && u > 0.0 && u < 1.0) heights.push_back(e.top.y + t * dy);
    }
  }
}

// The x intervals of the polygon on the line y = height, each with its left and right edge.
struct Span {
  const SlopedEdge* left;
  const SlopedEdge* right;
};

std::vector<Span> SpansAt(const std::vector<SlopedEdge>& edges, double height) {
  std::vector<std::pair<double, const SlopedEdge*>> crossings;
  for (const SlopedEdge& e : edges) {
    if (e.top.y < height && height < e.bottom.y) crossings.emplace_back(e.XAt(height), &e);
  }
  std::sort(crossings.begin(), crossings.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Span> spans;
  for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
    spans.push_back({crossings[i].second, crossings[i + 1].second});
  }
  return spans;
}

// A piece of the common area growing downwards slab by slab: its left boundary from the top, its
// right boundary from the top.
struct Strip {
  std::vector<PixelPoint> left;
  std::vector<PixelPoint> right;
  const SlopedEdge* leftEdge = nullptr;
  const SlopedEdge* rightEdge = nullptr;
  bool growing = true;
};

void Extend(std::vector<PixelPoint>& chain, const SlopedEdge*& chainEdge, const SlopedEdge* edge,
            PixelPoint p) {
  // Along one edge only the lowest point is kept.
  if (edge == chainEdge && chain.size() >= 2) {
    chain.back() = p;
  } else {
    chain.push_back(p);
  }
  chainEdge = edge;
}

std::vector<Point> StripPolygon(const Strip& strip) {
  std::vector<Point> points;
  auto add = [&points](PixelPoint p) {
    const Point q{RoundToPixel(p.x), RoundToPixel(p.y)};
    if (points.empty() || !(points.back() == q)) points.push_back(q);
  };
  for (const PixelPoint& p : strip.left) add(p);
  for (auto it = strip.right.rbegin(); it != strip.right.rend(); ++it) add(*it);
  while (points.size() > 1 && points.front() == points.back()) points.pop_back();
  long long twiceArea = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Point& a = points[i];
    const Point& b = points[(i + 1) % points.size()];
    twiceArea += static_cast<long long>(a.x) * b.y - static_cast<long long>(b.x) * a.y;
  }
  if (points.size() < 3 || twiceArea == 0) points.clear();
  return points;
}

// ---- Records ----

constexpr int kHatchPeriod = 8;

// One family of hatch lines: the pixels where nx x + ny y = phase (mod 8), as the window's patterns
// lie from the device origin. ny is 0 or +-1, so a line's y follows from its x whole.
struct HatchFamily {
  int nx;
  int ny;
  int phase;
};

std::vector<HatchFamily> FamiliesOf(HatchStyle hatch) {
  const HatchFamily horizontal{0, 1, 3};
  const HatchFamily vertical{1, 0, 4};
  const HatchFamily forward{1, -1, 0};  // "\": x - y constant
  const HatchFamily backward{1, 1, 7};  // "/": x + y constant
  switch (hatch) {
    case HatchStyle::kHorizontal:
      return {horizontal};
    case HatchStyle::kVertical:
      return {vertical};
    case HatchStyle::kForwardDiagonal:
      return {forward};
    case HatchStyle::kBackwardDiagonal:
      return {backward};
    case HatchStyle::kCross:
      return {horizontal, vertical};
    case HatchStyle::kDiagonalCross:
      return {forward, backward};
  }
  return {horizontal};
}

struct Segment {
  Point a;
  Point b;
};

// The hatch lines of the pattern inside the ring, within the area.
std::vector<Segment> HatchSegments(const Ring& ring, HatchStyle hatch, const ClipBox& area) {
  std::vector<Segment> segments;
  if (ring.size() < 3) return segments;
  const ClipBox shape = BoxOf(ring);
  if (!BoxesMeet(shape, area)) return segments;
  const ClipBox box{std::max(shape.left, area.left), std::max(shape.top, area.top),
                    std::min(shape.right, area.right), std::min(shape.bottom, area.bottom)};
  for (const HatchFamily& f : FamiliesOf(hatch)) {
    double low = 0.0;
    double high = 0.0;
    bool first = true;
    for (double x : {box.left, box.right}) {
      for (double y : {box.top, box.bottom}) {
        const double s = f.nx * x + f.ny * y;
        low = first ? s : std::min(low, s);
        high = first ? s : std::max(high, s);
        first = false;
      }
    }
    const long long start = static_cast<long long>(std::ceil(low));
    const long long offset = ((f.phase - start) % kHatchPeriod + kHatchPeriod) % kHatchPeriod;
    for (long long c = start + offset; c <= high; c += kHatchPeriod) {
      // The line nudged off the pixel grid, so that no edge of the ring lies on it.
      const double s = static_cast<double>(c) + 1e-3;
      PixelPoint a, b;
      if (f.ny == 0) {
        a = {s, box.top - 1.0};
        b = {s, box.bottom + 1.0};
      } else {
        a = {box.left - 1.0, (s - f.nx * (box.left - 1.0)) / f.ny};
        b = {box.right + 1.0, (s - f.nx * (box.right + 1.0)) / f.ny};
      }
      for (const auto& [t0, t1] : SegmentInsidePolygon(a, b, ring)) {
        auto pixel = [&](double t) {
          if (f.ny == 0) return Point{static_cast<int>(c), RoundToPixel(a.y + t * (b.y - a.y))};
          const int x = RoundToPixel(a.x + t * (b.x - a.x));
          return Point{x, static_cast<int>((c - static_cast<long long>(f.nx) * x) / f.ny)};
        };
        const Point p = pixel(t0);
        const Point q = pixel(t1);
        if (!(p == q)) segments.push_back({p, q});
      }
    }
  }
  return segments;
}

bool FillsArea(DrawKind kind) {
  return kind == DrawKind::kPolygon || kind == DrawKind::kRectangle || kind == DrawKind::kEllipse;
}

// The outline of a filled shape, the points of a line or polyline.
Ring RingOf(const DrawRecord& r) {
  Ring ring;
  if (r.kind == DrawKind::kRectangle) {
    const Point a = r.points[0];
    const Point b = r.points[1];
    return {{1.0 * a.x, 1.0 * a.y}, {1.0 * b.x, 1.0 * a.y}, {1.0 * b.x, 1.0 * b.y}, {1.0 * a.x, 1.0 * b.y}};
  }
  if (r.kind == DrawKind::kEllipse) {
    const double cx = (r.points[0].x + r.points[1].x) / 2.0;
    const double cy = (r.points[0].y + r.points[1].y) / 2.0;
    const double rx = std::abs(r.points[1].x - r.points[0].x) / 2.0;
    const double ry = std::abs(r.points[1].y - r.points[0].y) / 2.0;
    // About one corner every 4 pixels of the circumference.
    const int n = std::clamp(static_cast<int>(std::ceil(std::numbers::pi * (rx + ry) / 4.0)), 12, 128);
    for (int i = 0; i < n; ++i) {
      const double angle = 2.0 * std::numbers::pi * i / n;
      ring.push_back({cx + rx * std::cos(angle), cy + ry * std::sin(angle)});
    }
    return ring;
  }
  for (const Point& p : r.points) ring.push_back({1.0 * p.x, 1.0 * p.y});
  return ring;
}

// The pieces a record's pen draws: its line, the legs of its polyline, the closed outline of a
// filled shape; none without a pen.
std::vector<std::pair<PixelPoint, PixelPoint>> PenStrokes(const DrawRecord& r) {
  std::vector<std::pair<PixelPoint, PixelPoint>> strokes;
  if (r.kind == DrawKind::kText || r.pen.style == PenStyle::kNull) return strokes;
  const Ring ring = RingOf(r);
  const std::size_t n = ring.size();
  const std::size_t legs = FillsArea(r.kind) ? n : n - 1;
  for (std::size_t i = 0; n >= 2 && i < legs; ++i) strokes.emplace_back(ring[i], ring[(i + 1) % n]);
  return strokes;
}

inline constexpr Pen kStockNullPen{PenStyle::kNull, 1, kBlack, true};

DrawRecord AreaRecord(const DcState& state, DrawKind kind, std::vector<Point> points, Colour colour) {
  DrawRecord record;
  static_cast<DcState&>(record) = state;
  record.kind = kind;
  record.points = std::move(points);
  record.pen = kStockNullPen;
  record.brush = Brush{BrushKind::kSolid, HatchStyle::kHorizontal, colour, false};
  record.rasterOp = RasterOp::kCopyPen;
  return record;
}

DrawRecord LineRecord(const DcState& state, Point a, Point b, const Pen& pen) {
  DrawRecord record;
  static_cast<DcState&>(record) = state;
  record.kind = DrawKind::kLine;
  record.points = {a, b};
  record.pen = pen;
  record.brush = kStockHollowBrush;
  record.rasterOp = RasterOp::kCopyPen;
  return record;
}

Point ToPoint(PixelPoint p) {
  return Point{RoundToPixel(p.x), RoundToPixel(p.y)};
}

PixelPoint Along(PixelPoint a, PixelPoint b, double t) {
  return PixelPoint{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
}

ClipBox SegmentBox(PixelPoint a, PixelPoint b) {
  return ClipBox{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// A display list that is written record by record.
class PlainList : public RecordingDc {
 public:
  void Append(DrawRecord record) { MutableRecords().push_back(std::move(record)); }
  std::size_t Size() const { return Records().size(); }
  // A copy: appending moves the records.
  DrawRecord At(std::size_t i) const { return Records()[i]; }
  // Valid until the next Append.
  const DrawRecord& Peek(std::size_t i) const { return Records()[i]; }
};

// The line a-b drawn with the pen under mask-pen over the first `below` records: the pen's colour
// over white, and where an earlier solid fill lies, the AND of the two.
void MaskLine(PlainList& out, const DcState& state, PixelPoint a, PixelPoint b, const Pen& pen,
              std::size_t below) {
  out.Append(LineRecord(state, ToPoint(a), ToPoint(b), pen));
  if (pen.colour == kBlack) return;
  const ClipBox box = SegmentBox(a, b);
  for (std::size_t i = 0; i < below; ++i) {
    const DrawRecord under = out.At(i);
    if (!FillsArea(under.kind) || under.brush.kind != BrushKind::kSolid) continue;
    const Colour colour = pen.colour & under.brush.colour;
    if (colour == pen.colour) continue;
    const Ring ring = RingOf(under);
    if (!BoxesMeet(box, BoxOf(ring))) continue;
    Pen anded = pen;
    anded.colour = colour;
    anded.stock = false;
    for (const auto& [t0, t1] : SegmentInsidePolygon(a, b, ring)) {
      out.Append(LineRecord(state, ToPoint(Along(a, b, t0)), ToPoint(Along(a, b, t1)), anded));
    }
  }
}

// Whether a solid fill among the records after `i` and before `end` covers the point.
bool CoveredLater(const PlainList& out, std::size_t i, std::size_t end, PixelPoint p) {
  for (std::size_t j = i + 1; j < end; ++j) {
    const DrawRecord& later = out.Peek(j);
    if (FillsArea(later.kind) && later.brush.kind == BrushKind::kSolid && InsideRing(p, RingOf(later)))
      return true;
  }
  return false;
}

// The shape of record r filled with `colour` under mask-pen over the first `below` records: the
// colour over white, then every earlier fill, line and text inside the shape again in the colour
// the AND leaves of it.
void MaskArea(PlainList& out, const DrawRecord& r, const Ring& ring, Colour colour, std::size_t below) {
  if (colour == kWhite) return;
  out.Append(AreaRecord(r, r.kind, r.points, colour));
  if (colour == kBlack) return;
  const ClipBox box = BoxOf(ring);
  for (std::size_t i = 0; i < below; ++i) {
    DrawRecord under = out.At(i);
    if (under.kind == DrawKind::kText) {
      // Whole or not at all: a text hidden by a later fill stays hidden, as that fill is cut to
      // the shape and the text is not.
      const PixelPoint anchor{1.0 * under.points[0].x, 1.0 * under.points[0].y};
      if (InsideRing(anchor, ring) && !CoveredLater(out, i, below, anchor)) {
        under.textColour &= colour;
        under.backgroundColour &= colour;
        out.Append(std::move(under));
      }
      continue;
    }
    if (FillsArea(under.kind) && under.brush.kind == BrushKind::kSolid) {
      const Ring area = RingOf(under);
      if (BoxesMeet(box, BoxOf(area))) {
        for (std::vector<Point>& piece : CommonAreaPieces(area, ring)) {
          out.Append(AreaRecord(under, DrawKind::kPolygon, std::move(piece), under.brush.colour & colour));
        }
      }
    }
    Pen pen = under.pen;
    pen.colour &= colour;
    pen.stock = false;
    for (const auto& [a, b] : PenStrokes(under)) {
      if (!BoxesMeet(box, SegmentBox(a, b))) continue;
      for (const auto& [t0, t1] : SegmentInsidePolygon(a, b, ring)) {
        DrawRecord piece = LineRecord(under, ToPoint(Along(a, b, t0)), ToPoint(Along(a, b, t1)), pen);
        piece.backgroundColour &= colour;
        out.Append(std::move(piece));
      }
    }
  }
}

// A record that needs no rewriting, without the hatch brush a line or text may carry along.
DrawRecord Tidied(const DrawRecord& r) {
  DrawRecord record = r;
  if (!FillsArea(r.kind) && r.brush.kind == BrushKind::kHatch) record.brush = kStockHollowBrush;
  if (r.kind == DrawKind::kText) record.rasterOp = RasterOp::kCopyPen;  // text ignores the raster op
  return record;
}

// Where each halo's region goes: just before its text, the first text after the halo's records
// drawn at its anchor that is not itself part of a halo; where the halo is drawn when no such text
// follows. By the index of the record it goes before.
std::vector<std::vector<const HaloSpan*>> HaloPlaces(const RecordingDc& drawing, std::vector<bool>& inHalo) {
  const std::vector<DrawRecord>& records = drawing.Records();
  inHalo.assign(records.size(), false);
  for (const HaloSpan& span : drawing.Halos()) {
    for (std::size_t i = span.first; i < std::min(span.end, records.size()); ++i) inHalo[i] = true;
  }
  std::vector<std::vector<const HaloSpan*>> places(records.size() + 1);
  for (const HaloSpan& span : drawing.Halos()) {
    std::size_t place = span.first;
    for (std::size_t i = std::min(span.end, records.size()); i < records.size(); ++i) {
      const DrawRecord& r = records[i];
      if (!inHalo[i] && r.kind == DrawKind::kText && r.text == span.halo.text &&
          r.points[0] == span.halo.anchor) {
        place = i;
        break;
      }
    }
    places[std::min(place, records.size())].push_back(&span);
  }
  return places;
}

}  // namespace

std::vector<std::pair<double, double>> SegmentInsidePolygon(PixelPoint a, PixelPoint b, const Ring& polygon) {
  std::vector<std::pair<double, double>> inside;
  const std::size_t n = polygon.size();
  if (n < 3) return inside;
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  std::vector<double> cuts = {0.0, 1.0};
  for (std::size_t i = 0; i < n; ++i) {
    const PixelPoint& p = polygon[i];
    const PixelPoint& q = polygon[(i + 1) % n];
    const double ex = q.x - p.x;
    const double ey = q.y - p.y;
    const double denominator = Cross(dx, dy, ex, ey);
    if (denominator == 0.0) continue;  // parallel: the tests between the cuts decide
    const double wx = p.x - a.x;
    const double wy = p.y - a.y;
    const double t = Cross(wx, wy, ex, ey) / denominator;
    const double u = Cross(wx, wy, dx, dy) / denominator;
    if (u >= 0.0 && u <= 1.0 && t > 0.0 && t < 1.0) cuts.push_back(t);
  }
  std::sort(cuts.begin(), cuts.end());
  for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
    const double t0 = cuts[i];
    const double t1 = cuts[i + 1];
    if (t1 - t0 < 1e-12 || !InsideRing(Along(a, b, 0.5 * (t0 + t1)), polygon)) continue;
    if (!inside.empty() && inside.back().second == t0) {
      inside.back().second = t1;
    } else {
      inside.emplace_back(t0, t1);
    }
  }
  return inside;
}

std::vector<std::vector<Point>> CommonAreaPieces(const Ring& a, const Ring& b) {
  std::vector<std::vector<Point>> pieces;
  if (a.size() < 3 || b.size() < 3) return pieces;
  const ClipBox boxA = BoxOf(a);
  const ClipBox boxB = BoxOf(b);
  if (!BoxesMeet(boxA, boxB)) return pieces;
  const double top = std::max(boxA.top, boxB.top);
  const double bottom = std::min(boxA.bottom, boxB.bottom);
  const std::vector<SlopedEdge> edgesA = SlopedEdges(a);
  const std::vector<SlopedEdge> edgesB = SlopedEdges(b);

  // Slabs between the heights where an edge starts, ends or crosses another: within one, the
  // edges keep their order, so each piece of the common area is a trapezoid.
  std::vector<double> heights;
  for (const Ring* ring : {&a, &b}) {
    for (const PixelPoint& p : *ring) heights.push_back(p.y);
  }
  std::vector<SlopedEdge> all = edgesA;
  all.insert(all.end(), edgesB.begin(), edgesB.end());
  AddCrossingHeights(all, heights);
  std::sort(heights.begin(), heights.end());
  // Heights closer than rounding noise are one: no slab is thinner than that.
  heights.erase(std::unique(heights.begin(), heights.end(), [](double u, double v) { return v - u < 1e-9; }),
                heights.end());

  std::vector<Strip> strips;
  auto closeStrip = [&pieces](const Strip& strip) {
    std::vector<Point> polygon = StripPolygon(strip);
    if (!polygon.empty()) pieces.push_back(std::move(polygon));
  };
  for (std::size_t h = 0; h + 1 < heights.size(); ++h) {
    const double y0 = heights[h];
    const double y1 = heights[h + 1];
    if (y1 <= top || y0 >= bottom) continue;
    const double middle = 0.5 * (y0 + y1);
    const std::vector<Span> spansA = SpansAt(edgesA, middle);
    const std::vector<Span> spansB = SpansAt(edgesB, middle);
    for (Strip& strip : strips) strip.growing = false;
    for (const Span& sa : spansA) {
      for (const Span& sb : spansB) {
        const SlopedEdge* left = sa.left->XAt(middle) >= sb.left->XAt(middle) ? sa.left : sb.left;
        const SlopedEdge* right = sa.right->XAt(middle) <= sb.right->XAt(middle) ? sa.right : sb.right;
        if (right->XAt(middle) <= left->XAt(middle)) continue;
        const PixelPoint topLeft{left->XAt(y0), y0};
        const PixelPoint topRight{right->XAt(y0), y0};
        const PixelPoint bottomLeft{left->XAt(y1), y1};
        const PixelPoint bottomRight{right->XAt(y1), y1};
        // Carried on by the strip that ends where this trapezoid starts.
        auto continued = std::find_if(strips.begin(), strips.end(), [&](const Strip& s) {
          return !s.growing && s.left.back().y == y0 && std::abs(s.left.back().x - topLeft.x) < 1e-7 &&
                 std::abs(s.right.back().x - topRight.x) < 1e-7;
        });
        if (continued == strips.end()) {
          strips.push_back(Strip{{topLeft}, {topRight}, nullptr, nullptr, true});
          continued = strips.end() - 1;
        }
        Extend(continued->left, continued->leftEdge, left, bottomLeft);
        Extend(continued->right, continued->rightEdge, right, bottomRight);
        continued->growing = true;
      }
    }
    // The strips that found no continuation are finished.
    auto finished =
        std::stable_partition(strips.begin(), strips.end(), [](const Strip& s) { return s.growing; });
    for (auto it = finished; it != strips.end(); ++it) closeStrip(*it);
    strips.erase(finished, strips.end());
  }
  for (const Strip& strip : strips) closeStrip(strip);
  return pieces;
}

RecordingDc PlainDrawing(const RecordingDc& drawing, const ClipBox& area) {
  PlainList out;
  const std::vector<DrawRecord>& records = drawing.Records();
  // A halo's records draw copies of its text around it, where the window places the glyphs; the
  // reader places them itself, so the halo is its region filled once.
  std::vector<bool> inHalo;
  const std::vector<std::vector<const HaloSpan*>> haloPlaces = HaloPlaces(drawing, inHalo);
  for (std::size_t i = 0; i <= records.size(); ++i) {
    const DcState& state = i < records.size() ? static_cast<const DcState&>(records[i]) : drawing.State();
    for (const HaloSpan* span : haloPlaces[i]) {
      if (span->halo.region.size() >= 3)
        out.Append(AreaRecord(state, DrawKind::kPolygon, span->halo.region, span->halo.colour));
    }
    if (i == records.size() || inHalo[i]) continue;
    const DrawRecord& r = records[i];
    const bool filled = FillsArea(r.kind);
    const bool mask = r.rasterOp == RasterOp::kMaskPen;
    const bool hatched = filled && r.brush.kind == BrushKind::kHatch;
    if ((!mask && !hatched) || r.kind == DrawKind::kText) {
      out.Append(Tidied(r));
      continue;
    }
    const std::size_t below = out.Size();
    if (filled) {
      const Ring ring = RingOf(r);
      std::optional<Colour> fill;
      if (r.brush.kind == BrushKind::kSolid) {
        fill = r.brush.colour;
      } else if (hatched && r.backgroundMode == BackgroundMode::kOpaque) {
        fill = r.backgroundColour;
      }
      if (fill && mask) {
        MaskArea(out, r, ring, *fill, below);
      } else if (fill) {
        out.Append(AreaRecord(r, r.kind, r.points, *fill));
      }
      if (hatched) {
        const Pen hatchPen{PenStyle::kSolid, 1, r.brush.colour, false};
        for (const Segment& s : HatchSegments(ring, r.brush.hatch, area)) {
          if (mask) {
            MaskLine(out, r, {1.0 * s.a.x, 1.0 * s.a.y}, {1.0 * s.b.x, 1.0 * s.b.y}, hatchPen, below);
          } else {
            out.Append(LineRecord(r, s.a, s.b, hatchPen));
          }
        }
      }
    }
    if (r.pen.style == PenStyle::kNull) continue;
    if (!mask || r.pen.colour == kBlack) {
      // The outline as it is: the AND of black is black.
      DrawRecord outline = r;
      if (filled) outline.brush = kStockHollowBrush;
      outline.rasterOp = RasterOp::kCopyPen;
      out.Append(std::move(outline));
      continue;
    }
    const std::size_t underOutline = out.Size();
    for (const auto& [a, b] : PenStrokes(r)) MaskLine(out, r, a, b, r.pen, underOutline);
  }
  return out;
}

}  // namespace zor::gfx
