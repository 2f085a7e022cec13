// Force polygons of the mechanism and of one element, their arrows, labels and boxes.
#include "graphics/force_polygons.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "graphics/drawing_guards.h"
#include "graphics/drawing_styles.h"
#include "graphics/grid_and_axes.h"
#include "graphics/label_placement.h"
#include "graphics/picture_drawings.h"
#include "graphics/primitives.h"
#include "graphics/recording_dc.h"
#include "loads/polygon_clipping.h"
#include "platform/string_table.h"

namespace zor::gfx {
namespace {

constexpr Colour kWeightColour = Rgb(180, 120, 0);
constexpr Colour kKnownEdgeColour = Rgb(0, 150, 0);
constexpr Colour kSurfaceLoadColour = Rgb(255, 0, 255);
constexpr Colour kAreaLoadColour = Rgb(128, 128, 128);
constexpr Colour kLineLoadColour = Rgb(0, 0, 204);
constexpr Colour kAnchorColour = Rgb(80, 160, 0);
constexpr Colour kPileColour = Rgb(0, 140, 0);
constexpr Colour kMemberColour = Rgb(0, 255, 255);
constexpr Colour kFlankColour = Rgb(136, 136, 204);
constexpr Colour kWaterColour = Rgb(0, 0, 255);
constexpr Colour kTensionColour = Rgb(255, 0, 0);
constexpr Colour kCompressionColour = Rgb(136, 0, 136);
constexpr Colour kFrictionColour = Rgb(68, 136, 0);
constexpr Colour kCohesionColour = Rgb(204, 136, 0);

constexpr int kHeadLength = 10;        // pixels of each stroke of an arrow head
constexpr int kShortestLabelled = 40;  // |dx| + |dy| in pixels below which an arrow has no label
constexpr int kLabelRise = 7;          // pixels between a label's top and the point it names
constexpr int kLabelFontHeight = 15;
constexpr int kElementMarkerSize = 35;
// Weight, up to six known edges, eight loads and the two own edges.
constexpr int kMaxChainPoints = 18;

// Labels, the "El" field of the element number and the arrows' numbers.
std::string Right3(int value) {
  if (value > 999 || value < -99) return "***";
  std::string digits = std::to_string(value);
  return std::string(3 - digits.size(), ' ') + digits;
}

std::string TrimmedNumber(int value) {
  const std::string field = Right3(value);
  return field.substr(field.find_first_not_of(' '));
}

std::string WithoutBlanks(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c != ' ') out += c;
  }
  return out;
}

WorldPoint operator+(WorldPoint a, WorldPoint b) {
  return {a.x + b.x, a.y + b.y};
}
WorldPoint operator-(WorldPoint a, WorldPoint b) {
  return {a.x - b.x, a.y - b.y};
}
WorldPoint Scaled(WorldPoint a, double f) {
  return {a.x * f, a.y * f};
}
bool IsZero(WorldPoint v) {
  return v.x == 0.0 && v.y == 0.0;
}

