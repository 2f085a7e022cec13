// Earth pressure at rest on the element flanks and its resistance to the element movement.
#include "analysis/flank_forces.h"

#include <algorithm>
#include <cmath>

namespace zor {

void ComputeFlankForces(int elementCount, std::span<const double> velocity, bool k0FromFrictionAngle,
                        double K0, std::span<ElementRecord> elements) {
  // A negative count gives no pass and a count above the capacity stops at kMaxElements, so the
  // indices stay inside the element array.
  const int ne = std::clamp(elementCount, 0, kMaxElements);
  for (int k = 1; k <= ne; ++k) {
    ElementRecord& e = elements[k];
    const double tanPhi = e.phi_flank;
    // phi_flank holds the tangent, and tan/sqrt(tan^2 + 1) is sin(phi); for tanPhi = 1, sin =
    // 0.7071 and k0 is about 0.293.
    e.k0 = k0FromFrictionAngle ? 1.0 - tanPhi / std::sqrt(tanPhi * tanPhi + 1.0) : K0;
    e.E0 = e.gammaEffective * e.centroidDepth * e.k0 * e.Flaeche;
    const double resistance = e.E0 * tanPhi + e.c_flank * e.Flaeche;
    const double vx = velocity[2 * k - 1];
    const double vy = velocity[2 * k];
    double speed = std::hypot(vx, vy);
    // An element at rest has vx = vy = 0; dividing by 1 instead of 0 gives zero flank forces
    // rather than NaN.
    if (speed == 0.0) speed = 1.0;
    e.flankx = -resistance * vx / speed;
    e.flankz = -resistance * vy / speed;
  }
}

void SubtractFlankForces(int elementCount, double& calculationDepth, bool reduceFlankForces,
                         std::span<const ElementRecord> elements, std::span<double> loadVector,
                         std::span<double> reducibleLoadVector) {
  // The negated test also catches NaN, which fails every comparison, and the repaired depth is
  // written back to the settings.
  if (!(calculationDepth > 0.0)) calculationDepth = 1.0;
  // Both flanks are spread over the depth: T = 4 gives 0.5 per unit of depth.
  const double perMetre = 2.0 / calculationDepth;
  std::span<double> target = reduceFlankForces ? reducibleLoadVector : loadVector;
  const int ne = std::clamp(elementCount, 0, kMaxElements);
  for (int k = 1; k <= ne; ++k) {
    // The load vectors hold minus the loads, so subtracting the flank forces, which already point
    // against V, adds them as external forces.
    target[2 * k - 1] -= perMetre * elements[k].flankx;
    target[2 * k] -= perMetre * elements[k].flankz;
  }
}

void AddFlankForcesToLoadVectors(ProjectSettingsRecord& settings, int elementCount,
                                 std::span<const double> velocity, std::span<ElementRecord> elements,
                                 EvaluationWorkspace& ws) {
  ComputeFlankForces(elementCount, velocity, settings.k0FromFrictionAngle, settings.K0, elements);
  SubtractFlankForces(elementCount, settings.calculationDepth, settings.reduceFlankForces, elements,
                      ws.loadVector, ws.reducibleLoadVector);
}

}  // namespace zor
