// The results file: objective, mesh, velocities, edge and element forces, element statics.
#include "datafile/results_file.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "datafile/number_format.h"
#include "loads/layer_polygons.h"
#include "platform/services.h"
#include "platform/string_table.h"
#include "util/text_encoding.h"

namespace zor {
namespace {

// String ids of the report's heading lines and labels.
enum ResultText : int {
  // The ids are consecutive from 800, restarting at 880 and 900. Inserting or reordering an
  // enumerator shifts the id of every later one in its run.
  kTitle = 800,
  kProjectHeading,
  kDateHeading,
  kObjective,
  kObjectiveColumns,
  kLimitLoad,
  kUtilisation,
  kWrongTension,
  kUnusable,
  kPoints,
  kCount,
  kPointColumns,
  kElements,
  kElementCount,
  kElementColumns,
  kVelocities,
  kVelocityColumns,
  kSignColumns,
  kEdgeForces,
  kEdgeCount,
  kEdgeForceColumns,
  kComponents,
  kWaterColumns,
  kSuctionColumns,
  kFreeSurfaceWater,
  kFreeSurfaceCount,
  kFreeSurfaceColumns,
  kShear,
  kShearColumns,
  kShearMobilised,
  kElementForces,
  kElementForceColumns,
  kSingleLoads,
  kSingleLoadColumns,
  kDeepLoads,
  kDeepLoadColumns,
  kAnchors,
  kAnchorColumns,
  kAnchorDetailColumns,
  kPiles,
  kPileColumns,
  kMembers,
  kMemberColumns,
  kFlanks,
  kK0FromPhi,
  kK0Constant,
  kFlankDepthColumns,
  kFlankFormula,
  kFlankElementCount,
  kFlankColumns,
  kGammaFixed,
  kGammaFlag0,
  kGammaFlag1,
  kShearFixed,
  kShearFlag0,
  kShearFlag1,
  kStatics,
  kObjectivePrefix,
  kPseudo3D,
  kPlane2D,
  kFollowing,
  kAnchorsReduced,
  kAnchorsFull,
  kPilesReduced,
  kPilesFull,
  kMembersReduced,
  kMembersFull,
  kFlanksReduced,
  kFlanksFull,
  kSingleStatics,
  kElementNumber,
  kElementForcesHeading,
  kCauseColumns,
  kEdgeForcesHeading,
  kSumCheck,
  kAnchorElementCount,
  kReductionFactor,
  kDilatancyFactor = 880,
  kDilatancyOption,
  kKinematicsTried,
  kCautionFull1,
  kCautionFull2,
  kSolutionsFound,
  kGoverningCombinations,
  kCautionFirst1,
  kCautionFirst2,
  kCautionFirst3,
  kWithoutCombination,
  kChosenCombination,
  kSingleSuccessful,
  kSingleFailed,
  kWeight = 900,
  kSingleForce,
  kLineLoads,
  kAreaLoads,
  kSurfaceLoads,
  kAnchorForces,
  kPileForces,
  kMemberForces,
  kFlankForces,
  kNormalForce,
  kWaterPressure,
  kSuction,
  kFriction,
  kCohesion,
};

// These ids lie outside the enum's ranges and are shared with other texts of the string table.
constexpr int kTextObjectiveWork = 9;     // "Äußere Arbeit ="
constexpr int kTextObjectiveSafety = 10;  // "Standsicherheit ="
constexpr int kTextNoSolution = 11;       // "keine zulässige  Lösung"
constexpr int kTextProjectName = 607;     // "$ Projektname ="
constexpr int kTextDate = 587;            // "$ Datum ="

// The string-table entry is returned in Windows-1252, like the project name written next to it.
std::string Text(int id) {
  return LoadStringWindows1252(id);
}
std::string Int(long long value, int width) {
  return FormatInteger(value, width);
}
// This is the report's usual number column: 16 characters, 8 significant digits, exponent form.
std::string Exp(double value) {
  return FormatExponent(value, 16, 8);
}

// Pads with blanks on the right and never shortens text that is already long enough.
std::string Padded(std::string text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

std::string TrimmedRight(const std::string& text) {
  return std::string(TrimTrailingBlanks(text));
}

// Reduction factors of one report.
struct Factors {
  // Each factor stays 1.0 without reduction, so dividing by it leaves a force unchanged.
  double eta = 1.0;
  double anchors = 1.0;
  double piles = 1.0;
  double members = 1.0;
  double flanks = 1.0;
};

// Only a safety objective (ZielFlag 2) with a positive target reduces. eta is then the target, and
// each object kind takes eta when it exists and its reduce flag is set; the flanks need calc3D.
// Target 1.35 with reduced anchors gives anchors 1.35, while piles stay 1.0.
Factors ComputeFactors(const ModelArrays& m) {
  Factors f;
  const auto& s = m.projectSettings;
  const auto& o = m.optimisation;
  const bool safety = o.ZielFlag == 2 && o.targetValue > 0.0;
  if (!safety) return f;
  f.eta = o.targetValue;
  if (m.objectCounts.anchorCount >= 1 && s.reduceAnchorForces) f.anchors = f.eta;
  if (m.objectCounts.pileCount >= 1 && s.reducePileForces) f.piles = f.eta;
  if (m.objectCounts.memberCount >= 1 && s.reduceMemberForces) f.members = f.eta;
  if (s.calc3D && s.reduceFlankForces) f.flanks = f.eta;
  return f;
}

double CalculationDepth(const ProjectSettingsRecord& s) {
  // Zero or a negative depth becomes 1.0, because the depth is used as a divisor for the flank
  // forces.
  return s.calculationDepth > 0.0 ? s.calculationDepth : 1.0;
}

// Whether the last evaluation produced no admissible result: its target is the failure value
// of its kind, or the geometry was rejected.
bool EvaluationFailed(const OptimisationRecord& o) {
  if (o.invalidGeometry) return true;
  // Only ZielFlag 2 is compared with the safety failure value; every other flag is compared with
  // the work failure value.
  if (o.ZielFlag == 2) return o.targetValue == kFailureValueSafety;
  return o.targetValue == kFailureValueWork;
}

// The heading that marks the objective unusable or wrong, or 0.
int ObjectiveWarning(const OptimisationRecord& o) {
  // Flags other than 1 and 2 never get a warning.
  if (o.ZielFlag != 1 && o.ZielFlag != 2) return 0;
  if (EvaluationFailed(o)) return kUnusable;
  // For ZielFlag 1, a nonzero tension penalty only marks the result as wrong tension, not as
  // unusable.
  if (o.ZielFlag == 1) return o.tensionPenalty != 0.0 ? kWrongTension : 0;
  // The floor of the factor of safety, 0.1 as a single-precision value.
  const bool unusable = o.tensionPenalty != 0.0 || o.targetValue <= 0.10000000149011612 || o.invalidGeometry;
  return unusable ? kUnusable : 0;
}

class ResultsWriter {
 public:
  // The factors and the date are fixed once per writer, so the heading date and the statics date
  // always agree.
  ResultsWriter(TextOutput& out, const ModelArrays& m)
      : out_(out),
        m_(m),
        f_(ComputeFactors(m)),
        date_(FormatDateStamp(DateStampToday().day, DateStampToday().month, DateStampToday().year)) {}

  // The blocks are written in this order. Each block appends its lines after the previous one, and
  // the statics headings must come before the per-element statics.
  void Write() {
    WriteTitle();
    WriteObjective();
    WritePoints();
    WriteElements();
    WriteVelocities();
    WriteEdgeForces();
    WriteFreeSurfaceWater();
    WriteShearParameters();
    WriteElementForces();
    WriteAnchors();
    WritePiles();
    WriteMembers();
    WriteFlanks();
    WriteFixedValues();
    WriteStaticsHeading();
    for (int k = 1; k <= m_.meshSizes.elementCount; ++k) WriteElementStatics(k);
  }

 private:
  void Line(const std::string& text) { out_.WriteLine(text); }
  void Heading(int id) { WriteStringTableLine(id, out_); }
  void Separator() { out_.WriteLine(" "); }
  std::string Trimmed(const std::string& text) { return TrimmedRight(text); }
  std::string ProjectName() const {
    return Utf8ToWindows1252(TrimTrailingBlanks(m_.projectSettings.projectName));
  }
  int Elements() const { return m_.meshSizes.elementCount; }
  int KinematicEdges() const { return m_.meshSizes.kinematicEdgeCount; }
  bool Safety() const { return m_.optimisation.ZielFlag == 2; }
  bool SuctionInEffect() const { return m_.capillary.suctionInEffect; }

  // Heading lines, the count line and one line per element of "k, a, b[, a/f, b/f]".
  void ElementPairBlock(int heading, int columns, double ElementRecord::*x, double ElementRecord::*y,
                        bool withReduced, double factor) {
    Heading(heading);
    Heading(kElementCount);
    Heading(columns);
    Line(Int(Elements(), 5));
    for (int k = 1; k <= Elements(); ++k) {
      const ElementRecord& e = m_.elements[k];
      std::string line = Int(k, 5) + Exp(e.*x) + Exp(e.*y);
      // The reduced pair is the same force divided by the factor of its object kind.
      if (withReduced) line += Exp(e.*x / factor) + Exp(e.*y / factor);
      Line(line);
    }
    Separator();
  }

  void WriteTitle() {
    Heading(kTitle);
    Heading(kProjectHeading);
    Line(ProjectName());
    Heading(kDateHeading);
    Line(Trimmed(date_));
    Separator();
  }

  void WriteObjective() {
    const OptimisationRecord& o = m_.optimisation;
    Heading(kObjective);
    Heading(kObjectiveColumns);
    const bool failed = EvaluationFailed(o);
    if (failed || (o.ZielFlag == 2 && o.targetValue == kFailureValueSafety)) {
      // A failed evaluation prints the no-solution text in place of the target and penalty
      // numbers.
      Line(Int(o.ZielFlag, 5) + "  " + Text(kTextNoSolution));
    } else {
      Line(Int(o.ZielFlag, 5) + Exp(o.targetValue) + Exp(o.tensionPenalty));
    }
    // No limit load or utilisation is presented for a mechanism without a solution.
    if (!failed && o.ZielFlag == 1) {
      Line("$ " + Text(kLimitLoad));
      // The limit load gets six digits, not the eight of Exp.
      Line(FormatExponent(o.limitLoad, 16, 6));
    } else if (!failed && o.ZielFlag == 2) {
      Line("$ " + Text(kUtilisation));
      // Utilisation is an integer percentage.
      Line(Int(o.utilisationPercent, 5) + " %");
    }
    const int warning = ObjectiveWarning(o);
    if (warning != 0) Heading(warning);
    Separator();
  }

  void WritePoints() {
    Heading(kPoints);
    Heading(kCount);
    Heading(kPointColumns);
    Line(Int(m_.meshSizes.pointCount, 5));
    for (int k = 1; k <= m_.meshSizes.pointCount; ++k) {
      Line(Int(k, 5) + Exp(m_.meshPoints[k].x) + Exp(m_.meshPoints[k].y));
    }
    Separator();
  }

  void WriteElements() {
    Heading(kElements);
    Heading(kElementCount);
    Heading(kElementColumns);
    Line(Int(Elements(), 5));
    for (int k = 1; k <= Elements(); ++k) {
      const ElementRecord& e = m_.elements[k];
      // The corner count is clamped only for indexing the arrays; the line still shows the stored
      // count.
      const int n = std::clamp(e.Punkt_Anzahl, 0, kMaxCorners);
      std::string line = Int(k, 5) + Int(e.Punkt_Anzahl, 5);
      // A line holds at most 14 five-character fields, and the first already has two (number and
      // count). With 4 corners, 2 + 4 + 4 = 10 fields fit on one line. With 7 corners the 16
      // fields split into 14 and 2.
      int onLine = 2;
      auto add = [&](int value) {
        if (onLine == 14) {
          Line(line);
          line.clear();
          onLine = 0;
        }
        line += Int(value, 5);
        ++onLine;
      };
      for (int i = 1; i <= n; ++i) add(e.cornerPoints[i]);
      for (int i = 1; i <= n; ++i) add(e.edgeNumbers[i]);
      Line(line);
    }
    Separator();
  }

  void WriteDilatancySummary() {
    const ProjectSettingsRecord& s = m_.projectSettings;
    // Width 0 gives the factor in the shortest fixed form with five decimals.
    Line(Text(kDilatancyFactor) + FormatFixed(s.fpsi, 0, 5));
    Line(Text(kDilatancyOption) + Int(s.dilatancyOption, 5));
    if (s.dilatancyOption == 1) {
      // Option 1 reports four kinematics per element as tried.
      Line(Text(kKinematicsTried) + Int(4LL * Elements(), 5));
      if (s.signAmbiguous != 0) {
        Heading(kCautionFull1);
        Heading(kCautionFull2);
      }
    } else if (s.dilatancyOption == 2) {
      Line(Text(kKinematicsTried) + Int(s.dilatancyCombinationCount, 12));
      Line(Text(kSolutionsFound) + Int(s.dilatancySolutionCount, 5));
      std::string numbers = Text(kGoverningCombinations);
      // At most nine governing combination numbers are listed, however many solutions were found.
      const int listed = std::clamp(s.dilatancySolutionCount, 0, 9);
      for (int i = 1; i <= listed; ++i) numbers += Int(s.dilatancyCombinations[i], 5);
      Line(numbers);
      if (s.dilatancySolutionCount > 1) {
        Heading(kCautionFirst1);
        Heading(kCautionFirst2);
        Heading(kCautionFirst3);
      }
    } else if (s.dilatancyOption == 3) {
      Heading(kWithoutCombination);
      Line(Text(kChosenCombination) + Int(s.Kombinationsnummer, 5));
      Heading(s.signAmbiguous == 0 ? kSingleSuccessful : kSingleFailed);
    }
  }

  void WriteVelocities() {
    const bool dilatancy = m_.projectSettings.dilatancyOn;
    Heading(kVelocities);
    Heading(kElementCount);
    if (dilatancy) {
      WriteDilatancySummary();
      Separator();
    }
    Heading(kVelocityColumns);
    for (int k = 1; k <= Elements(); ++k) {
      // Each velocity line is followed by a blank line.
      Line(Int(k, 5) + Exp(m_.elements[k].vx) + Exp(m_.elements[k].vy));
      Separator();
    }
    if (dilatancy) {
      Separator();
      for (int k = 1; k <= KinematicEdges(); ++k) {
        const MeshEdgeRecord& edge = m_.meshEdges[k];
        // The sign heading is repeated before each edge's line.
        Heading(kSignColumns);
        Line(Int(k, 5) + Int(edge.signWithoutDilatancy, 5) + Int(edge.signWithDilatancy, 5));
        Separator();
      }
    }
    Separator();
  }

  void WriteEdgeForces() {
    Heading(kEdgeForces);
    Heading(kEdgeCount);
    Heading(kEdgeForceColumns);
    Line(Int(KinematicEdges(), 5));
    for (int k = 1; k <= KinematicEdges(); ++k) {
      const MeshEdgeRecord& e = m_.meshEdges[k];
      // These values come from CompleteResultFields; WriteResultsFile runs it before writing, but
      // WriteResultsTo does not.
      Line(Int(k, 5) + Exp(e.N_eff) + Exp(e.R_Kraft) + Exp(e.C_Kraft) + Exp(e.resultantQ));
    }
    Heading(kComponents);
    Heading(kEdgeCount);
    Heading(kWaterColumns);
    Heading(kSuctionColumns);
    Line(Int(KinematicEdges(), 5));
    for (int k = 1; k <= KinematicEdges(); ++k) {
      const MeshEdgeRecord& e = m_.meshEdges[k];
      // Each edge takes two lines: water and side forces, then suction.
      Line(Exp(e.U) + Exp(e.Ux) + Exp(e.Uy) + Exp(e.Qx) + Exp(e.Qy));
      Line(Exp(e.SU) + Exp(e.SUx) + Exp(e.SUy));
    }
    Separator();
  }

  void WriteFreeSurfaceWater() {
    // Free edges are stored after the kinematic ones, so they are numbered from the kinematic
    // count + 1. The last index is clamped to the array, but the count line shows the stored
    // free-edge count.
    if (m_.objectCounts.waterTablePointCount == 0) return;
    const int first = KinematicEdges() + 1;
    const int last = std::min(KinematicEdges() + m_.meshSizes.freeEdgeCount, kMaxEdges);
    Heading(kFreeSurfaceWater);
    Heading(kFreeSurfaceCount);
    Heading(kFreeSurfaceColumns);
    Line(Int(m_.meshSizes.freeEdgeCount, 5));
    for (int j = first; j <= last; ++j) {
      const MeshEdgeRecord& e = m_.meshEdges[j];
      Line(Int(j, 5) + Exp(e.U) + Exp(e.Ux) + Exp(e.Uy));
    }
    Separator();
  }

  void WriteShearParameters() {
    Heading(kShear);
    Heading(kEdgeCount);
    Heading(kShearColumns);
    Heading(kShearMobilised);
    Line(Int(KinematicEdges(), 5));
    for (int k = 1; k <= KinematicEdges(); ++k) {
      const MeshEdgeRecord& e = m_.meshEdges[k];
      Line(Int(k, 5) + Exp(e.phi) + Exp(e.c) + Exp(e.v_relativ) + Exp(e.Vorzeichen) + Exp(e.Randlaenge));
      if (Safety()) {
        // The mobilised angle is atan(tanPhi / eta) in degrees. tanPhi 0.7 with eta 1.4 gives
        // atan(0.5), about 26.57. The cohesion is divided by eta too.
        const double phiMobilised = std::atan(e.tanPhi / f_.eta) / kDegreesToRadians;
        Line(Int(k, 5) + Exp(phiMobilised) + Exp(e.c / f_.eta));
      }
    }
    Separator();
  }

  void WriteElementForces() {
    Heading(kElementForces);
    Heading(kElementCount);
    Heading(kElementForceColumns);
    Line(Int(Elements(), 5));
    for (int k = 1; k <= Elements(); ++k) {
      const ElementRecord& e = m_.elements[k];
      // The second column is minus area times effective unit weight.
      Line(Int(k, 5) + Exp(e.Flaeche) + Exp(-e.Flaeche * e.gammaEffective) + Exp(e.gammaEffective));
    }
    Separator();
    Heading(kSingleLoads);
    Heading(kElementCount);
    Heading(kSingleLoadColumns);
    Line(Int(Elements(), 5));
    for (int k = 1; k <= Elements(); ++k) {
      const ElementRecord& e = m_.elements[k];
      Line(Int(k, 5) + Exp(e.Px) + Exp(e.Py) + Exp(e.OLast_x) + Exp(e.OLast_y));
    }
    Separator();
    Heading(kDeepLoads);
    Heading(kElementCount);
    Heading(kDeepLoadColumns);
    Line(Int(Elements(), 5));
    for (int k = 1; k <= Elements(); ++k) {
      const ElementRecord& e = m_.elements[k];
      Line(Int(k, 5) + Exp(e.L1_x) + Exp(e.L1_y) + Exp(e.Fl_x) + Exp(e.Fl_y));
    }
    Separator();
  }

  void WriteAnchors() {
    // The anchor count is capped at kMaxObjects for the detail columns.
    const int anchors = std::min(m_.objectCounts.anchorCount, kMaxObjects);
    if (anchors < 1) return;
    const bool reduced = Safety() && m_.projectSettings.reduceAnchorForces;
    Heading(kAnchors);
    // The count line is padded with blanks to 256 characters.
    Line(Padded(Text(kAnchorElementCount) + Int(Elements(), 5) + " " + Text(kReductionFactor) + " " +
                    Exp(f_.anchors) + " ",
                256));
    Heading(kAnchorColumns);
    Heading(kAnchorDetailColumns);
    for (int k = 1; k <= Elements(); ++k) {
      const ElementRecord& e = m_.elements[k];
      std::string sums = Int(k, 5) + Exp(e.anchorSumX) + Exp(e.anchorSumY);
      if (reduced) sums += Exp(e.anchorSumX / f_.anchors) + Exp(e.anchorSumY / f_.anchors);
      Line(sums);
      std::string detail = Int(k, 5) + "  /";
      for (int a = 1; a <= anchors; ++a) {
        // Each anchor adds its two-digit number, two blanks, x, y and a slash.
        detail += Int(a, 2) + "  " + Exp(e.anchorForceX[a]) + Exp(e.anchorForceY[a]) + "/";
      }
      Line(detail);
    }
    Separator();
  }

  void WritePiles() {
    if (m_.objectCounts.pileCount < 1) return;
    ElementPairBlock(kPiles, kPileColumns, &ElementRecord::pileForceX, &ElementRecord::pileForceY,
                     Safety() && m_.projectSettings.reducePileForces, f_.piles);
  }

  void WriteMembers() {
    if (m_.objectCounts.memberCount < 1) return;
    ElementPairBlock(kMembers, kMemberColumns, &ElementRecord::BT_x, &ElementRecord::BT_y,
                     Safety() && m_.projectSettings.reduceMemberForces, f_.members);
  }

  void WriteFlanks() {
    const ProjectSettingsRecord& s = m_.projectSettings;
    if (!s.calc3D) return;
    Heading(kFlanks);
    if (s.k0FromFrictionAngle) {
      Heading(kK0FromPhi);
    } else {
      Line(Trimmed(Text(kK0Constant) + FormatGeneral(s.K0, 16, 8)));
    }
    Heading(kFlankDepthColumns);
    // Depth and flank factor are written in the general form, so moderate values appear in fixed
    // notation.
    Line(FormatGeneral(CalculationDepth(s), 16, 8) + FormatGeneral(f_.flanks, 16, 8));
    Heading(kFlankFormula);
    Heading(kFlankElementCount);
    Heading(kFlankColumns);
    Line(Int(Elements(), 5));
    for (int k = 1; k <= Elements(); ++k) {
      const ElementRecord& e = m_.elements[k];
      // phi_flank is turned into degrees through atan, the same way as the mobilised angle.
      const double phiFlank = std::atan(e.phi_flank) / kDegreesToRadians;
      Line(Int(k, 5) + FormatExponent(e.flankx, 16, 5) + FormatExponent(e.flankz, 16, 5) +
           FormatExponent(e.k0, 16, 5) + FormatExponent(e.E0, 16, 5) + FormatExponent(phiFlank, 16, 5) +
           FormatExponent(e.c_flank, 16, 5));
    }
    Separator();
  }

  void WriteFixedValues() {
    Heading(kGammaFixed);
    Heading(kElementCount);
    Heading(kGammaFlag0);
    Heading(kGammaFlag1);
    Line(Int(Elements(), 5));
    for (int k = 1; k <= Elements(); ++k) {
      const ElementRecord& e = m_.elements[k];
      // Flag 0 writes only the number and a zero; any other flag adds the fixed unit weight.
      Line(e.GammaFlag == 0 ? Int(k, 5) + Int(0, 5) : Int(k, 5) + Int(e.GammaFlag, 5) + Exp(e.gamma));
    }
    Separator();
    Heading(kShearFixed);
    Heading(kEdgeCount);
    Heading(kShearFlag0);
    Heading(kShearFlag1);
    Line(Int(KinematicEdges(), 5));
    for (int k = 1; k <= KinematicEdges(); ++k) {
      const MeshEdgeRecord& e = m_.meshEdges[k];
      Line(e.ScherFlag == 0 ? Int(k, 5) + Int(0, 5)
                            : Int(k, 5) + Int(e.ScherFlag, 5) + Exp(e.phiInput) + Exp(e.cInput));
    }
    Separator();
  }

  // "$", 78 underscores and a blank: 80 characters.
  static std::string RuleLine() { return "$" + std::string(78, '_') + " "; }

  void WriteReductionStatements() {
    const ProjectSettingsRecord& s = m_.projectSettings;
    const ObjectCounts& c = m_.objectCounts;
    // The "following" heading appears only when at least one statement follows it.
    if (c.anchorCount >= 1 || c.pileCount >= 1 || c.memberCount >= 1 || s.calc3D) Heading(kFollowing);
    if (c.anchorCount >= 1) Heading(s.reduceAnchorForces ? kAnchorsReduced : kAnchorsFull);
    if (c.pileCount >= 1) {
      Heading(s.reducePileForces ? kPilesReduced : kPilesFull);
      Line("");
    }
    if (c.memberCount >= 1) {
      Heading(s.reduceMemberForces ? kMembersReduced : kMembersFull);
      Line("");
    }
    if (s.calc3D) {
      Heading(s.reduceFlankForces ? kFlanksReduced : kFlanksFull);
      Line("");
    }
  }

  void WriteStaticsHeading() {
    const OptimisationRecord& o = m_.optimisation;
    Line(RuleLine());
    Separator();
    Heading(kStatics);
    Separator();
    Line(Text(kTextProjectName) + ProjectName());
    Line(Trimmed(Text(kTextDate) + date_));
    Separator();
    Line(Text(kObjectivePrefix) + " " + Text(Safety() ? kTextObjectiveSafety : kTextObjectiveWork) + " =" +
         FormatFixed(o.targetValue, 10, 4));
    Separator();
    Heading(m_.projectSettings.calc3D ? kPseudo3D : kPlane2D);
    Separator();
    // Reduction statements are written only for a safety objective, the only case where factors
    // differ from 1.0.
    if (Safety()) WriteReductionStatements();
    Separator();
    Heading(kSingleStatics);
    Separator();
  }

  // A cause line: label in columns 1-40, then x and y (fixed 19.4, each followed by a blank).
  void CauseLine(int label, double x, double y, bool always = false) {
    // The sums are accumulated even when the line is skipped. A skipped line is all zero, so the
    // check sum is the same either way.
    sumX_ += x;
    sumY_ += y;
    // `always` keeps the weight line even when it is zero.
    if (!always && x == 0.0 && y == 0.0) return;
    Line(Trimmed(Padded(Text(label), 40) + FormatFixed(x, 19, 4) + " " + FormatFixed(y, 19, 4) + " "));
  }

  // An edge line: label in columns 1-35, the edge number (4), then x and y (fixed 19.4).
  void EdgeLine(int label, int edge, double x, double y) {
    sumX_ += x;
    sumY_ += y;
    if (x == 0.0 && y == 0.0) return;
    Line(Trimmed(Padded(Text(label), 35) + Int(edge, 4) + " " + FormatFixed(x, 19, 4) + " " +
                 FormatFixed(y, 19, 4)));
  }

  void WriteElementStatics(int k) {
    const ProjectSettingsRecord& s = m_.projectSettings;
    const ElementRecord& e = m_.elements[k];
    // The check sums start again for each element.
    sumX_ = 0.0;
    sumY_ = 0.0;
    Line(Trimmed(Text(kElementNumber) + Int(k, 3)));
    Heading(kElementForcesHeading);
    Heading(kCauseColumns);
    CauseLine(kWeight, s.ggx * e.weightG, s.ggz * e.weightG, true);
    CauseLine(kSingleForce, e.Px, e.Py);
    CauseLine(kLineLoads, e.L1_x, e.L1_y);
    CauseLine(kAreaLoads, e.Fl_x, e.Fl_y);
    CauseLine(kSurfaceLoads, e.OLast_x, e.OLast_y);
    // Object forces are divided by their factors, which leaves them unchanged when there is no
    // reduction.
    CauseLine(kAnchorForces, e.anchorSumX / f_.anchors, e.anchorSumY / f_.anchors);
    CauseLine(kPileForces, e.pileForceX / f_.piles, e.pileForceY / f_.piles);
    CauseLine(kMemberForces, e.BT_x / f_.members, e.BT_y / f_.members);
    if (s.calc3D) CauseLine(kFlankForces, e.flankForce2DX, e.flankForce2DY);
    Heading(kEdgeForcesHeading);
    const int n = std::clamp(e.Punkt_Anzahl, 0, kMaxCorners);
    for (int i = 1; i <= n; ++i) {
      const int j = e.edgeNumbers[i];
      // Edge numbers outside 1..kMaxEdges are skipped, so they add nothing to the check sum.
      if (j < 1 || j > kMaxEdges) continue;
      const MeshEdgeRecord& edge = m_.meshEdges[j];
      // Edges 2k-1 and 2k belong to element k and are taken as stored. The other kinematic edges
      // are taken with the opposite sign, as acting on element k, and free edges always with +1.
      // For element 3, edges 5 and 6 keep their sign and edge 8 is reversed.
      const bool own = j == 2 * k - 1 || j == 2 * k;
      const bool free = j > KinematicEdges();
      const double sign = own || free ? 1.0 : -1.0;
      // Free edges get no normal-force line; CompleteResultFields gives them only water values.
      if (!free) EdgeLine(kNormalForce, j, sign * edge.normalForceX, sign * edge.normalForceY);
      EdgeLine(kWaterPressure, j, sign * edge.Ux, sign * edge.Uy);
      if (SuctionInEffect()) EdgeLine(kSuction, j, sign * edge.SUx, sign * edge.SUy);
      EdgeLine(kFriction, j, sign * edge.frictionForceX, sign * edge.frictionForceY);
      EdgeLine(kCohesion, j, sign * edge.cohesionForceX, sign * edge.cohesionForceY);
    }
    Line(RuleLine());
    // The check line is the sum of every cause and edge contribution of this element, including
    // the lines not printed.
    Line(Trimmed(Padded(Text(kSumCheck), 40) + FormatFixed(sumX_, 19, 4) + " " + FormatFixed(sumY_, 19, 4)));
    Separator();
  }

  TextOutput& out_;
  const ModelArrays& m_;
  Factors f_;
  std::string date_;
  double sumX_ = 0.0;
  double sumY_ = 0.0;
};

}  // namespace

// For each kinematic edge with direction (ex, ey), normal parts act along -dir and shear parts
// along (ey, -ex). Direction (0, 1) with N_eff 10 gives a normal force of (0, -10). tanPhi 0.5,
// sign 1 and eta 1 then give R_Kraft 5 and friction (5, 0).
void CompleteResultFields(ModelArrays& model) {
  const Factors f = ComputeFactors(model);
  // The counts are clamped to the array sizes before indexing.
  const int kinematic = std::clamp(model.meshSizes.kinematicEdgeCount, 0, kMaxEdges);
  const bool suction = model.capillary.suctionInEffect;
  for (int k = 1; k <= kinematic; ++k) {
    MeshEdgeRecord& e = model.meshEdges[k];
    const double ex = e.dirX;
    const double ey = e.dirY;
    const double n = e.N_eff;
    e.normalForceX = -ex * n;
    e.normalForceY = -ey * n;
    // Water pressure pushes the element away from the edge, suction pulls it towards it, as the
    // statics balances them.
    e.waterSuctionForce = e.U - (suction ? e.SU : 0.0);
    e.waterSuctionForceX = -ex * e.waterSuctionForce;
    e.waterSuctionForceY = -ey * e.waterSuctionForce;
    e.totalNormalForce = n + e.waterSuctionForce;
    e.totalNormalForceX = -ex * e.totalNormalForce;
    e.totalNormalForceY = -ey * e.totalNormalForce;
    // Friction and cohesion are divided by eta, so for a safety objective they are the mobilised
    // values.
    e.R_Kraft = n * e.tanPhi * e.Vorzeichen / f.eta;
    e.frictionForceX = ey * e.R_Kraft;
    e.frictionForceY = -ex * e.R_Kraft;
    e.C_Kraft = e.Randlaenge * e.c * e.Vorzeichen / f.eta;
    e.cohesionForceX = ey * e.C_Kraft;
    e.cohesionForceY = -ex * e.C_Kraft;
    e.shearForce = e.R_Kraft + e.C_Kraft;
    e.shearForceX = ey * e.shearForce;
    e.shearForceY = -ex * e.shearForce;
    e.edgeForceX = -ex * e.totalNormalForce + ey * e.shearForce;
    e.edgeForceY = -ey * e.totalNormalForce - ex * e.shearForce;
    e.edgeForceMagnitude = std::hypot(e.edgeForceX, e.edgeForceY);
    e.Qx = -ex * n + ey * e.R_Kraft;
    e.Qy = -ey * n - ex * e.R_Kraft;
    e.resultantQ = std::hypot(e.Qx, e.Qy);
    // The magnitude takes the sign of N_eff, so a tensile edge shows a negative resultant.
    if (n < 0.0) e.resultantQ = -e.resultantQ;
  }
  if (model.objectCounts.waterTablePointCount != 0) {
    const int last = std::min(kinematic + model.meshSizes.freeEdgeCount, kMaxEdges);
    for (int j = kinematic + 1; j <= last; ++j) {
      MeshEdgeRecord& e = model.meshEdges[j];
      // Free edges carry only water pressure, so their edge force is U and its components.
      e.waterSuctionForce = e.U;
      e.waterSuctionForceX = e.Ux;
      e.waterSuctionForceY = e.Uy;
      e.edgeForceX = e.Ux;
      e.edgeForceY = e.Uy;
      e.edgeForceMagnitude = std::hypot(e.Ux, e.Uy);
    }
  }
  if (model.projectSettings.calc3D) {
    const double depth = CalculationDepth(model.projectSettings);
    const int elements = std::clamp(model.meshSizes.elementCount, 0, kMaxElements);
    for (int k = 1; k <= elements; ++k) {
      ElementRecord& e = model.elements[k];
      // Flank force per unit depth, reduced: flankx 6 with depth 2 and flank factor 1.5 gives 2 *
      // 6 / 3 = 4.
      e.flankForce2DX = 2.0 * e.flankx / (depth * f.flanks);
      e.flankForce2DY = 2.0 * e.flankz / (depth * f.flanks);
    }
  }
}

void WriteResultsTo(TextOutput& output, const ModelArrays& model) {
  // The model is written as it is; derived fields must already be filled by CompleteResultFields.
  ResultsWriter(output, model).Write();
}

bool ResultUsable(const OptimisationRecord& optimisation) {
  // A result is usable only when the evaluation did not fail and no warning heading applies.
  return !EvaluationFailed(optimisation) && ObjectiveWarning(optimisation) == 0;
}

int WriteResultsFile(ModelArrays& model) {
  // The derived fields are written into the model before the path is checked, so they are filled
  // even when no file is written.
  CompleteResultFields(model);
  const std::string path(TrimTrailingBlanks(model.projectSettings.resultsFilePath));
  // An empty path or a file that cannot be opened gives -1; otherwise the result of Commit is
  // returned.
  if (path.empty()) return -1;
  TextFileWriter file;
  if (!file.Open(path)) return -1;
  WriteResultsTo(file, model);
  return file.Commit();
}

}  // namespace zor
