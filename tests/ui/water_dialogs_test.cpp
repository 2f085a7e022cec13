// The water-table point and capillary-fringe dialogs on the scripted window system: one table of
// rows per dialog, and what each shows on opening.
#include <gtest/gtest.h>

#include <tuple>

#include "dialog_rows.h"
#include "ui/dialogs/capillary_fringe_dialog.h"
#include "ui/dialogs/water_point_dialog.h"

namespace zor::ui {
namespace {

using test::DialogRow;
using test::Type;

// --- Water-table point (107) ---------------------------------------------------------------------

struct WaterState {
  GroundWaterRecord water;
  // The dialog edits the record and also reads the picked point number from the transfer block, so
  // both are kept together.
  DialogTransferBlock block;
};

// An active water table of three points.
WaterState WaterStart() {
  // The points are numbered from 1: x = 0, 10, 20 and y = -1, -2, -3, with point 2 picked.
  WaterState s;
  s.water.AktivFlag = 1;
  s.water.pointCount = 3;
  for (int k = 1; k <= 3; ++k) {
    s.water.x[k] = 10.0 * (k - 1);
    s.water.y[k] = -k;
  }
  s.block.number1 = 2;
  return s;
}

auto WaterFields(const WaterState& s) {
  // The fields every row is compared on, after the run and in the expected state.
  return std::make_tuple(s.water.AktivFlag, s.water.pointCount, s.water.x, s.water.y, s.block.number1);
}

using WaterRow = DialogRow<WaterState>;
class WaterPointDialog : public testing::TestWithParam<WaterRow> {};

TEST_P(WaterPointDialog, EditsThePointAndTheSwitch) {
  // ExpectRow takes the start state and the current row, builds the logic from the state, and
  // reads the compared fields with WaterFields.
  test::ExpectRow(
      kTemplateWaterPoint, WaterStart(), GetParam(),
      [](WaterState& s) { return DlgProcWaterPoint(s.water, s.block); }, WaterFields);
}

// Types x = 5 into 1002 and y = -0.5 into 1003. TypedInto(k) is the matching expected change to
// point k.
const auto kTypedWaterPoint = Type({{1002, "5"}, {1003, "-0.5"}});
// Point k holds what kTypedWaterPoint typed.
std::function<void(WaterState&)> TypedInto(int k) {
  return [k](WaterState& s) {
    s.water.x[k] = 5.0;
    s.water.y[k] = -0.5;
  };
}

// A picked number of 0 edits point 1, and one past the last edits point 3. With no points, slot 1
// is edited. x = -100 is accepted, although point 1 lies at 0. Box 208 only switches AktivFlag,
// leaving the points as they were.
INSTANTIATE_TEST_SUITE_P(
    Table, WaterPointDialog,
    testing::Values(
        WaterRow{"OkWithoutChanges", {}, {}, {kIdOk}, kDialogTrue, {}},
        WaterRow{"PickedPoint", {}, kTypedWaterPoint, {kIdOk}, kDialogTrue, TypedInto(2)},
        WaterRow{"PointZeroEditsPointOne",
                 [](auto& s) { s.block.number1 = 0; },
                 kTypedWaterPoint,
                 {kIdOk},
                 kDialogTrue,
                 TypedInto(1)},
        WaterRow{"BeyondTheLastEditsTheLast",
                 [](auto& s) { s.block.number1 = 7; },
                 kTypedWaterPoint,
                 {kIdOk},
                 kDialogTrue,
                 TypedInto(3)},
        WaterRow{"NoOrderingTestAgainstTheNeighbours",
                 {},
                 Type({{1002, "-100"}}),
                 {kIdOk},
                 kDialogTrue,
                 [](auto& s) { s.water.x[2] = -100.0; }},
        WaterRow{"SwitchingOffKeepsThePoints",
                 {},
                 Type({}, {208}),
                 {kIdOk},
                 kDialogTrue,
                 [](auto& s) { s.water.AktivFlag = 0; }},
        WaterRow{"SwitchingOn",
                 [](auto& s) { s.water.AktivFlag = 0; },
                 Type({}, {208}),
                 {kIdOk},
                 kDialogTrue,
                 [](auto& s) { s.water.AktivFlag = 1; }},
        WaterRow{"WithoutPointsTheFirstSlot",
                 [](auto& s) {
                   // Emptying the record makes pointCount 0.
                   s.water = {};
                   s.block.number1 = 4;
                 },
                 kTypedWaterPoint,
                 {kIdOk},
                 kDialogTrue,
                 TypedInto(1)},
        WaterRow{"CancelWritesNothing", {}, Type({{1002, "5"}}, {208}), {kIdCancel}, kDialogFalse, {}}),
    test::RowName{});

TEST(WaterPointDialogShown, LimitedPointNumberAndItsCoordinates) {
  // The shown number is held within 1 to pointCount: 0 and -5 show 1, and 99 shows 3. The x value
  // shows with six significant digits.
  const std::vector<std::tuple<int, std::string, std::string>> rows = {
      {0, "1", "0.00000"}, {-5, "1", "0.00000"}, {2, "2", "10.0000"}, {99, "3", "20.0000"}};
  for (const auto& [number, shownNumber, shownX] : rows) {
    WaterState s = WaterStart();
    s.water.AktivFlag = 0;
    s.block.number1 = number;
    DlgProcWaterPoint logic(s.water, s.block);
    FakeDialogControls shown;
    // A Cancel-only row, whose &shown captures what the dialog showed on opening.
    test::RunRow(kTemplateWaterPoint, logic, WaterRow{"", {}, {}, {kIdCancel}, 0, {}}, &shown);
    EXPECT_EQ(shown.Text(1014), shownNumber) << number;
    EXPECT_EQ(shown.Text(1002), shownX) << number;
    EXPECT_FALSE(shown.IsChecked(208));
    EXPECT_EQ(s.block.number1, number);  // the picked number itself stays
  }
}

// --- Capillary fringe (4319) ---------------------------------------------------------------------

CapillaryRecord CapillaryStart() {
  // A starting record with every field that the edits compare set to a known value.
  CapillaryRecord c;
  c.suctionMode = 1;
  c.layerNumber = 2;
  c.hk = 1.5;
  c.hAzuhk = 0.5;
  c.gammas = 26.5;
  c.alpha = 2.0;
  c.v_sog = 0.5;
  return c;
}

auto CapillaryFields(const CapillaryRecord& c) {
  // The fields every row is compared on, after the run and in the expected state.
  return std::make_tuple(c.aktiv_flag, c.formulaFlag, c.suctionMode, c.layerNumber, c.hk, c.hAzuhk, c.gammas,
                         c.alpha, c.v_sog);
}

using CapillaryRow = DialogRow<CapillaryRecord>;
class CapillaryFringeDialog : public testing::TestWithParam<CapillaryRow> {};

TEST_P(CapillaryFringeDialog, EditsTheCapillaryRecord) {
  // ExpectRow takes the start state and the current row, builds the logic from the record, and
  // reads the compared fields with CapillaryFields.
  test::ExpectRow(
      kTemplateCapillaryFringe, CapillaryStart(), GetParam(),
      [](CapillaryRecord& c) { return DlgProcCapillaryFringe(c); }, CapillaryFields);
}

// A v_sog of 1.5 and the advised-limit rows are all stored. Negative values are refused at 1338,
// the first bad edit. Box 1221 sets aktiv_flag, 208 sets formulaFlag, and radios 1155 to 1158
// select modes 0 to 3. A mode with no radio, such as 7, survives OK. Text typed into 1314 is never
// stored.
INSTANTIATE_TEST_SUITE_P(
    Table, CapillaryFringeDialog,
    testing::Values(
        CapillaryRow{"OkWithoutChanges", {}, {}, {kIdOk}, kDialogTrue, {}},
        CapillaryRow{"VsogAboveOneIsStored",
                     {},
                     Type({{1312, "1.5"}}),
                     {kIdOk},
                     kDialogTrue,
                     [](auto& c) { c.v_sog = 1.5; }},
        CapillaryRow{"NegativeValueIsRefused",
                     {},
                     Type({{1338, "-0.1"}, {1339, "-0.1"}, {1340, "-0.1"}, {1351, "-0.1"}, {1312, "-0.1"}}),
                     {kIdOk},
                     kDialogFalse,
                     {},
                     1338},
        CapillaryRow{"AdvisedLimitsAreNotEnforced",
                     {},
                     Type({{1339, "2"}, {1351, "12"}, {1338, "0"}}),
                     {kIdOk},
                     kDialogTrue,
                     [](auto& c) {
                       c.hAzuhk = 2.0;
                       c.alpha = 12.0;
                       c.hk = 0.0;
                     }},
        CapillaryRow{"FlagsAndMode",
                     {},
                     Type({{1340, "27"}}, {1221, 208, 1158}),
                     {kIdOk},
                     kDialogTrue,
                     [](auto& c) {
                       c.aktiv_flag = true;
                       c.formulaFlag = true;
                       c.suctionMode = 3;
                       c.gammas = 27.0;
                     }},
        CapillaryRow{"NoSuctionAboveTheFringe",
                     {},
                     Type({}, {1155}),
                     {kIdOk},
                     kDialogTrue,
                     [](auto& c) { c.suctionMode = 0; }},
        CapillaryRow{
            "ModeWithoutRadioStays", [](auto& c) { c.suctionMode = 7; }, {}, {kIdOk}, kDialogTrue, {}},
        CapillaryRow{"LayerNumberIsOnlyShown", {}, Type({{1314, "5"}}), {kIdOk}, kDialogTrue, {}},
        CapillaryRow{
            "CancelWritesNothing", {}, Type({{1312, "0.9"}}, {1221, 1157}), {kIdCancel}, kDialogFalse, {}}),
    test::RowName{});

// alpha = 1e-7 must appear in exponent form. Suction mode 1 must check only radio 1156.
TEST(CapillaryFringeDialogShown, FlagsModeLayerAndValues) {
  CapillaryRecord c = CapillaryStart();
  c.formulaFlag = true;
  c.alpha = 1e-7;
  DlgProcCapillaryFringe logic(c);
  FakeDialogControls shown;
  test::RunRow(kTemplateCapillaryFringe, logic, CapillaryRow{"", {}, {}, {kIdCancel}, 0, {}}, &shown);
  // The whole map is compared, so no other text control may be filled.
  EXPECT_EQ(shown.texts, (std::map<int, std::string>{{1314, "2"},
                                                     {1338, "1.50000"},
                                                     {1339, "0.500000"},
                                                     {1340, "26.5000"},
                                                     {1351, "0.100000E-06"},
                                                     {1312, "0.500000"}}));
  EXPECT_FALSE(shown.IsChecked(1221));
  EXPECT_TRUE(shown.IsChecked(208));
  // Of 1155 to 1158, only 1156 is checked, the radio for mode 1.
  for (int id = 1155; id <= 1158; ++id) EXPECT_EQ(shown.IsChecked(id), id == 1156) << id;
}

}  // namespace
}  // namespace zor::ui
