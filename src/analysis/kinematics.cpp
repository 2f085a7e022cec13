// Element blocks, velocities and relative velocities of the element-joint graph.
#include "analysis/kinematics.h"

#include <cmath>

namespace zor {

int SetUpEdgeSystem(const MeshSizes& sizes, std::span<const DisplacementEdgeRow> displacementEdges,
                    std::span<MeshEdgeRecord> edges, EvaluationWorkspace& ws) {
  const int ne = sizes.elementCount;
  const int nDisp = sizes.Anzahl_Flex_Raender;
  // On counts outside the capacities it returns before any workspace field changes.
  if (ne < 1 || ne > kMaxElements || nDisp < 0 || nDisp > kMaxDisplacementEdges) return -1;
  // Element k owns the two joints (rows) 2k-1 and 2k.
  const int n = 2 * ne;
  ws.elementCount = ne;
  ws.jointCount = n;

  // Every block is cleared because later steps only write element joints and far elements that are
  // elements; entries from an earlier evaluation would otherwise stay.
  ws.farNormalBlocks = {};
  ws.farTangentBlocks = {};
  ws.jointNormalBlocks = {};
  ws.jointNormalAdjugates = {};
  ws.jointTangentBlocks = {};
  ws.jointNormalDeterminants = {};
  ws.normalDrive = {};
  ws.tangentialDrive = {};
  for (int r = 1; r <= n; ++r) {
    ws.farElements[r] = edges[r].E2;
    edges[r].normalDrive = 0.0;
    edges[r].tangentialDrive = 0.0;
  }

  for (int k = 1; k <= ne; ++k) {
    const int r1 = 2 * k - 1;
    const int r2 = 2 * k;
    const double n1x = edges[r1].dirX;
    const double n1y = edges[r1].dirY;
    const double n2x = edges[r2].dirX;
    const double n2y = edges[r2].dirY;
    ws.jointNormalBlocks(r1, 1) = -n1x;
    ws.jointNormalBlocks(r2, 1) = -n1y;
    ws.jointNormalBlocks(r1, 2) = -n2x;
    ws.jointNormalBlocks(r2, 2) = -n2y;
    // The 2x2 adjugate of A_k: with det(A_k) = det of the normals, A_k^-1 = adj / det, which
    // SolveKinematics builds.
    ws.jointNormalAdjugates(r1, 1) = -n2y;
    ws.jointNormalAdjugates(r1, 2) = n2x;
    ws.jointNormalAdjugates(r2, 1) = n1y;
    ws.jointNormalAdjugates(r2, 2) = -n1x;
    // The tangent m = (ny, -nx) is the normal turned clockwise.
    ws.jointTangentBlocks(r1, 1) = n1y;
    ws.jointTangentBlocks(r2, 1) = -n1x;
    ws.jointTangentBlocks(r1, 2) = n2y;
    ws.jointTangentBlocks(r2, 2) = -n2x;
    const double det = n1x * n2y - n1y * n2x;
    // Example: n1 = (1, 0), n2 = (0, 1) gives det = 1; parallel normals give 0 and end the setup
    // with the remaining elements unset.
    if (std::fabs(det) < kSingularBlockTolerance) return -1;
    ws.jointNormalDeterminants[k] = det;
    for (int r = r1; r <= r2; ++r) {
      const int f = ws.farElements[r];
      // A far element outside 1..ne (ground or boundary) gets no far blocks and so no coupling to
      // another element.
      if (f < 1 || f > ne) continue;
      const double nx = edges[r].dirX;
      const double ny = edges[r].dirY;
      ws.farNormalBlocks[2 * r - 1] = nx;
      ws.farNormalBlocks[2 * r] = ny;
      ws.farTangentBlocks[2 * r - 1] = -ny;
      ws.farTangentBlocks[2 * r] = nx;
    }
  }

  for (int i = 1; i <= nDisp; ++i) {
    const int r = sizes.Randnummer[i];
    if (r < 1 || r > n) return -1;
    const double a = displacementEdges[i].directionX;
    const double b = displacementEdges[i].directionY;
    const double nx = edges[r].dirX;
    const double ny = edges[r].dirY;
    // The drive is the prescribed velocity (a, b) projected on -n and on m; for (0, -1) and n =
    // (0, 1), normalDrive = 1 and tangentialDrive = 0.
    ws.normalDrive[r] = -(a * nx + b * ny);
    ws.tangentialDrive[r] = a * ny - b * nx;
    edges[r].normalDrive = ws.normalDrive[r];
    edges[r].tangentialDrive = ws.tangentialDrive[r];
  }
  return 0;
}

void SolveKinematics(double vrmin, double vrmax, std::span<MeshEdgeRecord> edges, EvaluationWorkspace& ws) {
  const int ne = ws.elementCount;
  const int n = ws.jointCount;
  KinematicsScratch& s = ws.kinematics;
  // The velocity is rebuilt from zero, and the far rows are cleared so joints without an element
  // as far element contribute nothing.
  ws.velocity = {};
  s.rightHandSide = {};
  s.farTangentialVelocity = {};
  s.farNormalRows = {};
  s.farTangentRows = {};
  s.coupling = {};

  // After the transpose, row r of the element's block is m_r, ready for the products with V.
  TransposeBlocks(ws.jointTangentBlocks, s.ownTangentRows, n, ne);
  for (int r = 1; r <= n; ++r) {
    const int f = ws.farElements[r];
    if (f < 1 || f > ne) continue;
    s.farNormalRows(r, 1) = ws.farNormalBlocks[2 * r - 1];
    s.farNormalRows(r, 2) = ws.farNormalBlocks[2 * r];
    s.farTangentRows(r, 1) = ws.farTangentBlocks[2 * r - 1];
    s.farTangentRows(r, 2) = ws.farTangentBlocks[2 * r];
  }

  // T_k = (A_k^T)^-1 turns the two joint conditions -n_r . V_k = w_r - n_r . V_far into V_k.
  for (int k = 1; k <= ne; ++k) {
    // SetUpEdgeSystem has already refused any |det| below the tolerance, so this division stays
    // finite.
    s.inverseDeterminants[2 * k - 1] = 1.0 / ws.jointNormalDeterminants[k];
    s.inverseDeterminants[2 * k] = s.inverseDeterminants[2 * k - 1];
  }
  // Scaling the adjugate rows by 1/det gives A_k^-1, and its transpose is T_k.
  ScaleBlockRows(s.inverseDeterminants, ws.jointNormalAdjugates, s.inverseTransposed, n);
  TransposeBlocks(s.inverseTransposed, s.inverseTransposed, n, ne);

  MultiplyBlockDiagonal(s.inverseTransposed, ws.normalDrive, s.rightHandSide, n, ne);
  BuildCouplingBlocks(s.inverseTransposed, s.farNormalRows, s.coupling, n, ne, ws.farElements);
  // The header states that the velocities are found from the highest element down, so each far
  // velocity is known before the element that needs it.
  BackSubstituteBlocks(s.coupling, s.rightHandSide, ws.velocity, n, ne, ws.farElements);

  // m_r . V_owner - m_r . V_far, then d = m_r . (V_far + w_r - V_owner).
  MultiplyBlockDiagonal(s.ownTangentRows, ws.velocity, s.ownTangentialVelocity, n, ne);
  GatherRowProducts(s.farTangentRows, ws.velocity, s.farTangentialVelocity, n, ne, ws.farElements);
  for (int r = 1; r <= n; ++r) {
    // The far rows hold -m_r, so this is d = w_t + m_r . V_far - m_r . V_owner, with 0 for the far
    // part when the far element is no element.
    const double d = ws.tangentialDrive[r] - (s.ownTangentialVelocity[r] + s.farTangentialVelocity[r]);
    edges[r].velocityEntry = ws.velocity[r];
    edges[r].v_relativ = d;
    edges[r].Vorzeichen = RegularisedSign(vrmin, vrmax, d);
  }
}

double RegularisedSign(double vrmin, double vrmax, double d) {
  const double a = std::fabs(d);
  // The interpolation runs only when 0 < vrmin < vrmax.
  const bool interpolate = vrmin > 0.0 && vrmin < vrmax;
  double magnitude = 0.0;
  if (interpolate && a > vrmin && a < vrmax) {
    // Example: vrmin = 0.001, vrmax = 0.1, |d| = 0.01 gives (-2 + 3) / (-1 + 3) = 0.5.
    magnitude = (std::log10(a) - std::log10(vrmin)) / (std::log10(vrmax) - std::log10(vrmin));
  } else if (a >= vrmin || a > vrmax) {
    // Otherwise it is a step: 1 at or above vrmax, 0 below vrmin.
    magnitude = 1.0;
  }
  // d = 0 keeps the positive sign.
  return d < 0.0 ? -magnitude : magnitude;
}

}  // namespace zor
