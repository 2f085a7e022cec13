// Kinematics with dilatancy for given signs of sliding, and the search for admissible signs.
#include "analysis/dilatancy.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/services.h"

namespace zor {
namespace {

// Divisor pi / 180, so that SetEdgeDilatancy can give psi in degrees from the radians that atan
// returns.
constexpr double kRadiansPerDegree = 0.017453292519943295;

// Zero gives 0, and so does NaN because both comparisons are false; an assumed sign of +1 or -1
// never equals 0, so zero or NaN sliding fails the admissibility check.
int SignOf(double x) {
  return x < 0.0 ? -1 : (x > 0.0 ? 1 : 0);
}

struct Velocity {
  double x = 0.0;
  double y = 0.0;
};

// Velocity with dilatancy of the far body f of a joint: the rigid surroundings stand still, an
// element has been solved before, a driving body moves with its prescribed velocity.
Velocity FarVelocity(int f, int ne, const MeshSizes& sizes,
                     std::span<const DisplacementEdgeRow> displacementEdges,
                     std::span<const ElementRecord> elements) {
  // Indices 1..ne are elements, read from vxDilatancy, so element f must already hold this pass's
  // result; f = ne + i is displacement edge i (ne 5, f 7 gives edge 2 when at least two exist);
  // anything else is the resting surroundings with zero velocity.
  if (f >= 1 && f <= ne) return {elements[f].vxDilatancy, elements[f].vyDilatancy};
  const int i = f - ne;
  if (f > ne && i <= std::min(sizes.Anzahl_Flex_Raender, kMaxDisplacementEdges)) {
    return {displacementEdges[i].directionX, displacementEdges[i].directionY};
  }
  return {};
}

// SignOf(sliding) * sliding is |sliding|, so the opening is never negative: sliding -2 with
// tanPsiOpening 0.3 opens by 0.6. Dividing by cosPsi gives the displacement along the inclined
// direction; when cosPsi is 0 the plain sliding is kept.
void WriteJoint(MeshEdgeRecord& e, double sliding, int assumedSign) {
  e.signWithDilatancy = SignOf(sliding);
  e.slidingWithDilatancy = sliding;
  e.openingWithDilatancy = SignOf(sliding) * e.tanPsiOpening * sliding;
  e.dilatantDisplacement = e.cosPsi != 0.0 ? sliding / e.cosPsi : sliding;
  e.Vorzeichen = assumedSign;
}

// Option 1: element by element from the highest, the first admissible pair of each stands.
int SearchElementByElement(ProjectSettingsRecord& settings, const MeshSizes& sizes,
                           std::span<const DisplacementEdgeRow> displacementEdges,
                           std::span<ElementRecord> elements, std::span<MeshEdgeRecord> edges) {
  // Pairs are tried in this order, and the count passed in stays 0 only until the first success,
  // so the first admissible pair in this order is the one written.
  static constexpr int kPairs[4][2] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
  settings.signAmbiguous = 0;
  for (int k = sizes.elementCount; k >= 1; --k) {
    int count = 0;
    for (const auto& pair : kPairs) {
      if (SolveElementKinematicsWithDilatancy(count, k, pair[0], pair[1], sizes, displacementEdges, elements,
                                              edges, 1.0) == 0) {
        ++count;
      }
    }
    // The written pair stays the first admissible one; a second only flags the whole search as
    // ambiguous.
    if (count > 1) settings.signAmbiguous = 1;
    // The elements below move relative to this one: without its velocity there is no kinematics.
    if (count == 0) return -1;
  }
  return 0;
}

// Option 2: every pattern; the first admissible one is solved again at the end.
int SearchAllCombinations(ProjectSettingsRecord& settings, const MeshSizes& sizes,
                          std::span<const DisplacementEdgeRow> displacementEdges,
                          std::span<ElementRecord> elements, std::span<MeshEdgeRecord> edges,
                          EvaluationWorkspace& ws, DilatancySearchControl& control) {
  // Two joints per element give n sign entries and 2^n patterns.
  const int n = 2 * sizes.elementCount;
  const std::int64_t count = settings.dilatancyCombinationCount;
  settings.dilatancySolutionCount = 0;
  settings.dilatancyCombinations = {};
  // With too many patterns nothing is solved: the solution count stays 0, the list is cleared, and
  // -1 reaches dilatancyFailed.
  if (count > kMaxFullSearchCombinations) return -1;
  int status = -1;
  for (std::int64_t nr = 1; nr <= count; ++nr) {
    // The clock and cancel request are checked only inside an optimisation and only every
    // kFullSearchPollInterval patterns, to keep the check cheap.
    if (control.inOptimisation && nr % kFullSearchPollInterval == 0 &&
        (TimerSeconds() >= control.deadline || CancelRequested())) {
      control.interrupted = true;
      return -1;
    }
    SetDilatancySigns(nr, n, ws.signVector);
    // Each solve overwrites element and joint fields down to the element where it fails, so after
    // the loop the records belong to the last pattern tried.
    status = SolveKinematicsForSigns(ws.signVector, sizes, displacementEdges, elements, edges, 1.0);
    if (status != 0) continue;
    const int found = ++settings.dilatancySolutionCount;
    // Admissible patterns beyond kMaxDilatancyCombinations are counted but not listed.
    if (found <= kMaxDilatancyCombinations) settings.dilatancyCombinations[found] = static_cast<int>(nr);
  }
  // With no admissible pattern this is the last pattern's -1, or the initial -1 when the count is
  // 0.
  if (settings.dilatancySolutionCount == 0) return status;
  const int first = settings.dilatancyCombinations[1];
  settings.Kombinationsnummer = first;
  SetDilatancySigns(first, n, ws.signVector);
  // Solving the first admissible pattern again puts its velocities and joint values back over what
  // later patterns wrote.
  return SolveKinematicsForSigns(ws.signVector, sizes, displacementEdges, elements, edges, 1.0);
}

// Option 3: the one pattern Kombinationsnummer names.
int SolveGivenCombination(ProjectSettingsRecord& settings, const MeshSizes& sizes,
                          std::span<const DisplacementEdgeRow> displacementEdges,
                          std::span<ElementRecord> elements, std::span<MeshEdgeRecord> edges,
                          EvaluationWorkspace& ws) {
  const int ne = sizes.elementCount;
  const int n = 2 * ne;
  int nr = settings.Kombinationsnummer;
  // A number above the pattern count is lowered to it and stored back, so the reported number is
  // the one solved.
  if (nr > settings.dilatancyCombinationCount) {
    nr = static_cast<int>(settings.dilatancyCombinationCount);
    settings.Kombinationsnummer = nr;
  }
  for (int r = 1; r <= n; ++r) ws.signVector[r] = 1;
  if (nr <= -2) {
    // A joint without relative velocity gets sign 0 here, which the solve accepts only if its
    // sliding comes out exactly zero.
    for (int r = 1; r <= n; ++r) ws.signVector[r] = edges[r].signWithoutDilatancy;
  } else if (nr == -1 || nr == 0) {
    // -1 gives odd joints -1 and even joints +1; 0 gives the reverse.
    const int first = nr == -1 ? -1 : 1;
    for (int k = 1; k <= ne; ++k) {
      ws.signVector[2 * k - 1] = first;
      ws.signVector[2 * k] = -first;
    }
  } else {
    SetDilatancySigns(nr, n, ws.signVector);
  }
  const int status = SolveKinematicsForSigns(ws.signVector, sizes, displacementEdges, elements, edges, 1.0);
  settings.signAmbiguous = status != 0 ? 1 : 0;
  return status;
}

}  // namespace

void ClearDilatancyFields(int elementCount, std::span<ElementRecord> elements,
                          std::span<MeshEdgeRecord> edges) {
  // The clamp keeps a negative or oversized count from indexing past the arrays.
  const int ne = std::clamp(elementCount, 0, kMaxElements);
  for (int k = 1; k <= ne; ++k) {
    elements[k].vxDilatancy = 0.0;
    elements[k].vyDilatancy = 0.0;
  }
  for (int r = 1; r <= 2 * ne; ++r) {
    MeshEdgeRecord& e = edges[r];
    e.signWithDilatancy = 0;
    e.slidingWithDilatancy = 0.0;
    e.openingWithDilatancy = 0.0;
    e.dilatantDisplacement = 0.0;
    e.dilatancyVelocityEntry = 0.0;
  }
}

void SetEdgeDilatancy(double fpsi, int n, std::span<MeshEdgeRecord> edges) {
  for (int r = 1; r <= n; ++r) {
    MeshEdgeRecord& e = edges[r];
    // Taken from the rigid kinematics before any dilatant solve; option 3 uses it for numbers of
    // -2 and below.
    e.signWithoutDilatancy = SignOf(e.v_relativ);
    // Example: fpsi 0.5 and tanPhi 0.6 give t 0.3, psi about 16.7 degrees, cosPsi about 0.958 and
    // sinPsi about 0.287, since 1/sqrt(1 + t^2) and t times it are the cosine and sine of atan(t).
    const double t = fpsi * e.tanPhi;
    e.tanPsi = t;
    e.tanPsiOpening = t;
    e.psi = std::atan(t) / kRadiansPerDegree;
    e.cosPsi = 1.0 / std::sqrt(1.0 + t * t);
    e.sinPsi = t * e.cosPsi;
  }
}

std::int64_t DilatancyCombinationCount(int n) {
  if (n < 0) return 0;
  // Shifting 1 by 63 would overflow a signed 64-bit value, hence the saturation; a negative n
  // gives 0 patterns.
  if (n > 62) return std::numeric_limits<std::int64_t>::max();
  return std::int64_t{1} << n;
}

void SetDilatancySigns(std::int64_t k, int n, std::span<int> signs) {
  // A k below 1 is read as 1, the all-plus pattern. Example: n 4, k 6 gives digits 5 = 0101, and
  // weights 3..0 give + - + -.
  const std::uint64_t digits = k >= 1 ? static_cast<std::uint64_t>(k - 1) : 0;
  for (int i = 1; i <= n; ++i) {
    const int weight = n - i;
    // A shift by 64 or more is undefined, so joints with such weights stay +1.
    signs[i] = weight < 64 && ((digits >> weight) & 1u) != 0 ? -1 : 1;
  }
}

int SolveElementKinematicsWithDilatancy(int admissibleCount, int k, int s1, int s2, const MeshSizes& sizes,
                                        std::span<const DisplacementEdgeRow> displacementEdges,
                                        std::span<ElementRecord> elements, std::span<MeshEdgeRecord> edges,
                                        double eta) {
  const int ne = sizes.elementCount;
  // eta 0 would divide by zero in the tangents below.
  if (k < 1 || k > ne || ne > kMaxElements || eta == 0.0) return -1;
  MeshEdgeRecord& j1 = edges[2 * k - 1];
  MeshEdgeRecord& j2 = edges[2 * k];

  // Sliding directions inclined by psi: e = m + s t n with the tangent m = (n_y, -n_x).
  const double t1 = j1.tanPsi / eta;
  const double t2 = j2.tanPsi / eta;
  // With s = +1 the direction tilts toward the normal by psi, and with s = -1 away from it.
  const double e1x = j1.dirY + s1 * t1 * j1.dirX;
  const double e1y = -j1.dirX + s1 * t1 * j1.dirY;
  const double e2x = j2.dirY + s2 * t2 * j2.dirX;
  const double e2y = -j2.dirX + s2 * t2 * j2.dirY;
  const Velocity v1 = FarVelocity(j1.E2, ne, sizes, displacementEdges, elements);
  const Velocity v2 = FarVelocity(j2.E2, ne, sizes, displacementEdges, elements);

  // -l1 e1 + l2 e2 = V_f2 - V_f1 by Cramer's rule.
  const double det = -e1x * e2y + e2x * e1y;
  if (std::fabs(det) < kSingularBlockTolerance) return -1;
  const double dx = v2.x - v1.x;
  const double dy = v2.y - v1.y;
  const double l1 = (dx * e2y - e2x * dy) / det;
  const double l2 = (-e1x * dy + dx * e1y) / det;
  if (SignOf(l1) != s1 || SignOf(l2) != s2) return -1;
  // A later admissible pair only reports success and leaves the first pair's values in place.
  if (admissibleCount > 0) return 0;

  // Element velocity across joint 1 is V_f1 - l1 e1, which by the system equals V_f2 - l2 e2.
  const double vx = v1.x - l1 * e1x;
  const double vy = v1.y - l1 * e1y;
  WriteJoint(j1, l1, s1);
  WriteJoint(j2, l2, s2);
  // The x and y components are also kept on the two joints; SearchDilatancySigns copies them into
  // vx and vy from there.
  j1.dilatancyVelocityEntry = vx;
  j2.dilatancyVelocityEntry = vy;
  elements[k].vxDilatancy = vx;
  elements[k].vyDilatancy = vy;
  return 0;
}

int SolveKinematicsForSigns(std::span<const int> signs, const MeshSizes& sizes,
                            std::span<const DisplacementEdgeRow> displacementEdges,
                            std::span<ElementRecord> elements, std::span<MeshEdgeRecord> edges, double eta) {
  // The pass runs from the highest element down, because FarVelocity reads elements already solved
  // in this pass.
  for (int k = sizes.elementCount; k >= 1; --k) {
    if (SolveElementKinematicsWithDilatancy(0, k, signs[2 * k - 1], signs[2 * k], sizes, displacementEdges,
                                            elements, edges, eta) != 0) {
      return -1;
    }
  }
  return 0;
}

int SearchDilatancySigns(ProjectSettingsRecord& settings, const MeshSizes& sizes,
                         std::span<const DisplacementEdgeRow> displacementEdges,
                         std::span<ElementRecord> elements, std::span<MeshEdgeRecord> edges,
                         EvaluationWorkspace& ws, DilatancySearchControl& control) {
  // The flag is reset here so that one left by an earlier evaluation is not reported again.
  control.interrupted = false;
  const int ne = sizes.elementCount;
  if (ne < 1 || ne > kMaxElements) {
    settings.dilatancyFailed = -1;
    return -1;
  }
  const int n = 2 * ne;
  // Clearing comes first so that no velocity of an earlier evaluation reaches the copy at the end;
  // the count must be set before option 3 clamps against it.
  ClearDilatancyFields(ne, elements, edges);
  SetEdgeDilatancy(settings.fpsi, n, edges);
  settings.dilatancyCombinationCount = DilatancyCombinationCount(n);

  int status = -1;
  switch (settings.dilatancyOption) {
    case kDilatancyFastCombination:
      status = SearchElementByElement(settings, sizes, displacementEdges, elements, edges);
      break;
    case kDilatancyFullCombination:
      status = SearchAllCombinations(settings, sizes, displacementEdges, elements, edges, ws, control);
      break;
    case kDilatancySingleKinematics:
      status = SolveGivenCombination(settings, sizes, displacementEdges, elements, edges, ws);
      break;
    default:
      break;
  }
  settings.dilatancyFailed = status != 0 ? -1 : 0;

  // The copy also runs on failure: vx and vy then hold the last solve's values, or 0 where no
  // solve reached since the clearing, in place of the rigid velocities.
  for (int k = 1; k <= ne; ++k) {
    elements[k].vx = edges[2 * k - 1].dilatancyVelocityEntry;
    elements[k].vy = edges[2 * k].dilatancyVelocityEntry;
  }
  return settings.dilatancyFailed;
}

}  // namespace zor
