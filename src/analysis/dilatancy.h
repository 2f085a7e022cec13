// Kinematics with dilatancy: a sliding joint also opens by tan(psi) times the sliding velocity,
// so the element velocities depend on the assumed sign of sliding on every joint. A sign pattern
// is admissible when the velocities solved with it reproduce its signs. The sign search finds
// such a pattern element by element, over all patterns, or checks one given pattern.
#pragma once

#include <cstdint>
#include <span>

#include "analysis/evaluation_workspace.h"
#include "model/records.h"
#include "model/settings.h"

namespace zor {

// Search methods of dilatancyOption.
inline constexpr int kDilatancyFastCombination = 1;   // element by element
inline constexpr int kDilatancyFullCombination = 2;   // every sign pattern
inline constexpr int kDilatancySingleKinematics = 3;  // the pattern Kombinationsnummer

// The full search tries at most this many patterns (4^11, eleven elements). Measured on one core
// (Release, Prandtl fans of 4 to 12 elements): a pattern costs 35 to 53 ns on average (most stop
// at the first elements) and 15 ns per element when it is solved through all of them, so the
// search over eleven elements takes 0.2 s and at most 0.7 s; twelve elements take 0.9 s and up to
// 3 s, more than one evaluation may take.
inline constexpr std::int64_t kMaxFullSearchCombinations = std::int64_t{1} << 22;

// The full search polls the clock and the cancel request after this many patterns.
inline constexpr std::int64_t kFullSearchPollInterval = 1024;

// Zeroes what the solves write, so that no value of an earlier evaluation is read: vxDilatancy,
// vyDilatancy of the elements and signWithDilatancy, slidingWithDilatancy, openingWithDilatancy,
// dilatantDisplacement, dilatancyVelocityEntry of joints 1..2 x elementCount.
void ClearDilatancyFields(int elementCount, std::span<ElementRecord> elements,
                          std::span<MeshEdgeRecord> edges);

// tanPsi = tanPsiOpening = fpsi tanPhi, cosPsi, sinPsi, psi (degrees) and signWithoutDilatancy
// (the sign of v_relativ: -1, 0 or +1) of joints 1..n.
void SetEdgeDilatancy(double fpsi, int n, std::span<MeshEdgeRecord> edges);

// 2^n for the n joints, in 64 bits; saturates at the largest 64-bit value for n > 62.
std::int64_t DilatancyCombinationCount(int n);

// The k-th of the 2^n sign patterns (k >= 1): entry i is -1 exactly when the binary digit of
// weight 2^(n-i) of k - 1 is 1, so the last joint carries the least significant digit.
void SetDilatancySigns(std::int64_t k, int n, std::span<int> signs);

// Velocity of element k with dilatancy for the signs (s1, s2) of its joints 2k-1, 2k, from the
// velocities with dilatancy of its far elements (higher elements, solved before) and the
// prescribed velocities of the driving bodies. eta divides tanPsi (the evaluation passes 1).
// Returns 0 when the solved sliding velocities have the assumed signs (zero sliding never has),
// else -1 (also for a singular system). An admissible pair writes the joints' dilatancy fields,
// Vorzeichen := the assumed sign and the element's velocity with dilatancy only while
// admissibleCount is 0, so the first admissible pair of a search stands; later admissible pairs
// still return 0, for the caller's count.
int SolveElementKinematicsWithDilatancy(int admissibleCount, int k, int s1, int s2, const MeshSizes& sizes,
                                        std::span<const DisplacementEdgeRow> displacementEdges,
                                        std::span<ElementRecord> elements, std::span<MeshEdgeRecord> edges,
                                        double eta);

// Solves every element from elementCount down to 1 for the sign pattern (signs of joints 1..n).
// Returns 0 when all elements are admissible; -1 at the first element that is not, where the
// pass stops (the elements above it keep their new results).
int SolveKinematicsForSigns(std::span<const int> signs, const MeshSizes& sizes,
                            std::span<const DisplacementEdgeRow> displacementEdges,
                            std::span<ElementRecord> elements, std::span<MeshEdgeRecord> edges, double eta);

// How long the full search may run: during an optimisation it stops when the timer
// (TimerSeconds) reaches the deadline or the user asks to cancel.
struct DilatancySearchControl {
  bool inOptimisation = false;
  double deadline = 0.0;     // TimerSeconds value of the optimisation's time limit
  bool interrupted = false;  // out: the full search stopped on the deadline or a cancel request
};

// The dilatancy step of an evaluation, after SolveKinematics (reads v_relativ, tanPhi, the edge
// normals and E2, the prescribed velocities of the displacement edges). Clears the dilatancy
// fields, sets the edges' dilatancy values and dilatancyCombinationCount, searches by
// dilatancyOption (1 element by element, 2 every pattern, 3 the pattern Kombinationsnummer:
// -2 and below the signs without dilatancy, -1 "- + - +", 0 "+ - + -", >= 1 by number, clamped
// to the count and stored back), then copies the velocities with dilatancy into vx, vy.
// Writes signAmbiguous (option 1: an element with more than one admissible pair; option 3: the
// pattern is not admissible), dilatancySolutionCount, dilatancyCombinations and
// Kombinationsnummer (option 2) and dilatancyFailed (0, or -1 when no admissible kinematics was
// found, the full search would exceed kMaxFullSearchCombinations, was interrupted, or the
// option is unknown). Returns dilatancyFailed: -1 means the velocities are not a valid
// kinematics and the evaluation must not be taken as a result.
int SearchDilatancySigns(ProjectSettingsRecord& settings, const MeshSizes& sizes,
                         std::span<const DisplacementEdgeRow> displacementEdges,
                         std::span<ElementRecord> elements, std::span<MeshEdgeRecord> edges,
                         EvaluationWorkspace& ws, DilatancySearchControl& control);

}  // namespace zor