struct Box {
  WorldPoint min{std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
  WorldPoint max{-std::numeric_limits<double>::max(), -std::numeric_limits<double>::max()};
};

// A point of a damaged model that is not finite does not blow the box up.
void Grow(WorldPoint& boxMin, WorldPoint& boxMax, WorldPoint p) {
  if (!AllFinite({p.x, p.y})) return;
  boxMin = {std::min(boxMin.x, p.x), std::min(boxMin.y, p.y)};
  boxMax = {std::max(boxMax.x, p.x), std::max(boxMax.y, p.y)};
}

Box ReadBox(const ForcePolygonRecord& row) {
  const auto& b = row.forcePolygonBox;
  return {{b[1], b[2]}, {b[3], b[4]}};
}

void WriteBox(ForcePolygonRecord& row, const Box& box) {
  row.forcePolygonBox = {0.0, box.min.x, box.min.y, box.max.x, box.max.y};
}

WorldPoint EdgeForce(const MeshEdgeRecord& edge) {
  return {edge.edgeForceX, edge.edgeForceY};
}

// Where an element's disc stands and how large it is drawn.
struct PlannedDisc {
  Point centre;
  int size = kElementMarkerSize;
};
// Each element's disc by element number; none where it is left out.
using DiscPlan = std::vector<std::optional<PlannedDisc>>;

// How the drawing pass draws: into which context, in which view, with which options, the pixels
// its labels and discs share, and where the discs stand. A walk that plans the discs places each
// disc and draws no labels; the discs go first, so that no label is drawn where a disc covers it.
struct ChainDrawing {
  DeviceContext& dc;
  const ViewRecord& view;
  const ViewOptions& options;
  LabelSpace& space;
  DiscPlan& discs;
  bool planningDiscs = false;
};

// One arrow of a chain: line, head, text colour and, with the numbering on, its label.
void DrawChainArrow(const ChainDrawing& d, WorldPoint from, WorldPoint to, char penStyle, int penWidth,
                    Colour colour, int prefixId, int number) {
  SelectPen(d.dc, penStyle, penWidth, colour);
  if (!(from == to)) DrawWorldLine(d.dc, d.view, from, to);
  DrawArrowHead(d.dc, d.view, from, to);
  d.dc.SetTextColour(colour);
  if (d.options.showNumbering && !d.planningDiscs) {
    LabelVectorAtMidpoint(d.dc, d.view, from, to, number, LoadString(prefixId), d.space);
  }
}

// The points of one element's chain, drawn as they are appended in the drawing pass.
class Chain {
 public:
  Chain(const ChainDrawing& drawing, ForcePass pass, WorldPoint start)
      : drawing_(drawing), draw_(pass == ForcePass::kDraw) {
    points_[0] = start;
  }

  WorldPoint Last() const { return points_[count_ - 1]; }

  // Appends the end of vector v, drawn as a solid arrow of width 2.
  void Append(WorldPoint v, Colour colour, int prefixId, int number) {
    const WorldPoint from = Last();
    const WorldPoint to = from + v;
    AppendPoint(to);
    if (draw_) DrawChainArrow(drawing_, from, to, 's', 2, colour, prefixId, number);
  }

  // A load: skipped when both components are exactly zero.
  void AppendLoad(WorldPoint v, Colour colour, int prefixId, int number) {
    if (!IsZero(v)) Append(v, colour, prefixId, number);
  }

  void AppendPoint(WorldPoint p) {
    if (count_ < kMaxChainPoints) points_[count_++] = p;
  }

  void GrowBox(Box& box) const {
    for (int i = 0; i < count_; ++i) Grow(box.min, box.max, points_[i]);
  }

  // The area centroid of the chain points (their plain sums when the chain encloses no area). A
  // chain that crosses itself has parts of either turn, whose areas nearly cancel: its area
  // centroid can lie far outside the chain, where a disc would name nothing; the mean of its
  // points stands in for it there.
  WorldPoint Centroid() const {
    std::array<XY, kMaxChainPoints + 1> pairs{};
    Box box;
    WorldPoint sum{};
    for (int i = 0; i < count_; ++i) {
      pairs[i + 1] = {points_[i].x, points_[i].y};
      Grow(box.min, box.max, points_[i]);
      sum = sum + points_[i];
    }
    const XY c = PolygonCentroid(count_, pairs);
    const bool inside = c.x >= box.min.x && c.x <= box.max.x && c.y >= box.min.y && c.y <= box.max.y;
    if (inside || count_ < 1) return {c.x, c.y};
    return Scaled(sum, 1.0 / count_);
  }

