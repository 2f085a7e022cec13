// Point degrees of freedom and the optimisation variables.
#include "mesh/point_variables.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "mesh/polyline.h"

namespace zor {
namespace {

constexpr double kInsideBoundary = 1e-6;  // free coordinates stay this far inside the model
constexpr double kMinimumRadius = 1e-6;
constexpr double kOverlapFactor = 1.000001;  // circles that miss each other are scaled to overlap
constexpr double kNeighbourGap = 0.0001;     // arc distance kept from a fixed ground neighbour

bool InRange(int value, int lo, int hi) {
  return value >= lo && value <= hi;
}

// Layer j, or layer 1 (the ground surface) when j names no layer.
int EffectiveLayer(int j, const ObjectCounts& counts) {
  return InRange(j, 1, std::min(counts.layerCount, kMaxObjects)) ? j : 1;
}

double ArcLengthOn(const LayerRecord& layer, const MeshPointRecord& p) {
  return PolylineArcLengthAt(p.x, p.y, layer.pointCount, layer.x, layer.y, layer.segments);
}

// Moves p onto the layer at arc length s (clamped in place to the layer) and keeps s.
void PlaceOnLayer(const LayerRecord& layer, double s, MeshPointRecord& p) {
  PolylinePointAtArcLength(s, p.x, p.y, layer.pointCount, layer.x, layer.y, layer.segments);
  p.layerValue = s;
}

// Whether p stands exactly where the layer has its arc position layerValue.
bool StandsAtLayerValue(const LayerRecord& layer, const MeshPointRecord& p) {
  double s = p.layerValue;
  double x = p.x;
  double y = p.y;
  PolylinePointAtArcLength(s, x, y, layer.pointCount, layer.x, layer.y, layer.segments);
  return s == p.layerValue && x == p.x && y == p.y;
}

// Whether the free point p stands at distances r1 from b and r2 from a, as packing measures
// them, and to the left of the direction from a to b, where the circles place it.
bool StandsAtDistances(const MeshPointRecord& p, const MeshPointRecord& a, const MeshPointRecord& b,
                       double r1, double r2) {
  if (!(r1 > 0.0 && r2 > 0.0)) return false;
  if (r1 != std::hypot(p.x - b.x, p.y - b.y) || r2 != std::hypot(p.x - a.x, p.y - a.y)) return false;
  return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x) >= 0.0;
}

// The layer whose arc position a fixed point on the ground chain carries: its own for OptTyp 1
// and 3, the ground surface for a point held with another type (whose j names a point).
int FixedPointLayer(const MeshPointRecord& p, const ObjectCounts& counts) {
  return p.OptTyp == 1 || p.OptTyp == 3 ? EffectiveLayer(p.AbhaengigkeitsFlag, counts) : 1;
}

// Element rows of a regular mesh; 0 when the column count cannot be one.
int RegularRowCount(int pointCount, int columnCountCopy) {
  return columnCountCopy + 1 >= 1 ? pointCount / (columnCountCopy + 1) - 1 : 0;
}

int VariableCapacity(std::span<double> variables) {
  return static_cast<int>(variables.size()) - 1;
}

// The lowest-numbered point that entries 1..end-1 of the processing order leave out: the point
// an incomplete order cannot place.
int FirstUnorderedPoint(const MeshPointArray& points, int end, int pointCount) {
  std::vector<bool> ordered(pointCount + 1, false);
  for (int i = 1; i < end; ++i) {
    const int p = points[i].processingOrder;
    if (InRange(p, 1, pointCount)) ordered[p] = true;
  }
  for (int p = 1; p <= pointCount; ++p) {
    if (!ordered[p]) return p;
  }
  return 0;
}

// Marks the ends of the displacement edges that the target holds in place.
void MarkHeldPoints(const MeshSizes& sizes, const MeshEdgeArray& edges, int ZielFlag,
                    MeshPointArray& points) {
  const int pointCount = std::min(sizes.pointCount, kMaxPointSlots);
  for (int p = 1; p <= pointCount; ++p)
    points[p].heldInPlace = HoldsInPlace(sizes, edges, ZielFlag, points, p);
}

}  // namespace

