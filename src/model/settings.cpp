// Default values of the project settings and the optimisation record.
#include "model/settings.h"

#include <charconv>
#include <cmath>

namespace zor {

// Sets the flags of a new project, the weight factors and the work and safety bounds;
// SetFirstLoadRecordDefaults writes the same four optimisation bounds again.
void SetNewProjectRecordDefaults(ProjectSettingsRecord& settings, OptimisationRecord& optimisation) {
  settings.reduceAnchorForces = true;
  settings.reducePileForces = true;
  settings.reduceMemberForces = true;
  settings.dragActive = 0;
  settings.layerValuesEntered = false;
  settings.resultsPresent = false;
  settings.projectOpen = false;
  settings.ggx = kNewProjectWeightFactorX;
  settings.ggz = kNewProjectWeightFactorY;
  optimisation.lowerBoundWork = -1e50;
  optimisation.failureValueWork = kFailureValueWork;
  optimisation.minSafetyFactor = 0.1;
  optimisation.failureValueSafety = kFailureValueSafety;
}

// Fills the solver and optimisation defaults; abortLimit reads ZielFlag and startStep reads
// variableCount, so both must be set before the call.
void SetFirstLoadRecordDefaults(ProjectSettingsRecord& settings, OptimisationRecord& optimisation,
                                double groundLineLength) {
  settings.k0FromFrictionAngle = true;
  optimisation.preOptimiseAuxPoints = true;
  optimisation.fastShutdown = true;
  optimisation.usePso = true;
  settings.K0 = 0.2;
  settings.calculationDepth = 50.0;
  optimisation.lambda = 0.0;
  settings.calc3D = false;
  settings.dilatancyOn = false;
  settings.fpsi = 0.0;
  settings.dilatancyOption = 1;
  optimisation.vrmin = 1e-8;
  optimisation.vrmax = 1e-6;
  optimisation.timeLimit = 180.0;
  optimisation.keepGeometry = false;
  optimisation.wmin = 0.5;
  optimisation.wmax = 0.9;
  optimisation.cg = 1.2;
  optimisation.cp = 1.2;
  optimisation.particleCount = 50;
  optimisation.iter = 200;
  // ZielFlag 2 gets the finer limit 1e-6; every other value gets 1e-5.
  optimisation.abortLimit = optimisation.ZielFlag == 2 ? 1e-6 : 1e-5;
  optimisation.startStep = groundLineLength / 20.0;
  if (optimisation.variableCount > 0) {
    optimisation.startStep /= std::sqrt(static_cast<double>(optimisation.variableCount));
  }
  optimisation.lowerBoundWork = -1e50;
  optimisation.failureValueWork = kFailureValueWork;
  optimisation.minSafetyFactor = 0.1;
  optimisation.failureValueSafety = kFailureValueSafety;
  // The dialog shows six significant digits; the values used are the values shown.
  optimisation.startStep = RoundToSixSignificantDigits(optimisation.startStep);
  optimisation.abortLimit = RoundToSixSignificantDigits(optimisation.abortLimit);
}

// Prints the value in general format with six significant digits and parses it back, so
// 0.123456789 becomes 0.123457; NaN and infinities are returned unchanged.
double RoundToSixSignificantDigits(double value) {
  if (!std::isfinite(value)) return value;
  char buffer[64];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
  double result = value;
  // If parsing fails, from_chars leaves result untouched, so the input value is returned.
  std::from_chars(buffer, written.ptr, result);
  return result;
}

}  // namespace zor
