// Particle-swarm optimisation of the mechanism geometry and the optimise command.
#include "analysis/optimisation.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "analysis/pre_optimisation.h"
#include "datafile/number_format.h"
#include "mesh/element_polygons.h"
#include "mesh/mesh_preparation.h"
#include "mesh/point_variables.h"
#include "platform/services.h"
#include "platform/string_table.h"

namespace zor {
namespace {

constexpr int kTextElapsed = 5006;    // "Zeitdauer der Optimierung in Sek.="
constexpr int kTextTimeLimit = 251;   // "Optimierungszeit in sec."
constexpr int kTextCancelHint = 252;  // "Optimierung abbrechen mit ESC möglich"
constexpr int kTextReady = 250;       // "Bereit"
constexpr int kSwarmSeed = 12345;
constexpr int kTextSwarmTooLarge = 9372;  // "Für den Partikelschwarm reicht der Speicher nicht ..."
constexpr int kCaptionSwarm = 9373;       // "PSO- Optimierung"

}  // namespace

void ShowOptimisationProgress(const OptimisationRecord& o) {
  ShowStatusText(LoadString(kTextElapsed) + " " + FormatFixed(o.elapsedTime, 10, 2) + " " +
                 LoadString(kTextTimeLimit) + " " + FormatInteger(static_cast<long long>(o.timeLimit), 4) +
                 " " + LoadString(kTextCancelHint));
}

namespace {

// The swarm's matrices: one column of n reals per particle.
class SwarmMatrix {
 public:
  SwarmMatrix(int n, int particles) : n_(n), values_(static_cast<std::size_t>(n) * particles, 0.0) {}
  double& operator()(int j, int k) { return values_[static_cast<std::size_t>(k - 1) * n_ + (j - 1)]; }
  void Clear() { std::fill(values_.begin(), values_.end(), 0.0); }