void PlacePointOneOnGround(int pointCount, MeshPointArray& points, int columnCountCopy,
                           const LayerRecord& ground) {
  const int other = columnCountCopy + 2;
  if (pointCount < 2 || !InRange(other, 1, pointCount)) return;
  // Follow identical points (type 4) to the point they stand for.
  int stands = other;
  for (int step = 0; step < pointCount && points[stands].OptTyp == 4; ++step) {
    const int j = points[stands].AbhaengigkeitsFlag;
    if (!InRange(j, 1, pointCount)) break;
    stands = j;
  }
  if (stands == 1) return;
  PlaceOnLayer(ground, (points[2].layerValue + points[other].layerValue) * 0.5, points[1]);
}

int ListPointVariables(const ObjectCounts& counts, int& variableCount, MeshSizes& sizes,
                       const MeshEdgeArray& edges, MeshPointArray& points, OptimisationRecord& optimisation) {
  sizes.copiedCoordinateCount = 0;
  variableCount = 0;
  const int pointCount = sizes.pointCount;
  if (pointCount < 1) return 0;
  if (pointCount > kMaxPointSlots) return -1;
  MarkHeldPoints(sizes, edges, optimisation.ZielFlag, points);
  for (int p = 1; p <= pointCount; ++p) {
    if (points[p].OptTyp == 3)
      points[p].AbhaengigkeitsFlag = EffectiveLayer(points[p].AbhaengigkeitsFlag, counts);
  }
  auto add = [&](int owner) {
    if (variableCount >= kMaxVariables) return false;
    optimisation.variablePoint[++variableCount] = owner;
    return true;
  };
  for (int i = 1; i <= pointCount; ++i) {
    const int p = points[i].processingOrder;
    // A point that no element uses leaves the list short.
    if (!InRange(p, 1, pointCount)) return -1;
    const MeshPointRecord& point = points[p];
    switch (EffectivePointType(point)) {
      case 2:
        if (!add(p) || !add(p)) return -1;
        break;
      case 3:
        if (!add(p)) return -1;
        break;
      case 4:
        sizes.copiedCoordinateCount += 2;
        break;
      case 5:
      case 6:
        sizes.copiedCoordinateCount += 1;
        break;
      case 7:
      case 8:
        if (!add(p)) return -1;
        if (point.AbhaengigkeitsFlag >= 1) sizes.copiedCoordinateCount += 1;
        break;
      default:
        break;
    }
  }
  return 0;
}