 private:
  const ChainDrawing& drawing_;
  bool draw_;
  std::array<WorldPoint, kMaxChainPoints> points_{};
  int count_ = 1;
};

// The divisor of a reducible load: the factor of safety when the option asks for it.
double ReductionDivisor(const ModelArrays& m, bool reduce) {
  const OptimisationRecord& o = m.optimisation;
  return o.ZielFlag == 2 && reduce && o.targetValue > 0.0 ? o.targetValue : 1.0;
}

WorldPoint WeightVector(const ModelArrays& m, const ElementRecord& element) {
  const double g = element.Flaeche * element.gammaEffective;
  return {m.projectSettings.ggx * g, m.projectSettings.ggz * g};
}

bool EdgeInRange(int edge) {
  return edge >= 1 && edge <= kMaxEdges;
}

void AppendLoads(Chain& chain, const ModelArrays& m, const ElementRecord& el, int k) {
  const ObjectCounts& c = m.objectCounts;
  const ProjectSettingsRecord& s = m.projectSettings;
  if (c.surfaceLoadCount > 0)
    chain.AppendLoad({el.OLast_x, el.OLast_y}, kSurfaceLoadColour, kTextSurfaceLoad, k);
  if (c.areaLoadCount > 0) chain.AppendLoad({el.Fl_x, el.Fl_y}, kAreaLoadColour, kTextAreaLoad, k);
  if (c.lineLoadCount > 0) chain.AppendLoad({el.L1_x, el.L1_y}, kLineLoadColour, kTextLineLoad, k);
  chain.AppendLoad({el.Px, el.Py}, kLineLoadColour, kTextElementLoad, k);
  if (c.anchorCount > 0) {
    const double f = ReductionDivisor(m, s.reduceAnchorForces);
    chain.AppendLoad({el.anchorSumX / f, el.anchorSumY / f}, kAnchorColour, kTextAnchors, k);
  }
  if (c.pileCount > 0) {
    const double f = ReductionDivisor(m, s.reducePileForces);
    chain.AppendLoad({el.pileForceX / f, el.pileForceY / f}, kPileColour, kTextPiles, k);
  }
  if (c.memberCount > 0) {
    const double f = ReductionDivisor(m, s.reduceMemberForces);
    chain.AppendLoad({el.BT_x / f, el.BT_y / f}, kMemberColour, kTextMembers, k);
  }
  if (s.calc3D) chain.AppendLoad({el.flankForce2DX, el.flankForce2DY}, kFlankColour, kTextFlankForce, k);
}

// The disc with the element's number centred at `centre`: the disc's pixels and its label.
struct Disc {
  PixelRect box;
  std::optional<PlacedText> label;
};

Disc DiscAt(const ChainDrawing& d, PlannedDisc at, int k) {
  const Point centre = at.centre;
  const int half = at.size / 2;
  return {{centre.x - half, centre.y - half, centre.x + half, centre.y + half},
          PlaceLabel(d.dc, FontOfLetters('n', kLabelFontHeight, 'h'), TextAlign::kCentreTop, d.space.Area(),
                     centre, {0, -kLabelRise}, LoadString(kTextElementLabel) + Right3(k))};
}

// The smallest disc: as high as its number's font.
constexpr int kSmallestDisc = kLabelFontHeight;
constexpr int kDiscShrink = 4;

// The disc of element k at the centre of its chain or, where it would touch a disc placed before
// it, cover a line of the polygon or leave the drawing area, at the nearest free place at most
// one disc away; where there is none, the same with a smaller disc, down to the height of its
// number's font; left out with its number where even that finds no place.
void PlanDisc(const ChainDrawing& d, const Chain& chain, int k) {
  Point centre;
  if (!WorldToScreen(d.view, chain.Centroid(), centre)) return;
  for (int size = kElementMarkerSize; size >= kSmallestDisc; size -= kDiscShrink) {
    const std::optional<Point> at = TakeDiscNear(
        d.space, centre, std::max(1, size / 5), 5,
        [&](Point c) -> std::optional<std::vector<PixelRect>> {
          const Disc disc = DiscAt(d, {c, size}, k);
          if (!disc.label) return std::nullopt;
          return std::vector<PixelRect>{disc.box, disc.label->visible};
        },
        DiscOverLines::kNo);
    if (at) {
      d.discs[k] = PlannedDisc{*at, size};
      return;
    }
  }
}

// The element's number in its disc where the plan put it.
void DrawDisc(const ChainDrawing& d, int k) {
  if (!d.discs[k]) return;
  DrawingScope scope(d.dc, drawing::kForceDiscs);
  const Disc disc = DiscAt(d, *d.discs[k], k);
  SelectPen(d.dc, 's', 1, kBlack);
  int size = d.discs[k]->size;
  DrawMarker(d.dc, 1, d.discs[k]->centre, size);
  d.dc.SetTextColour(kBlack);
  d.dc.SetTextAlign(TextAlign::kCentreTop);
  if (disc.label) d.dc.TextOut(disc.label->anchor, disc.label->text);
}

int ElementCount(const ModelArrays& m) {
  return CountWithin(m.meshSizes.elementCount, kMaxElements);
}

void CopyBox(const ForcePolygonRecord& row, double box[4]) {
  for (int i = 0; i < 4; ++i) box[i] = row.forcePolygonBox[i + 1];
}

}  // namespace

