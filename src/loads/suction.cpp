// Suction along the kinematic edges, integrated over the fully saturated band, the partially
// saturated band and the soil above the fringe top; and the weight of the water in the bands.
#include "loads/suction.h"

#include <algorithm>
#include <cmath>

#include "loads/capillary_zone.h"
#include "loads/polygon_clipping.h"
#include "util/geometry.h"

namespace zor {
namespace {

// An edge whose |dirX| is at most this counts as horizontal: its length cannot come from a
// height range.
constexpr double kHorizontalNormal = 1e-10;
// Height ranges at most this long are integrated by their mean height.
constexpr double kShortHeightRange = 1e-10;

// Positions within this distance of a zone line lie on it.
double EdgeTolerance(const MeshPointRecord& p1, const MeshPointRecord& p2) {
  return CoordinateTolerance({p1.x, p1.y, p2.x, p2.y});
}

// What the edge procedures read of the zone, gathered once per call.
struct Zone {
  const CapillaryRecord& cap;
  const GroundWaterRecord& water;
  const LayerRecord& layer;
  int layerNumber = 0;
  int waterN = 0;
  int layerN = 0;
  int lineN = 0;
  double gammaW = 0.0;
  double hk = 0.0;
  double hA = 0.0;
  double uk = 0.0;              // suction height at the fringe top (times gamma_w, and n, gives the suction)
  double porosityFactor = 1.0;  // n after Velbrak, 1 after Vanapalli

