// Builds rigid-element mechanisms in memory for the analysis tests: points, elements with their
// two own joints, displacement edges, strength and weights, and runs the statics on them.
#pragma once

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "analysis/analysis_geometry.h"
#include "analysis/evaluation_workspace.h"
#include "analysis/kinematics.h"
#include "analysis/safety_factor.h"
#include "analysis/statics.h"
#include "model/model_arrays.h"

namespace zor::test {

struct SafetyResult {
  int status = 0;
  double factor = 0.0;
  double penalty = 0.0;
  double work = 0.0;  // residual work at the factor
};

struct StaticsResult {
  int setUpStatus = 0;
  int forceStatus = 0;
  double work = 0.0;
  double penalty = 0.0;
};

class MechanismFixture {
 public:
  MechanismFixture() {
    model->projectSettings.ggx = 0.0;
    model->projectSettings.ggz = -1.0;
    model->optimisation.vrmin = 1e-8;
    model->optimisation.vrmax = 1e-6;
  }

  int AddPoint(double x, double y) {
    MeshPointRecord& p = model->meshPoints[++pointCount];
    p.OptTyp = 1;
    p.x = x;
    p.y = y;
    return pointCount;
  }

  // Corners counter-clockwise; the element's two own joints are added with AddJoint next.
  int AddElement(std::vector<int> corners, double gamma) {
    const int k = ++elementCount;
    ElementRecord& e = model->elements[k];
    e.Punkt_Anzahl = static_cast<int>(corners.size());
    for (int i = 0; i < e.Punkt_Anzahl; ++i) e.cornerPoints[i + 1] = corners[i];
    e.gamma = gamma;
    return k;
  }

  // Edge r = P1 -> P2 owned by element E1; E2 0 rigid, a higher element, or -i for the i-th
  // displacement edge (turned into elementCount + i by Finish).
  void SetEdge(int r, int p1, int p2, int e1, int e2, int randTyp) {
    MeshEdgeRecord& e = model->meshEdges[r];
    e.P1 = p1;
    e.P2 = p2;
    e.E1 = e1;
    e.E2 = e2;
    e.Rand_Typ = randTyp;
  }

  // Displacement edge i on edge r with the normal and tangential components vn, vt.
  void AddDisplacementEdge(int r, double vn, double vt) {
    const int i = ++model->meshSizes.Anzahl_Flex_Raender;
    model->meshSizes.Randnummer[i] = r;
    model->displacementEdges[i].vn = vn;
    model->displacementEdges[i].vt = vt;
    model->meshEdges[r].E2 = -i;
  }

  // Counts, edge geometry, weights (shoelace area x gamma) and prescribed velocities.
  void Finish(int freeEdgeCount, int columns = 0) {
    MeshSizes& s = model->meshSizes;
    s.elementCount = elementCount;
    s.kinematicEdgeCount = 2 * elementCount;
    s.freeEdgeCount = freeEdgeCount;
    s.edgeCount = s.kinematicEdgeCount + freeEdgeCount;
    s.pointCount = pointCount;
    s.Anzahl_Spalten = columns;
    s.columnCountCopy = columns;
    for (int r = 1; r <= s.kinematicEdgeCount; ++r) {
      if (model->meshEdges[r].E2 < 0) model->meshEdges[r].E2 = elementCount - model->meshEdges[r].E2;
    }
    Refresh();
  }

  // Recomputes the edge geometry, weights and prescribed velocities after the points moved.
  void Refresh() {
    MeshSizes& s = model->meshSizes;
    ComputeEdgeLengthsAndNormals(s.edgeCount, model->meshPoints, model->meshEdges);
    for (int k = 1; k <= elementCount; ++k) {
      ElementRecord& e = model->elements[k];
      e.Flaeche = Area(k);
      e.weightG = e.Flaeche * e.gamma;
    }
    for (int i = 1; i <= s.Anzahl_Flex_Raender; ++i) {
      // Normal and tangential components to global ones: -(vn n + vt d), d = P1 -> P2.
      const MeshEdgeRecord& e = model->meshEdges[s.Randnummer[i]];
      const double dx = -e.dirY;
      const double dy = e.dirX;
      DisplacementEdgeRow& row = model->displacementEdges[i];
      row.directionX = -(row.vn * e.dirX + row.vt * dx);
      row.directionY = -(row.vn * e.dirY + row.vt * dy);
    }
  }

  double Area(int k) const {
    const ElementRecord& e = model->elements[k];
    double a = 0.0;
    for (int i = 1; i <= e.Punkt_Anzahl; ++i) {
      const MeshPointRecord& p = model->meshPoints[e.cornerPoints[i]];
      const MeshPointRecord& q = model->meshPoints[e.cornerPoints[i % e.Punkt_Anzahl + 1]];
      a += p.x * q.y - q.x * p.y;
    }
    return 0.5 * a;
  }