double NiceValue(double v) {
  const double a = std::abs(v);
  if (a == 0.0 || !std::isfinite(a)) return v;
  const double power = std::pow(10.0, std::floor(std::log10(a)));
  const double r = a / power;
  if (r == 1.0) return v;  // 1 and the exact powers of ten
  double mantissa = 0.0;
  if (r > 1.0 && r <= 1.2) {
    mantissa = 1.2;
  } else if (r > 1.2 && r <= 1.5) {
    mantissa = 1.5;
  } else if (r > 2.0 && r <= 2.5) {
    mantissa = 2.5;
  } else {
    mantissa = std::trunc(r + 1.0);
  }
  return std::copysign(mantissa * power, v);
}

void RoundUpToNiceValue(WorldPoint& boxMin, WorldPoint& boxMax) {
  if (!AllFinite({boxMin.x, boxMin.y, boxMax.x, boxMax.y})) return;
  auto grow = [](double& low, double& high) {
    const double w = high - low;
    const double centre = w > 0.0 ? (low + high) / 2.0 : (low + low + 1.0) / 2.0;
    low = centre - 0.55 * w;
    high = centre + 0.55 * w;
  };
  grow(boxMin.x, boxMax.x);
  grow(boxMin.y, boxMax.y);
  boxMin = {NiceValue(boxMin.x), NiceValue(boxMin.y)};
  boxMax = {NiceValue(boxMax.x), NiceValue(boxMax.y)};
}

bool DrawArrowHead(DeviceContext& dc, const ViewRecord& view, WorldPoint p1, WorldPoint p2) {
  Point a, b;
  if (p1 == p2 || !WorldToScreen(view, p1, a) || !WorldToScreen(view, p2, b)) return false;
  const double dx = static_cast<double>(b.x) - a.x;
  const double dy = static_cast<double>(b.y) - a.y;
  const double length = std::trunc(std::sqrt(dx * dx + dy * dy));
  if (length < kHeadLength) return false;
  // The direction in upward coordinates; each stroke runs back from the tip, turned by 15 degrees.
  const double ux = dx / length;
  const double uy = -dy / length;
  const double c = std::cos(std::numbers::pi / 12.0);
  const double s = std::sin(std::numbers::pi / 12.0);
  const Point left{ToPixel(b.x - kHeadLength * (c * ux + s * uy)),
                   ToPixel(b.y + kHeadLength * (c * uy - s * ux))};
  const Point right{ToPixel(b.x - kHeadLength * (c * ux - s * uy)),
                    ToPixel(b.y + kHeadLength * (c * uy + s * ux))};
  DrawPixelLine(dc, b, left);
  DrawPixelLine(dc, b, right);
  return true;
}