int PackPointVariables(int pointCount, MeshPointArray& points, int variableCount, std::span<double> variables,
                       int vflag, const MeshSizes& sizes, int columnCountCopy, const ObjectCounts& counts,
                       const LayerArray& layers, const ProjectSettingsRecord& settings,
                       MeshRefusal* refusal) {
  using Object = MeshRefusal::Object;
  if (pointCount > kMaxPointSlots) return RefuseMesh(refusal, Object::kMesh);
  const int capacity = VariableCapacity(variables);
  for (int p = 1; p <= pointCount; ++p) {
    // A point on a layer keeps its arc position while it stands exactly there.
    if (EffectivePointType(points[p]) != 3) points[p].layerValue = 0.0;
    points[p].offsetSign = 0;
  }
  for (int k = 1; k <= std::min(variableCount, capacity); ++k) variables[k] = 0.0;
  if (pointCount < 1) return 0;

  const LayerRecord& ground = layers[1];
  int k = 0;
  for (int i = 1; i <= pointCount; ++i) {
    const int p = points[i].processingOrder;
    if (!InRange(p, 1, pointCount)) {
      return RefuseMesh(refusal, Object::kPoint, FirstUnorderedPoint(points, i, pointCount));
    }
    MeshPointRecord& point = points[p];
    const int j = point.AbhaengigkeitsFlag;
    const int type = EffectivePointType(point);
    switch (type) {
      case 1:
        if (point.onGroundChain)
          point.layerValue = ArcLengthOn(layers[FixedPointLayer(point, counts)], point);
        break;
      case 2:
        if (point.referenceB == 0) return RefuseMesh(refusal, Object::kPoint, p);
        if (k + 2 > capacity) return RefuseMesh(refusal, Object::kMesh);
        variables[k + 1] =
            std::hypot(point.x - points[point.referenceB].x, point.y - points[point.referenceB].y);
        variables[k + 2] =
            std::hypot(point.x - points[point.referenceA].x, point.y - points[point.referenceA].y);
        k += 2;
        break;
      case 3: {
        if (++k > capacity) return RefuseMesh(refusal, Object::kMesh);
        const int layerNumber = EffectiveLayer(j, counts);
        const LayerRecord& layer = layers[layerNumber];
        // Measured anew, the arc position of a point placed at it could differ in its last bits.
        PlaceOnLayer(layer, StandsAtLayerValue(layer, point) ? point.layerValue : ArcLengthOn(layer, point),
                     point);
        const double s = point.layerValue;
        const bool relative = layerNumber == 1 && point.referenceA != 0;
        variables[k] = relative ? (points[point.referenceA].layerValue - s) * vflag : s;
        break;
      }
      case 7:
      case 8: {
        if (++k > capacity) return RefuseMesh(refusal, Object::kMesh);
        const bool alongX = type == 7;
        if (InRange(j, 1, pointCount)) {
          const double d = alongX ? point.x - points[j].x : point.y - points[j].y;
          point.offsetSign = d < 0.0 ? -1 : 1;
          variables[k] = std::abs(d);
        } else {
          variables[k] = alongX ? point.x - settings.xmin : point.y - settings.ymin;
        }
        break;
      }
      default:
        break;
    }
    // A ground-chain point of another type still carries its arc position, which its type-3
    // neighbour on the chain is placed from.
    if (point.onGroundChain && type != 1 && type != 3) point.layerValue = ArcLengthOn(ground, point);
  }
  if (sizes.AutoTyp != 0) PlacePointOneOnGround(pointCount, points, columnCountCopy, ground);
  return 0;
}

