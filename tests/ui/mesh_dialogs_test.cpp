// The mesh dialogs (mesh point, element count of the generated meshes, displacement edges, mesh
// edge, element weight) on the scripted window system: one table of rows per dialog, and what
// each shows on opening.
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "dialog_rows.h"
#include "ui/dialogs/bearing_load_mesh_dialog.h"
#include "ui/dialogs/dialog_template.h"
#include "ui/dialogs/displacement_edge_dialog.h"
#include "ui/dialogs/edge_displacement_dialog.h"
#include "ui/dialogs/element_weight_dialog.h"
#include "ui/dialogs/mesh_edge_dialog.h"
#include "ui/dialogs/mesh_point_dialog.h"
#include "ui/dialogs/slope_mesh_dialog.h"

namespace zor::ui {
namespace {

using test::DialogRow;
using test::Type;

// --- Mesh point (116) ----------------------------------------------------------------------------

struct PointState {
  MeshPointRecord point;
  DialogTransferBlock block;
};

// Point 5 of 20 in a model with 4 layers.
PointState PointStart() {
  // Rows edit this state from here: block number1 is the point being edited, number3 is the point
  // count and number4 is the layer count. The rows below refuse 0 and 21 and take 20, and they cut
  // j to 4 or 20.
  PointState s;
  // OptTyp selects radio 1154 + OptTyp. Here that is 1156, and in the shown test 6 gives 1160.
  s.point.OptTyp = 2;
  s.point.AbhaengigkeitsFlag = 0;
  s.point.x = 1.5;
  s.point.y = -2.25;
  s.block.number1 = 5;
  s.block.number3 = 20;
  s.block.number4 = 4;
  return s;
}

// Only these seven values are handed to ExpectRow, so a row's expected change must describe each
// of them that the dialog writes on OK.
auto PointFields(const PointState& s) {
  return std::make_tuple(s.point.OptTyp, s.point.AbhaengigkeitsFlag, s.point.x, s.point.y, s.block.number1,
                         s.block.number3, s.block.number4);
}

using PointRow = DialogRow<PointState>;
class MeshPointDialog : public testing::TestWithParam<PointRow> {};

// Each row starts from PointStart. The lambda builds the dialog logic over that state's point and
// block, so what the dialog stores lands in the state that is compared.
TEST_P(MeshPointDialog, EditsThePoint) {
  test::ExpectRow(
      kTemplateMeshPoint, PointStart(), GetParam(),
      [](PointState& s) { return DlgProcMeshPoint(s.point, s.block); }, PointFields);
}

// Typed together: x 7.5, "identical to point j" and j = 3.
const auto kTypedPoint = Type({{1003, "7.5"}, {1014, "3"}}, {1158});
// This is what OK stores after kTypedPoint: x from 1003, OptTyp 4 from radio 1158, and j = 3 in
// AbhaengigkeitsFlag. y and the block stay as opened.
const auto kTypedPointStored = [](PointState& s) {
  s.point.x = 7.5;
  s.point.OptTyp = 4;
  s.point.AbhaengigkeitsFlag = 3;
};

INSTANTIATE_TEST_SUITE_P(
    Table, MeshPointDialog,
    testing::Values(
        PointRow{"OkWithoutChanges", {}, {}, {kIdOk}, kDialogTrue, {}},
        PointRow{"TypedValues", {}, kTypedPoint, {kIdOk}, kDialogTrue, kTypedPointStored},
        PointRow{"PointNumberZeroIsRefused",
                 {},
                 [](auto& c) {
                   // The shared typing is replayed on the same controls, and one entry is then
                   // added on top of it.
                   kTypedPoint(c);
                   // Point number 0 lies below the first point, so OK is refused even though the
                   // other typed values read. The trailing 1312 names the refused control.
                   c.SetText(1312, "0");
                 },
                 {kIdOk},
                 kDialogFalse,
                 {},
                 1312},
        PointRow{"PointNumberAboveTheCountIsRefused",
                 {},
                 [](auto& c) {
                   kTypedPoint(c);
                   // 21 is one above number3 = 20, the last point that can be chosen.
                   c.SetText(1312, "21");
                 },
                 {kIdOk},
                 kDialogFalse,
                 {},
                 1312},
        PointRow{"AnotherPointNumberChangesNothingElse",
                 {},
                 [](auto& c) {
                   kTypedPoint(c);
                   // 20 is accepted, yet only number1 changes. The x, type and j typed for the old
                   // point are not written to the point record.
                   c.SetText(1312, "20");
                 },
                 {kIdOk},
                 kDialogTrue,
                 [](auto& s) { s.block.number1 = 20; }},
        PointRow{"OnLayerLimitsJToTheLayers",
                 {},
                 Type({{1014, "9"}}, {1157}),
                 {kIdOk},
                 kDialogTrue,
                 [](auto& s) {
                   // Radio 1157 gives OptTyp 3, and j is then cut to the layer count: the typed 9
                   // becomes number4 = 4.
                   s.point.OptTyp = 3;
                   s.point.AbhaengigkeitsFlag = 4;
                 }},
        PointRow{"IdenticalLimitsJToThePoints",
                 {},
                 Type({{1014, "30"}}, {1158}),
                 {kIdOk},
                 kDialogTrue,
                 [](auto& s) {
                   // With radio 1158, j is cut to the point count instead: 30 becomes number3 =
                   // 20.
                   s.point.OptTyp = 4;
                   s.point.AbhaengigkeitsFlag = 20;
                 }},
        PointRow{"NegativeJIsRefused",
                 [](auto& s) { s.point.AbhaengigkeitsFlag = 2; },
                 Type({{1014, "-1"}}),
                 {kIdOk},
                 kDialogFalse,
                 {},
                 1014},
        PointRow{"JZeroIsIndependent",
                 [](auto& s) { s.point.AbhaengigkeitsFlag = 2; },
                 Type({{1014, "0"}}, {1161}),
                 {kIdOk},
                 kDialogTrue,
                 [](auto& s) {
                   // j = 0 is kept as 0 rather than refused like -1. Radio 1161 gives OptTyp 7.
                   s.point.AbhaengigkeitsFlag = 0;
                   s.point.OptTyp = 7;
                 }},
        PointRow{"TypeWithoutRadioStays", [](auto& s) { s.point.OptTyp = 0; }, {}, {kIdOk}, kDialogTrue, {}},
        PointRow{"DecimalCommaInACoordinate",
                 {},
                 Type({{1015, "2,5"}}),
                 {kIdOk},
                 kDialogTrue,
                 [](auto& s) { s.point.y = 2.5; }},
        PointRow{"CoordinateThatDoesNotReadIsRefused",
                 {},
                 Type({{1015, "2,5"}, {1003, "x"}}),
                 {kIdOk},
                 kDialogFalse,
                 {},
                 1003},
        PointRow{"CancelWritesNothing",
                 {},
                 [](auto& c) {
                   // Cancel drops both the typed values and the new point number, and the dialog
                   // returns false.
                   kTypedPoint(c);
                   c.SetText(1312, "7");
                 },
                 {kIdCancel},
                 kDialogFalse,
                 {}},
        PointRow{"OtherIdsDoNotEndIt", {}, kTypedPoint, {1155, 1312, kIdOk}, kDialogTrue, kTypedPointStored}),
    test::RowName{});

// The row only cancels, so `shown` records the controls exactly as the dialog filled them on
// opening.
TEST(MeshPointDialogShown, NumbersCoordinatesAndType) {
  PointState s = PointStart();
  // x is shown with six decimals, so 1234.56789012 appears as 1234.567890. y is shown with ten, so
  // -0.5 appears as -0.5000000000.
  s.point.x = 1234.56789012;
  s.point.y = -0.5;
  s.point.AbhaengigkeitsFlag = 12;
  // OptTyp 6 checks radio 1160 and leaves the other seven radios from 1155 to 1162 unchecked.
  s.point.OptTyp = 6;
  DlgProcMeshPoint logic(s.point, s.block);
  FakeDialogControls shown;
  test::RunRow(kTemplateMeshPoint, logic, PointRow{"", {}, {}, {kIdCancel}, 0, {}}, &shown);
  // The point number 5 from number1 appears in both 1312 and 1314.
  EXPECT_EQ(shown.texts,
            (std::map<int, std::string>{
                {1312, "5"}, {1314, "5"}, {1003, "1234.567890"}, {1015, "-0.5000000000"}, {1014, "12"}}));
  for (int id = 1155; id <= 1162; ++id) EXPECT_EQ(shown.IsChecked(id), id == 1160) << id;
  // Enter confirms nothing: OK is no default button.
  EXPECT_EQ(FindDialogTemplate(kTemplateMeshPoint)->DefaultButtonId(), 0);
}

// --- Element count of the generated meshes (164, 131) -------------------------------------------

struct CountState {
  MeshSizes sizes;
  // The two inner-edge switches. Only the slope dialog gets them, so for the bearing load dialog
  // they can only stay as opened.
  MeshSessionState session;
};

auto CountFields(const CountState& s) {
  return std::make_tuple(s.sizes.elementCount, s.session.innerEdgesVertical, s.session.innerEdgesJanbu);
}

using CountRow = DialogRow<CountState>;
class BearingLoadMeshDialog : public testing::TestWithParam<CountRow> {};
class SlopeMeshDialog : public testing::TestWithParam<CountRow> {};

// 6 lies inside the accepted range, so "OkWithoutChanges" stores nothing new.
CountState CountStart() {
  CountState s;
  s.sizes.elementCount = 6;
  return s;
}

TEST_P(BearingLoadMeshDialog, EditsTheElementCount) {
  test::ExpectRow(
      kTemplateBearingLoadMesh, CountStart(), GetParam(),
      [](CountState& s) { return DlgProcBearingLoadMesh(s.sizes); }, CountFields);
}

TEST_P(SlopeMeshDialog, EditsTheElementCountAndTheInnerEdges) {
  test::ExpectRow(
      kTemplateSlopeMesh, CountStart(), GetParam(),
      [](CountState& s) { return DlgProcSlopeMesh(s.sizes, s.session); }, CountFields);
}

// Both dialogs share these rows: 104 is accepted, while 105 and 0 are refused at 1045. A count
// below 1 is raised to 1 on opening, and it stays at 1 even when OK is refused or Escape ends the
// dialog. For example, -3 becomes 1 with the result false.
const auto kCountRows = testing::Values(
    CountRow{"OkWithoutChanges", {}, {}, {kIdOk}, kDialogTrue, {}},
    CountRow{"OneHundredFour",
             {},
             Type({{1045, "104"}}),
             {kIdOk},
             kDialogTrue,
             [](auto& s) { s.sizes.elementCount = 104; }},
    CountRow{"OneHundredFiveIsRefused", {}, Type({{1045, "105"}}), {kIdOk}, kDialogFalse, {}, 1045},
    CountRow{"ZeroIsRefused", {}, Type({{1045, "0"}}), {kIdOk}, kDialogFalse, {}, 1045},
    CountRow{"ZeroIsRaisedToOneOnOpening",
             [](auto& s) { s.sizes.elementCount = 0; },
             Type({{1045, "0"}}),
             {kIdOk},
             kDialogFalse,
             [](auto& s) { s.sizes.elementCount = 1; },
             1045},
    CountRow{"EscapeEndsWithFalse",
             [](auto& s) { s.sizes.elementCount = -3; },
             Type({{1045, "9"}}),
             {kIdCancel},
             kDialogFalse,
             [](auto& s) { s.sizes.elementCount = 1; }});

INSTANTIATE_TEST_SUITE_P(Table, BearingLoadMeshDialog, kCountRows, test::RowName{});
INSTANTIATE_TEST_SUITE_P(Table, SlopeMeshDialog, kCountRows, test::RowName{});
// These rows run only for the slope dialog, since only it edits the session switches.
INSTANTIATE_TEST_SUITE_P(
    Switches, SlopeMeshDialog,
    testing::Values(CountRow{"BothOn",
                             {},
                             Type({{1045, "12"}}, {1047, 1048}),
                             {kIdOk},
                             kDialogTrue,
                             [](auto& s) {
                               // Check boxes 1047 and 1048 set the two members in declaration
                               // order. Both start off, so one click each turns them on.
                               s.sizes.elementCount = 12;
                               s.session = {true, true};
                             }},
                    CountRow{"BothOff",
                             [](auto& s) {
                               // The same clicks as in "BothOn" now turn both switches off. Type's
                               // second list clicks the controls, and a click toggles a check box
                               // rather than setting it.
                               s.session = {true, true};
                             },
                             Type({}, {1047, 1048}),
                             {kIdOk},
                             kDialogTrue,
                             [](auto& s) { s.session = {}; }},
                    CountRow{"EscapeKeepsThem", {}, Type({}, {1047, 1048}), {kIdCancel}, kDialogFalse, {}}),
    test::RowName{});

// All three dialogs lack a Cancel button, yet Escape is not ignored, which is why the Escape rows
// above end with false.
TEST(ElementCountDialogs, HaveNoCancelButton) {
  for (const int id : {kTemplateBearingLoadMesh, kTemplateSlopeMesh, kTemplateDisplacementEdge}) {
    EXPECT_FALSE(FindDialogTemplate(id)->HasCancel()) << id;
    EXPECT_FALSE(FindDialogTemplate(id)->EscapeIgnored()) << id;
  }
}

// --- Displacement edge of a generated mesh (162) ------------------------------------------------

struct DisplacementState {
  // vn and vt are the direction components the OK writes.
  DisplacementEdgeRow row;
  // In the block, number1 is the edge number, value1 and value2 are the multipliers shown in 1051
  // and 1163, and flag1 means towards the soil.
  DialogTransferBlock block;
};

// The opening direction 0/0.5 is not a unit direction. Rows that press OK expect it to be replaced
// by ±1/0, depending on flag1.
DisplacementState DisplacementStart() {
  DisplacementState s;
  s.row.vn = 0.0;
  s.row.vt = 0.5;
  s.block.number1 = 6;
  s.block.value1 = 0.3;
  s.block.value2 = 0.7;
  s.block.flag1 = true;
  return s;
}

auto DisplacementFields(const DisplacementState& s) {
  return std::make_tuple(s.row.vn, s.row.vt, s.block.value1, s.block.value2, s.block.flag1, s.block.number1);
}

using DisplacementRow = DialogRow<DisplacementState>;
class DisplacementEdgeDialog : public testing::TestWithParam<DisplacementRow> {};

TEST_P(DisplacementEdgeDialog, SetsTheDirectionAndTheMultiplier) {
  test::ExpectRow(
      kTemplateDisplacementEdge, DisplacementStart(), GetParam(),
      [](DisplacementState& s) { return DlgProcDisplacementEdge(s.row, s.block); }, DisplacementFields);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DisplacementEdgeDialog,
    testing::Values(
        DisplacementRow{"TowardsTheSoil",
                        {},
                        {},
                        {kIdOk},
                        kDialogTrue,
                        [](auto& s) {
                          // Even without typing, OK overwrites the direction with (1, 0), because
                          // flag1 opened as towards.
                          s.row.vn = 1.0;
                          s.row.vt = 0.0;
                        }},
        DisplacementRow{"AwayFromTheSoil",
                        {},
                        Type({}, {1173}),
                        {kIdOk},
                        kDialogTrue,
                        [](auto& s) {
                          // Radio 1173 turns the direction away from the soil: the row becomes
                          // (-1, 0) and flag1 is cleared.
                          s.row = {-1.0, 0.0};
                          s.block.flag1 = false;
                        }},
        DisplacementRow{"OpenedAwayStaysAway",
                        [](auto& s) { s.block.flag1 = false; },
                        {},
                        {kIdOk},
                        kDialogTrue,
                        [](auto& s) {
                          // flag1 is already false, so only the row changes.
                          s.row = {-1.0, 0.0};
                        }},
        DisplacementRow{
            "MultiplierOneAndAHalfIsRefused", {}, Type({{1051, "1.5"}}), {kIdOk}, kDialogFalse, {}, 1051},
        DisplacementRow{"MultiplierZeroIsTaken",
                        {},
                        Type({{1051, "0"}}),
                        {kIdOk},
                        kDialogTrue,
                        [](auto& s) {
                          // A multiplier of 0 is taken, while 1.5 and -0.5 are refused at 1051.
                          // The direction is still rewritten to (1, 0).
                          s.row = {1.0, 0.0};
                          s.block.value1 = 0.0;
                        }},
        DisplacementRow{
            "NegativeMultiplierIsRefused", {}, Type({{1051, "-0.5"}}), {kIdOk}, kDialogFalse, {}, 1051},
        DisplacementRow{
            "EscapeWritesNothing", {}, Type({{1051, "0.5"}}, {1173}), {kIdCancel}, kDialogFalse, {}}),
    test::RowName{});

// The loop runs once per direction and checks that flag1 alone picks which of the two radios opens
// checked.
TEST(DisplacementEdgeDialogShown, EdgeDirectionAndMultiplier) {
  for (const bool towards : {true, false}) {
    DisplacementState s = DisplacementStart();
    s.block.flag1 = towards;
    DlgProcDisplacementEdge logic(s.row, s.block);
    FakeDialogControls shown;
    test::RunRow(kTemplateDisplacementEdge, logic, DisplacementRow{"", {}, {}, {kIdOk}, 0, {}}, &shown);
    // Only the edge number and the first multiplier have text fields here. The multiplier is shown
    // with six significant digits.
    EXPECT_EQ(shown.texts, (std::map<int, std::string>{{1171, "6"}, {1051, "0.300000"}}));
    EXPECT_EQ(shown.IsChecked(1172), towards);
    EXPECT_EQ(shown.IsChecked(1173), !towards);
  }
}

// --- Displacement components of a picked edge (132) ---------------------------------------------

using ComponentsRow = DialogRow<DisplacementState>;
// This fixture uses the same state and start as the displacement edge dialog, but here the dialog
// lets the components be typed directly instead of choosing a direction.
class EdgeDisplacementDialog : public testing::TestWithParam<ComponentsRow> {};

TEST_P(EdgeDisplacementDialog, SetsTheComponentsAndTheMultipliers) {
  test::ExpectRow(
      kTemplateEdgeDisplacement, DisplacementStart(), GetParam(),
      [](DisplacementState& s) { return DlgProcEdgeDisplacement(s.row, s.block); }, DisplacementFields);
}

INSTANTIATE_TEST_SUITE_P(
    Table, EdgeDisplacementDialog,
    testing::Values(
        ComponentsRow{"OkWithoutChanges", {}, {}, {kIdOk}, kDialogTrue, {}},
        ComponentsRow{"EveryField",
                      {},
                      Type({{1049, "-2"}, {1050, "1e-3"}, {1051, "1"}, {1163, "0"}}),
                      {kIdOk},
                      kDialogTrue,
                      [](auto& s) {
                        // "1e-3" reads as 0.001. 1163 sets value2, and both multipliers at their
                        // limits of 1 and 0 are taken.
                        s.row = {-2.0, 0.001};
                        s.block.value1 = 1.0;
                        s.block.value2 = 0.0;
                      }},
        ComponentsRow{"MultipliersOutsideZeroToOneAreRefused",
                      {},
                      Type({{1051, "1.5"}, {1163, "-0.1"}}),
                      {kIdOk},
                      kDialogFalse,
                      {},
                      1051},
        ComponentsRow{"ComponentsThatDoNotReadAreRefused",
                      {},
                      Type({{1049, ""}, {1050, "a"}}),
                      {kIdOk},
                      kDialogFalse,
                      {},
                      1049},
        ComponentsRow{
            "CancelWritesNothing", {}, Type({{1049, "-2"}, {1051, "1"}}), {kIdCancel}, kDialogFalse, {}}),
    test::RowName{});

// Numbers appear with six significant digits and trailing zeros kept: 0 as 0.00000, 0.5 as
// 0.500000, 0.3 as 0.300000. The edge number 6 appears in 1171.
TEST(EdgeDisplacementDialogShown, ComponentsMultipliersAndEdge) {
  DisplacementState s = DisplacementStart();
  DlgProcEdgeDisplacement logic(s.row, s.block);
  FakeDialogControls shown;
  test::RunRow(kTemplateEdgeDisplacement, logic, ComponentsRow{"", {}, {}, {kIdOk}, 0, {}}, &shown);
  EXPECT_EQ(shown.texts,
            (std::map<int, std::string>{
                {1049, "0.00000"}, {1050, "0.500000"}, {1051, "0.300000"}, {1163, "0.700000"}, {1171, "6"}}));
}

// --- Mesh edge (122) ---------------------------------------------------------------------------

struct EdgeState {
  MeshEdgeRecord edge;
  DialogTransferBlock block;
};

// Converts degrees to radians with the factor pi/180 and takes the tangent, so 30 degrees gives
// about 0.57735. It is used only to build the expected tangent.
double TanDegrees(double phi) {
  return std::tan(phi * 0.017453292519943295);
}

// Edge 9 between two elements with phi 30 and c 5 from its layers; the tangent not computed yet.
EdgeState EdgeStart() {
  // tanPhi and the three *Input fields keep their defaults, so any OK that is taken must show them
  // filled in.
  EdgeState s;
  s.edge.Rand_Typ = 2;
  s.edge.phi = 30.0;
  s.edge.c = 5.0;
  s.block.number1 = 9;
  return s;
}

auto EdgeFields(const EdgeState& s) {
  const MeshEdgeRecord& e = s.edge;
  return std::make_tuple(e.ScherFlag, e.Rand_Typ, e.phi, e.tanPhi, e.c, e.phiInput, e.tanPhiInput, e.cInput);
}

// What every OK stores besides the typed values: the tangent and the file values.
std::function<void(EdgeState&)> EdgeAfter(std::function<void(MeshEdgeRecord&)> change = {}) {
  // Every accepted OK row expects this: the row's own change is applied first, then the tangent is
  // derived from the resulting phi. Finally phi, tanPhi and c are copied into the *Input fields.
  return [change](EdgeState& s) {
    MeshEdgeRecord& e = s.edge;
    // The change comes first so that the tangent follows a typed phi. With 25 typed, tanPhi =
    // tan(25°).
    if (change) change(e);
    e.tanPhi = TanDegrees(e.phi);
    e.phiInput = e.phi;
    e.tanPhiInput = e.tanPhi;
    e.cInput = e.c;
  };
}

using EdgeRow = DialogRow<EdgeState>;
class MeshEdgeDialog : public testing::TestWithParam<EdgeRow> {};

TEST_P(MeshEdgeDialog, EditsTheEdge) {
  test::ExpectRow(
      kTemplateMeshEdge, EdgeStart(), GetParam(),
      [](EdgeState& s) { return DlgProcMeshEdge(s.edge, s.block); }, EdgeFields);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MeshEdgeDialog,
    testing::Values(
        EdgeRow{"UnchangedRefreshesTheTangent", {}, {}, {kIdOk}, kDialogTrue, EdgeAfter()},
        EdgeRow{"DirectAssignment",
                {},
                Type({{1032, "25"}, {1033, "0"}}, {1165}),
                {kIdOk},
                kDialogTrue,
                EdgeAfter([](auto& e) {
                  // Radio 1165 sets ScherFlag 1, which is the direct assignment of phi and c.
                  // Cohesion 0 is accepted.
                  e.ScherFlag = 1;
                  e.phi = 25.0;
                  e.c = 0.0;
                })},
        EdgeRow{"BackToTheLayers",
                [](auto& s) { s.edge.ScherFlag = 1; },
                Type({}, {1164}),
                {kIdOk},
                kDialogTrue,
                EdgeAfter([](auto& e) { e.ScherFlag = 0; })},
        EdgeRow{
            "EdgeTypeThreeAccepted", {}, Type({{1352, "3"}}), {kIdOk}, kDialogTrue, EdgeAfter([](auto& e) {
              // Edge types from -2 to 3 are accepted, while 5 and -3 are refused at 1352.
              e.Rand_Typ = 3;
            })},
        EdgeRow{"EdgeTypeMinusTwoAccepted",
                {},
                Type({{1352, "-2"}}),
                {kIdOk},
                kDialogTrue,
                EdgeAfter([](auto& e) { e.Rand_Typ = -2; })},
        EdgeRow{"EdgeTypeAboveIsRefused", {}, Type({{1352, "5"}}), {kIdOk}, kDialogFalse, {}, 1352},
        EdgeRow{"EdgeTypeBelowIsRefused", {}, Type({{1352, "-3"}}), {kIdOk}, kDialogFalse, {}, 1352},
        EdgeRow{"Phi85Accepted", {}, Type({{1032, "85"}}), {kIdOk}, kDialogTrue, EdgeAfter([](auto& e) {
                  // phi 85 and 0 are taken, while 90 and -10 are refused, as is a negative
                  // cohesion.
                  e.phi = 85.0;
                })},
        EdgeRow{"PhiZeroAccepted", {}, Type({{1032, "0"}}), {kIdOk}, kDialogTrue, EdgeAfter([](auto& e) {
                  e.phi = 0.0;
                })},
        EdgeRow{"Phi90IsRefused", {}, Type({{1032, "90"}}), {kIdOk}, kDialogFalse, {}, 1032},
        EdgeRow{"NegativePhiIsRefused", {}, Type({{1032, "-10"}}), {kIdOk}, kDialogFalse, {}, 1032},
        EdgeRow{"NegativeCohesionIsRefused", {}, Type({{1033, "-1"}}), {kIdOk}, kDialogFalse, {}, 1033},
        EdgeRow{"CancelWritesNothing",
                {},
                Type({{1032, "20"}, {1352, "0"}}, {1165}),
                {kIdCancel},
                kDialogFalse,
                {}}),
    test::RowName{});

TEST(MeshEdgeDialogShown, NumberTypeAndShearStrength) {
  EdgeState s = EdgeStart();
  // ScherFlag 1 opens with radio 1165 checked and 1164 unchecked.
  s.edge.ScherFlag = 1;
  s.edge.Rand_Typ = -1;
  DlgProcMeshEdge logic(s.edge, s.block);
  FakeDialogControls shown;
  test::RunRow(kTemplateMeshEdge, logic, EdgeRow{"", {}, {}, {kIdCancel}, 0, {}}, &shown);
  // The edge number and type are shown as integers, and phi and c with six significant digits.
  EXPECT_EQ(shown.texts,
            (std::map<int, std::string>{{1030, "9"}, {1352, "-1"}, {1032, "30.0000"}, {1033, "5.00000"}}));
  EXPECT_TRUE(shown.IsChecked(1165));
  EXPECT_FALSE(shown.IsChecked(1164));
}

// --- Element weight (123) ----------------------------------------------------------------------

struct ElementState {
  ElementRecord element;
  DialogTransferBlock block;
};

// The element number 3 is shown in control 1032, which in this template is not the phi field of
// the mesh edge dialog.
ElementState ElementStart() {
  ElementState s;
  s.element.GammaFlag = 1;
  s.element.gamma = 19.0;
  s.element.Px = 2.0;
  s.block.number1 = 3;
  return s;
}

auto ElementFields(const ElementState& s) {
  return std::make_tuple(s.element.GammaFlag, s.element.gamma, s.element.Px, s.element.Py);
}

using ElementRow = DialogRow<ElementState>;
class ElementWeightDialog : public testing::TestWithParam<ElementRow> {};

TEST_P(ElementWeightDialog, EditsTheElement) {
  test::ExpectRow(
      kTemplateElementWeight, ElementStart(), GetParam(),
      [](ElementState& s) { return DlgProcElementWeight(s.element, s.block); }, ElementFields);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ElementWeightDialog,
    testing::Values(
        ElementRow{"OkWithoutChanges", {}, {}, {kIdOk}, kDialogTrue, {}},
        ElementRow{"GammaFromTheLayers",
                   {},
                   Type({}, {1166}),
                   {kIdOk},
                   kDialogTrue,
                   [](auto& s) { s.element.GammaFlag = 0; }},
        ElementRow{"EveryValue",
                   [](auto& s) { s.element.GammaFlag = 0; },
                   Type({{1034, "0"}, {1036, "-10"}, {1037, "-5.5"}}, {1167}),
                   {kIdOk},
                   kDialogTrue,
                   [](auto& s) {
                     // The expected element is rebuilt from an empty record. gamma 0 is accepted,
                     // while only a negative gamma is refused at 1034.
                     s.element = {};
                     // Radio 1167 gives GammaFlag 1, and radio 1166 gives GammaFlag 0, which means
                     // gamma is taken from the layers.
                     s.element.GammaFlag = 1;
                     s.element.Px = -10.0;
                     s.element.Py = -5.5;
                   }},
        ElementRow{"NegativeGammaIsRefused", {}, Type({{1034, "-1"}}), {kIdOk}, kDialogFalse, {}, 1034},
        ElementRow{"CancelWritesNothing", {}, Type({{1034, "0"}}, {1166}), {kIdCancel}, kDialogFalse, {}}),
    test::RowName{});

TEST(ElementWeightDialogShown, NumberAssignmentAndValues) {
  ElementState s = ElementStart();
  // GammaFlag 0 opens with radio 1166 checked. Gamma 19 and Px 2 are still shown, with six
  // significant digits.
  s.element.GammaFlag = 0;
  DlgProcElementWeight logic(s.element, s.block);
  FakeDialogControls shown;
  test::RunRow(kTemplateElementWeight, logic, ElementRow{"", {}, {}, {kIdCancel}, 0, {}}, &shown);
  EXPECT_EQ(shown.texts, (std::map<int, std::string>{
                             {1032, "3"}, {1034, "19.0000"}, {1036, "2.00000"}, {1037, "0.00000"}}));
  EXPECT_TRUE(shown.IsChecked(1166));
  EXPECT_FALSE(shown.IsChecked(1167));
}

}  // namespace
}  // namespace zor::ui
