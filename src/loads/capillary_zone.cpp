// The partially saturated zone: which layer holds it, the consistency repairs of its values,
// the soil constants and the geometry of its lines and bands.
#include "loads/capillary_zone.h"

#include <algorithm>
#include <cmath>

#include "mesh/polyline.h"
#include "util/polyline_crossing.h"

namespace zor {
namespace {

// Below this ratio of the saturation change to the saturation the suction integral is summed as
// a series, whose terms then fall at least by this factor each.
constexpr double kSuctionSeriesRatio = 0.25;
constexpr int kSuctionSeriesTerms = 60;

int PolylineCount(int n) {
  return std::clamp(n, 0, kMaxPolylinePoints);
}

bool HasVerticalStep(int n, const GroundWaterRecord& water) {
  for (int i = 1; i < n; ++i) {
    if (water.x[i] == water.x[i + 1] && water.y[i] != water.y[i + 1]) return true;
  }
  return false;
}

// The deepest layer whose top line passes above the middle of the fringe over a middle vertex
// of the water table.
int FindZoneLayer(const GroundWaterRecord& water, int n, double hk, int layerCount,
                  const Arr1<LayerRecord, kMaxObjects>& layers) {
  const int m = std::max(2, n / 2);
  const double testX = water.x[m];
  const double testY = water.y[m] + hk / 2.0;
  int zone = 1;
  for (int k = 2; k <= layerCount; ++k) {
    const LayerRecord& layer = layers[k];
    double x = 0.0;
    double y = 0.0;
    PolylinePointAtX(testX, testY, PolylineCount(layer.pointCount), layer.x, layer.y, layer.segments, x, y);
    if (y <= testY) break;
    zone = k;
  }
  return zone;
}

// A zone in a layer between the first and the last must keep its fringe top under the layer's
// top line and the next layer's top line under the water table.
bool ZoneFitsMiddleLayer(const GroundWaterRecord& water, int n, double hk, const LayerRecord& layer,
                         const LayerRecord& next) {
  Arr1<double, kMaxPolylinePoints> fringeY{};
  for (int i = 1; i <= n; ++i) fringeY[i] = water.y[i] + hk;
  int i = 0, iNext = 0, j = 0, jNext = 0;
  bool crosses = false;
  FindPolylineCrossing(PolylineCount(layer.pointCount), layer.x, layer.y, n, water.x, fringeY, i, iNext, j,
                       jNext, crosses);
  if (crosses) return false;
  FindPolylineCrossing(n, water.x, water.y, PolylineCount(next.pointCount), next.x, next.y, i, iNext, j,
                       jNext, crosses);
  return !crosses;
}

// Makes gamma_w < gamma_f < gamma_r < gamma_s and alpha >= 0, writing every change back.
void RepairUnitWeights(GroundWaterRecord& water, CapillaryRecord& cap, LayerRecord& layer) {
  if (cap.alpha < 0.0) cap.alpha = 0.0;
  if (water.gamma_w < 0.0) water.gamma_w = 1.0;
  if (layer.gamma_f <= water.gamma_w) layer.gamma_f = water.gamma_w + 1.0;
  if (layer.gamma_r <= layer.gamma_f) layer.gamma_r = layer.gamma_f + 0.1;
  if (cap.gammas <= layer.gamma_r) cap.gammas = layer.gamma_r + 1.0;
}

void ComputeSoilConstants(double gammaW, const LayerRecord& layer, CapillaryRecord& cap) {
  const double gammaF = layer.gamma_f;
  const double gammaR = layer.gamma_r;
  const double e = (cap.gammas - gammaR) / (gammaR - gammaW);
  cap.voidRatio = e;
  cap.porosity = e / (1.0 + e);
  cap.saturatedWaterContent = e * gammaW / cap.gammas;
  cap.gammad = gammaR / (1.0 + cap.saturatedWaterContent);
  cap.fullSaturation = 1.0;
  cap.moistWaterContent = gammaF / cap.gammad - 1.0;
  // A moist weight below the dry one would give a negative saturation: suction turned into
  // pressure, and no real power for a fractional alpha. Without water content there is none.
  const double saturation =
      cap.saturatedWaterContent > 0.0 ? cap.moistWaterContent / cap.saturatedWaterContent : 0.0;
  cap.moistSaturation = std::isnan(saturation) ? 0.0 : std::clamp(saturation, 0.0, 1.0);

  if (!(cap.hAzuhk >= 0.0 && cap.hAzuhk < 1.0)) cap.hAzuhk = 0.0;
  cap.hA = cap.hAzuhk * cap.hk;

  const double hk = cap.hk;
  const double hA = cap.hA;
  const double sf = cap.moistSaturation;
  cap.saturationSlope = (sf - 1.0) / (hk - hA);
  cap.saturationIntercept = (hk - sf * hA) / (hk - hA);
  cap.gammaWater = gammaW;
  cap.moistSaturationPowAlpha = std::pow(sf, cap.alpha);

  const double alpha = cap.alpha;
  const double a = cap.saturationSlope;
  if (a != 0.0) {
    const double ratio = cap.saturationIntercept / a;
    const double q = (alpha + 1.0) * (alpha + 2.0);
    cap.suctionCoefficient1 = gammaW * ratio * ratio / -q;
    cap.suctionCoefficient2 = gammaW * alpha * ratio / q;
    cap.suctionCoefficient3 = gammaW / (alpha + 2.0);
  } else {
    // A constant saturation of 1: the integrand is gamma_w h.
    cap.suctionCoefficient1 = 0.0;
    cap.suctionCoefficient2 = 0.0;
    cap.suctionCoefficient3 = gammaW / 2.0;
  }
}

void BuildZoneGeometry(const GroundWaterRecord& water, int n, CapillaryRecord& cap) {
  const double hk = cap.hk;
  const double hA = cap.hA;
  cap.zoneTopMin = water.yMin + hk;
  cap.zoneTopMax = water.yMax + hk;
  cap.saturatedTopMin = water.yMin + hA;
  cap.saturatedTopMax = water.yMax + hA;
  for (int i = 1; i <= n; ++i) {
    cap.fringeX[i] = water.x[i];
    cap.fringeY[i] = water.y[i] + hk;
    cap.saturationLineX[i] = water.x[i];
    cap.saturationLineY[i] = water.y[i] + hA;
  }
  // Both bands run counter-clockwise: the upper line from right to left, the lower one back.
  for (int i = 1; i <= n; ++i) {
    const int mirrored = n + 1 - i;
    cap.partialZoneX[i] = cap.fringeX[mirrored];
    cap.partialZoneY[i] = cap.fringeY[mirrored];
    cap.partialZoneX[n + i] = cap.saturationLineX[i];
    cap.partialZoneY[n + i] = cap.saturationLineY[i];
    cap.saturatedZoneX[i] = cap.saturationLineX[mirrored];
    cap.saturatedZoneY[i] = cap.saturationLineY[mirrored];
    cap.saturatedZoneX[n + i] = water.x[i];
    cap.saturatedZoneY[n + i] = water.y[i];
  }
  ComputePolylineSegments(n, cap.fringeX, cap.fringeY, cap.fringeSegments);
  ComputePolylineSegments(n, cap.saturationLineX, cap.saturationLineY, cap.saturationSegments);
}

}  // namespace

double LimitCapillaryHeight(const GroundWaterRecord& water, int n, const LayerRecord& layer, double hk) {
  const int layerN = PolylineCount(layer.pointCount);
  if (water.y[n] == water.y[1]) {
    return water.y[1] + hk > layer.yMin ? layer.yMin - water.y[1] : hk;
  }
  double room = 1e8;
  double x = 0.0;
  double y = 0.0;
  for (int i = 2; i <= n - 1; ++i) {
    PolylinePointAtX(water.x[i], water.y[i], layerN, layer.x, layer.y, layer.segments, x, y);
    room = std::min(room, y - water.y[i]);
  }
  for (int j = 2; j <= layerN - 1; ++j) {
    PolylinePointAtX(layer.x[j], layer.y[j], n, water.x, water.y, water.segments, x, y);
    room = std::min(room, layer.y[j] - y);
  }
  return hk > room ? room : hk;
}

double SaturationAt(const CapillaryRecord& capillary, double h) {
  return std::max(0.0, capillary.saturationIntercept + capillary.saturationSlope * h);
}

double SuctionAntiderivative(const CapillaryRecord& capillary, double h) {
  const double polynomial =
      (capillary.suctionCoefficient3 * h + capillary.suctionCoefficient2) * h + capillary.suctionCoefficient1;
  return std::pow(SaturationAt(capillary, h), capillary.alpha) * polynomial;
}

double SuctionIntegral(const CapillaryRecord& capillary, double h1, double h2) {
  // Expanded around the end of the larger saturation, S(h) = s (1 + z x / delta) for x from 0
  // to delta, so that (1 + z x / delta)^alpha is a binomial series in z.
  const double from = SaturationAt(capillary, h1) >= SaturationAt(capillary, h2) ? h1 : h2;
  const double to = from == h1 ? h2 : h1;
  const double s = SaturationAt(capillary, from);
  const double delta = to - from;
  const double z = s > 0.0 ? capillary.saturationSlope * delta / s : 0.0;
  // A large z means a steep band, where the antiderivative's terms stay small.
  if (!(s > 0.0) || !(std::abs(z) <= kSuctionSeriesRatio)) {
    return SuctionAntiderivative(capillary, h2) - SuctionAntiderivative(capillary, h1);
  }
  const double alpha = capillary.alpha;
  double binomial = 1.0;  // alpha over k
  double power = 1.0;     // z^k
  double sum = 0.0;
  for (int k = 0; k < kSuctionSeriesTerms && binomial != 0.0; ++k) {
    const double term = binomial * power * (from / (k + 1) + delta / (k + 2));
    sum += term;
    if (std::abs(term) <= 1e-17 * std::abs(sum)) break;
    binomial *= (alpha - k) / (k + 1);
    power *= z;
  }
  const double integral = capillary.gammaWater * std::pow(s, alpha) * delta * sum;
  return from == h1 ? integral : -integral;
}

void ComputePartialSaturationZone(ObjectCounts& counts, GroundWaterRecord& water, CapillaryRecord& capillary,
                                  Arr1<LayerRecord, kMaxObjects>& layers) {
  CapillaryRecord& cap = capillary;
  if (!(cap.hk >= kSmallestCapillaryHeight) || water.AktivFlag == 0) {
    cap.aktiv_flag = false;
    return;
  }
  const int n = PolylineCount(water.pointCount);
  cap.innerPointCount = water.Anzahl_innerer_GW1_Punkte_n;
  cap.pointCount = n;
  cap.polygonPointCount = 2 * n;
  counts.fringePointCount = counts.waterTablePointCount;
  ComputePolylineSegments(n, water.x, water.y, water.segments);

  cap.suctionInEffect = false;
  const int layerCount = std::clamp(counts.layerCount, 0, kMaxObjects);
  if (n < 2 || layerCount < 1 || HasVerticalStep(n, water)) return;

  const int zone = layerCount == 1 ? 1 : FindZoneLayer(water, n, cap.hk, layerCount, layers);
  cap.layerNumber = zone;
  LayerRecord& layer = layers[zone];
  // The checks test the fringe top that this call builds, not one left by an earlier call.
  const double limitedHk = LimitCapillaryHeight(water, n, layer, cap.hk);
  const double lineHk = cap.aktiv_flag ? limitedHk : cap.hk;
  if (zone > 1 && zone < layerCount && !ZoneFitsMiddleLayer(water, n, lineHk, layer, layers[zone + 1])) {
    return;
  }
  cap.suctionInEffect = true;

  if (cap.aktiv_flag) {
    RepairUnitWeights(water, cap, layer);
    // No room left between the water table and the layer top: the user's hk stays, the zone
    // is skipped.
    if (!(limitedHk > kSmallestCapillaryHeight)) {
      cap.suctionInEffect = false;
      return;
    }
    cap.hk = limitedHk;
    ComputeSoilConstants(water.gamma_w, layer, cap);
  }
  BuildZoneGeometry(water, n, cap);
}

}  // namespace zor
