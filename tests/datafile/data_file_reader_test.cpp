// The data-file reader: round trips with the writer, failures, repairs and tolerances.
#include "datafile/data_file_reader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>

#include "datafile/data_file_writer.h"
#include "datafile/model_builders.h"
#include "datafile/number_format.h"
#include "loads/layer_polygons.h"
#include "support/table_rows.h"
#include "support/test_platform.h"

namespace zor {
namespace {

// Writes the model into memory and hands back the text. The status is only checked with EXPECT, so
// a refused write still returns whatever text was produced and the test goes on.
std::string Write(ModelArrays& model) {
  StringTextOutput output;
  EXPECT_EQ(WriteDataFileTo(output, kProjectFileExtension, model), 0);
  return output.text;
}

// The status starts at 99 rather than 0 or -1, so a read that never set it cannot pass for either
// a success or a failure. The failure and section records are filled only when a caller passes
// them.
int Read(const std::string& text, ModelArrays& model, ReadFailure* failure = nullptr,
         SectionsRead* sections = nullptr) {
  LineReader input(text);
  int status = 99;
  ReadDataFile(input, model, status, failure, sections);
  return status;
}

// This is the text that Edit, LineOf and KeywordLine search. Its lines are exactly as the writer
// lays them out, which is why the constants below must match them byte for byte.
std::string SlopeMeshText() {
  auto model = MakeModel();
  test::BuildSlopeMeshModel(*model);
  return Write(*model);
}

// The text with the first line equal to `from` after the keyword line replaced by `to` (which
// may hold several lines, or none when it is null).
std::string Edit(std::string text, const std::string& keyword, const std::string& from, const char* to) {
  // Searching for the keyword between a preceding line end and its own CRLF matches the keyword
  // only as a whole line, never inside a value or a longer word.
  const std::size_t section = text.find("\n" + keyword + "\r\n");
  EXPECT_NE(section, std::string::npos) << keyword;
  // Starting one past the newline found before the keyword lets this search match the newline that
  // ends the keyword line itself, so the first line after the keyword can be the one replaced.
  const std::size_t at = text.find("\n" + from + "\r\n", section + 1);
  EXPECT_NE(at, std::string::npos) << from;
  // This returns early when the line is missing, so the replace below is never given npos. The
  // EXPECT above has already reported the miss.
  if (at == std::string::npos) return text;
  // The span covers the old line and its CRLF, size plus 2. With a null `to` the line disappears
  // altogether. Otherwise the new text gets a CRLF of its own, so a multi-line `to` only needs
  // CRLFs between its lines.
  return text.replace(at + 1, from.size() + 2, to == nullptr ? std::string() : std::string(to) + "\r\n");
}

// The number of the first line equal to `from` after the keyword line (counted from 1).
int LineOf(const std::string& text, const std::string& keyword, const std::string& from) {
  // This does the same whole-line search as Edit, but there is no check for npos. Callers pass
  // only lines that exist in the text.
  const std::size_t at = text.find("\n" + from + "\r\n", text.find("\n" + keyword + "\r\n"));
  const auto lineStart = text.begin() + static_cast<std::ptrdiff_t>(at) + 1;
  return static_cast<int>(std::count(text.begin(), lineStart, '\n')) + 1;
}

// A keyword line with the line end before it.
std::string KeywordLine(std::string_view keyword) {
  // The leading newline makes a search match only a keyword line that follows another line. Adding
  // 1 to the position found gives the start of the keyword line.
  std::string line = "\n";
  line.append(keyword);
  line.append("\r\n");
  return line;
}

// This drops every carriage return, turning CRLF line ends into LF-only ones, so the reader can be
// checked on files saved with Unix line ends.
std::string Lf(std::string text) {
  std::string out;
  for (char c : text) {
    if (c != '\r') out += c;
  }
  return out;
}

// Lines of the reference model that the tables edit.
const char* const kAnchorLine =
    "1  1   2.00000       3.50000      -3.00000      -1.00000       150.000       4.00000       100.000";
// These lines are matched exactly by Edit, blanks included. If the writer's field layout changes,
// they must change with it.
const char* const kLayerLine = "1   18.0000       20.0000       30.0000       5.00000       0.00000";
const char* const kPointLine = "3    4.000000000        3.500000000      1   0";
const char* const kAuxLine =
    "-8.00000       2.00000      -4.00000       2.00000       4.00000       3.50000       0.00000      "
    "-2.00000";

// ---------------------------------------------------------------------------------------------
// Round trips

void FillObjects(ModelArrays& m) {
  // All six object counts go to the maximum, so every slot the reader and writer loop over is in
  // use.
  ObjectCounts& counts = m.objectCounts;
  counts.anchorCount = counts.pileCount = counts.surfaceLoadCount = counts.areaLoadCount =
      counts.lineLoadCount = counts.memberCount = kMaxObjects;
  for (int k = 1; k <= kMaxObjects; ++k) {
    // The value v runs from -5.75 at k = 1 upward in steps of 1.25. The fields therefore get
    // negative, zero-crossing and positive values, and the load field below, scaled by 1e7, needs
    // an exponent.
    const double v = k * 1.25 - 7;
    // Each slot starts as a copy of slot 1, which the slope model fills. Only one or two fields
    // are then changed, so the slots differ while every other field stays valid.
    m.anchors[k] = m.anchors[1];
    m.anchors[k].x_Kopf = v;
    m.anchors[k].t = 0.5 * k;
    m.piles[k] = m.piles[1];
    m.piles[k].Q2_l = v * 1e-3;
    m.surfaceLoads[k] = m.surfaceLoads[1];
    m.surfaceLoads[k].Ft_End = -v;
    m.areaLoads[k] = m.areaLoads[1];
    m.areaLoads[k].Fy_End = v * 1e7;
    m.lineLoads[k] = m.lineLoads[1];
    m.lineLoads[k].x_Ort = v;
    // `k % 2 + 1` picks slot 2 for odd k and slot 1 for even k.
    m.members[k] = m.members[k % 2 + 1];
    // Every fourth member has no points and the rest have 64. The coordinates below are still
    // filled for all 64 positions, so a member with no points must round-trip without its
    // coordinates.
    m.members[k].Anzahl_Punkte_n = k % 4 == 0 ? 0 : 64;
    for (int i = 1; i <= 64; ++i) {
      m.members[k].x[i] = i * 0.1;
      m.members[k].y[i] = -i * 0.01;
    }
  }
}

// `name` becomes the test's row name. `build` fills a fresh model that the round trip writes,
// reads and writes again.
struct RoundTripCase {
  const char* name;
  std::function<void(ModelArrays&)> build;
};
ZOR_PRINT_ROW_NAME(RoundTripCase)

class RoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(RoundTrip, WriteReadWriteGivesTheSameBytes) {
  test::TestPlatform platform;
  auto original = MakeModel();
  GetParam().build(*original);
  const std::string first = Write(*original);
  // The first text is read in three forms: as written, with LF-only line ends, and with its final
  // CRLF cut off. In the last form the last line has no line end. Each read must write back
  // exactly the first text.
  for (const std::string& text : {first, Lf(first), first.substr(0, first.size() - 2)}) {
    auto copy = MakeModel();
    // The project name is set on the copy before the read, as the loader does outside the file, so
    // the rewritten text can match the first.
    copy->projectSettings.projectName = original->projectSettings.projectName;  // from the file dialog
    ASSERT_EQ(Read(text, *copy), 0);
    test::ExpectSameLines(Write(*copy), first);
  }
}

INSTANTIATE_TEST_SUITE_P(DataFileReader, RoundTrip,
                         ::testing::Values(RoundTripCase{"SlopeMeshWithAuxPoints", test::BuildSlopeMeshModel},
                                           RoundTripCase{"IndividualMesh", test::BuildIndividualMeshModel},
                                           RoundTripCase{"RowSplitMeshWithoutAuxPoints",
                                                         [](ModelArrays& m) {
                                                           test::BuildSlopeMeshModel(m);
                                                           // Two flexible edges instead of one, the second
                                                           // being edge 5. The reference model's first
                                                           // displacement edge has vt 1.0, and this one gets
                                                           // -1, as the row name says it has no auxiliary
                                                           // points.
                                                           m.meshSizes.Anzahl_Flex_Raender = 2;
                                                           m.meshSizes.Randnummer[2] = 5;
                                                           m.displacementEdges[2].vt = -1;
                                                         }},
                                           RoundTripCase{"TwentyFourOfEveryObject",
                                                         [](ModelArrays& m) {
                                                           test::BuildSlopeMeshModel(m);
                                                           FillObjects(m);
                                                         }},
                                           RoundTripCase{"LayerWithSixtyTwoInnerPoints",
                                                         [](ModelArrays& m) {
                                                           // Layer 2 gets 62 inner points, indices 2 to 63, the
                                                           // most the reader accepts; 63 is refused in the
                                                           // failure cases. Their many-digit x and y values
                                                           // show whether any digits are lost.
                                                           test::BuildSlopeMeshModel(m);
                                                           LayerRecord& layer = m.layers[2];
                                                           layer.Anzahl_innerer_Punkte_n = 62;
                                                           for (int i = 2; i <= 63; ++i) {
                                                             layer.x[i] = -9.87654321 + i * 0.3;
                                                             layer.y[i] = -1234.5678 + i;
                                                           }
                                                         }}),
                         test::RowName());

TEST(DataFileReader, LongestLineIsWrittenAndRead) {
  test::TestPlatform platform;
  auto model = MakeModel();
  test::BuildSlopeMeshModel(*model);
  LayerRecord& layer = model->layers[2];
  layer.Anzahl_innerer_Punkte_n = 62;
  // A value of -123456.0 fills each coordinate field to its full width, so this layer line is the
  // longest line the writer can produce.
  for (int i = 2; i <= 63; ++i) layer.x[i] = layer.y[i] = -123456.0;  // every field at full width
  const std::string text = Write(*model);
  // The search finds the layer 2 line by its first point. Adding 1 skips the newline, so a failed
  // find gives npos + 1, which wraps to 0; the ASSERT checks for exactly that.
  const std::size_t start = text.find("\n2  -123456.") + 1;
  ASSERT_NE(start, 0u);
  // 1739 characters at full width, less the leading blank and the last field's trailing blanks.
  EXPECT_EQ(text.find('\r', start) - start, 1739u - 1u - 5u);
  auto copy = MakeModel();
  EXPECT_EQ(Read(text, *copy), 0);
  // The last inner point, index 63, survives the read, so a line of this length is not cut.
  EXPECT_EQ(copy->layers[2].y[63], -123456.0);
}

// ---------------------------------------------------------------------------------------------
// What the reader sets

TEST(DataFileReader, FieldsRepairsAndDerivedCountsOfTheReferenceFile) {
  // The file on disk is a fixed reference written earlier, not this run's writer output. The
  // values set here before the read, cgrad 7 and rf_n 0.5, must be overwritten by the reader, to 0
  // and 1.
  const std::string text = test::ReadFileBytes(test::TestDataPath("slope_mesh.zor0"));
  auto m = MakeModel();
  m->layers[1].cgrad = 7;
  m->surfaceLoads[1].rf_n = 0.5;
  ASSERT_EQ(Read(text, *m), 0);

  EXPECT_EQ(m->projectSettings.xmin, -10.0);
  EXPECT_EQ(m->projectSettings.ymax, 5.5);
  EXPECT_EQ(m->projectSettings.ggz, -1.0);
  EXPECT_EQ(m->groundWater.gamma_w, 10.0);

  const ObjectCounts& counts = m->objectCounts;
  EXPECT_EQ(counts.layerCount, 2);
  // The derived counts come from the point counts of both layers, 5 for layer 1 and 3 for layer 2.
  // The maximum is the larger of the two, 5.
  EXPECT_EQ(counts.layerPointTotal, 5 + 3);
  EXPECT_EQ(counts.layerPointMax, 5);
  EXPECT_EQ(counts.waterTablePointCount, 4);
  EXPECT_EQ(counts.surfaceLoadPointCount, 2);

  const LayerRecord& ground = m->layers[1];
  EXPECT_EQ(ground.AktivFlag, 1);
  EXPECT_EQ(ground.pointCount, 5);
  // The polygon adds 2 corners to the 5 surface points. Its points reach the model's right side at
  // x 10 and its bottom at y -5.5, the rectangle's ymin.
  EXPECT_EQ(ground.polygonPointCount, 7);
  EXPECT_TRUE(ground.YREFCONST);
  EXPECT_EQ(ground.cgrad, 0.0);
  // Exact equality requires the reader to convert degrees with this same factor, pi / 180, before
  // taking the tangent.
  EXPECT_EQ(ground.tanPhi, std::tan(30 * 0.017453292519943295));
  // End points on the model's sides at the heights of their neighbours.
  EXPECT_EQ(ground.x[1], -10.0);
  EXPECT_EQ(ground.y[1], 2.0);
  EXPECT_EQ(ground.x[5], 10.0);
  EXPECT_EQ(ground.y[5], 3.5);
  EXPECT_EQ(ground.polygonXY[1].x, 10.0);
  EXPECT_EQ(ground.polygonXY[6].y, -5.5);
  EXPECT_EQ(ground.yMax, 3.5);
  // The end points at x -10 and 10 take their neighbours' heights, so the first and last segments
  // are horizontal, 6 long each. The two inner segments run 4 across with rises of 1.25 and 0.25.
  EXPECT_DOUBLE_EQ(ground.segments.cumulativeLength[5], 6 + std::hypot(4, 1.25) + std::hypot(4, 0.25) + 6);
  EXPECT_EQ(m->layers[2].gamma_f, 19.0);

  const GroundWaterRecord& water = m->groundWater;
  EXPECT_EQ(water.pointCount, 4);
  // Water table points: (-10, 0.5), (-5, 0.5), (5, 0.25), (10, 0.25), with the ends copied from
  // their neighbours. The polygon adds 2 corners down to -5.5, and yMin is the lower surface
  // height, 0.25.
  EXPECT_EQ(water.polygonPointCount, 6);
  EXPECT_EQ(water.x[1], -10.0);
  EXPECT_EQ(water.y[1], 0.5);
  EXPECT_EQ(water.x[4], 10.0);
  EXPECT_EQ(water.y[4], 0.25);
  EXPECT_EQ(water.polygonY[6], -5.5);
  EXPECT_EQ(water.yMin, 0.25);

  EXPECT_TRUE(m->capillary.aktiv_flag);
  EXPECT_EQ(m->capillary.suctionMode, 3);
  EXPECT_EQ(m->capillary.v_sog, 0.5);
  EXPECT_EQ(m->anchors[1].t, 100.0);
  EXPECT_EQ(m->piles[1].Q2_l, 3.0);
  // Fn_Anf being 10 while Ft_Anf is 0 shows that the reader assigns each file column to the right
  // field rather than reading the columns in field order.
  EXPECT_EQ(m->surfaceLoads[1].Ft_Anf, 0.0);  // tangential before normal in the file
  EXPECT_EQ(m->surfaceLoads[1].Fn_Anf, 10.0);
  EXPECT_EQ(m->surfaceLoads[1].Fn_End, 20.0);
  EXPECT_EQ(m->surfaceLoads[1].rf_n, 1.0);
  EXPECT_EQ(m->surfaceLoads[1].rf_t, 1.0);
  EXPECT_EQ(m->lineLoads[1].Kraft_Fy, -2500000.0);
  EXPECT_EQ(m->members[1].y[3], 1.0);
  EXPECT_EQ(m->members[2].Anzahl_Punkte_n, 0);
  // Member 2 is read with no points and comes out inactive.
  EXPECT_EQ(m->members[2].AktivFlag, 0);

  const MeshSizes& sizes = m->meshSizes;
  EXPECT_EQ(sizes.elementCount, 2);
  EXPECT_EQ(m->elements[2].edgeNumbers[3], 6);
  EXPECT_EQ(m->elements[2].gamma, 21.0);
  EXPECT_EQ(sizes.edgeCount, 6);
  EXPECT_EQ(m->meshEdges[2].tanPhiInput, std::tan(25 * 0.017453292519943295));
  EXPECT_EQ(sizes.pointCount, 5);
  EXPECT_EQ(m->meshPoints[4].x, -2.123456789);
  EXPECT_EQ(m->meshPoints[4].y, -0.05);
  EXPECT_EQ(sizes.kinematicEdgeCount, 4);
  EXPECT_EQ(sizes.freeEdgeCount, 2);
  EXPECT_EQ(sizes.outerEdgeCount, 3);
  // The doubled count is twice the outer edge count: 2 × 3 = 6.
  EXPECT_EQ(sizes.doubledOuterEdgeCount, 6);
  EXPECT_EQ(sizes.outerEdgeExtent, 6);
  EXPECT_EQ(sizes.doubledElementFlexCount, 6);
  EXPECT_EQ(sizes.vflag, -1);
  EXPECT_EQ(sizes.Randnummer[1], 4);
  EXPECT_EQ(m->displacementEdges[1].vt, 1.0);
  EXPECT_EQ(m->optimisation.ZielFlag, 2);
  EXPECT_EQ(sizes.AutoTyp, 2);
  EXPECT_EQ(sizes.columnCountCopy, 2);
  EXPECT_EQ(sizes.flexEdgeCountCopy, 1);
  // The auxiliary line holds four x, y pairs: (-8, 2), (-4, 2), (4, 3.5), (0, -2). Point 4 is (0,
  // -2), and the copies hold the same values as the originals, as auxXCopy[1] = -8 and auxYCopy[3]
  // = 3.5 show.
  EXPECT_EQ(m->auxPoints.auxX[4], 0.0);
  EXPECT_EQ(m->auxPoints.auxY[4], -2.0);
  EXPECT_EQ(m->auxPoints.auxXCopy[1], -8.0);
  EXPECT_EQ(m->auxPoints.auxYCopy[3], 3.5);
}

// ---------------------------------------------------------------------------------------------
// Failures

struct EditCase {
  const char* name;
  const char* keyword;
  const char* from;
  const char* to;
  std::string_view reason;
  // This is an offset from the edited line in the original text, or kAtTheEnd when the read runs
  // past the last line.
  int linesAfter = 0;  // where the read stops: this many lines after the edited one
};
ZOR_PRINT_ROW_NAME(EditCase)

// The read stops at the end of the input, outside a section.
constexpr int kAtTheEnd = -1;

class ReaderFailure : public ::testing::TestWithParam<EditCase> {};

// Where and why a read stopped: the edited line (or the one the section takes after it), its
// section and the reason.
TEST_P(ReaderFailure, NamesItsLineSectionAndReason) {
  // Line numbers are taken from the unedited text. Every `to` that stays in place is a single
  // line, so the edited line keeps its number.
  const EditCase& c = GetParam();
  const std::string text = SlopeMeshText();
  const std::string edited = Edit(text, c.keyword, c.from, c.to);
  auto model = MakeModel();
  ReadFailure failure;
  EXPECT_EQ(Read(edited, *model, &failure), -1);
  EXPECT_EQ(failure.reason, c.reason);
  if (c.linesAfter == kAtTheEnd) {
    EXPECT_EQ(failure.section, "");
    // The input ends with a CRLF, so its newline count equals its number of lines, which makes
    // this the number of the last line.
    EXPECT_EQ(failure.line, std::count(edited.begin(), edited.end(), '\n'));
  } else {
    EXPECT_EQ(failure.section, c.keyword);
    EXPECT_EQ(failure.line, LineOf(text, c.keyword, c.from) + c.linesAfter);
  }
}

INSTANTIATE_TEST_SUITE_P(
    DataFileReader, ReaderFailure,
    ::testing::Values(
        EditCase{"NotANumber", "MINMAX", "-10.0000      -5.50000       10.0000       5.50000",
                 "-10 nan 10 5.5", kReasonBadNumber},
        EditCase{"BadValue", "MINMAX", "-10.0000      -5.50000       10.0000       5.50000", "-10 abc 10 5.5",
                 kReasonBadNumber},
        EditCase{"IntegerWithAPoint", "ZIEL", "2", "2.0", kReasonBadNumber},
        EditCase{"BadLayerParameter", "SCHICHTPARAMETER",
                 "1   18.0000       20.0000       30.0000       5.00000       0.00000", "1 18 20 x",
                 kReasonBadNumber},
        EditCase{"TwentyFiveLayerParameters", "SCHICHTPARAMETER", "2", "25", kReasonCountAbove},
        EditCase{"TwentyFiveLayerPolylines", "SCHICHTPOLYGON", "2", "25", kReasonCountAbove},
        EditCase{"SixtyThreeInnerLayerPoints", "SCHICHTPOLYGON", "2  1  1", "2  1 63", kReasonCountAbove},
        EditCase{"NegativeInnerLayerPointCount", "SCHICHTPOLYGON", "2  1  1", "2  1 -1", kReasonCountBelow},
        EditCase{"BadLayerPoint", "SCHICHTPOLYGON", "2   0.00000      -1.00000", "2 0 y", kReasonBadNumber},
        EditCase{"SixtyThreeInnerWaterTablePoints", "GRUNDWASSER1", "1  2", "1 63", kReasonCountAbove},
        EditCase{"BadWaterTablePoint", "GRUNDWASSER1", "-5.00000      0.500000       5.00000      0.250000",
                 "-5 0.5 5 q", kReasonBadNumber},
        EditCase{"BadCapillaryValue", "KAPILLARSAUM", "1.50000      0.800000       26.5000       1.20000",
                 "1.5 x", kReasonBadNumber},
        EditCase{"BadSuctionRatio", "KAPILLARSAUM", "0.500000", "x", kReasonBadNumber},
        EditCase{"BadSecondWaterTable", "GRUNDWASSER2", "0  0", "0 x", kReasonBadNumber},
        EditCase{"TwentyFiveAnchors", "ANKER", "1", "25", kReasonCountAbove},
        EditCase{"NegativeAnchorCount", "ANKER", "1", "-1", kReasonCountBelow},
        EditCase{"TwentyFivePiles", "PFAHL", "1", "25", kReasonCountAbove},
        EditCase{"NegativePileCount", "PFAHL", "1", "-1", kReasonCountBelow},
        EditCase{"TwentyFiveSurfaceLoads", "OBERFLAECHENLAST", "1", "25", kReasonCountAbove},
        EditCase{"NegativeSurfaceLoadCount", "OBERFLAECHENLAST", "1", "-1", kReasonCountBelow},
        EditCase{"TwentyFiveAreaLoads", "FLAECHENLAST", "1", "25", kReasonCountAbove},
        EditCase{"NegativeAreaLoadCount", "FLAECHENLAST", "1", "-1", kReasonCountBelow},
        EditCase{"TwentyFiveLineLoads", "LINIENLAST", "1", "25", kReasonCountAbove},
        EditCase{"NegativeLineLoadCount", "LINIENLAST", "1", "-1", kReasonCountBelow},
        EditCase{"TwentyFiveMembers", "BAUTEIL", "2", "25", kReasonCountAbove},
        EditCase{"NegativeMemberCount", "BAUTEIL", "2", "-1", kReasonCountBelow},
        EditCase{"MemberOfSixtyFivePoints", "BAUTEIL", "1  1  3   25.0000       100.000", "1 1 65 25 100",
                 kReasonCountAbove},
        EditCase{"NoElements", "ZORELEMENT", "2", "0", kReasonCountBelow},
        EditCase{"OneHundredFiveElements", "ZORELEMENT", "2", "105", kReasonCountAbove},
        EditCase{"ElementOfTwoCorners", "ZORELEMENT", "2   3   1   21.0000       1.50000      -2.00000",
                 "2 2 1 21 1.5 -2", kReasonCountBelow, 1},
        EditCase{"ElementOfNineCorners", "ZORELEMENT", "2   3   1   21.0000       1.50000      -2.00000",
                 "2 9 1 21 1.5 -2", kReasonCountAbove, 1},
        EditCase{"NoEdges", "ZORRAND", "6", "0", kReasonCountBelow},
        EditCase{"EightHundredThirtyThreeEdges", "ZORRAND", "6", "833", kReasonCountAbove},
        EditCase{"EdgeTypeThree", "ZORRAND", "5  -1   1   2   1   0   0   0.00000       0.00000",
                 "5 3 1 2 1 0 0 0 0", kReasonEdgeTypeThree},
        EditCase{"NoPoints", "ZORKNOTEN", "5", "0", kReasonCountBelow},
        EditCase{"EightHundredThirtyThreePoints", "ZORKNOTEN", "5", "833", kReasonCountAbove},
        EditCase{"NoDisplacementEdges", "VERSCHIEBUNGSRAND", "1   2  -1   1.00000       1.00000",
                 "0 2 -1 1 1", kReasonCountBelow},
        EditCase{"SeventeenDisplacementEdges", "VERSCHIEBUNGSRAND", "1   2  -1   1.00000       1.00000",
                 "17 2 -1 1 1", kReasonCountAbove},
        EditCase{"FiveAuxPoints", "AUTOTYP", "2  4", "2  5", kReasonCountAbove},
        EditCase{"BadAuxPoint", "AUTOTYP",
                 "-8.00000       2.00000      -4.00000       2.00000       4.00000       3.50000       "
                 "0.00000      "
                 "-2.00000",
                 "-8 2 -4 z", kReasonBadNumber},
        EditCase{"NoAutotypSection", "ZIEL", "AUTOTYP", nullptr, kReasonNoMeshType, kAtTheEnd}),
    test::RowName());

TEST(DataFileReader, FailureAtTheEndOfTheInput) {
  const std::string text = SlopeMeshText();
  const std::string key = KeywordLine("ZORRAND");
  // The cut ends right after the ZORRAND keyword line's CRLF, so the section has a keyword but
  // none of its lines.
  const std::string cut = text.substr(0, text.find(key) + key.size());
  auto model = MakeModel();
  ReadFailure failure;
  ASSERT_EQ(Read(cut, *model, &failure), -1);
  EXPECT_EQ(failure.reason, kReasonEndInSection);
  EXPECT_EQ(failure.section, "ZORRAND");
  // The failure names the last line of the cut input, which is the keyword line itself.
  EXPECT_EQ(failure.line, std::count(cut.begin(), cut.end(), '\n'));

  // The same model is reused for each read. Only the failure reasons are checked, not the model's
  // contents.
  ASSERT_EQ(Read(Edit(text, "ZIEL", "AUTOTYP", nullptr), *model, &failure), -1);
  EXPECT_EQ(failure.reason, kReasonNoMeshType);
  EXPECT_EQ(failure.section, "");

  std::string stray;
  // 51 stray lines stand between ZIEL's value and AUTOTYP, one more than the limit, which is shown
  // to allow exactly 50.
  for (int i = 1; i <= 51; ++i) stray += "stray\r\n";
  ASSERT_EQ(Read(Edit(text, "ZIEL", "AUTOTYP", (stray + "AUTOTYP").c_str()), *model, &failure), -1);
  EXPECT_EQ(failure.reason, kReasonTooManyLines);

  LineReader missing(static_cast<std::FILE*>(nullptr));
  int status = 0;
  ReadDataFile(missing, *model, status, &failure);
  EXPECT_EQ(failure.reason, kReasonCannotRead);
  EXPECT_EQ(failure.line, 0);
}

// ---------------------------------------------------------------------------------------------
// What the writer cannot write back is refused on load: an integer wider than its field.

struct WidthCase {
  const char* name;
  const char* keyword;
  const char* from;
  const char* to;
  void (*set)(ModelArrays&);  // the same value put into a model, which the writer refuses
};
ZOR_PRINT_ROW_NAME(WidthCase)

class ValueTooWide : public ::testing::TestWithParam<WidthCase> {};

// The value is refused in both directions: on reading the edited line, and on writing a model
// holding the same value. A loaded file can therefore always be written back.
TEST_P(ValueTooWide, IsRefusedOnLoadAsTheWriterRefusesIt) {
  test::TestPlatform platform;
  const WidthCase& c = GetParam();
  const std::string text = SlopeMeshText();
  auto model = MakeModel();
  ReadFailure failure;
  ASSERT_EQ(Read(Edit(text, c.keyword, c.from, c.to), *model, &failure), -1);
  EXPECT_EQ(failure.reason, kReasonTooWide);
  EXPECT_EQ(failure.section, c.keyword);
  // The failure names the edited line itself, with no offset, in its own section.
  EXPECT_EQ(failure.line, LineOf(text, c.keyword, c.from));

  auto built = MakeModel();
  test::BuildSlopeMeshModel(*built);
  c.set(*built);
  StringTextOutput output;
  // The writer's status is -1 for the same value put into the model directly.
  EXPECT_EQ(WriteDataFileTo(output, kProjectFileExtension, *built), -1);
}

INSTANTIATE_TEST_SUITE_P(
    DataFileReader, ValueTooWide,
    ::testing::Values(
        WidthCase{"NegativeLayerCount", "SCHICHTPOLYGON", "2", "-10",
                  [](ModelArrays& m) { m.objectCounts.layerCount = -10; }},
        WidthCase{"LayerActiveFlag", "SCHICHTPOLYGON", "2  1  1", "2 100 1",
                  [](ModelArrays& m) { m.layers[2].AktivFlag = 100; }},
        WidthCase{"WaterTableActiveFlag", "GRUNDWASSER1", "1  2", "-10 2",
                  [](ModelArrays& m) { m.groundWater.AktivFlag = -10; }},
        WidthCase{"AnchorActiveFlag", "ANKER", kAnchorLine, "1 100 2 3.5 -3 -1 150 4 100",
                  [](ModelArrays& m) { m.anchors[1].AktivFlag = 100; }},
        WidthCase{"MemberPointCount", "BAUTEIL", "1  1  3   25.0000       100.000", "1 1 -10 25 100",
                  [](ModelArrays& m) { m.members[1].Anzahl_Punkte_n = -10; }},
        WidthCase{"ElementGammaFlag", "ZORELEMENT", "2   3   1   21.0000       1.50000      -2.00000",
                  "2 3 1000 21 1.5 -2", [](ModelArrays& m) { m.elements[2].GammaFlag = 1000; }},
        WidthCase{"ElementCornerPoint", "ZORELEMENT", "2   2   5   3   2   3   6", "2 2 5 1000 2 3 6",
                  [](ModelArrays& m) { m.elements[2].cornerPoints[3] = 1000; }},
        WidthCase{"ElementEdgeNumber", "ZORELEMENT", "2   2   5   3   2   3   6", "2 2 5 3 2 3 -100",
                  [](ModelArrays& m) { m.elements[2].edgeNumbers[3] = -100; }},
        WidthCase{"EdgeType", "ZORRAND", "5  -1   1   2   1   0   0   0.00000       0.00000",
                  "5 -100 1 2 1 0 0 0 0", [](ModelArrays& m) { m.meshEdges[5].Rand_Typ = -100; }},
        WidthCase{"EdgeEndPoint", "ZORRAND", "5  -1   1   2   1   0   0   0.00000       0.00000",
                  "5 -1 1000 2 1 0 0 0 0", [](ModelArrays& m) { m.meshEdges[5].P1 = 1000; }},
        WidthCase{"PointTypeOfSixDigits", "ZORKNOTEN", kPointLine, "3 4 3.5 999999 0",
                  [](ModelArrays& m) { m.meshPoints[3].OptTyp = 999999; }},
        WidthCase{"LayerDependencyOfFourDigits", "ZORKNOTEN", kPointLine, "3 4 3.5 3 1000",
                  [](ModelArrays& m) {
                    // The model gets point type 3, as on the edited line. A point-type-3
                    // dependency is kept uncompared on reading, so 1000 reaches the writer
                    // unchanged.
                    m.meshPoints[3].OptTyp = 3;
                    m.meshPoints[3].AbhaengigkeitsFlag = 1000;
                  }},
        WidthCase{"ColumnCount", "VERSCHIEBUNGSRAND", "1   2  -1   1.00000       1.00000", "1 1000 -1 1 1",
                  [](ModelArrays& m) { m.meshSizes.Anzahl_Spalten = 1000; }},
        WidthCase{"DisplacementEdgeNumber", "VERSCHIEBUNGSRAND", "1   4   0.00000       1.00000",
                  "1 -100 0 1", [](ModelArrays& m) { m.meshSizes.Randnummer[1] = -100; }},
        WidthCase{"MeshType", "AUTOTYP", "2  4", "100 4", [](ModelArrays& m) { m.meshSizes.AutoTyp = 100; }},
        WidthCase{"NegativeAuxPointCount", "AUTOTYP", "2  4", "0 -10",
                  [](ModelArrays& m) {
                    // The mesh type is set to 0 along with the count, as on the edited line "0
                    // -10".
                    m.meshSizes.AutoTyp = 0;
                    m.auxPoints.Anzahl_Hilfspunkte = -10;
                  }}),
    test::RowName());

// ---------------------------------------------------------------------------------------------
// What the file cannot hold, a real whose exponent needs three digits, is refused on load with
// its line, section, object and value, as the writer refuses it and names it.

struct OutOfFieldCase {
  const char* name;
  const char* keyword;
  const char* from;
  const char* to;
  // `digits` chooses which field's largest value bounds the reason's text. `objectNumber` is 0
  // where the writer names no object, as for the model rectangle and the auxiliary points.
  const char* object;  // as the reason names it; empty for a section's own line
  double value;
  int digits;
  int objectNumber;           // as the writer names it
  void (*set)(ModelArrays&);  // the same value put into a model
};
ZOR_PRINT_ROW_NAME(OutOfFieldCase)

class ValueOutOfField : public ::testing::TestWithParam<OutOfFieldCase> {};

TEST_P(ValueOutOfField, IsRefusedOnLoadWithItsObjectAndValueAndNamedByTheWriter) {
  test::TestPlatform platform;
  const OutOfFieldCase& c = GetParam();
  const std::string text = SlopeMeshText();
  auto model = MakeModel();
  ReadFailure failure;
  ASSERT_EQ(Read(Edit(text, c.keyword, c.from, c.to), *model, &failure), -1);
  // The reason has to equal the text built by ValueOutOfFieldReason and also contain the object
  // and the value in their shortest form. `*c.object` tests for an empty name, in which case no ":
  // " separator comes before the value.
  EXPECT_EQ(failure.reason, ValueOutOfFieldReason(c.object, c.value, c.digits));
  EXPECT_NE(failure.reason.find(std::string(c.object) + (*c.object ? ": " : "") + ShortestRealText(c.value)),
            std::string::npos)
      << failure.reason;
  EXPECT_EQ(failure.section, c.keyword);
  EXPECT_EQ(failure.line, LineOf(text, c.keyword, c.from));
  // The window's words: the object's number, the value and what the field holds.
  std::string window = "Zeile " + std::to_string(failure.line) + " (" + c.keyword + "): ";
  // The window text puts "Nr. n: " before the value only when the object has a number above 0.
  if (c.objectNumber > 0) window += "Nr. " + std::to_string(c.objectNumber) + ": ";
  window += ShortestRealText(c.value) +
            " passt nicht in sein Feld: zulässig sind 0 und Beträge von 1e-100 bis " +
            ShortestRealText(LargestDataFileReal(c.digits));
  EXPECT_EQ(DescribeReadFailureInWindow(failure), window);

  auto built = MakeModel();
  test::BuildSlopeMeshModel(*built);
  c.set(*built);
  StringTextOutput output;
  UnwritableValue unwritable;
  // The writer must refuse the same value and report its section, object number and value through
  // the UnwritableValue record. The reported value is in the same shortest text the reader's
  // reason uses.
  EXPECT_EQ(WriteDataFileTo(output, kProjectFileExtension, std::as_const(*built), &unwritable), -1);
  EXPECT_EQ(SectionKeyword(unwritable.section), c.keyword);
  EXPECT_EQ(unwritable.object, c.objectNumber);
  EXPECT_EQ(unwritable.value, ShortestRealText(c.value));
}

INSTANTIATE_TEST_SUITE_P(
    DataFileReader, ValueOutOfField,
    ::testing::Values(
        OutOfFieldCase{"ModelRectangle", "MINMAX", "-10.0000      -5.50000       10.0000       5.50000",
                       "-1e100 -5.5 10 5.5", "", -1e100, kRealDigits, 0,
                       [](ModelArrays& m) { m.projectSettings.xmin = -1e100; }},
        OutOfFieldCase{"LayerCohesionTooSmall", "SCHICHTPARAMETER",
                       "1   18.0000       20.0000       30.0000       5.00000       0.00000",
                       "1 18 20 30 1e-101 0", "layer 1", 1e-101, kRealDigits, 1,
                       [](ModelArrays& m) { m.layers[1].c = 1e-101; }},
        OutOfFieldCase{"LayerPoint", "SCHICHTPOLYGON", "2   0.00000      -1.00000", "2 0 -1e200", "layer 2",
                       -1e200, kRealDigits, 2, [](ModelArrays& m) { m.layers[2].y[2] = -1e200; }},
        OutOfFieldCase{"AnchorForce", "ANKER", kAnchorLine, "1 1 2 3.5 -3 -1 1e99 4 100", "anchor 1", 1e99,
                       kRealDigits, 1, [](ModelArrays& m) { m.anchors[1].AS_Kraft = 1e99; }},
        OutOfFieldCase{"ElementLoad", "ZORELEMENT", "2   3   1   21.0000       1.50000      -2.00000",
                       "2 3 1 21 9.9999996e98 -2", "element 2", 9.9999996e98, kRealDigits, 2,
                       [](ModelArrays& m) { m.elements[2].Px = 9.9999996e98; }},
        OutOfFieldCase{"EdgeCohesion", "ZORRAND", "5  -1   1   2   1   0   0   0.00000       0.00000",
                       "5 -1 1 2 1 0 0 0 -1e300", "edge 5", -1e300, kRealDigits, 5,
                       [](ModelArrays& m) { m.meshEdges[5].cInput = -1e300; }},
        OutOfFieldCase{"MeshPointThreeDigitExponent", "ZORKNOTEN", kPointLine, "3 -1e308 3.5 1 0", "point 3",
                       -1e308, kCoordinateDigits, 3, [](ModelArrays& m) { m.meshPoints[3].x = -1e308; }},
        OutOfFieldCase{"DisplacementDirection", "VERSCHIEBUNGSRAND", "1   4   0.00000       1.00000",
                       "1 4 0 1e150", "displacement edge 1", 1e150, kRealDigits, 1,
                       [](ModelArrays& m) { m.displacementEdges[1].vt = 1e150; }},
        OutOfFieldCase{"AuxPoint", "AUTOTYP",
                       "-8.00000       2.00000      -4.00000       2.00000       4.00000       3.50000       "
                       "0.00000      "
                       "-2.00000",
                       "-8 2 -4 2 4 3.5 0 -1e-120", "", -1e-120, kRealDigits, 0,
                       [](ModelArrays& m) { m.auxPoints.auxY[4] = -1e-120; }}),
    test::RowName());

// A mesh-point coordinate has ten digits: what rounds to a three-digit exponent with six digits
// may still fit its field.
TEST(DataFileReader, MeshPointCoordinatesFitTheirTenDigits) {
  const std::string text = SlopeMeshText();
  auto model = MakeModel();
  // 9.99999999e98 needs nine significant digits, which the coordinate field holds, so this read
  // succeeds and the value comes back exactly.
  ASSERT_EQ(Read(Edit(text, "ZORKNOTEN", kPointLine, "3 9.99999999e98 3.5 1 0"), *model), 0);
  EXPECT_EQ(model->meshPoints[3].x, 9.99999999e98);
}

TEST(DataFileReader, InputThatCannotBeQueriedOrRead) {
  auto model = MakeModel();
  int status = 0;
  LineReader missing(static_cast<std::FILE*>(nullptr));
  // A null file reports failure through the status alone, since no failure record is passed.
  ReadDataFile(missing, *model, status);
  EXPECT_EQ(status, -1);
  // Opening a directory for reading can succeed through fopen, and the ASSERT skips the rest where
  // it does not. Reading from it then fails, and the reader must report -1 rather than treat it as
  // an empty file.
  std::FILE* folder = std::fopen(std::filesystem::temp_directory_path().c_str(), "rb");
  ASSERT_NE(folder, nullptr);
  LineReader unreadable(folder);
  status = 0;
  ReadDataFile(unreadable, *model, status);
  EXPECT_EQ(status, -1);
  std::fclose(folder);
}

// A file cut right after any keyword line fails, AUTOTYP included: its value line is missing.
// Cut after the first data line, every section but AUTOTYP still fails (AUTOTYP then lacks
// only its auxiliary-point line, which the writer omits for some meshes).
TEST(DataFileReader, EndOfInputInsideASectionFails) {
  const std::string text = SlopeMeshText();
  for (const std::string_view keyword :
       {"MINMAX", "DIVERS", "SCHICHTPARAMETER", "SCHICHTPOLYGON", "GRUNDWASSER1", "KAPILLARSAUM",
        "GRUNDWASSER2", "ANKER", "PFAHL", "OBERFLAECHENLAST", "FLAECHENLAST", "LINIENLAST", "BAUTEIL",
        "ZORELEMENT", "ZORRAND", "ZORKNOTEN", "VERSCHIEBUNGSRAND", "ZIEL", "AUTOTYP"}) {
    const std::string key = KeywordLine(keyword);
    const std::string cut = text.substr(0, text.find(key) + key.size());
    auto model = MakeModel();
    // The cut input ends right after the keyword line, so the section's first value line is
    // missing.
    EXPECT_EQ(Read(cut, *model), -1) << keyword;
    auto again = MakeModel();
    LineReader lines(text);
    std::string line;
    int status = 0;
    const std::size_t keyEnd = text.find(key) + key.size();
    const std::string rest = text.substr(keyEnd);
    // ReadNextDataLine skips any comment lines after the keyword to find the section's first data
    // line. That line is then located in the full text.
    LineReader after(rest);
    ASSERT_TRUE(ReadNextDataLine(after, line, status));
    // This is the position just past the first data line's CRLF: where the rest begins, plus the
    // line's offset in the rest, plus its length, plus 2.
    const std::size_t firstData = keyEnd + rest.find(line + "\r\n") + line.size() + 2;
    // Only AUTOTYP reads with nothing after its first data line. Every other section needs more
    // lines, or a section after it, to be complete.
    EXPECT_EQ(Read(text.substr(0, firstData), *again), keyword == "AUTOTYP" ? 0 : -1) << keyword;
  }
}

// A comment line longer than 2000 characters is cut there and the reading goes on with the next
// line; what lies beyond the cut is never read, not even as a line of its own. A data line (a
// stray one between sections too) with anything but blanks beyond its 2000th character is
// refused with its line, its section and the reason: a cut would change its values. The limit
// counts bytes, the characters of the file's Windows-1252: a UTF-8 character is several of them.
TEST(DataFileReader, LongCommentsAreCutAndLongDataLinesRefused) {
  test::TestPlatform platform;
  const std::string text = SlopeMeshText();
  auto plain = MakeModel();
  ASSERT_EQ(Read(text, *plain), 0);
  // Every accepted row must rewrite to exactly this text, so a cut comment or an ignored blank
  // tail leaves no trace in the model.
  const std::string expected = Write(*plain);
  // The head filled with blanks up to byte `column` (from 1), where the bytes begin.
  const auto at = [](std::string head, std::size_t column, const std::string& bytes) {
    // resize pads the head with blanks up to byte column minus 1, so the bytes begin at `column`.
    // For example, column 2000 puts them at byte 2000 after 1999 bytes of head.
    head.resize(column - 1, ' ');
    return head + bytes;
  };
  // The head filled with blanks up to the limit, then the tail.
  const auto beyond = [&](const std::string& head, const std::string& tail) {
    // The tail begins at byte kMaxLineLength + 1, the first byte past the limit.
    return at(head, kMaxLineLength + 1, tail);
  };
  // The point line with its last value (its dependency, 0) ending at byte `end`.
  const auto pointEndingAt = [&](std::size_t end) {
    // The trailing "0" sits at byte `end`. At 2000 the line ends exactly at the limit and reads;
    // at 2001 its last value would be cut, so it is refused.
    return at("3    4.000000000   3.500000000   1", end, "0");
  };
  // This tail looks like the next point line, so a reader that cut the line and read on would take
  // the tail for a point.
  const std::string nextPoint = "4   -2.12345679      -0.0500000000      2   0";
  const std::string euro = "\xE2\x82\xAC";  // UTF-8, three bytes
  const std::string eAcute = "\xE9";        // Windows-1252, one byte
  enum class Place {
    kComment,  // before the point line
    kData,     // in place of the point line
    kStray,    // a line of its own before the MINMAX keyword
  };
  const struct {
    const char* name;
    Place place;
    std::string line;
    bool refused;
  } rows[] = {
      {"the last value ending at byte 1999", Place::kData, pointEndingAt(1999), false},
      {"the last value ending at byte 2000", Place::kData, pointEndingAt(2000), false},
      {"the last value ending at byte 2001", Place::kData, pointEndingAt(2001), true},
      {"the last value ending at byte 2002", Place::kData, pointEndingAt(2002), true},
      {"the last value ending at byte 2003", Place::kData, pointEndingAt(2003), true},
      {"a tail of blanks only", Place::kData, beyond(kPointLine, std::string(500, ' ')), false},
      {"a tail of 10 MB of blanks", Place::kData, beyond(kPointLine, std::string(10'000'000, ' ')), false},
      {"a tail like the next point line", Place::kData, beyond(kPointLine, nextPoint), true},
      {"a tail of 10 MB", Place::kData, beyond(kPointLine, std::string(10'000'000, 'x')), true},
      {"a comment of 3000 characters whose tail looks like a point line", Place::kComment,
       beyond("!" + std::string(1999, '-'), kPointLine + std::string(955, ' ')), false},
      {"a comment of 10 MB", Place::kComment, beyond("* note", std::string(10'000'000, '7')), false},
      {"an indented line of 3000 characters", Place::kComment, beyond(" 1 2 3", std::string(1000, '7')),
       false},
      {"a UTF-8 euro sign on bytes 1999 to 2001 of a comment", Place::kComment, at("! Kosten", 1999, euro),
       false},
      {"a UTF-8 euro sign on bytes 2000 to 2002 of a comment", Place::kComment, at("! Kosten", 2000, euro),
       false},
      {"a UTF-8 euro sign on bytes 1998 to 2000 of a data line", Place::kData, at(kPointLine, 1998, euro),
       false},
      {"a UTF-8 euro sign on bytes 1999 to 2001 of a data line", Place::kData, at(kPointLine, 1999, euro),
       true},
      {"a UTF-8 euro sign on bytes 2000 to 2002 of a data line", Place::kData, at(kPointLine, 2000, euro),
       true},
      {"a Windows-1252 e-acute as byte 2000 of a comment", Place::kComment, at("! Notiz", 2000, eAcute),
       false},
      {"a Windows-1252 e-acute as byte 2001 of a comment", Place::kComment, at("! Notiz", 2001, eAcute),
       false},
      {"a Windows-1252 e-acute as byte 2000 of a data line", Place::kData, at(kPointLine, 2000, eAcute),
       false},
      {"a Windows-1252 e-acute as byte 2001 of a data line", Place::kData, at(kPointLine, 2001, eAcute),
       true},
      {"a stray line with a tail of blanks", Place::kStray, beyond("Notiz", "   "), false},
      {"a stray line with a tail", Place::kStray, beyond("Notiz", "x"), true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    std::string edited;
    int line = 0;
    switch (row.place) {
      case Place::kComment:
        // The long line goes in as a line of its own before the point line, which stays as it was.
        // It starts with '!', '*' or a blank, marking it as no data line.
        edited = Edit(text, "ZORKNOTEN", kPointLine, (row.line + "\r\n" + kPointLine).c_str());
        break;
      case Place::kData:
        edited = Edit(text, "ZORKNOTEN", kPointLine, row.line.c_str());
        line = LineOf(text, "ZORKNOTEN", kPointLine);
        break;
      case Place::kStray: {
        const std::size_t keyword = text.find(KeywordLine("MINMAX"));
        // The stray line goes in just before the MINMAX keyword line. `keyword + 1` is that line's
        // start, because `keyword` points at the newline ending the line before it.
        edited = text.substr(0, keyword + 1) + row.line + "\r\n" + text.substr(keyword + 1);
        // The newlines before the MINMAX keyword's preceding newline number one less than the line
        // before MINMAX. Adding 2 gives the number of the inserted line.
        line = static_cast<int>(
                   std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(keyword), '\n')) +
               2;
        break;
      }
    }
    auto model = MakeModel();
    ReadFailure failure;
    if (!row.refused) {
      ASSERT_EQ(Read(edited, *model, &failure), 0) << failure.reason;
      // An accepted line must change nothing in the model: the rewrite equals the unedited file's
      // rewrite.
      EXPECT_EQ(Write(*model), expected);
      continue;
    }
    EXPECT_EQ(Read(edited, *model, &failure), -1);
    EXPECT_EQ(failure.line, line);
    // Only a data line reports its section. A stray line between sections reports none, and
    // comment lines are never refused.
    EXPECT_EQ(failure.section, row.place == Place::kData ? "ZORKNOTEN" : "");
    EXPECT_EQ(failure.reason, kReasonLineTooLong);
  }
}

// Where and why a read stopped, for the terminal and in the window's words.
TEST(DataFileReader, FailuresAreDescribedWithLineSectionAndReason) {
  test::TestPlatform platform;
  const struct {
    ReadFailure failure;
    const char* terminal;
    const char* window;
  } rows[] = {
      {{30, "SCHICHTPARAMETER", kReasonLineTooLong},
       "line 30 (SCHICHTPARAMETER): longer than 2000 characters",
       "Zeile 30 (SCHICHTPARAMETER): länger als 2000 Zeichen"},
      {{12, "", kReasonLineTooLong},
       "line 12: longer than 2000 characters",
       "Zeile 12: länger als 2000 Zeichen"},
      {{0, "", kReasonTooLarge},
       "file larger than 64 MiB (67,108,864 bytes)",
       "Datei größer als 64 MiB (67.108.864 Bytes)"},
      {{0, "", kReasonCannotOpen}, "cannot open", "Datei lässt sich nicht öffnen"},
      {{7, "MINMAX", kReasonBadNumber},
       "line 7 (MINMAX): bad number",
       "Zeile 7 (MINMAX): keine gültige Zahl"},
      {{0, "ZIEL", kReasonNoTarget},
       "no target, Traglast or Standsicherheit (no ZIEL section)",
       "Keine Zielfunktion, Traglast oder Standsicherheit (kein Abschnitt ZIEL)"},
      // A reason without a text of its own is given as it is.
      {{3, "ZORRAND", "something else"},
       "line 3 (ZORRAND): something else",
       "Zeile 3 (ZORRAND): something else"},
  };
  // Every row is checked in both the terminal text and the window text.
  for (const auto& row : rows) {
    EXPECT_EQ(DescribeReadFailure(row.failure), row.terminal);
    EXPECT_EQ(DescribeReadFailureInWindow(row.failure), row.window);
  }
  // Every reason the reader and the loader give has the window's words.
  for (const std::string_view reason :
       {kReasonCannotOpen,          kReasonCannotRead,      kReasonTooLarge,
        kReasonLineTooLong,         kReasonEndInSection,    kReasonNoMeshType,
        kReasonTooManyLines,        kReasonBadNumber,       kReasonCountAbove,
        kReasonCountBelow,          kReasonTooWide,         kReasonEdgeTypeThree,
        kReasonMeshNotBuilt,        kReasonNoMesh,          kReasonNoModelRectangle,
        kReasonEmptyModelRectangle, kReasonNoGroundSurface, kReasonNoSoilValues,
        kReasonLayerCountsDiffer,   kReasonNoEdges,         kReasonNoPoints,
        kReasonNoDisplacementEdges, kReasonNoTarget}) {
    // A reason without a text of its own is passed on unchanged, as the "something else" row
    // shows. A window text that differs from the reason therefore proves a translation exists.
    const std::string window = DescribeReadFailureInWindow({0, "", reason});
    EXPECT_FALSE(window.empty()) << reason;
    EXPECT_NE(window, reason);
  }
}

// Inputs that never end: a size no project reaches ends them in a read error.
TEST(LineReader, EndlessInputsEndInAReadError) {
  // /dev/zero is one line of zero bytes that never ends. ReadLine must stop at its size limit and
  // return false instead of reading forever.
  std::FILE* zeros = std::fopen("/dev/zero", "rb");
  ASSERT_NE(zeros, nullptr);
  LineReader endlessLine(zeros);
  std::string line;
  EXPECT_FALSE(endlessLine.AtEnd());
  EXPECT_FALSE(endlessLine.ReadLine(line));
  std::fclose(zeros);

  // Empty lines without end.
  std::FILE* emptyLines = popen("yes ''", "r");
  ASSERT_NE(emptyLines, nullptr);
  LineReader endlessLines(emptyLines);
  int status = 0;
  EXPECT_FALSE(ReadNextDataLine(endlessLines, line, status));
  EXPECT_EQ(status, -1);
  pclose(emptyLines);
}

TEST(DataFileReader, RoundLimitAllowsFiftyStrayLines) {
  const std::string text = SlopeMeshText();
  auto model = MakeModel();
  std::string stray;
  // Each stray line is numbered, so no two are alike.
  for (int i = 1; i <= 50; ++i) stray += "stray " + std::to_string(i) + "\r\n";
  EXPECT_EQ(Read(Edit(text, "ZIEL", "AUTOTYP", (stray + "AUTOTYP").c_str()), *model), 0);
  // One more stray line makes 51 and the read fails.
  EXPECT_EQ(Read(Edit(text, "ZIEL", "AUTOTYP", (stray + "one more\r\nAUTOTYP").c_str()), *model), -1);
}

// ---------------------------------------------------------------------------------------------
// What a file that reads may still lack for a calculation.

// The text without the section of the keyword (from its keyword line to the next one).
std::string WithoutSection(const std::string& text, std::string_view keyword) {
  // `from` is the start of the keyword line, one past its preceding newline, so the keyword line
  // itself is dropped with its section.
  const std::size_t from = text.find(KeywordLine(keyword)) + 1;
  std::size_t to = std::string::npos;
  for (const std::string_view next : kSectionKeywords) {
    const std::size_t at = text.find(KeywordLine(next), from);
    // The section ends at the nearest following keyword line of any other keyword. If there is
    // none, everything from the keyword line to the end is dropped.
    if (at != std::string::npos && next != keyword) to = std::min(to, at + 1);
  }
  return text.substr(0, from) + (to == std::string::npos ? "" : text.substr(to));
}

TEST(DataFileReader, WhatTheProjectLacksForACalculation) {
  const std::string text = SlopeMeshText();
  const struct {
    const char* name;
    std::string text;
    std::string_view section;  // empty when nothing lacks
    std::string_view reason;
  } rows[] = {
      {"the reference file", text, "", ""},
      {"no MINMAX", WithoutSection(text, "MINMAX"), "MINMAX", kReasonNoModelRectangle},
      {"a rectangle without width",
       Edit(text, "MINMAX", "-10.0000      -5.50000       10.0000       5.50000", "10 -5.5 10 5.5"), "MINMAX",
       kReasonEmptyModelRectangle},
      {"a rectangle upside down",
       Edit(text, "MINMAX", "-10.0000      -5.50000       10.0000       5.50000", "-10 5.5 10 -5.5"),
       "MINMAX", kReasonEmptyModelRectangle},
      {"no SCHICHTPOLYGON", WithoutSection(text, "SCHICHTPOLYGON"), "SCHICHTPOLYGON", kReasonNoGroundSurface},
      {"no layer in SCHICHTPOLYGON", Edit(text, "SCHICHTPOLYGON", "2", "0"), "SCHICHTPOLYGON",
       kReasonNoGroundSurface},
      {"a negative layer count", Edit(text, "SCHICHTPOLYGON", "2", "-3"), "SCHICHTPOLYGON",
       kReasonNoGroundSurface},
      {"no SCHICHTPARAMETER", WithoutSection(text, "SCHICHTPARAMETER"), "SCHICHTPARAMETER",
       kReasonNoSoilValues},
      {"no layer in SCHICHTPARAMETER", Edit(text, "SCHICHTPARAMETER", "2", "0"), "SCHICHTPARAMETER",
       kReasonNoSoilValues},
      {"soil values of one layer of two", Edit(text, "SCHICHTPARAMETER", "2", "1"), "SCHICHTPARAMETER",
       kReasonLayerCountsDiffer},
      {"no ZORELEMENT", WithoutSection(text, "ZORELEMENT"), "ZORELEMENT", kReasonNoMesh},
      {"no ZORRAND", WithoutSection(text, "ZORRAND"), "ZORRAND", kReasonNoEdges},
      {"no ZORKNOTEN", WithoutSection(text, "ZORKNOTEN"), "ZORKNOTEN", kReasonNoPoints},
      {"no VERSCHIEBUNGSRAND", WithoutSection(text, "VERSCHIEBUNGSRAND"), "VERSCHIEBUNGSRAND",
       kReasonNoDisplacementEdges},
      {"no ZIEL", WithoutSection(text, "ZIEL"), "ZIEL", kReasonNoTarget},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    auto model = MakeModel();
    SectionsRead sections;
    ASSERT_EQ(Read(row.text, *model, nullptr, &sections), 0);
    // Each of these texts reads with status 0. Only WhatTheProjectLacks, given the sections seen
    // and the model, names what a calculation would still miss.
    const ReadFailure lacking = WhatTheProjectLacks(sections, *model);
    EXPECT_EQ(lacking.section, row.section);
    EXPECT_EQ(lacking.reason, row.reason);
    // What is lacking is never tied to a line, so the line stays 0.
    EXPECT_EQ(lacking.line, 0);
  }
  // The sections a project may leave out: their objects are simply not there.
  for (const std::string_view keyword :
       {"DIVERS", "GRUNDWASSER1", "KAPILLARSAUM", "GRUNDWASSER2", "ANKER", "PFAHL", "OBERFLAECHENLAST",
        "FLAECHENLAST", "LINIENLAST", "BAUTEIL"}) {
    auto model = MakeModel();
    SectionsRead sections;
    ASSERT_EQ(Read(WithoutSection(text, keyword), *model, nullptr, &sections), 0) << keyword;
    EXPECT_EQ(WhatTheProjectLacks(sections, *model).reason, "") << keyword;
  }
}

// ---------------------------------------------------------------------------------------------
// Repairs and tolerances: the edited reference model read over the model it was written from.

struct ReadCase {
  const char* name;
  const char* keyword;
  const char* from;
  const char* to;
  std::function<void(const ModelArrays&)> check;
};
ZOR_PRINT_ROW_NAME(ReadCase)

class ReaderRepairOrTolerance : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReaderRepairOrTolerance, ReadsAndSets) {
  const ReadCase& c = GetParam();
  auto model = MakeModel();
  test::BuildSlopeMeshModel(*model);
  // The text is written from the same model it is then read over. Any field the edited file does
  // not set keeps the values below instead of the written ones, which shows what the reader leaves
  // alone.
  const std::string text = Edit(Write(*model), c.keyword, c.from, c.to);
  // Values the file does not overwrite show through.
  model->layers[1].c = 99;
  model->layers[1].cgrad = 7;
  model->capillary.formulaFlag = true;
  model->objectCounts.waterTablePointCount = 9;
  model->auxPoints.auxX[1] = 42;
  model->projectSettings.xmin = -20;
  ASSERT_EQ(Read(text, *model), 0);
  c.check(*model);
}

INSTANTIATE_TEST_SUITE_P(
    DataFileReader, ReaderRepairOrTolerance,
    ::testing::Values(
        // Repairs.
        ReadCase{"TargetZeroBecomesOne", "ZIEL", "2", "0",
                 [](const ModelArrays& m) { EXPECT_EQ(m.optimisation.ZielFlag, 1); }},
        ReadCase{"TargetThreeBecomesOne", "ZIEL", "2", "3",
                 [](const ModelArrays& m) { EXPECT_EQ(m.optimisation.ZielFlag, 1); }},
        ReadCase{"NegativeTargetBecomesOne", "ZIEL", "2", "-1",
                 [](const ModelArrays& m) { EXPECT_EQ(m.optimisation.ZielFlag, 1); }},
        ReadCase{"SuctionModeNineBecomesZero", "KAPILLARSAUM", "T 3 F", "T 9 F",
                 [](const ModelArrays& m) {
                   EXPECT_EQ(m.capillary.suctionMode, 0);
                   EXPECT_EQ(m.capillary.hk, 1.5);
                 }},
        ReadCase{"NegativeSuctionRatioBecomesZero", "KAPILLARSAUM", "0.500000", "-0.5",
                 [](const ModelArrays& m) { EXPECT_EQ(m.capillary.v_sog, 0.0); }},
        ReadCase{"ZeroBondStressBecomesTen", "ANKER", kAnchorLine, "1 1 2 3.5 -3 -1 150 4 0",
                 [](const ModelArrays& m) { EXPECT_EQ(m.anchors[1].t, 10.0); }},
        ReadCase{"NegativeBondStressBecomesTen", "ANKER", kAnchorLine, "1 1 2 3.5 -3 -1 150 4 -5",
                 [](const ModelArrays& m) { EXPECT_EQ(m.anchors[1].t, 10.0); }},
        ReadCase{"NegativeUnitWeightsBecomePositive", "SCHICHTPARAMETER", kLayerLine, "1 -18 -20 30 5 0",
                 [](const ModelArrays& m) {
                   EXPECT_EQ(m.layers[1].gamma_f, 18.0);
                   EXPECT_EQ(m.layers[1].gamma_r, 20.0);
                 }},
        ReadCase{"NegativeMemberWeightBecomesPositive", "BAUTEIL", "1  1  3   25.0000       100.000",
                 "1 1 3 -25 100", [](const ModelArrays& m) { EXPECT_EQ(m.members[1].Wichte, 25.0); }},
        ReadCase{"FiveLayerValuesGiveNoCohesionGradient", "SCHICHTPARAMETER", kLayerLine, "1 18 20 30 5",
                 [](const ModelArrays& m) {
                   EXPECT_EQ(m.layers[1].c, 5.0);
                   EXPECT_EQ(m.layers[1].cgrad, 0.0);
                 }},
        ReadCase{"FourLayerValuesKeepTheCohesion", "SCHICHTPARAMETER", kLayerLine, "1 18 20 30",
                 [](const ModelArrays& m) {
                   EXPECT_EQ(m.layers[1].c, 99.0);
                   EXPECT_EQ(m.layers[1].cgrad, 0.0);
                   EXPECT_TRUE(m.layers[1].YREFCONST);
                 }},
        ReadCase{"PointTypeZeroBecomesFixed", "ZORKNOTEN", kPointLine, "3 4 3.5 -2 0",
                 [](const ModelArrays& m) { EXPECT_EQ(m.meshPoints[3].OptTyp, 1); }},
        ReadCase{"NegativeDependencyBecomesZero", "ZORKNOTEN", kPointLine, "3 4 3.5 2 -7",
                 [](const ModelArrays& m) {
                   EXPECT_EQ(m.meshPoints[3].OptTyp, 2);
                   EXPECT_EQ(m.meshPoints[3].AbhaengigkeitsFlag, 0);
                 }},
        ReadCase{"DependencyOnAMissingPointBecomesFixed", "ZORKNOTEN", kPointLine, "3 4 3.5 5 900",
                 [](const ModelArrays& m) {
                   EXPECT_EQ(m.meshPoints[3].OptTyp, 1);
                   EXPECT_EQ(m.meshPoints[3].AbhaengigkeitsFlag, 0);
                 }},
        ReadCase{"LayerNumberIsNotComparedWithThePoints", "ZORKNOTEN", kPointLine, "3 4 3.5 3 900",
                 [](const ModelArrays& m) {
                   EXPECT_EQ(m.meshPoints[3].OptTyp, 3);
                   EXPECT_EQ(m.meshPoints[3].AbhaengigkeitsFlag, 900);
                 }},
        ReadCase{"DependencyOnTheLastPointStays", "ZORKNOTEN", kPointLine, "3 4 3.5 4 5",
                 [](const ModelArrays& m) { EXPECT_EQ(m.meshPoints[3].AbhaengigkeitsFlag, 5); }},
        // Tolerances.
        ReadCase{"NegativeLayerCountReadsNoLayerLines", "SCHICHTPOLYGON", "2", "-3",
                 [](const ModelArrays& m) { EXPECT_EQ(m.objectCounts.layerCount, -3); }},
        ReadCase{"ZeroLayersReadNoLayerLines", "SCHICHTPARAMETER", "2", "0",
                 [](const ModelArrays& m) { EXPECT_EQ(m.objectCounts.layerCount, 2); }},
        ReadCase{"WaterTableWithoutPointsKeepsTheCounts", "GRUNDWASSER1", "1  2", "1  0",
                 [](const ModelArrays& m) {
                   EXPECT_EQ(m.objectCounts.waterTablePointCount, 9);
                   EXPECT_EQ(m.groundWater.Anzahl_innerer_GW1_Punkte_n, 0);
                 }},
        ReadCase{"CapillaryLineWithTwoValuesKeepsTheFormula", "KAPILLARSAUM", "T 3 F", "T 1",
                 [](const ModelArrays& m) {
                   EXPECT_EQ(m.capillary.suctionMode, 1);
                   EXPECT_TRUE(m.capillary.formulaFlag);
                 }},
        ReadCase{"CapillaryLineWithABadValueIsNoFailure", "KAPILLARSAUM", "T 3 F", ".t x F",
                 [](const ModelArrays& m) {
                   EXPECT_TRUE(m.capillary.aktiv_flag);
                   EXPECT_EQ(m.capillary.suctionMode, 3);
                   EXPECT_TRUE(m.capillary.formulaFlag);
                 }},
        ReadCase{"AutotypWithABadValueIsNoFailure", "AUTOTYP", "2  4", "0 x",
                 [](const ModelArrays& m) {
                   EXPECT_EQ(m.meshSizes.AutoTyp, 0);
                   EXPECT_EQ(m.auxPoints.auxX[1], 42.0);
                 }},
        ReadCase{"AutotypThreeReadsTheAuxPoints", "AUTOTYP", "2  4", "3  4",
                 [](const ModelArrays& m) { EXPECT_EQ(m.auxPoints.auxXCopy[1], -8.0); }},
        ReadCase{"MissingAuxPointLineKeepsThePoints", "AUTOTYP", kAuxLine, nullptr,
                 [](const ModelArrays& m) {
                   EXPECT_EQ(m.auxPoints.auxX[1], 42.0);
                   EXPECT_EQ(m.auxPoints.auxXCopy[1], 42.0);
                 }},
        ReadCase{"IndentedDataLineIsSkipped", "ZIEL", "2", " 1\r\n\t1\r\n2",
                 [](const ModelArrays& m) { EXPECT_EQ(m.optimisation.ZielFlag, 2); }},
        ReadCase{"LowerCaseKeywordIsAStrayLine", " ", "MINMAX", "minmax",
                 [](const ModelArrays& m) { EXPECT_EQ(m.projectSettings.xmin, -20.0); }},
        ReadCase{"KeywordWithACommentIsAStrayLine", " ", "MINMAX", "MINMAX !",
                 [](const ModelArrays& m) { EXPECT_EQ(m.projectSettings.xmin, -20.0); }},
        ReadCase{"KeywordWithTrailingBlanks", " ", "MINMAX", "MINMAX   ",
                 [](const ModelArrays& m) { EXPECT_EQ(m.projectSettings.xmin, -10.0); }},
        ReadCase{"LineStartingWithAnUmlautIsData", "ZIEL", "AUTOTYP", "\xC4nderung\r\nAUTOTYP",
                 [](const ModelArrays& m) { EXPECT_EQ(m.meshSizes.AutoTyp, 2); }},
        ReadCase{"RepeatedSectionTheLaterWins", "ZIEL", "AUTOTYP", "ZIEL\r\n1\r\nAUTOTYP",
                 [](const ModelArrays& m) { EXPECT_EQ(m.optimisation.ZielFlag, 1); }},
        ReadCase{"FreeFormLayerLine", "SCHICHTPARAMETER", kLayerLine, "1,1.8D1 , 2*20,,/ 7",
                 [](const ModelArrays& m) {
                   EXPECT_EQ(m.layers[1].gamma_f, 18.0);
                   EXPECT_EQ(m.layers[1].gamma_r, 20.0);
                   EXPECT_EQ(m.layers[1].phi, 20.0);
                   EXPECT_EQ(m.layers[1].c, 99.0);
                   EXPECT_EQ(m.layers[1].cgrad, 0.0);
                 }}),
    test::RowName());

// Sections in another order, a missing one, and one after AUTOTYP.
TEST(DataFileReader, SectionsInAnyOrder) {
  test::TestPlatform platform;
  const std::string text = SlopeMeshText();
  // Element 0 is the text before MINMAX. Element i, for i from 1 to 19, is the i-th keyword's
  // section in the listed order, so 8 is ANKER, 9 is PFAHL, 18 is ZIEL and 19 is AUTOTYP.
  std::vector<std::string> sections;  // header first, then one entry per section
  std::size_t start = 0;
  for (const std::string_view keyword :
       {"MINMAX", "DIVERS", "SCHICHTPARAMETER", "SCHICHTPOLYGON", "GRUNDWASSER1", "KAPILLARSAUM",
        "GRUNDWASSER2", "ANKER", "PFAHL", "OBERFLAECHENLAST", "FLAECHENLAST", "LINIENLAST", "BAUTEIL",
        "ZORELEMENT", "ZORRAND", "ZORKNOTEN", "VERSCHIEBUNGSRAND", "ZIEL", "AUTOTYP"}) {
    const std::size_t at = text.find(KeywordLine(keyword)) + 1;
    sections.push_back(text.substr(start, at - start));
    start = at;
  }
  sections.push_back(text.substr(start));
  // Header, ZIEL, PFAHL, MINMAX ... (ANKER left out) ... VERSCHIEBUNGSRAND, AUTOTYP, ZIEL again.
  std::string shuffled = sections[0] + sections[18] + sections[9];
  for (int i = 1; i <= 17; ++i) {
    if (i != 8 && i != 9) shuffled += sections[i];
  }
  shuffled += sections[19] + "ZIEL\r\n1\r\n";
  auto model = MakeModel();
  model->objectCounts.anchorCount = 3;
  ASSERT_EQ(Read(shuffled, *model), 0);
  // The target stays 2, although a repeated ZIEL wins when it comes before AUTOTYP. The ZIEL after
  // AUTOTYP does not change it.
  EXPECT_EQ(model->optimisation.ZielFlag, 2);
  // Without an ANKER section, the anchor count keeps the 3 set before the read.
  EXPECT_EQ(model->objectCounts.anchorCount, 3);
  EXPECT_EQ(model->piles[1].Q2_l, 3.0);
  EXPECT_EQ(model->layers[1].x[1], -10.0);
}

// Reading keeps no state: a failed read into a scratch model leaves the live model alone, and
// a second read of the same file gives the same model.
TEST(DataFileReader, ScratchModelsAreIndependent) {
  test::TestPlatform platform;
  const std::string text = SlopeMeshText();
  auto live = MakeModel();
  ASSERT_EQ(Read(text, *live), 0);
  const std::string before = Write(*live);
  auto scratch = MakeModel();
  // Half the text ends inside some section, so the read fails into the scratch model.
  EXPECT_EQ(Read(text.substr(0, text.size() / 2), *scratch), -1);
  auto again = MakeModel();
  ASSERT_EQ(Read(text, *again), 0);
  // Comparing against the live model's rewrite shows both reads of the same text give the same
  // model, whatever failed in between.
  EXPECT_EQ(Write(*again), before);
  EXPECT_EQ(Write(*live), before);
}

TEST(ReadNextDataLine, SkipsNonDataLinesAndKeepsTheLastLineAtTheEnd) {
  // Lines starting with '!', '*', '$', ')', a blank or a tab, and empty lines, are skipped. Lines
  // starting with '+', ',' or the byte 0xC4 are data, and "+1  " comes back without its trailing
  // blanks.
  const std::string bytes =
      std::string("! a\r\n* b\r\n$ c\r\n\r\n \r\n\tx\r\n)y\r\n+1  \r\n,2\r\n\xC4z\r\n# last");
  LineReader input(bytes);
  std::string line;
  int status = 9;
  std::vector<std::string> lines;
  while (ReadNextDataLine(input, line, status)) lines.push_back(line);
  // The loop ends at the end of input with status 0, not the -1 of a read error. The preset 9
  // shows the status was set.
  EXPECT_EQ(status, 0);
  EXPECT_EQ(lines, (std::vector<std::string>{"+1", ",2", "\xC4z"}));
  EXPECT_EQ(line, "# last");  // the line skipped last
  // Once at the end, further calls keep returning false with status 0.
  EXPECT_FALSE(ReadNextDataLine(input, line, status));
  EXPECT_EQ(status, 0);
}

}  // namespace
}  // namespace zor
