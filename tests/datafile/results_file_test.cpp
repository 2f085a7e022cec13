// The results file of a small hand-filled model, byte for byte, and the completed force fields.
#include "datafile/results_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "support/scratch_folder.h"
#include "support/test_platform.h"
#include "util/text_encoding.h"

namespace zor {
namespace {

// One triangular element (0,0) (2,0) (0,2) with two kinematic edges and one free edge, as a
// factor-of-safety calculation with F = 1.5 left it.
std::unique_ptr<ModelArrays> SmallModel() {
  // The model's records are addressed from index 1. The leading 0 in cornerPoints and edgeNumbers
  // fills index 0, and only entries 1 to Punkt_Anzahl reach the file.
  auto m = MakeModel();
  m->projectSettings.projectName = "Test";
  m->projectSettings.ggz = -1.0;
  // With ZielFlag 2 the target value 1.5 is the factor that CompleteResultFields divides friction
  // and cohesion by, as the CompletesComponents test below checks.
  m->optimisation.ZielFlag = 2;
  m->optimisation.targetValue = 1.5;
  // utilisationPercent is printed as an integer followed by " %".
  m->optimisation.utilisationPercent = 67;
  auto& sizes = m->meshSizes;
  sizes.pointCount = 3;
  sizes.elementCount = 1;
  sizes.kinematicEdgeCount = 2;
  sizes.freeEdgeCount = 1;
  sizes.edgeCount = 3;
  // Point 1 stays at the origin, so only x of point 2 and y of point 3 need setting.
  m->meshPoints[2].x = 2.0;
  m->meshPoints[3].y = 2.0;
  ElementRecord& e = m->elements[1];
  e.Punkt_Anzahl = 3;
  e.cornerPoints = {0, 1, 2, 3};
  e.edgeNumbers = {0, 1, 2, 3};
  e.Flaeche = 2.0;
  e.gammaEffective = 20.0;
  e.weightG = 40.0;
  e.vx = 1.0;
  e.vy = -0.5;
  MeshEdgeRecord& e1 = m->meshEdges[1];  // (0,0) -> (2,0): normal (0, -1)
  e1.dirY = -1.0;
  e1.N_eff = 10.0;
  e1.tanPhi = 0.5;
  // The angle is converted from radians to degrees: atan(0.5) = 0.4636 rad, which is 26.565
  // degrees. The file prints it as 0.26565051E+02.
  e1.phi = std::atan(0.5) / 0.017453292519943295;
  e1.c = 3.0;
  e1.Vorzeichen = 1.0;
  // v_relativ, Vorzeichen and Randlaenge only come out in the SCHERWINKEL block.
  e1.v_relativ = 0.25;
  e1.Randlaenge = 2.0;
  MeshEdgeRecord& e2 = m->meshEdges[2];  // (2,0) -> (0,2)
  e2.dirX = std::sqrt(0.5);
  e2.dirY = std::sqrt(0.5);
  e2.N_eff = 5.0;
  e2.Vorzeichen = -1.0;
  e2.v_relativ = -0.5;
  // The hypotenuse from (2,0) to (0,2) has length √8 = 2.8284271, and its normal is (√0.5, √0.5).
  e2.Randlaenge = std::sqrt(8.0);
  // ScherFlag 1 with phiInput and cInput produces the PHIUNDCFIX line "2 1 0.30000000E+02
  // 0.50000000E+01". Edge 1 has flag 0 and gets the short line.
  e2.ScherFlag = 1;
  e2.phiInput = 30.0;
  e2.cInput = 5.0;
  return m;
}

// Each expected line is converted to Windows-1252 and ends in CRLF, matching the file byte for
// byte.
std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += Utf8ToWindows1252(line) + "\r\n";
  return text;
}

// Pad brings a label up to the column where the numbers start. For example, "! Kohäsion" is 10
// Windows-1252 characters, so 25 blanks follow for width 35.
std::string Pad(std::string text, std::size_t width) {
  // Widths count Windows-1252 characters: one per umlaut.
  const std::size_t length = Utf8ToWindows1252(text).size();
  // A text already at or past the width is returned unchanged.
  if (length < width) text.append(width - length, ' ');
  return text;
}

TEST(ResultsFile, SmallModelByteForByte) {
  test::TestPlatform platform;
  auto m = SmallModel();
  // CompleteResultFields must run before writing, or the force columns and the statics section
  // would print the unfilled values.
  CompleteResultFields(*m);
  StringTextOutput out;
  WriteResultsTo(out, *m);
  const std::string z = "  0.00000000E+00";
  const std::string rule = "$" + std::string(78, '_') + " ";
  // Worked numbers for edge 1, with N = 10, tanφ = 0.5, c = 3, length 2 and F = 1.5. R-Kraft =
  // 10·0.5/1.5 = 3.3333 and C-Kraft = 2·3/1.5 = 4. Res. Q 10.540926 equals √(10² + 3.3333²). The
  // mobilised angle is atan(0.5/1.5) = 18.434949° and the mobilised cohesion is 3/1.5 = 2. In the
  // sum check, x = 0 + 0 − 3.3333 − 4 − 3.5355 = −10.8689 and y = −40 + 10 − 3.5355 = −33.5355.
  const std::vector<std::string> expected = {
      "ERGEBNISSE des ZOR- Programms",
      "$ Projektname",
      "Test",
      "$ Datum",
      "13.12.  26",
      " ",
      "ZIELFUNKTION",
      "$ Nr., Funktionswert, Straf-Wert bei Zug",
      "    2  0.15000000E+01" + z,
      "$ bzw. Ausnutzungsgrad",
      "   67 %",
      " ",
      "$ KNOTEN",
      "$ Anzahl",
      "$ Nr., x, y",
      "    3",
      "    1" + z + z,
      "    2  0.20000000E+01" + z,
      "    3" + z + "  0.20000000E+01",
      " ",
      "ELEMENTE",
      "$ Element-Anzahl",
      "$ Nr.,Typ,Punkte,Ränder",
      "    1",
      "    1    3    1    2    3    1    2    3",
      " ",
      "VERSCHIEBUNGEN",
      "$ Element-Anzahl",
      "$ Element,vx,vy",
      "    1  0.10000000E+01 -0.50000000E+00",
      " ",
      " ",
      "RANDKRAEFTE",
      "$ Rand- Anzahl",
      "$ Rand, N_eff.,R-Kraft,C-Kraft,Res. Q",
      "    2",
      "    1  0.10000000E+02  0.33333333E+01  0.40000000E+01  0.10540926E+02",
      "    2  0.50000000E+01" + z + z + "  0.50000000E+01",
      "$ Randkraftkomponenten",
      "$ Rand- Anzahl",
      "$ WasserKraft U,Ux,Uy,Qx,Qy",
      "$ Kapillarsog SU,SUx,SUy",
      "    2",
      z + z + z + " -0.33333333E+01  0.10000000E+02",
      z + z + z,
      z + z + z + " -0.35355339E+01 -0.35355339E+01",
      z + z + z,
      " ",
      "SCHERWINKEL",
      "$ Rand- Anzahl",
      "$ Rand,phi,c,v-relativ,Vorzeichen,Randlänge",
      "$ (bei Standsicherheit: Rand,phimob,cmob)",
      "    2",
      "    1  0.26565051E+02  0.30000000E+01  0.25000000E+00  0.10000000E+01  0.20000000E+01",
      "    1  0.18434949E+02  0.20000000E+01",
      "    2" + z + z + " -0.50000000E+00 -0.10000000E+01  0.28284271E+01",
      "    2" + z + z,
      " ",
      "ELEMENTKRAEFTE",
      "$ Element-Anzahl",
      "$ Nr.,Fläche,Gewicht,gamma",
      "    1",
      "    1  0.20000000E+01 -0.40000000E+02  0.20000000E+02",
      " ",
      "EINZELKRAEFTE UND OBERFLÄCHENLASTEN",
      "$ Element-Anzahl",
      "$ Nr, P1_x ,P1_y, OLast_x ,OLast_y",
      "    1",
      "    1" + z + z + z + z,
      " ",
      "TIEFLIEGENDE LINIEN- UND FLÄCHENLASTEN",
      "$ Element-Anzahl",
      "$Nr, L1_x ,L1-y ,Fl_x, Fl_y",
      "    1",
      "    1" + z + z + z + z,
      " ",
      "GAMMAXUNDZFIX",
      "$ Element-Anzahl",
      "$ Nr.,gamma_Flag=0 oder",
      "$ Nr.,gamma_Flag=1,gamma",
      "    1",
      "    1    0",
      " ",
      "PHIUNDCFIX",
      "$ Rand- Anzahl",
      "$ Nr.,phi_Flag=0 oder",
      "$ Nr.,phi_Flag=1,phi,c",
      "    2",
      "    1    0",
      "    2    1  0.30000000E+02  0.50000000E+01",
      " ",
      rule,
      " ",
      "STATIKAUSGABE",
      " ",
      "$ Projektname =Test",
      "$ Datum =13.12.  26",
      " ",
      "$ Zielfunktion = Standsicherheit = =    1.5000",
      " ",
      "$ 2D- Statik",
      " ",
      " ",
      "$ Einzelstatik der Elemente, Kräfte in [kN/m]",
      " ",
      "! Element- Nr =   1",
      "$ Elementkräfte",
      "$ Kraftursache','x-Komponente','y- Komponente",
      Pad("! Eigengewicht", 40) + "             0.0000            -40.0000",
      "$ Randkräfte               Rand-Nr.",
      Pad("! effektive Normalkraft", 35) + "   1              0.0000             10.0000",
      Pad("! Reibung", 35) + "   1             -3.3333              0.0000",
      Pad("! Kohäsion", 35) + "   1             -4.0000              0.0000",
      Pad("! effektive Normalkraft", 35) + "   2             -3.5355             -3.5355",
      rule,
      Pad("! Summenkontrolle", 40) + "           -10.8689            -33.5355",
      " "};
  // out.text holds the whole results text as written, with Windows-1252 bytes and CRLF line ends.
  const std::string actual = out.text;
  const std::string wanted = Lines(expected);
  EXPECT_EQ(actual, wanted);
  // Show the first differing line when the texts differ.
  if (actual != wanted) {
    // The loop walks the common prefix. The report then shows 80 characters starting up to 40
    // before the first mismatch in both texts.
    std::size_t i = 0;
    while (i < actual.size() && i < wanted.size() && actual[i] == wanted[i]) ++i;
    ADD_FAILURE() << "first difference near: [" << actual.substr(i > 40 ? i - 40 : 0, 80) << "] vs ["
                  << wanted.substr(i > 40 ? i - 40 : 0, 80) << "]";
  }
}

TEST(ResultsFile, CompletesComponentsDividedByTheFactor) {
  test::TestPlatform platform;
  auto m = SmallModel();
  CompleteResultFields(*m);
  const MeshEdgeRecord& e1 = m->meshEdges[1];
  // The friction force is N_eff · tanφ / F, and the cohesion force is c · edge length / F.
  EXPECT_DOUBLE_EQ(e1.R_Kraft, 10.0 * 0.5 / 1.5);
  EXPECT_DOUBLE_EQ(e1.C_Kraft, 2.0 * 3.0 / 1.5);
  // On this edge the normal is (0, −1). Friction and cohesion therefore act along −x, and N_eff =
  // 10 gives the +y component.
  EXPECT_DOUBLE_EQ(e1.edgeForceX, -(e1.R_Kraft + e1.C_Kraft));
  EXPECT_DOUBLE_EQ(e1.edgeForceY, 10.0);
  // The force on the element: normal force, friction and cohesion add up to the edge force.
  EXPECT_DOUBLE_EQ(e1.normalForceX + e1.frictionForceX + e1.cohesionForceX, e1.edgeForceX);
  EXPECT_DOUBLE_EQ(e1.normalForceY + e1.frictionForceY + e1.cohesionForceY, e1.edgeForceY);
  // The fields are computed again on each call, so changing N_eff and calling again updates them.
  m->meshEdges[2].N_eff = -5.0;
  CompleteResultFields(*m);
  EXPECT_LT(m->meshEdges[2].resultantQ, 0.0);  // tension gives a negative resultant
}

// Water pressure pushes the element away from its edge, suction pulls it towards the edge: the
// statics balances them so, and the completed edge force must agree for the force polygons.
TEST(ResultsFile, SuctionActsAgainstTheWaterPressure) {
  test::TestPlatform platform;
  auto m = SmallModel();
  MeshEdgeRecord& e1 = m->meshEdges[1];
  e1.U = 2.0;
  e1.SU = 5.0;
  m->capillary.suctionInEffect = true;
  CompleteResultFields(*m);
  // With suction in effect the net force is U − SU = 2 − 5 = −3. Its components, 3·dirX and
  // 3·dirY, point against the edge normal.
  EXPECT_DOUBLE_EQ(e1.waterSuctionForce, -3.0);
  EXPECT_DOUBLE_EQ(e1.waterSuctionForceX, 3.0 * e1.dirX);
  EXPECT_DOUBLE_EQ(e1.waterSuctionForceY, 3.0 * e1.dirY);
  EXPECT_DOUBLE_EQ(e1.normalForceX + e1.waterSuctionForceX + e1.frictionForceX + e1.cohesionForceX,
                   e1.edgeForceX);
  EXPECT_DOUBLE_EQ(e1.normalForceY + e1.waterSuctionForceY + e1.frictionForceY + e1.cohesionForceY,
                   e1.edgeForceY);
  m->capillary.suctionInEffect = false;
  CompleteResultFields(*m);
  // Without suction only the water pressure U = 2 remains.
  EXPECT_DOUBLE_EQ(e1.waterSuctionForce, 2.0);
}

// Each case gives the objective number, the target value, the tension penalty and the invalid
// flag. It also lists the exact lines expected between the objective heading and the next block.
TEST(ResultsFile, ObjectiveLinesForFailuresAndWarnings) {
  test::TestPlatform platform;
  struct Case {
    int zielFlag;
    double target;
    double penalty;
    bool invalid;
    std::vector<std::string> lines;  // the lines after the column heading of the objective
  };
  const std::string z = "  0.00000000E+00";
  // The cases show four outcomes. Target 1e6 under flag 2, and an invalid geometry under flag 1,
  // print "keine zulässige Lösung". Target 0.1 under flag 2 prints its values, then the
  // utilisation, then an unusable-result line. A penalty of 3 under flag 1 prints the penalty,
  // then the limit load 120 in the 13-character real field, then "Ergebnis falsch: Zugkräfte".
  const Case cases[] = {
      {2,
       1e6,
       0.0,
       false,
       {"    2  keine zulässige  Lösung", "$ Ergebnis unbrauchbar: Zugkräfte oder sonst. Fehler"}},
      {1,
       1e12,
       0.0,
       true,
       {"    1  keine zulässige  Lösung", "$ Ergebnis unbrauchbar: Zugkräfte oder sonst. Fehler"}},
      {2,
       0.1,
       0.0,
       false,
       {"    2  0.10000000E+00" + z, "$ bzw. Ausnutzungsgrad", "   67 %",
        "$ Ergebnis unbrauchbar: Zugkräfte oder sonst. Fehler"}},
      {1,
       250.0,
       3.0,
       false,
       {"    1  0.25000000E+03  0.30000000E+01", "$ bzw. Grenzlast", "    0.120000E+03",
        "$ Ergebnis falsch: Zugkräfte"}},
  };
  for (const auto& c : cases) {
    auto m = SmallModel();
    m->optimisation.ZielFlag = c.zielFlag;
    m->optimisation.targetValue = c.target;
    m->optimisation.tensionPenalty = c.penalty;
    m->optimisation.invalidGeometry = c.invalid;
    m->optimisation.limitLoad = 120.0;
    StringTextOutput out;
    WriteResultsTo(out, *m);
    std::vector<std::string> wanted = c.lines;
    wanted.push_back(" ");
    wanted.push_back("$ KNOTEN");
    const std::string objective = "$ Nr., Funktionswert, Straf-Wert bei Zug\r\n";
    // The check compares exactly the bytes after the heading, through the blank line and the next
    // block's heading. A missing or extra line therefore fails the case.
    const std::size_t at = out.text.find(objective);
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(out.text.substr(at + objective.size(), Lines(wanted).size()), Lines(wanted))
        << c.zielFlag << " " << c.target;
  }
}

// An eight-corner element needs number, type, eight corners and eight edges: 18 fields of width 5.
// The first line takes 14 of them and the last four wrap onto a second line.
TEST(ResultsFile, ElementWithEightCornersTakesTwoLines) {
  test::TestPlatform platform;
  auto m = SmallModel();
  ElementRecord& e = m->elements[1];
  e.Punkt_Anzahl = 8;
  for (int i = 1; i <= 8; ++i) {
    e.cornerPoints[i] = i;
    e.edgeNumbers[i] = 10 + i;
  }
  StringTextOutput out;
  WriteResultsTo(out, *m);
  EXPECT_NE(out.text.find("\r\n    1    8    1    2    3    4    5    6    7    8   11   12   13   14\r\n"
                          "   15   16   17   18\r\n"),
            std::string::npos);
}

TEST(ResultsFile, FieldsAreCompletedEvenWhenTheFileCannotBeWritten) {
  test::TestPlatform platform;
  auto m = SmallModel();
  m->projectSettings.resultsFilePath = "/nonexistent-folder/x.out";
  // −1 signals that the path cannot be opened.
  EXPECT_EQ(WriteResultsFile(*m), -1);
  // C_Kraft = 2·3/1.5 = 4 is already set, so the fields are completed before the write is
  // attempted.
  EXPECT_DOUBLE_EQ(m->meshEdges[1].C_Kraft, 4.0);
  test::ScratchFolder folder("results");
  const std::filesystem::path& dir = folder.path();
  m->projectSettings.resultsFilePath = (dir / "x.out").string();
  EXPECT_EQ(WriteResultsFile(*m), 0);
  // Writing to an existing folder returns 0, and the file holds the full text of more than 1000
  // bytes.
  EXPECT_GT(std::filesystem::file_size(dir / "x.out"), 1000u);
}

}  // namespace
}  // namespace zor
