// Surface loads: fitting to the ground line with the friction transfer check, and the
// arc-length integration of the trapezoids over the elements' top segments.
#include "loads/surface_loads.h"

#include <algorithm>
#include <cmath>

#include "mesh/polyline.h"

namespace zor {
namespace {

// The ground point at the arc position of (x, y); s receives the clamped arc position.
void MoveOntoGround(double& x, double& y, double& s, const LayerRecord& ground) {
  // Out-of-range point counts are clamped, so the polyline helpers never index past the ground
  // arrays.
  const int n = std::clamp(ground.pointCount, 0, kMaxPolylinePoints);
  s = PolylineArcLengthAt(x, y, n, ground.x, ground.y, ground.segments);
  // Overwrites x and y with the ground point at that arc position, so both ends of a load sit
  // exactly on the ground line.
  PolylinePointAtArcLength(s, x, y, n, ground.x, ground.y, ground.segments);
}

double Magnitude(double x, double y) {
  const double sum = x * x + y * y;
  return sum != 0.0 ? std::sqrt(sum) : 0.0;
}

// Stress components at both ends and the two resultants from the current input stresses.
void ComputeComponents(SurfaceLoadRecord& load, double L, double& N, double& T) {
  // Positive Ft acts along the chord direction (dx, dy)/L and positive Fn along (dy, -dx)/L, which
  // is opposite to the stored normal. For example, dx = 2, dy = 0, Fn_Anf = 10, Ft_Anf = 0 gives
  // qxAnf = 0, qyAnf = -10.
  load.qxAnf = (load.Ft_Anf * load.dx + load.Fn_Anf * load.dy) / L;
  load.qyAnf = (load.Ft_Anf * load.dy - load.Fn_Anf * load.dx) / L;
  load.qxEnd = (load.Ft_End * load.dx + load.Fn_End * load.dy) / L;
  load.qyEnd = (load.Ft_End * load.dy - load.Fn_End * load.dx) / L;
  load.qAnfAbs = Magnitude(load.qxAnf, load.qyAnf);
  load.qEndAbs = Magnitude(load.qxEnd, load.qyEnd);
  // The resultants are trapezoid areas: mean stress times chord length. For example, Fn 10 and 20
  // over L = 2 gives N = 30.
  N = 0.5 * (load.Fn_Anf + load.Fn_End) * L;
  T = 0.5 * (load.Ft_Anf + load.Ft_End) * L;
}

// Limits the stresses to what layer 1 can take by friction.
void ApplyTransferCheck(SurfaceLoadRecord& load, double L, double tanPhi, double& N, double& T) {
  // Without a normal force no friction can be carried, so the tangential stresses are dropped and
  // rf_t records the factor 0. The recompute then also sets T to 0.
  if (N == 0.0) {
    load.Ft_Anf = 0.0;
    load.Ft_End = 0.0;
    load.rf_t = 0.0;
    ComputeComponents(load, L, N, T);
    return;
  }
  // A pulling normal load is turned into a pressing one and flagged by rf_n = -1, so the friction
  // bound below works with a positive N.
  if (N < 0.0) {
    load.Fn_Anf = -load.Fn_Anf;
    load.Fn_End = -load.Fn_End;
    load.rf_n = -1.0;
    ComputeComponents(load, L, N, T);
  }
  // The 1e-10 tolerance keeps a load that is already at the friction limit from being rescaled
  // because of rounding.
  if (T == 0.0 || std::abs(T / N) - 1e-10 < tanPhi) return;
  // f scales both tangential stresses so that |T| becomes exactly tanPhi·N. For example, N = 30, T
  // = 20, tanPhi = 0.5 gives f = 0.75 and T = 15.
  const double f = tanPhi * N / std::abs(T);
  load.Ft_Anf *= f;
  load.Ft_End *= f;
  load.rf_t = f;
  ComputeComponents(load, L, N, T);
}

void FitOneLoad(SurfaceLoadRecord& load, double tanPhi) {
  // Derived fields are reset first, so a degenerate load keeps no values from an earlier fit.
  load.dqx = load.dqy = 0.0;
  load.rf_n = load.rf_t = 1.0;
  load.qxAnf = load.qyAnf = load.qxEnd = load.qyEnd = 0.0;
  load.qAnfAbs = load.qEndAbs = 0.0;
  load.dx = load.x_EndOrt - load.x_AnfOrt;
  load.dy = load.y_EndOrt - load.y_AnfOrt;
  const bool noStress = load.Fn_Anf == 0.0 && load.Fn_End == 0.0 && load.Ft_Anf == 0.0 && load.Ft_End == 0.0;
  // A length of 0 also makes DistributeSurfaceLoadsToTopEdges skip this load.
  if (load.dx * load.dx + load.dy * load.dy == 0.0 || noStress) {
    // A degenerate load has no resultant either; stale values would reach the results file.
    load.length = 0.0;
    load.normalResultant = load.tangentialResultant = load.resultantAbs = 0.0;
    return;
  }
  const double L = std::sqrt(load.dx * load.dx + load.dy * load.dy);
  // (normalX, normalY) is the chord's left normal.
  load.normalX = -load.dy / L;
  load.normalY = load.dx / L;
  load.length = L;
  double N = 0.0;
  double T = 0.0;
  ComputeComponents(load, L, N, T);
  if (load.Kontrolle_aktiv) ApplyTransferCheck(load, L, tanPhi, N, T);
  // The stress change from start to end is taken after the check, so it reflects any rescaled
  // stresses.
  load.dqx = load.qxEnd - load.qxAnf;
  load.dqy = load.qyEnd - load.qyAnf;
  load.normalResultant = N;
  load.tangentialResultant = T;
  load.resultantAbs = std::sqrt(N * N + T * T);
}

// Integral of the linear stress vA..vE (from sAnf to sEnd) over the overlap with [s1, s2].
double ForceOnSegment(const SurfaceLoadRecord& load, double vA, double vE, double s1, double s2) {
  // Returns zero unless the load has a positive extent and overlaps the open interval (s1, s2).
  if (!(load.sAnf < load.sEnd && s1 < load.sEnd && load.sAnf < s2)) return 0.0;
  if (vA == 0.0 && vE == 0.0) return 0.0;
  double a = load.sAnf;
  double va = vA;
  double b = load.sEnd;
  double vb = vE;
  // A load lying wholly inside the segment is integrated as given; otherwise its ends are cut to
  // the segment using the gradient g. For example, sAnf = 0, sEnd = 4, vA = 0, vE = 8, s1 = 2, s2
  // = 6 gives g = 2, a = 2, va = 4, b = 4, vb = 8 and a force of 12.
  if (!(load.sAnf >= s1 && s2 >= load.sEnd)) {
    const double g = (vE - vA) / (load.sEnd - load.sAnf);
    if (s1 > load.sAnf) {
      a = s1;
      va = vA + (s1 - load.sAnf) * g;
    }
    if (load.sEnd >= s2) {
      b = s2;
      vb = vA + (s2 - load.sAnf) * g;
    }
  }
  return 0.5 * (va + vb) * (b - a);
}

}  // namespace

void FitSurfaceLoadsToGround(int count, SurfaceLoadArray& loads,
                             const Arr1<LayerRecord, kMaxObjects>& layers) {
  // Layer 1 is the ground line, and its tanPhi bounds every checked load.
  const LayerRecord& ground = layers[1];
  const double tanPhi = ground.tanPhi;
  const int n = std::clamp(count, 0, kMaxObjects);
  for (int k = 1; k <= n; ++k) {
    SurfaceLoadRecord& load = loads[k];
    MoveOntoGround(load.x_AnfOrt, load.y_AnfOrt, load.sAnf, ground);
    MoveOntoGround(load.x_EndOrt, load.y_EndOrt, load.sEnd, ground);
    // Only the points are exchanged, so the input stresses keep their original start and end.
    if (load.sAnf > load.sEnd) {
      std::swap(load.x_AnfOrt, load.x_EndOrt);
      std::swap(load.y_AnfOrt, load.y_EndOrt);
      std::swap(load.sAnf, load.sEnd);
    }
  }
  for (int k = 1; k <= n; ++k) FitOneLoad(loads[k], tanPhi);
}

void DistributeSurfaceLoadsToTopEdges(const ObjectCounts& counts, const MeshSizes& sizes,
                                      Arr1<ElementRecord, kMaxElements>& elements,
                                      const Arr1<MeshPointRecord, kMaxPointSlots>& /*points*/,
                                      const SurfaceLoadArray& loads) {
  const int elementCount = std::clamp(sizes.elementCount, 0, kMaxElements);
  const int loadCount = std::clamp(counts.surfaceLoadCount, 0, kMaxObjects);
  for (int e = 1; e <= elementCount; ++e) {
    ElementRecord& element = elements[e];
    // Loads are accumulated from zero on every call, so elements off the ground surface end up
    // with no surface load.
    element.OLast_x = element.OLast_y = 0.0;
    if (!element.onGroundSurface) continue;
    // polygonPointCount - polygonVertexCount is the number of ground vertices that
    // BuildElementPolygon appended. The top line therefore has that many segments plus one,
    // bounded by topArcPositions[1..segmentCount+1].
    const int segmentCount = std::clamp(element.polygonPointCount - element.polygonVertexCount + 1, 0,
                                        kMaxElementPolygonPoints - 1);
    const auto& s = element.topArcPositions;
    for (int i = 1; i <= segmentCount; ++i) {
      // Empty or reversed segments carry nothing.
      if (!(s[i] < s[i + 1])) continue;
      // Tangential pass over all loads, then the normal pass.
      for (int pass = 0; pass < 2; ++pass) {
        for (int j = 1; j <= loadCount; ++j) {
          const SurfaceLoadRecord& load = loads[j];
          // Bit 0 of AktivFlag switches a load on. Loads left with length 0 by fitting are
          // skipped, which also avoids dividing by zero below.
          if ((load.AktivFlag & 1) == 0 || !(load.length > 0.0)) continue;
          const double ux = load.dx / load.length;
          const double uy = load.dy / load.length;
          if (pass == 0) {
            const double f = ForceOnSegment(load, load.Ft_Anf, load.Ft_End, s[i], s[i + 1]);
            element.OLast_x += f * ux;
            element.OLast_y += f * uy;
          } else {
            const double f = ForceOnSegment(load, load.Fn_Anf, load.Fn_End, s[i], s[i + 1]);
            // The normal share acts along (uy, -ux), the same direction that ComputeComponents
            // gives a positive Fn.
            element.OLast_x += f * uy;
            element.OLast_y -= f * ux;
          }
        }
      }
    }
  }
}

}  // namespace zor