  // Friction angle (degrees) and cohesion of every kinematic edge; lambda of the penalty 0.
  void SetStrength(double phiDegrees, double c) {
    for (int r = 1; r <= 2 * elementCount; ++r) SetEdgeStrength(r, phiDegrees, c);
  }
  void SetEdgeStrength(int r, double phiDegrees, double c) {
    MeshEdgeRecord& e = model->meshEdges[r];
    e.phi = phiDegrees;
    e.tanPhi = std::tan(phiDegrees * std::numbers::pi / 180.0);
    e.c = c;
    e.admissibleTension = 0.0;
  }

  // Kinematics, assembly and edge forces as the evaluation runs them (no dilatancy, no flanks).
  StaticsResult RunStatics() {
    ModelArrays& m = *model;
    StaticsResult result;
    result.setUpStatus = SetUpEdgeSystem(m.meshSizes, m.displacementEdges, m.meshEdges, *ws);
    if (result.setUpStatus != 0) return result;
    SolveKinematics(m.optimisation.vrmin, m.optimisation.vrmax, m.meshEdges, *ws);
    for (int k = 1; k <= elementCount; ++k) {
      m.elements[k].vx = ws->velocity[2 * k - 1];
      m.elements[k].vy = ws->velocity[2 * k];
    }
    AssembleElementLoadVectors(m.projectSettings, m.objectCounts, m.meshSizes, m.elements, m.meshEdges,
                               m.capillary.suctionInEffect, *ws);
    result.forceStatus = ComputeEdgeForcesAndWork(m.optimisation.ZielFlag == 2 ? 2 : 1, m.meshEdges, *ws,
                                                  result.work, result.penalty);
    return result;
  }

  // Statics for a factor-of-safety target, then the solver from the start factor.
  SafetyResult RunSafetyFactor(SafetyFactorSolverState& state,
                               SafetyFactorPath path = SafetyFactorPath::kByMeshSizes, double start = 1.0,
                               double lowerBound = 0.1) {
    model->optimisation.ZielFlag = 2;
    const StaticsResult statics = RunStatics();
    SafetyResult result;
    result.status = -2;
    if (statics.setUpStatus != 0 || statics.forceStatus != 0) return result;
    result.work = statics.work;
    result.penalty = statics.penalty;
    result.factor = start;
    result.status = SolveSafetyFactor(model->meshSizes, *ws, model->meshEdges, result.work, lowerBound,
                                      result.penalty, result.factor, state, path);
    return result;
  }

  // Cohesion dissipation over the gravity power at F = 1: the factor of safety for phi = 0.
  double CohesionOverGravityPower() const {
    double dissipation = 0.0;
    for (int r = 1; r <= 2 * elementCount; ++r) {
      const MeshEdgeRecord& e = model->meshEdges[r];
      if (!IsDisplacementEdge(r)) dissipation += e.c * e.Randlaenge * std::fabs(e.v_relativ);
    }
    return dissipation / LoadPower();
  }

  // Power of the joints' friction and cohesion against the sliding, sum (N T + C) d over the
  // kinematic edges that are not displacement edges (the dissipation for phi = 0).
  double Dissipation() const {
    double sum = 0.0;
    for (int r = 1; r <= 2 * elementCount; ++r) {
      const MeshEdgeRecord& e = model->meshEdges[r];
      if (IsDisplacementEdge(r)) continue;
      sum += (e.N_eff * e.tanPhi + e.c * e.Randlaenge) * e.Vorzeichen * e.v_relativ;
    }
    return sum;
  }

  // Power of gravity and of the element forces Px, Py, OLast on the element velocities.
  double LoadPower() const {
    double sum = 0.0;
    const ProjectSettingsRecord& s = model->projectSettings;
    for (int k = 1; k <= elementCount; ++k) {
      const ElementRecord& e = model->elements[k];
      sum += (s.ggx * e.weightG + e.Px + e.OLast_x) * e.vx + (s.ggz * e.weightG + e.Py + e.OLast_y) * e.vy;
    }
    return sum;
  }