int UnpackPointVariables(int pointCount, MeshPointArray& points, int /*variableCount*/,
                         std::span<double> variables, int vflag, const ObjectCounts& counts,
                         const LayerArray& layers, const ProjectSettingsRecord& settings,
                         const MeshSizes& sizes, int columnCountCopy) {
  if (pointCount > kMaxPointSlots) return -1;
  const int capacity = VariableCapacity(variables);
  const int nr = RegularRowCount(pointCount, columnCountCopy);
  const LayerRecord& ground = layers[1];
  int k = 0;
  for (int i = 1; i <= pointCount; ++i) {
    const int p = points[i].processingOrder;
    if (!InRange(p, 1, pointCount)) return -1;
    MeshPointRecord& point = points[p];
    const int type = EffectivePointType(point);
    const int j = point.AbhaengigkeitsFlag;
    const bool dependsOnPoint = InRange(j, 1, pointCount);
    switch (type) {
      case 2: {
        if (k + 2 > capacity) return -1;
        double r1 = variables[k + 1];
        double r2 = variables[k + 2];
        k += 2;
        if (point.referenceA == 0 || point.referenceB == 0) break;
        const MeshPointRecord& a = points[point.referenceA];
        const MeshPointRecord& b = points[point.referenceB];
        const double dx = b.x - a.x;
        const double dy = b.y - a.y;
        if (dx == 0.0 && dy == 0.0) return -1;
        if (StandsAtDistances(point, a, b, r1, r2)) break;
        const double d = std::sqrt(dx * dx + dy * dy);
        const double ux = dx / d;
        const double uy = dy / d;
        if (r1 <= 0.0) r1 = kMinimumRadius;
        if (r2 <= 0.0) r2 = kMinimumRadius;
        if (kOverlapFactor * d > r1 + r2) {
          const double scale = kOverlapFactor * d / (r1 + r2);
          r1 *= scale;
          r2 *= scale;
        }
        const double along = (r1 * r1 - r2 * r2) / (2.0 * d);
        const double h2 = (r1 * r1 + r2 * r2) / 2.0 - d * d / 4.0 - along * along;
        if (h2 < 0.0) return -1;
        const double h = std::sqrt(h2);
        // The intersection to the left of the direction from A to B.
        point.x = (a.x + b.x) / 2.0 - along * ux - h * uy;
        point.y = (a.y + b.y) / 2.0 - along * uy + h * ux;
        break;
      }
      case 3: {
        if (++k > capacity) return -1;
        const int layerNumber = EffectiveLayer(j, counts);
        double s = std::max(variables[k], 0.0);
        const bool onGround = layerNumber == 1 && point.referenceA != 0;
        if (onGround && point.referenceB != 0 && EffectivePointType(points[point.referenceB]) == 1) {
          const double gap = points[point.referenceA].layerValue - points[point.referenceB].layerValue;
          const double limit = i <= nr ? (gap - kNeighbourGap * vflag) * vflag : gap * vflag;
          s = std::min(s, limit);
        }
        variables[k] = s;
        const LayerRecord& layer = layers[layerNumber];
        const double packed =
            onGround ? (points[point.referenceA].layerValue - point.layerValue) * vflag : point.layerValue;
        if (s == packed && StandsAtLayerValue(layer, point)) break;
        if (onGround) s = points[point.referenceA].layerValue - s * vflag;
        PlaceOnLayer(layer, s, point);
        break;
      }
      case 4:
        if (dependsOnPoint) {
          point.x = points[j].x;
          point.y = points[j].y;
        } else {
          point.OptTyp = 1;
        }
        break;
      case 5:
        if (dependsOnPoint) point.y = points[j].y;
        break;
      case 6:
        if (dependsOnPoint) point.x = points[j].x;
        break;
      case 7:
      case 8: {
        if (++k > capacity) return -1;
        const bool alongX = type == 7;
        const double lowest = alongX ? settings.xmin : settings.ymin;
        const double highest = alongX ? settings.xmax : ground.yMax;
        double& free = alongX ? point.x : point.y;
        if (dependsOnPoint) {
          const int sign = point.offsetSign;
          const double from = alongX ? points[j].x : points[j].y;
          if (alongX) {
            point.y = points[j].y;
          } else {
            point.x = points[j].x;
          }
          const double limit = sign >= 1 ? highest - kInsideBoundary - from : from - kInsideBoundary - lowest;
          const double d = std::min(variables[k], limit);
          variables[k] = d;
          const double offset = free - from;
          if (d != std::abs(offset) || sign != (offset < 0.0 ? -1 : 1)) free = from + sign * d;
        } else {
          double d = variables[k];
          if (d > highest - lowest) {
            d = highest - lowest - kInsideBoundary;
            variables[k] = d;
          }
          if (d != free - lowest) free = lowest + d;
        }
        break;
      }
      default:
        break;
    }
    if (point.onGroundChain && type != 1 && type != 3) point.layerValue = ArcLengthOn(ground, point);
  }

  if (sizes.AutoTyp == 0) return 0;
  PlacePointOneOnGround(pointCount, points, columnCountCopy, ground);
  const int nc = columnCountCopy;
  const int outerLower = 2 * nc + 2;
  if (sizes.AutoTyp == 2 && nr == 1 && InRange(nc, 1, pointCount) && InRange(outerLower, 1, pointCount) &&
      EffectivePointType(points[nc + 1]) == 3) {
    // The inner end of the displacement edge stays on the ground segment next to its outer end.
    double s = (points[nc].layerValue + points[outerLower].layerValue) * 0.5;
    double x = 0.0;
    double y = 0.0;
    PolylinePointAtArcLength(s, x, y, ground.pointCount, ground.x, ground.y, ground.segments);
    MeshPointRecord& inner = points[nc + 1];
    ClipPointToProfile(vflag, x, y, points[outerLower].x, ground.pointCount, ground.x, ground.y, inner.x,
                       inner.y);
  }
  return 0;
}

}  // namespace zor