  double LayerTopAt(double x, double y) const {
    double px = 0.0, py = 0.0;
    PolylinePointAtX(x, y, layerN, layer.x, layer.y, layer.segments, px, py);
    return py;
  }
  double WaterAt(double x, double y) const {
    double px = 0.0, py = 0.0;
    PolylinePointAtX(x, y, waterN, water.x, water.y, water.segments, px, py);
    return py;
  }
};

double SaturatedBandForce(const Zone& z, double h1, double h2, double length) {
  return (h1 + h2) / 2.0 * length * z.gammaW * z.porosityFactor;
}

// Force of the partially saturated band between the heights h1 and h2, the integral over h
// times the length per height.
double PartialBandIntegral(const Zone& z, double h1, double h2, double lengthPerHeight) {
  const CapillaryRecord& cap = z.cap;
  if (cap.formulaFlag) {
    const double a = cap.saturationSlope;
    const double b = cap.saturationIntercept;
    return cap.porosity * z.gammaW *
           (b * (h2 * h2 - h1 * h1) / 2.0 + a * (h2 * h2 * h2 - h1 * h1 * h1) / 3.0) * lengthPerHeight;
  }
  return SuctionIntegral(cap, h1, h2) * lengthPerHeight;
}

// The same band by the suction at the mean height, for pieces without a height range.
double PartialBandMeanForce(const Zone& z, double h1, double h2, double length) {
  const CapillaryRecord& cap = z.cap;
  const double hm = (h1 + h2) / 2.0;
  const double sm = 1.0 - (z.hA - hm) * cap.saturationSlope;
  if (cap.formulaFlag) return z.gammaW * hm * sm * cap.porosity * length;
  return z.gammaW * hm * std::pow(std::max(sm, 0.0), cap.alpha) * length;
}

double AboveFringeForce(const Zone& z, double s1, double s2, double length) {
  if (z.cap.suctionMode == 0) return 0.0;
  return (s1 + s2) / 2.0 * length * z.gammaW * z.porosityFactor;
}

// Share of the fringe-top suction at height y under a layer top t, by the suction mode.
double SuctionModeFactor(const Zone& z, double t, double y, double fringeTop) {
  double f = 0.0;
  if (t - fringeTop > 0.0) f = std::clamp((t - std::max(y, fringeTop)) / (t - fringeTop), 0.0, 1.0);
  switch (z.cap.suctionMode) {
    case 1:
      return f;
    case 2:
      return 1.0;
    case 3:
      return z.cap.v_sog + f * (1.0 - z.cap.v_sog);
    default:
      return 0.0;
  }
}

// The crossing of the edge a-b (taken from its left to its right end) with the segments of a
// polyline around the edge's x range; the first segment that meets the edge away from its ends
// gives the crossing. A meeting within tol of an end is the end itself lying on the line.
bool FindEdgeCrossing(double ax, double ay, double bx, double by, int n, std::span<const double> xs,
                      std::span<const double> ys, double tol, double& x, double& y) {
  if (n < 2) return false;
  const bool aLeft = ax <= bx;
  const double xl = aLeft ? ax : bx;
  const double yl = aLeft ? ay : by;
  const double xr = aLeft ? bx : ax;
  const double yr = aLeft ? by : ay;
  int first = 1;
  for (int j = 2; j <= n - 1 && xs[j] < xl; ++j) first = j;
  int last = n - 1;
  for (int j = first; j <= n - 1; ++j) {
    if (xs[j] >= xr) {
      last = j;
      break;
    }
  }
  for (int j = first; j <= last; ++j) {
    double cx = 0.0, cy = 0.0, t = 0.0, s = 0.0;
    bool met = false;
    IntersectSegmentsFull(xl, yl, xr, yr, xs[j], ys[j], xs[j + 1], ys[j + 1], cx, cy, t, s, met);
    if (!met || Distance2D(cx, cy, xl, yl) <= tol || Distance2D(cx, cy, xr, yr) <= tol) continue;
    x = cx;
    y = cy;
    return true;
  }
  return false;
}

// Which end of an edge moves onto a line it crosses: the end lying beyond the line by more than
// tol (excess > tol), `preferred` when both do, none when neither does.
template <typename End>
End* EndBeyondLine(End& lower, double lowerExcess, End& upper, double upperExcess, End* preferred,
                   double tol) {
  const bool lowerBeyond = lowerExcess > tol;
  const bool upperBeyond = upperExcess > tol;
  if (lowerBeyond && upperBeyond) return preferred;
  if (lowerBeyond) return &lower;
  if (upperBeyond) return &upper;
  return nullptr;
}

// Heights measured against a flat water table at its first point's height.
double HorizontalProcedureSuction(const Zone& z, const MeshEdgeRecord& edge, const MeshPointRecord& p1,
                                  const MeshPointRecord& p2) {
  const bool firstIsUpper = p1.y >= p2.y;
  const MeshPointRecord& upper = firstIsUpper ? p1 : p2;
  const MeshPointRecord& lower = firstIsUpper ? p2 : p1;
  double yLo = lower.y;
  double yHi = upper.y;
  if (z.layerNumber > 1) {
    // The part above the layer top is cut off; under a layer line steeper than the edge that
    // part holds the lower end.
    const double tol = EdgeTolerance(p1, p2);
    const MeshPointRecord* moving =
        EndBeyondLine(lower, lower.y - lower.layerTopY, upper, upper.y - upper.layerTopY, &upper, tol);
    double cx = 0.0, cy = 0.0;
    if (moving != nullptr &&
        FindEdgeCrossing(lower.x, lower.y, upper.x, upper.y, z.layerN, z.layer.x, z.layer.y, tol, cx, cy)) {
      if (moving == &lower) {
        yLo = std::max(yLo, cy);
      } else {
        yHi = std::min(yHi, cy);
      }
    }
  }
  const double yw = z.water.y[1];
  const double yA = yw + z.hA;
  const double yk = yw + z.hk;
  const double hA = z.hA;
  const double hk = z.hk;
  const double sLo = z.uk * SuctionModeFactor(z, lower.layerTopY, yLo, yk);
  const double sHi = z.uk * SuctionModeFactor(z, upper.layerTopY, yHi, yk);

  const double d = std::abs(edge.dirX);
  const bool horizontal = d <= kHorizontalNormal;
  auto length = [&](double y1, double y2) { return horizontal ? edge.Randlaenge : (y2 - y1) / d; };
  auto partialBand = [&](double h1, double h2) {
    return horizontal ? PartialBandMeanForce(z, h1, h2, edge.Randlaenge)
                      : PartialBandIntegral(z, h1, h2, 1.0 / d);
  };
  auto saturatedBand = [&](double y1, double y2) {
    return SaturatedBandForce(z, y1 - yw, y2 - yw, length(y1, y2));
  };
  auto aboveFringe = [&](double y1, double y2) { return AboveFringeForce(z, sLo, sHi, length(y1, y2)); };

  double saturated = 0.0;
  double partial = 0.0;
  double above = 0.0;
  if (yw >= yHi) {
    // wholly at or below the water table
  } else if (yLo >= yk) {
    above = aboveFringe(yLo, yHi);
  } else if (yHi >= yk && yLo >= yA) {
    partial = partialBand(yLo - yw, hk);
    above = aboveFringe(yk, yHi);
  } else if (yHi >= yk) {
    saturated = saturatedBand(std::max(yLo, yw), yA);
    partial = partialBand(hA, hk);
    above = aboveFringe(yk, yHi);
  } else if (yLo >= yA) {
    partial = partialBand(yLo - yw, yHi - yw);
  } else if (yHi >= yA) {
    saturated = saturatedBand(std::max(yLo, yw), yA);
    if (yHi != yA) partial = partialBand(hA, yHi - yw);
  } else {
    saturated = saturatedBand(std::max(yLo, yw), yHi);
  }
  if (z.cap.hAzuhk == 0.0) saturated = 0.0;
  return saturated + partial + above;
}

// One end of an edge with the zone layer's top t, the water table w and the height h = y - w.
struct EdgeEnd {
  double x = 0.0;
  double y = 0.0;
  double t = 0.0;
  double w = 0.0;
  double h = 0.0;
};

// 1 on the water table, 3 on the saturation line, 5 on the fringe top, 2 and 4 strictly between
// them, 6 below the water table or above the fringe top. The exact tests run downwards for the
// lower end A and upwards for B, which decides an end on a band of no height.
int ZoneLevel(const Zone& z, const EdgeEnd& end, bool isEndA) {
  const double y = end.y;
  const double w = end.w;
  if (isEndA) {
    if (y == w + z.hk) return 5;
    if (y == w + z.hA) return 3;
    if (y == w) return 1;
  } else {
    if (y == w) return 1;
    if (y == w + z.hA) return 3;
    if (y == w + z.hk) return 5;
  }
  if (y > w && y < w + z.hA) return 2;
  if (y > w + z.hA && y < w + z.hk) return 4;
  return 6;
}

// Heights measured against the water table at each end; the edge is split where it crosses the
// saturation line (H) and the fringe top (F).
double GeneralProcedureSuction(const Zone& z, const MeshPointRecord& p1, const MeshPointRecord& p2) {
  const bool firstIsUpper = p1.y >= p2.y;
  EdgeEnd upper{firstIsUpper ? p1.x : p2.x, firstIsUpper ? p1.y : p2.y};
  EdgeEnd lower{firstIsUpper ? p2.x : p1.x, firstIsUpper ? p2.y : p1.y};

  // The part above the layer top and the part below the water table are cut off. That part
  // normally holds the upper resp. the lower end; under a line steeper than the edge it holds
  // the other one. An end on a line within the tolerance counts as lying on it.
  const double tol = EdgeTolerance(p1, p2);
  double cx = 0.0, cy = 0.0;
  EdgeEnd* onLayerTop = nullptr;
  if (z.layerNumber > 1) {
    EdgeEnd* moving = EndBeyondLine(lower, lower.y - z.LayerTopAt(lower.x, lower.y), upper,
                                    upper.y - z.LayerTopAt(upper.x, upper.y), &upper, tol);
    if (moving != nullptr &&
        FindEdgeCrossing(lower.x, lower.y, upper.x, upper.y, z.layerN, z.layer.x, z.layer.y, tol, cx, cy)) {
      onLayerTop = moving;
      onLayerTop->x = cx;
      onLayerTop->y = cy;
    }
  }
  EdgeEnd* onWaterTable = nullptr;
  EdgeEnd* moving = EndBeyondLine(lower, z.WaterAt(lower.x, lower.y) - lower.y, upper,
                                  z.WaterAt(upper.x, upper.y) - upper.y, &lower, tol);
  if (moving != nullptr &&
      FindEdgeCrossing(lower.x, lower.y, upper.x, upper.y, z.waterN, z.water.x, z.water.y, tol, cx, cy)) {
    onWaterTable = moving;
    onWaterTable->x = cx;
    onWaterTable->y = cy;
  }
  for (EdgeEnd* end : {&upper, &lower}) {
    end->t = z.LayerTopAt(end->x, end->y);
    end->w = z.WaterAt(end->x, end->y);
    // An end within the tolerance of the saturation line or the fringe top lies on it: the band
    // ends there, and no crossing a rounding error away from the end is looked for (over a kink
    // of the water table it would be taken from the wrong height or the wrong segment).
    for (const double line : {z.hA, z.hk}) {
      if (std::abs(end->y - (end->w + line)) <= tol) end->y = end->w + line;
    }
    // A crossing lies on its line, and so does an end within the tolerance of it: rounding must
    // not put either below the water table or above the layer top.
    if (end == onLayerTop || (z.layerNumber > 1 && std::abs(end->y - end->t) <= tol)) end->y = end->t;
    if (end == onWaterTable || std::abs(end->y - end->w) <= tol) end->y = end->w;
    end->h = end->y - end->w;
  }
  const bool upperIsA = upper.h <= lower.h;
  const EdgeEnd& a = upperIsA ? upper : lower;
  const EdgeEnd& b = upperIsA ? lower : upper;

  if (a.y < a.w && b.y < b.w) return 0.0;
  if (z.layerNumber > 1 && a.y > a.t && b.y < b.t) return 0.0;

  const double hA = z.hA;
  const double hk = z.hk;
  const double sA = z.uk * SuctionModeFactor(z, a.t, a.y, a.w + hk);
  const double sB = z.uk * SuctionModeFactor(z, b.t, b.y, b.w + hk);
  const double ell = Distance2D(a.x, a.y, b.x, b.y);
  auto crossing = [&](double height, std::span<const double> xs, std::span<const double> ys) {
    EdgeEnd point;
    FindZoneLineCrossing(a.x, a.y, a.h, b.x, b.y, b.h, height, z.lineN, xs, ys, point.x, point.y);
    return point;
  };
  auto saturationCrossing = [&] { return crossing(hA, z.cap.saturationLineX, z.cap.saturationLineY); };
  auto fringeCrossing = [&] { return crossing(hk, z.cap.fringeX, z.cap.fringeY); };
  auto span = [](const EdgeEnd& p, const EdgeEnd& q) { return Distance2D(p.x, p.y, q.x, q.y); };
  auto partialBand = [&](double h1, double h2, double length) {
    const double range = std::abs(h2 - h1);
    return range > kShortHeightRange ? PartialBandIntegral(z, h1, h2, length / range)
                                     : PartialBandMeanForce(z, h1, h2, length);
  };

  double saturated = 0.0;
  double partial = 0.0;
  double above = 0.0;
  switch (10 * ZoneLevel(z, a, true) + ZoneLevel(z, b, false)) {
    case 12:
      saturated = SaturatedBandForce(z, 0.0, b.h, ell);
      break;
    case 13:
      saturated = SaturatedBandForce(z, 0.0, hA, ell);
      break;
    case 22:
    case 23:
    case 33:
      saturated = SaturatedBandForce(z, a.h, b.h, ell);
      break;
    case 14:
    case 24:
    case 15:
    case 25: {
      const EdgeEnd h = saturationCrossing();
      saturated = SaturatedBandForce(z, a.h, hA, span(a, h));
      partial = partialBand(hA, b.h, span(h, b));
      break;
    }
    case 34:
    case 44:
    case 35:
    case 45:
      partial = partialBand(a.h, b.h, ell);
      break;
    case 16:
    case 26: {
      const EdgeEnd h = saturationCrossing();
      const EdgeEnd f = fringeCrossing();
      saturated = SaturatedBandForce(z, a.h, hA, span(a, h));
      partial = partialBand(hA, hk, span(h, f));
      above = AboveFringeForce(z, sA, sB, span(f, b));
      break;
    }
    case 36:
    case 46: {
      const EdgeEnd f = fringeCrossing();
      partial = partialBand(a.h, hk, span(a, f));
      above = AboveFringeForce(z, sA, sB, span(f, b));
      break;
    }
    case 55:
    case 56:
    case 66:
      above = AboveFringeForce(z, sA, sB, ell);
      break;
    default:
      break;
  }
  return above + partial + saturated;
}

void ClearEdgeSuction(int kinematicEdgeCount, Arr1<MeshEdgeRecord, kMaxEdges>& edges) {
  for (int k = 1; k <= kinematicEdgeCount; ++k) {
    edges[k].SU = 0.0;
    edges[k].SUx = 0.0;
    edges[k].SUy = 0.0;
  }
}

// Adds the water held in the two bands to the weights of the elements reaching into them.
// Returns false when a clipping failed; that element misses the band.
bool AddBandWaterToWeights(const Zone& z, const MeshSizes& sizes, Arr1<ElementRecord, kMaxElements>& elements,
                           ClipWorkspace& workspace) {
  const CapillaryRecord& cap = z.cap;
  const double gammaF = z.layer.gamma_f;
  const double gammaR = z.layer.gamma_r;
  const double bandHeight = z.hk - z.hA;
  const int zoneN = std::clamp(cap.polygonPointCount, 0, kMaxZonePolygonPoints);
  const int elementCount = std::clamp(sizes.elementCount, 0, kMaxElements);
  bool clipped = true;
  for (int e = 1; e <= elementCount; ++e) {
    ElementRecord& element = elements[e];
    if (element.GammaFlag == 1) continue;
    if (!(element.bboxYmin <= cap.zoneTopMax && element.bboxYmax >= z.water.yMin)) continue;
    const int n = std::clamp(element.polygonPointCount, 0, kMaxElementPolygonPoints);

    // Overlaps are asked for only where the boxes leave room for one.
    double partialArea = 0.0;
    double cx = 0.0, cy = 0.0;
    if (element.bboxYmax > cap.saturatedTopMin && element.bboxYmin < cap.zoneTopMax) {
      int status = 0;
      IntersectPolygons(element.polygonX, element.polygonY, n, cap.partialZoneX, cap.partialZoneY, zoneN,
                        ClipWorkspaceSlots(n, zoneN), workspace, partialArea, 1, cx, cy, status);
      partialArea = status == 0 ? std::abs(partialArea) : 0.0;
      clipped = clipped && status == 0;
    }
    double gammaPartial = gammaF;
    if (partialArea > 0.0 && bandHeight > 0.0) {
      double fx = 0.0, fringeTop = 0.0;
      PolylinePointAtX(cx, cy, z.lineN, cap.fringeX, cap.fringeY, cap.fringeSegments, fx, fringeTop);
      // Where the band kinks, the part's centroid can lie outside the band at its own x.
      const double depth = std::clamp(fringeTop - cy, 0.0, bandHeight);
      gammaPartial = gammaF + depth * (gammaR - gammaF) / bandHeight;
    }
    double saturatedArea = 0.0;
    if (z.hA > 0.0 && element.bboxYmax > z.water.yMin && element.bboxYmin < cap.saturatedTopMax) {
      int status = 0;
      double unusedX = 0.0, unusedY = 0.0;
      IntersectPolygons(element.polygonX, element.polygonY, n, cap.saturatedZoneX, cap.saturatedZoneY, zoneN,
                        ClipWorkspaceSlots(n, zoneN), workspace, saturatedArea, 0, unusedX, unusedY, status);
      saturatedArea = status == 0 ? std::abs(saturatedArea) : 0.0;
      clipped = clipped && status == 0;
    }
    element.weightG += (gammaPartial - gammaF) * partialArea + (gammaR - gammaF) * saturatedArea;
    if (element.Flaeche > 0.0) element.gammaEffective = element.weightG / element.Flaeche;
  }
  return clipped;
}

// The zone layer's top, the fringe top, the saturation line and the water table at every
// mesh point's x; points above the layer line's highest point get that height for all four.
void StoreZoneHeightsAtPoints(const Zone& z, const MeshSizes& sizes,
                              Arr1<MeshPointRecord, kMaxPointSlots>& points) {
  const int pointCount = std::clamp(sizes.pointCount, 0, kMaxPointSlots);
  const double top = z.layer.yMax;
  for (int i = 1; i <= pointCount; ++i) {
    MeshPointRecord& point = points[i];
    if (point.y > top) {
      point.layerTopY = point.fringeTopY = point.saturationTopY = point.waterTableY = top;
      continue;
    }
    double px = 0.0;
    point.layerTopY = z.LayerTopAt(point.x, point.y);
    PolylinePointAtX(point.x, point.y, z.lineN, z.cap.fringeX, z.cap.fringeY, z.cap.fringeSegments, px,
                     point.fringeTopY);
    point.waterTableY = point.fringeTopY - z.hk;
    point.saturationTopY = point.waterTableY + z.hA;
  }
}

ClipWorkspace& SuctionClipWorkspace() {
  thread_local ClipWorkspace workspace;
  return workspace;
}

}  // namespace

void FindZoneLineCrossing(double xa, double ya, double ha, double xb, double yb, double hb, double height,
                          int n, std::span<const double> xs, std::span<const double> ys, double& x,
                          double& y) {
  if (FindEdgeCrossing(xa, ya, xb, yb, n, xs, ys, CoordinateTolerance({xa, ya, xb, yb}), x, y)) return;
  double u = hb != ha ? (height - ha) / (hb - ha) : 0.0;
  if (!(u > 0.0)) u = 0.0;
  if (u > 1.0) u = 1.0;
  x = xa + u * (xb - xa);
  y = ya + u * (yb - ya);
}

void ComputePartialSaturationForces(
    const ObjectCounts& counts, const MeshSizes& sizes, Arr1<ElementRecord, kMaxElements>& elements,
    Arr1<MeshPointRecord, kMaxPointSlots>& points, Arr1<MeshEdgeRecord, kMaxEdges>& edges,
    const GroundWaterRecord& water, const CapillaryRecord& capillary,
    [[maybe_unused]] const ObjectCounts& countsAgain, const Arr1<LayerRecord, kMaxObjects>& layers,
    [[maybe_unused]] const ProjectSettingsRecord& settings, int& status, SuctionProcedure procedure) {
  status = 0;
  const CapillaryRecord& cap = capillary;
  const int kinematicEdgeCount = std::clamp(sizes.kinematicEdgeCount, 0, kMaxEdges);
  const int layerCount = std::clamp(counts.layerCount, 0, kMaxObjects);
  const int lineN = std::min(cap.pointCount, kMaxPolylinePoints);
  const int waterN = std::clamp(water.pointCount, 0, kMaxPolylinePoints);
  if (!cap.aktiv_flag || !cap.suctionInEffect || lineN < 2 || waterN < 2 || cap.layerNumber < 1 ||
      cap.layerNumber > layerCount) {
    ClearEdgeSuction(kinematicEdgeCount, edges);
    return;
  }
  const LayerRecord& layer = layers[cap.layerNumber];
  Zone z{cap, water, layer};
  z.layerNumber = cap.layerNumber;
  z.waterN = waterN;
  z.layerN = std::clamp(layer.pointCount, 0, kMaxPolylinePoints);
  z.lineN = lineN;
  z.gammaW = water.gamma_w;
  z.hk = cap.hk;
  z.hA = cap.hA;
  z.uk = cap.hk * (cap.formulaFlag ? cap.moistSaturation : cap.moistSaturationPowAlpha);
  z.porosityFactor = cap.formulaFlag ? cap.porosity : 1.0;

  if (!AddBandWaterToWeights(z, sizes, elements, SuctionClipWorkspace())) status = -1;

  ClearEdgeSuction(kinematicEdgeCount, edges);
  if (!(z.gammaW > 0.0)) return;
  StoreZoneHeightsAtPoints(z, sizes, points);

  const bool flatTable = procedure == SuctionProcedure::kByWaterTable
                             ? water.y[waterN] == water.y[1]
                             : procedure == SuctionProcedure::kHorizontal;
  const int pointCount = std::clamp(sizes.pointCount, 0, kMaxPointSlots);
  for (int k = 1; k <= kinematicEdgeCount; ++k) {
    MeshEdgeRecord& edge = edges[k];
    if (edge.onGroundSurface) continue;
    if (edge.P1 < 1 || edge.P1 > pointCount || edge.P2 < 1 || edge.P2 > pointCount) continue;
    const MeshPointRecord& p1 = points[edge.P1];
    const MeshPointRecord& p2 = points[edge.P2];
    if (p1.x == p2.x && p1.y == p2.y) continue;
    edge.SU = flatTable ? HorizontalProcedureSuction(z, edge, p1, p2) : GeneralProcedureSuction(z, p1, p2);
    edge.SUx = edge.SU * edge.dirX;
    edge.SUy = edge.SU * edge.dirY;
  }
}

}  // namespace zor