bool LabelVectorAtMidpoint(DeviceContext& dc, const ViewRecord& view, WorldPoint p1, WorldPoint p2,
                           int number, std::string_view prefix) {
  LabelSpace space(DrawingArea(view));
  return LabelVectorAtMidpoint(dc, view, p1, p2, number, prefix, space);
}

bool LabelVectorAtMidpoint(DeviceContext& dc, const ViewRecord& view, WorldPoint p1, WorldPoint p2,
                           int number, std::string_view prefix, LabelSpace& space) {
  Point a, b, middle;
  if (p1 == p2 || !WorldToScreen(view, p1, a) || !WorldToScreen(view, p2, b)) return false;
  if (std::abs(static_cast<double>(b.x) - a.x) + std::abs(static_cast<double>(b.y) - a.y) < kShortestLabelled)
    return false;
  if (!WorldToScreen(view, {(p1.x + p2.x) / 2.0, (p1.y + p2.y) / 2.0}, middle)) return false;
  dc.SetTextAlign(TextAlign::kCentreTop);
  return space.TextOut(dc, middle, {0, -kLabelRise}, WithoutBlanks(prefix) + TrimmedNumber(number));
}

namespace {

void JointForceVectors(const ChainDrawing& d, ForcePass pass, WorldPoint chainStart, WorldPoint chainEnd,
                       int edgeNumber, const MeshEdgeRecord& edge, WorldPoint& boxMin, WorldPoint& boxMax) {
  const bool draw = pass == ForcePass::kDraw;
  if (draw) {
    DrawChainArrow(d, chainStart, chainEnd, 's', 2, kBlack, kTextEdgeForce, edgeNumber);
  } else {
    Grow(boxMin, boxMax, chainStart);
  }
  WorldPoint at = chainStart;
  auto part = [&](WorldPoint v, char penStyle, int penWidth, Colour colour, int prefixId) {
    const WorldPoint to = at + v;
    if (draw) {
      DrawChainArrow(d, at, to, penStyle, penWidth, colour, prefixId, edgeNumber);
    } else {
      Grow(boxMin, boxMax, to);
    }
    at = to;
  };
  const WorldPoint water{edge.waterSuctionForceX, edge.waterSuctionForceY};
  if (water.x * water.x + water.y * water.y != 0.0) part(water, 's', 2, kWaterColour, kTextWaterForce);
  const WorldPoint normalStart = at;
  if (std::abs(edge.N_eff) > 1e-5) {
    part({edge.normalForceX, edge.normalForceY}, 'd', 1,
         edge.N_eff < 0.0 ? kTensionColour : kCompressionColour, kTextNormalForce);
  }
  const WorldPoint friction{edge.frictionForceX, edge.frictionForceY};
  if (!IsZero(friction)) part(friction, 'd', 1, kFrictionColour, kTextFrictionForce);
  const WorldPoint frictionEnd = at;
  const WorldPoint cohesion{edge.cohesionForceX, edge.cohesionForceY};
  if (!IsZero(cohesion)) {
    part(cohesion, 'd', 1, kCohesionColour, kTextCohesionForce);
    // Q, the resultant of normal force and friction, beside the cohesion.
    if (draw)
      DrawChainArrow(d, normalStart, frictionEnd, 'd', 1, kCohesionColour, kTextFrictionNormal, edgeNumber);
  }
}

// Element k's chain (DrawForcePolygon without the grid of the single-element picture).
void WalkChain(const ChainDrawing& d, ForcePicture picture, ForcePass pass, ModelArrays& m, int k) {
  if (k < 1 || k > ElementCount(m)) return;
  ElementRecord& el = m.elements[k];
  ForcePolygonRecord& row = m.forcePolygons[k];
  const bool single = picture == ForcePicture::kElement;
  const bool draw = pass == ForcePass::kDraw;
  Box box = ReadBox(row);
  if (single && !draw) {
    box = Box{};
    el.forcePolygonStartX = el.forcePolygonStartY = 0.0;
  }
  const WorldPoint start{el.forcePolygonStartX, el.forcePolygonStartY};
  const WorldPoint weight = WeightVector(m, el);
  el.weightVectorEndX = start.x + weight.x;
  el.weightVectorEndY = start.y + weight.y;
  if (draw) SelectFont(d.dc, 'n', kLabelFontHeight, 'h', kWeightColour);

  Chain chain(d, pass, start);
  chain.Append(weight, kWeightColour, kTextWeight, k);
  const int n = std::clamp(el.Punkt_Anzahl, 0, kMaxCorners);
  for (int slot = 1; slot <= n - 2; ++slot) {
    const int code = row.sideCodes[slot];
    const int e = row.sideEdges[slot];
    if (!EdgeInRange(e)) continue;
    // A force that belongs to an earlier element acts on this one the other way round.
    if (code == 1 || code == 2)
      chain.Append(Scaled(EdgeForce(m.meshEdges[e]), -1.0), kKnownEdgeColour, kTextEdgeForce, e);
    if (code == 3) chain.Append(EdgeForce(m.meshEdges[e]), kKnownEdgeColour, kTextEdgeForce, e);
  }
  AppendLoads(chain, m, el, k);
  for (int slot = std::max(n - 1, 1); slot <= n; ++slot) {
    const int e = row.sideEdges[slot];
    if (!EdgeInRange(e)) continue;
    MeshEdgeRecord& edge = m.meshEdges[e];
    const WorldPoint from = chain.Last();
    const WorldPoint to = from + EdgeForce(edge);
    if (single) {
      JointForceVectors(d, pass, from, to, e, edge, box.min, box.max);
      chain.AppendPoint(to);
    } else {
      if (!draw) {
        edge.polygonFromX = from.x;
        edge.polygonFromY = from.y;
        edge.polygonToX = to.x;
        edge.polygonToY = to.y;
      }
      chain.Append(EdgeForce(edge), kBlack, kTextEdgeForce, e);
    }
  }

  if (!draw) {
    chain.GrowBox(box);
    if (single) RoundUpToNiceValue(box.min, box.max);
    WriteBox(row, box);
  }
  // The mechanism's discs are drawn after all chains, so that no later arrow runs over a number.
  if (draw && d.options.showNumbering) {
    if (d.planningDiscs) {
      PlanDisc(d, chain, k);
    } else if (single) {
      DrawDisc(d, k);
    }
  }
  SelectPen(d.dc, 's', 1, kBlack);
  d.dc.SetTextColour(kBlack);
}

// Every element's chain, the grid drawn with the labels given just before the last one.
void WalkMechanism(const ChainDrawing& d, ForcePass pass, ModelArrays& m, ViewRecord& view,
                   const GridLabels* grid) {
  const bool draw = pass == ForcePass::kDraw;
  const int count = ElementCount(m);
  if (!draw) {
    for (int k = 1; k <= count; ++k) {
      WriteBox(m.forcePolygons[k], Box{});
      ElementRecord& el = m.elements[k];
      el.forcePolygonStartX = el.forcePolygonStartY = 0.0;
      el.weightVectorEndX = el.weightVectorEndY = 0.0;
    }
    for (int e = 1; e <= CountWithin(m.meshSizes.edgeCount, kMaxEdges); ++e) {
      MeshEdgeRecord& edge = m.meshEdges[e];
      edge.polygonFromX = edge.polygonFromY = edge.polygonToX = edge.polygonToY = 0.0;
    }
  }
  for (int k = 1; k <= count; ++k) {
    ElementRecord& el = m.elements[k];
    const ForcePolygonRecord& row = m.forcePolygons[k];
    WorldPoint start{};
    if (k >= 2) {
      if (!draw) m.forcePolygons[k].forcePolygonBox = m.forcePolygons[k - 1].forcePolygonBox;
      // The weight ends where the shared edge's arrow of the earlier element ended.
      const int slot = row.sideCodes[2] == 1 ? 2 : row.sideCodes[1] == 1 ? 1 : 0;
      if (slot != 0 && EdgeInRange(row.sideEdges[slot])) {
        const MeshEdgeRecord& shared = m.meshEdges[row.sideEdges[slot]];
        start = WorldPoint{shared.polygonToX, shared.polygonToY} - WeightVector(m, el);
      }
    }
    el.forcePolygonStartX = start.x;
    el.forcePolygonStartY = start.y;
    if (grid != nullptr && k == count) {
      DrawingScope scope(d.dc, drawing::kGrid);
      DrawGridAndAxes(d.dc, view, *grid);
    }
    WalkChain(d, ForcePicture::kMechanism, pass, m, k);
  }
  if (draw && d.options.showNumbering && !d.planningDiscs) {
    for (int k = 1; k <= count; ++k) DrawDisc(d, k);
    SelectPen(d.dc, 's', 1, kBlack);
  }
  if (!draw && count >= 1) {
    Box box = ReadBox(m.forcePolygons[count]);
    RoundUpToNiceValue(box.min, box.max);
    WriteBox(m.forcePolygons[count], box);
  }
}

// The drawing pass of a force picture, walked by `walk` with the drawing it is given: the discs
// are placed first, then every label gives way to them; the grid labels (placed when the picture
// has a grid) give way to both, which a walk into a context that measures as `dc` does finds.
template <class Walk>
void DrawForcePicture(DeviceContext& dc, ViewRecord& view, const ViewOptions& options, bool withGrid,
                      Walk walk) {
  const PixelRect area = DrawingArea(view);
  // The polygon's arrows without names or discs.
  ViewOptions unnamed = options;
  unnamed.showNumbering = false;
  RecordingDc arrows;
  arrows.MeasureTextWith(&dc);
  LabelSpace scratch(area);
  DiscPlan none(kMaxElements + 1);
  walk(ChainDrawing{arrows, view, unnamed, scratch, none}, nullptr);
  // The discs give way to each other and to the arrows.
  LabelSpace discRoom(area);
  TakeDrawn(discRoom, dc, arrows.Records());
  if (withGrid) TakeOriginCross(discRoom, view);
  RecordingDc measuring;
  measuring.MeasureTextWith(&dc);
  DiscPlan plan(kMaxElements + 1);
  walk(ChainDrawing{measuring, view, options, discRoom, plan, true}, nullptr);
  // The forces' names stand on their own arrows: they give way to the discs and to each other.
  LabelSpace discs(area);
  if (withGrid) TakeOriginCross(discs, view);
  for (int k = 1; k <= kMaxElements; ++k) {
    if (!plan[k]) continue;
    const Disc disc = DiscAt(ChainDrawing{measuring, view, options, discs, plan}, *plan[k], k);
    discs.Take(disc.box);
    if (disc.label) discs.Take(disc.label->visible);
  }
  GridLabels grid;
  if (withGrid) {
    // The grid labels give way to all of it.
    LabelSpace taken = discs;
    RecordingDc named;
    named.MeasureTextWith(&dc);
    walk(ChainDrawing{named, view, options, taken, plan}, nullptr);
    TakeDrawn(taken, dc, named.Records());
    grid = PlaceGridLabels(dc, view, taken);
  }
  LabelSpace space = discs;
  DrawingScope scope(dc, drawing::kForces);
  walk(ChainDrawing{dc, view, options, space, plan}, withGrid ? &grid : nullptr);
}

}  // namespace