 private:
  int n_;
  std::vector<double> values_;
};

// What an evaluation starts from besides the geometry: the factor its root search starts from
// and the solver's fallback.
struct EvaluationStart {
  EvaluationState state;
  SafetyFactorSolverState solver;
};

}  // namespace

UniformRandom& SwarmRandom() {
  static UniformRandom random;
  return random;
}

double StandardNormalDeviate(UniformRandom& random) {
  const double u1 = random.Next();
  const double u2 = random.Next();
  if (u1 < 0.9195443987846375) {
    return (0.8253392577171326 * u1 + u2) * 2.4037575721740723 - 2.114027976989746;
  }
  double x = 0.0;
  if (u1 >= 0.9654871225357056) {
    for (;;) {
      const double u = random.Next();
      x = std::sqrt(4.469114780426025 - 2.0 * std::log(u));
      const double v = random.Next();
      if (v * x <= 2.114027976989746) break;
    }
  } else if (u1 >= 0.9499906897544861) {
    for (;;) {
      const double u = random.Next();
      x = 1.8403987884521484 + 0.2736293375492096 * u;
      const double v = random.Next();
      if (0.042702581733465195 * v <=
          0.3989422917366028 * std::exp(-x * x / 2.0) - 0.4432991147041321 + 0.2096940577030182 * x) {
        break;
      }
    }
  } else if (u1 >= 0.925852358341217) {
    for (;;) {
      const double u = random.Next();
      x = 0.2897295653820038 + 1.5506691932678223 * u;
      const double v = random.Next();
      if (0.01597452349960804 * v <=
          0.3989422917366028 * std::exp(-x * x / 2.0) - 0.4432991147041321 + 0.2096940577030182 * x) {
        break;
      }
    }
  } else {
    for (;;) {
      const double u = random.Next();
      x = 0.2897295653820038 * u;
      const double v = random.Next();
      if (0.01639772392809391 * v <= 0.3989422917366028 * std::exp(-x * x / 2.0) - 0.38254454731941223) break;
    }
  }
  return u2 >= 0.5 ? -x : x;
}

void OptimiseGeometryPSO(ModelArrays& m, AnalysisContext& context) {
  OptimisationRecord& o = m.optimisation;
  MeshSizes& sizes = m.meshSizes;
  const int n = o.variableCount;
  const int P = o.particleCount;
  if (n < 1 || n > kMaxVariables || P < 1) return;
  auto& status = o.optimisationStatus;
  // A count beyond the bound, or memory that is not there: the run ends before anything moved.
  struct Tables {
    Tables(int n, int P) : X(n, P), V(n, P), R(n, P), f(static_cast<std::size_t>(P) + 1), G(n + 1) {}
    SwarmMatrix X, V, R;
    std::vector<double> f, G;
  };
  std::optional<Tables> tables;
  if (P <= kMaxParticleCount) {
    try {
      tables.emplace(n, P);
    } catch (const std::bad_alloc&) {
    }
  }
  if (!tables) {
    MessageBoxWithText(LoadString(kTextSwarmTooLarge) + " " + std::to_string(kMaxParticleCount),
                       kCaptionSwarm, kStyleExclamation);
    status = kSwarmNoMemory;
    return;
  }
  UniformRandom& random = SwarmRandom();
  double startStepLocal = o.startStep;
  o.invalidGeometry = false;
  random.Next(kSwarmSeed);
  o.elapsedTime = TimerSeconds() - o.startTime;
  o.keepGeometry = false;

  SwarmMatrix& X = tables->X;
  SwarmMatrix& V = tables->V;
  SwarmMatrix& R = tables->R;
  std::vector<double>& f = tables->f;
  std::vector<double>& G = tables->G;
  double g = o.failureValue;
  // The start of the evaluation just made and of the one that put G in place: G's final
  // evaluation starts from the same, so that it reproduces that evaluation to the last bit.
  EvaluationStart evaluationStart{context.state, context.solver};
  EvaluationStart bestStart = evaluationStart;
  // Whether the evaluation that put G in place found it valid and without tension.
  bool bestWithoutFault = false;
  auto keepAsBest = [&]() {
    for (int j = 1; j <= n; ++j) G[j] = o.variables[j];
    bestStart = evaluationStart;
    bestWithoutFault = !o.invalidGeometry && o.tensionPenalty == 0.0;
  };

  // One evaluation of the candidate in `variables`; the mesh then returns to the geometry the
  // first evaluation of the run recorded. True when the time limit is used up.
  auto evaluate = [&]() {
    ++o.evaluationCount;
    evaluationStart = {context.state, context.solver};
    EvaluateMechanism(m, context);
    for (int p = 1; p <= sizes.pointCount; ++p) {
      MeshPointRecord& point = m.meshPoints[p];
      point.x = point.oldX;
      point.y = point.oldY;
      point.layerValue = point.oldLayerValue;
    }
    BuildAllElementPolygons(sizes.elementCount, sizes.pointCount, m.objectCounts, m.layers, m.elements,
                            m.meshPoints);
    ComputeEdgeMidpointsAndCentroids(sizes, m.elements, m.meshEdges, m.meshPoints);
    o.elapsedTime = TimerSeconds() - o.startTime;
    if (o.elapsedTime > o.timeLimit) return true;
    ShowOptimisationProgress(o);
    return false;
  };
  auto cancelled = [&]() {
    if (!CancelRequested() && !context.dilatancy.interrupted) return false;
    status = kSwarmCancelled;
    return true;
  };
  auto takeBest = [&](int k) {
    for (int j = 1; j <= n; ++j) R(j, k) = o.variables[j];
    if (f[k] < g) {
      g = f[k];
      keepAsBest();
    }
  };
  auto draw = [&](int k) {
    for (int j = 1; j <= n; ++j) {
      X(j, k) = std::max(0.0, X(j, 1) + startStepLocal * StandardNormalDeviate(random));
      o.variables[j] = X(j, k);
    }
  };

  bool restart = true;
  while (restart) {
    restart = false;
    // Start of the swarm around the current geometry; particle 1 keeps it.
    X.Clear();
    V.Clear();
    R.Clear();
    std::fill(f.begin(), f.end(), 0.0);
    for (int j = 1; j <= n; ++j) X(j, 1) = R(j, 1) = G[j] = o.variables[j];
    bestStart = {context.state, context.solver};  // particle 1's evaluation starts from here
    g = o.failureValue;
    int startTries = 0;
    int k = 1;
    while (k <= P) {
      ++startTries;
      if (evaluate()) goto end_of_run;
      if (k == 1) {
        if (o.invalidGeometry) {
          status = kSwarmStartInvalid;
          goto end_of_run;
        }
        if (o.tensionPenalty > 0.0) {
          status = kSwarmPenaltyMode;
          f[1] = o.tensionPenalty;
        } else {
          status = kSwarmTargetMode;
          f[1] = o.targetValue;
        }
      } else {
        if (cancelled()) goto end_of_run;
        if (status == kSwarmPenaltyMode) {
          if (o.invalidGeometry) {
            draw(k);
            continue;
          }
          if (o.tensionPenalty <= 0.0) {
            // A tension-free geometry: the swarm starts again around it, in target mode.
            keepAsBest();
            status = kSwarmRestart;
            restart = true;
            break;
          }
          f[k] = o.tensionPenalty;
        } else {
          if (o.invalidGeometry || o.tensionPenalty > 0.0 || o.targetValue == o.failureValue) {
            if (startTries > 10 * n) startStepLocal /= 2.0;
            draw(k);
            continue;
          }
          f[k] = o.targetValue;
        }
      }
      takeBest(k);
      ++k;
      if (k > P) break;
      startTries = 0;
      draw(k);
    }
    if (restart) continue;

    // Sweeps.
    const int m1 = std::max({static_cast<int>(std::sqrt(static_cast<double>(o.iter))), 10, n});
    const double a = o.abortLimit / m1;
    const std::int64_t sweeps = static_cast<std::int64_t>(n) * std::max(o.iter, 0);
    double sweepMin = 0.0;
    double sweepMax = 0.0;
    bool converged = false;
    for (std::int64_t t = 1; t <= sweeps && !converged; ++t) {
      const double w =
          t <= o.iter ? o.wmax - (o.wmax - o.wmin) * static_cast<double>(t - 1) / o.iter : o.wmin;
      for (int p = 1; p <= P && !converged; ++p) {
        for (;;) {
          for (int j = 1; j <= n; ++j) {
            const double r1 = random.Next();
            const double r2 = random.Next();
            const double v = w * V(j, p) + o.cp * r1 * (R(j, p) - X(j, p)) + o.cg * r2 * (G[j] - X(j, p));
            const double x = X(j, p) + v;
            if (x < 0.0) {
              V(j, p) = -X(j, p);
              X(j, p) = 0.0;
            } else {
              V(j, p) = v;
              X(j, p) = x;
            }
            o.variables[j] = X(j, p);
          }
          if (evaluate()) goto end_of_run;
          // A particle that keeps landing on invalid or tensioned geometry is moved again and again
          // until the time limit: ESC has to end that wait too, not only the sweep.
          if (o.invalidGeometry) {
            if (cancelled()) goto end_of_run;
            continue;
          }
          if (status == kSwarmPenaltyMode) {
            if (o.tensionPenalty <= 0.0) {
              keepAsBest();
              status = kSwarmRestart;
              restart = true;
              break;
            }
            f[p] = o.tensionPenalty;
            takeBest(p);
            break;
          }
          if (o.tensionPenalty != 0.0) {
            if (cancelled()) goto end_of_run;
            continue;
          }
          f[p] = o.targetValue;
          takeBest(p);
          if (p == 1) {
            sweepMin = sweepMax = f[1];
          } else {
            sweepMax = std::max(f[p], sweepMax);
            sweepMin = std::min(f[p], sweepMin);
            if (o.fastShutdown) {
              const double s = sweepMax - sweepMin;
              const double r = std::abs(sweepMax) * a;
              if ((a > s && a > sweepMin - g) || (r > s && r > sweepMin - g)) converged = true;
            }
          }
          break;
        }
        if (restart) break;
      }
      if (restart) break;
      if (!converged && cancelled()) goto end_of_run;
    }
    if (restart || status == kSwarmRestart) {
      restart = true;
      continue;
    }
    if (status == kSwarmCancelled) break;
    if (o.elapsedTime < o.timeLimit) {
      status = status == kSwarmPenaltyMode ? kSwarmPenaltyDone : kSwarmConverged;
    }
  }

end_of_run:
  // The kept mechanism is placed and ends the run as the data file holds it.
  for (int j = 1; j <= n; ++j) o.variables[j] = G[j];
  UnpackPointVariables(sizes.pointCount, m.meshPoints, n, o.variables, sizes.vflag, m.objectCounts, m.layers,
                       m.projectSettings, sizes, sizes.columnCountCopy);
  // Its own evaluation, should the file's form not stand, is the one that accepted it: from the
  // same start, and without the cancel and deadline checks of the dilatancy search, which would
  // cut it short after ESC or at the time limit although the accepting evaluation ran to its end.
  EvaluateStoredMechanism(
      m, context,
      [&](ModelArrays& own) {
        context.state = bestStart.state;
        context.solver = bestStart.solver;
        const bool inOptimisation = context.dilatancy.inOptimisation;
        context.dilatancy.inOptimisation = false;
        EvaluateMechanism(own, context);
        context.dilatancy.inOptimisation = inOptimisation;
      },
      bestWithoutFault);
  o.elapsedTime = TimerSeconds() - o.startTime;
}

void EvaluateStoredMechanism(ModelArrays& m, AnalysisContext& context,
                             const std::function<void(ModelArrays&)>& evaluateOwn, bool ownMayStand) {
  OptimisationRecord& o = m.optimisation;
  o.storedGeometryDiffers = false;
  ++o.evaluationCount;
  auto own = MakeModel();
  *own = m;
  // A mechanism the file cannot hold keeps its own result; its files are refused afterwards.
  if (TakeOverStoredProject(m) != 0) {
    evaluateOwn(m);
    return;
  }
  EvaluateStoredProject(m, context, EvaluationRole::kSilentFirst);
  if ((!o.invalidGeometry && o.tensionPenalty == 0.0) || !ownMayStand) return;
  // The file's form fails where the mechanism itself may not: their coordinates differ in the
  // tenth digit. A mechanism without fault keeps its own result, and the summary says so.
  ++own->optimisation.evaluationCount;
  evaluateOwn(*own);
  const OptimisationRecord& kept = own->optimisation;
  if (kept.invalidGeometry || kept.tensionPenalty != 0.0) {
    o.evaluationCount = kept.evaluationCount;
    return;
  }
  m = *own;
  o.storedGeometryDiffers = true;
}

ResultSummary Optimise(ModelArrays& m, AnalysisContext& context, MeshSessionState& session,
                       ProjectFileProblem* problem) {
  OptimisationRecord& o = m.optimisation;
  ProjectSettingsRecord& s = m.projectSettings;
  const MeshSizes& sizes = m.meshSizes;
  ResultSummary summary;
  // The optimisation starts from the project as its file holds it.
  if (TakeOverStoredProject(m, problem) != 0) {
    summary.refused = true;
    return summary;
  }
  o.storedGeometryDiffers = false;
  ApplyTargetBounds(o);
  UpdateHeldPoints(m);
  o.startTime = TimerSeconds();
  context.dilatancy.inOptimisation = true;
  context.dilatancy.deadline = o.startTime + o.timeLimit;
  if (o.preOptimiseAuxPoints || o.usePso)
    ShowStatusText(" Bitte warten, Programm optimiert die Bruchgeometrie");

  // Each road ends on an evaluation of the mechanism as the data file holds it, so that the
  // results belong to the file written with them: the swarm's run ends so itself; without the
  // swarm, the evaluation after the pre-optimisation (or in place of it) is that evaluation.
  const auto evaluate = [&](ModelArrays& model) { EvaluateMechanism(model, context); };
  const auto evaluateAsStored = [&] {
    if (o.usePso) {
      evaluate(m);
    } else {
      EvaluateStoredMechanism(m, context, evaluate);
    }
  };
  if (o.ZielFlag == 2 && o.preOptimiseAuxPoints && o.variableCount >= 2 &&
      sizes.elementCount == sizes.Anzahl_Spalten) {
    bool fixedPoint = false;
    for (int p = 2; p <= sizes.pointCount; ++p) fixedPoint = fixedPoint || m.meshPoints[p].OptTyp == 1;
    if (!fixedPoint) {
      s.optimisationRan = true;
      PreOptimizeSlopeAuxPoints(m, context, session);
    }
    evaluateAsStored();
  } else if (!o.usePso) {
    EvaluateStoredMechanism(m, context, evaluate);
  }
  if (o.usePso) {
    s.optimisationRan = true;
    OptimiseGeometryPSO(m, context);
  }
  summary.showRunLines = true;
  summary.targetValue = o.targetValue;
  summary.tensionPenalty = o.tensionPenalty;
  summary.ZielFlag = o.ZielFlag;
  summary.elapsedSeconds = o.elapsedTime;
  summary.evaluationCount = o.evaluationCount;
  summary.optimisationStatus = o.optimisationStatus;
  summary.storedGeometryDiffers = o.storedGeometryDiffers;
  if (o.usePso || o.preOptimiseAuxPoints) {
    s.optimisationRan = true;
    ShowStatusText(LoadString(kTextReady));
    ShowOptimisationResultBox(summary);
    o.optimisationStatus = 0;
  }
  o.elapsedTime = 0.0;
  o.evaluationCount = 0;
  o.preOptimiseAuxPoints = false;
  context.dilatancy.inOptimisation = false;
  return summary;
}

}  // namespace zor