  // Largest component of the force residual of any element's equilibrium, with the friction,
  // cohesion and reducible loads divided by the factor F, as the statics assembles it.
  double MaxEquilibriumResidual(double F = 1.0) const {
    const ModelArrays& m = *model;
    const ProjectSettingsRecord& s = m.projectSettings;
    const ObjectCounts& counts = m.objectCounts;
    const int ne = elementCount;
    std::vector<double> fx(ne + 1, 0.0), fy(ne + 1, 0.0);
    auto add = [&](int k, double x, double y) {
      if (k < 1 || k > ne) return;
      fx[k] += x;
      fy[k] += y;
    };
    const bool water = counts.waterTablePointCount > 0;
    for (int k = 1; k <= ne; ++k) {
      const ElementRecord& e = m.elements[k];
      add(k, s.ggx * e.weightG + e.Px + e.OLast_x, s.ggz * e.weightG + e.Py + e.OLast_y);
      if (counts.anchorCount > 0) {
        const double d = s.reduceAnchorForces ? F : 1.0;
        add(k, e.anchorSumX / d, e.anchorSumY / d);
      }
    }
    for (int r = 1; r <= 2 * ne; ++r) {
      const MeshEdgeRecord& e = m.meshEdges[r];
      const double nx = e.dirX, ny = e.dirY, mx = ny, my = -nx;
      const bool disp = IsDisplacementEdge(r);
      const double T = disp ? 0.0 : e.tanPhi * e.Vorzeichen / F;
      const double C = disp ? 0.0 : e.c * e.Randlaenge * e.Vorzeichen / F;
      double jx = e.N_eff * (-nx + T * mx) + C * mx;
      double jy = e.N_eff * (-ny + T * my) + C * my;
      if (water) {
        double p = e.U;
        if (m.capillary.suctionInEffect) p -= e.SU;
        jx -= p * nx;
        jy -= p * ny;
      }
      add(e.E1, jx, jy);
      add(e.E2, -jx, -jy);
    }
    if (water) {
      for (int r = 2 * ne + 1; r <= m.meshSizes.edgeCount; ++r) {
        add(m.meshEdges[r].E1, m.meshEdges[r].Ux, m.meshEdges[r].Uy);
      }
    }
    double worst = 0.0;
    for (int k = 1; k <= ne; ++k) worst = std::max({worst, std::fabs(fx[k]), std::fabs(fy[k])});
    return worst;
  }

  bool IsDisplacementEdge(int r) const {
    for (int i = 1; i <= model->meshSizes.Anzahl_Flex_Raender; ++i) {
      if (model->meshSizes.Randnummer[i] == r) return true;
    }
    return false;
  }

  // Moves every point by (dx, dy).
  void Translate(double dx, double dy) {
    for (int p = 1; p <= pointCount; ++p) {
      model->meshPoints[p].x += dx;
      model->meshPoints[p].y += dy;
    }
    Refresh();
  }

  // Mirrors the mechanism at x = 0; corner lists and edge directions are reversed so that every
  // own edge still runs counter-clockwise around its owner.
  void Mirror() {
    for (int p = 1; p <= pointCount; ++p) model->meshPoints[p].x = -model->meshPoints[p].x;
    for (int r = 1; r <= model->meshSizes.edgeCount; ++r) {
      MeshEdgeRecord& e = model->meshEdges[r];
      std::swap(e.P1, e.P2);
    }
    for (int k = 1; k <= elementCount; ++k) {
      ElementRecord& e = model->elements[k];
      for (int i = 1, j = e.Punkt_Anzahl; i < j; ++i, --j) std::swap(e.cornerPoints[i], e.cornerPoints[j]);
    }
    Refresh();
  }

  std::unique_ptr<ModelArrays> model = MakeModel();
  std::unique_ptr<EvaluationWorkspace> ws = std::make_unique<EvaluationWorkspace>();
  int pointCount = 0;
  int elementCount = 0;
};

// Prandtl-type mechanism under a smooth strip footing from (0,0) to (B,0) = (2,0) on level
// ground: active wedge under the footing, a fan of k equal triangles centred at (2,0) with radius
// B/sqrt(2), passive wedge up to (4,0). Element 1 is the passive wedge, elements 2..k+1 the fan
// from the passive side, element k+2 the active wedge whose top is the displacement edge (vn 1,
// pushing down). Edge 2(k+2)+1 is the free ground edge of the passive wedge.
inline void BuildPrandtlFan(MechanismFixture& f, int k, double c, double gamma) {
  const double radius = std::sqrt(2.0);
  const int left = f.AddPoint(0.0, 0.0);
  const int centre = f.AddPoint(2.0, 0.0);
  std::vector<int> fan;  // A_0 .. A_k
  for (int j = 0; j <= k; ++j) {
    const double angle = (-135.0 + 90.0 * j / k) * std::numbers::pi / 180.0;
    fan.push_back(f.AddPoint(2.0 + radius * std::cos(angle), radius * std::sin(angle)));
  }
  const int right = f.AddPoint(4.0, 0.0);
  const int ne = k + 2;

  f.AddElement({centre, fan[k], right}, gamma);
  f.SetEdge(1, fan[k], right, 1, 0, 0);
  f.SetEdge(2, centre, fan[k], 1, 2, 2);
  for (int i = 1; i <= k; ++i) {
    const int e = f.AddElement({centre, fan[k - i], fan[k - i + 1]}, gamma);
    f.SetEdge(2 * e - 1, fan[k - i], fan[k - i + 1], e, 0, 0);
    f.SetEdge(2 * e, centre, fan[k - i], e, e + 1, 2);
  }
  f.AddElement({left, fan[0], centre}, gamma);
  f.SetEdge(2 * ne - 1, left, fan[0], ne, 0, 0);
  f.SetEdge(2 * ne, centre, left, ne, 0, 1);
  f.AddDisplacementEdge(2 * ne, 1.0, 0.0);
  f.SetEdge(2 * ne + 1, right, centre, 1, 0, -1);
  f.Finish(1, ne);
  f.SetStrength(0.0, c);
}

}  // namespace zor::test