void DrawJointForceVectors(DeviceContext& dc, const ViewRecord& view, const ViewOptions& options,
                           ForcePass pass, WorldPoint chainStart, WorldPoint chainEnd, int edgeNumber,
                           const MeshEdgeRecord& edge, WorldPoint& boxMin, WorldPoint& boxMax) {
  LabelSpace space(DrawingArea(view));
  DiscPlan discs;
  JointForceVectors({dc, view, options, space, discs}, pass, chainStart, chainEnd, edgeNumber, edge, boxMin,
                    boxMax);
}

void DrawForcePolygon(DeviceContext& dc, ViewRecord& view, const ViewOptions& options, ForcePicture picture,
                      ForcePass pass, ModelArrays& m, int k) {
  if (k < 1 || k > ElementCount(m)) return;
  if (pass == ForcePass::kDraw) {
    const bool grid = picture == ForcePicture::kElement && options.showSurveyGrid;
    DrawForcePicture(dc, view, options, grid, [&](const ChainDrawing& d, const GridLabels* labels) {
      if (labels != nullptr) {
        DrawingScope scope(d.dc, drawing::kGrid);
        DrawGridAndAxes(d.dc, view, *labels);
      }
      WalkChain(d, picture, pass, m, k);
    });
    return;
  }
  LabelSpace space(DrawingArea(view));
  DiscPlan discs;
  WalkChain({dc, view, options, space, discs}, picture, pass, m, k);
}

void DrawForcePolygonAll(DeviceContext& dc, ViewRecord& view, const ViewOptions& options, ForcePass pass,
                         ModelArrays& m) {
  if (pass == ForcePass::kDraw) {
    DrawForcePicture(dc, view, options, true, [&](const ChainDrawing& d, const GridLabels* labels) {
      WalkMechanism(d, pass, m, view, labels);
    });
    return;
  }
  LabelSpace space(DrawingArea(view));
  DiscPlan discs;
  WalkMechanism({dc, view, options, space, discs}, pass, m, view, nullptr);
}

bool ComputeMechanismForcePolygonBox(ModelArrays& model, double box[4]) {
  const int count = ElementCount(model);
  if (count < 1) return false;
  NullDc dc;
  ViewRecord view;
  DrawForcePolygonAll(dc, view, ViewOptions{}, ForcePass::kCompute, model);
  CopyBox(model.forcePolygons[count], box);
  return true;
}

bool ComputeElementForcePolygonBox(ModelArrays& model, int k, double box[4]) {
  if (k < 1 || k > ElementCount(model)) return false;
  NullDc dc;
  ViewRecord view;
  DrawForcePolygon(dc, view, ViewOptions{}, ForcePicture::kElement, ForcePass::kCompute, model, k);
  CopyBox(model.forcePolygons[k], box);
  return true;
}

bool FitViewToForcePolygon(ModelArrays& model, ForcePicture picture, int k, ViewRecord& view) {
  double box[4] = {};
  const bool computed = picture == ForcePicture::kMechanism ? ComputeMechanismForcePolygonBox(model, box)
                                                            : ComputeElementForcePolygonBox(model, k, box);
  if (computed) FitViewToForcePolygonBox(view, box);
  return computed;
}

bool FitViewToForcePolygonBox(ViewRecord& view, const double box[4]) {
  if (!AllFinite({box[0], box[1], box[2], box[3]})) return false;
  ViewRecord fitted = view;
  fitted.x0 = box[0];
  fitted.y0 = box[1];
  fitted.x1 = box[2];
  fitted.y1 = box[3];
  const double width = fitted.x1 - fitted.x0;
  const double height = fitted.y1 - fitted.y0;
  const double ratio = height == 0.0 ? 1.0 : width / height;
  fitted.gridDx = fitted.gridDy = (ratio > 1.0 ? width : height) / 20.0;
  ComputeGridSpacing(fitted);
  if (!UpdateViewScale(fitted)) return false;
  view = fitted;
  return true;
}

}  // namespace zor::gfx
