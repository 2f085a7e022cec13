// The layer and member choice, the layer values and the layer point dialogs: (scene, typing,
// buttons) -> (result, scene).
#include <gtest/gtest.h>

#include <cmath>

#include "loads/layer_polygons.h"
#include "object_dialog_cases.h"
#include "ui/dialogs/layer_or_member_choice_dialog.h"
#include "ui/dialogs/layer_point_dialog.h"
#include "ui/dialogs/layer_values_dialog.h"

namespace zor::ui {
namespace {

// --- Choice of what to do with the layers (180) or the members (4314) ---------------------------

struct ChoiceRow {
  // Selects whether DlgProcLayerOrMemberChoice runs as the layer dialog 180 or the member dialog
  // 4314; both use the same logic and the same row shape.
  int templateId;
  DialogRow<ProjectSettingsRecord> row;
  // Copies the row's name so ZOR_PRINT_ROW_NAME can label the parameter. This works only because
  // `row` is declared above `name`, and members are initialised in declaration order.
  const char* name = row.name;
};
ZOR_PRINT_ROW_NAME(ChoiceRow)

// The choice and the numbers the command goes on with.
void ExpectChoice(const Scene<ProjectSettingsRecord>& s, int choice, int number, int count, int newCount) {
  // The option is stored as 1 for replace, 2 for delete, 3 for add and 4 for renew all. In the
  // rows, no click means 1, and clicks on 1156, 1157 and 1158 pick 2, 3 and 4.
  EXPECT_EQ(s.record.layerDialogChoice, choice);
  EXPECT_EQ(s.record.layerDialogNumber, number);
  EXPECT_EQ(s.block.number1, count);
  EXPECT_EQ(s.block.newCount, newCount);
}

class ChoiceDialog : public testing::TestWithParam<ChoiceRow> {};

TEST_P(ChoiceDialog, StoresTheOptionAndItsNumbers) {
  // Choice 3 and number 4 are left over from an earlier run and must be overwritten on opening:
  // every row, even a cancelled one, expects choice 1 and number 1 unless a button changes them.
  // Count 5 and newCount 7 stay unless a row clamps them or renews all.
  Scene<ProjectSettingsRecord> scene;
  scene.record.layerDialogChoice = 3;  // from an earlier choice
  scene.record.layerDialogNumber = 4;
  scene.block.number1 = 5;
  scene.block.newCount = 7;
  // The generic lambda builds the dialog logic over the scene that CheckDialogRow hands it for
  // each run.
  CheckDialogRow(GetParam().templateId, scene, GetParam().row,
                 [](auto& s) { return DlgProcLayerOrMemberChoice(s.record, s.block); });
}

using ChoiceScene = Scene<ProjectSettingsRecord>;
// Gives a `before` step that sets the layer count the dialog opens on.
auto Count(int n) {
  return [n](ChoiceScene& s) { s.block.number1 = n; };
}

// Worked numbers from these rows. Field 1315 shows one more than the count but never more than 24:
// count 5 shows 6, and count 0 is taken as 1 and shows 2. A count of 30 is clamped to 24 on
// opening, and Cancel keeps that clamp. A replace number of 9 is limited to the count, 5, and 0
// becomes 1. Adding at 24 lowers the stored count to 23. Renewing all with 30 gives 24 for both
// count and newCount; 0 or a negative value gives count 1 and newCount 0. An unreadable count is
// refused and leaves what opening set.
INSTANTIATE_TEST_SUITE_P(
    Table, ChoiceDialog,
    testing::Values(ChoiceRow{180,
                              {.name = "OpensOnReplacingTheFirst",
                               .shows = {{1312, "1"}, {1313, "5"}, {1314, "5"}, {1315, "6"}},
                               .check = [](auto& s) { ExpectChoice(s, 1, 1, 5, 7); }}},
                    ChoiceRow{180,
                              {.name = "CountAbove24Becomes24",
                               .before = Count(30),
                               .shows = {{1313, "24"}, {1314, "24"}, {1315, "24"}},
                               .check = [](auto& s) { ExpectChoice(s, 1, 1, 24, 7); }}},
                    ChoiceRow{180,
                              {.name = "NoLayersCountAsOne",
                               .before = Count(0),
                               .shows = {{1314, "1"}, {1315, "2"}},
                               .check = [](auto& s) { ExpectChoice(s, 1, 1, 1, 7); }}},
                    ChoiceRow{180,
                              {.name = "ReplacedNumberLimitedToTheCount",
                               .typing = Type({{1312, "9"}}),
                               .check = [](auto& s) { ExpectChoice(s, 1, 5, 5, 7); }}},
                    ChoiceRow{180,
                              {.name = "ReplacedNumberZeroIsOne",
                               .typing = Type({{1312, "0"}}),
                               .check = [](auto& s) { ExpectChoice(s, 1, 1, 5, 7); }}},
                    ChoiceRow{180,
                              {.name = "ReplacedNumberTakenAsTyped",
                               .typing = Type({{1312, "3"}, {1313, "12"}}),
                               .check = [](auto& s) { ExpectChoice(s, 1, 3, 5, 7); }}},
                    ChoiceRow{180,
                              {.name = "DeleteTheLastOf24KeepsAll24",
                               .before = Count(24),
                               .typing = Click({1156}),
                               .check = [](auto& s) { ExpectChoice(s, 2, 1, 24, 7); }}},
                    ChoiceRow{180,
                              {.name = "ReplaceTheTwentyFourth",
                               .before = Count(24),
                               .typing = Type({{1312, "24"}}),
                               .check = [](auto& s) { ExpectChoice(s, 1, 24, 24, 7); }}},
                    ChoiceRow{180,
                              {.name = "AddOne",
                               .typing = Type({{1312, "2"}}, {1157}),
                               .check = [](auto& s) { ExpectChoice(s, 3, 1, 5, 7); }}},
                    ChoiceRow{180,
                              {.name = "AddToTwentyFourNeverExceeds24",
                               .before = Count(24),
                               .typing = Click({1157}),
                               .check = [](auto& s) { ExpectChoice(s, 3, 1, 23, 7); }}},
                    ChoiceRow{180,
                              {.name = "RenewAllThirtyGives24",
                               .typing = Type({{1313, "30"}}, {1158}),
                               .check = [](auto& s) { ExpectChoice(s, 4, 1, 24, 24); }}},
                    ChoiceRow{180,
                              {.name = "RenewAllWithNone",
                               .typing = Type({{1313, "0"}}, {1158}),
                               .check = [](auto& s) { ExpectChoice(s, 4, 1, 1, 0); }}},
                    ChoiceRow{180,
                              {.name = "RenewAllNegativeGivesNone",
                               .typing = Type({{1313, "-2"}}, {1158}),
                               .check = [](auto& s) { ExpectChoice(s, 4, 1, 1, 0); }}},
                    ChoiceRow{180,
                              {.name = "RenewAllUnreadIsRefused",
                               .typing = Type({{1313, "x"}}, {1158}),
                               .result = kDialogFalse,
                               .check = [](auto& s) { ExpectChoice(s, 1, 1, 5, 7); },
                               .refused = 1313}},
                    ChoiceRow{180,
                              {.name = "CancelKeepsWhatOpeningSet",
                               .before = Count(30),
                               .typing = Type({{1313, "3"}}, {1158}),
                               .presses = {kIdCancel},
                               .result = kDialogFalse,
                               .check = [](auto& s) { ExpectChoice(s, 1, 1, 24, 7); }}},
                    ChoiceRow{4314,
                              {.name = "MembersRenewAllWithNone",
                               .before = Count(2),
                               .shows = {{1314, "2"}, {1315, "3"}},
                               .typing = Type({{1313, "0"}}, {1158}),
                               .check = [](auto& s) { ExpectChoice(s, 4, 1, 1, 0); }}},
                    ChoiceRow{4314,
                              {.name = "MembersDeleteTheLast",
                               .typing = Click({1156}),
                               .check = [](auto& s) { ExpectChoice(s, 2, 1, 5, 7); }}}),
    test::RowName());

// --- Layer values (121) and layer point (4334) ----------------------------------------------------

using LayerScene = Scene<LayerRecord>;

// The fixture is layer block 2. Its fourth point (index 3 of pointCount 4) has coordinates for the
// point dialog to show. tanPhi is set to match phi, because the Changes checks compare both.
// number2, 3, is the point number the point dialog shows in 1314.
LayerScene LayerFixture() {
  LayerScene s;
  LayerRecord& l = s.record;
  l.AktivFlag = 1;
  l.pointCount = 4;
  l.x[3] = 12.5;
  l.y[3] = -3.25;
  l.gamma_f = 19.0;
  l.gamma_r = 21.0;
  l.phi = 30.0;
  l.tanPhi = std::tan(30.0 * kDegreesToRadians);
  l.c = 5.0;
  l.cgrad = 0.5;
  s.block.number1 = 2;
  s.block.number2 = 3;
  s.block.value1 = 10.0;
  s.block.value3 = 1.0;
  return s;
}

// The soil values and the block values as a tuple, for comparing scenes.
auto Values(const LayerScene& s) {
  // The tuple leaves out AktivFlag, pointCount and the block numbers, so a change to them would
  // not fail these rows.
  const LayerRecord& l = s.record;
  return std::tuple(l.YREFCONST, l.gamma_f, l.gamma_r, l.phi, l.tanPhi, l.c, l.cgrad, l.x[3], l.y[3],
                    s.block.value1, s.block.value2, s.block.value3);
}
// Checks that the dialog changed exactly what `change` changes in the fixture.
auto Changes(std::function<void(LayerScene&)> change) {
  // Each run starts from a fresh fixture with `change` applied; an empty function expects nothing
  // to change. The scene is compared whatever the result, so refused and cancelled rows prove that
  // nothing was written.
  return [change](const LayerScene& s) {
    LayerScene expected = LayerFixture();
    if (change) change(expected);
    EXPECT_EQ(Values(s), Values(expected));
  };
}
auto Unchanged() {
  return Changes({});
}
// A friction angle of 90 is stored as 85, and tanPhi must follow phi to the same angle.
void FrictionAngle85(LayerScene& s) {
  s.record.phi = 85.0;
  s.record.tanPhi = std::tan(85.0 * kDegreesToRadians);
}

class LayerValuesDialog : public testing::TestWithParam<DialogRow<LayerRecord>> {};

// The same fixture goes through each row; only the typing, the presses and the expectation differ.
TEST_P(LayerValuesDialog, EditsTheLayerAndTheWeightSettings) {
  CheckDialogRow(kTemplateLayerValues, LayerFixture(), GetParam(),
                 [](auto& s) { return DlgProcLayerValues(s.record, s.block); });
}

// The opening texts are shown with fixed precision: 30 becomes "30.0000" and 0 becomes "0.00000".
// When all five weight fields are negative, only 1031 is refused, so a single message covers the
// first bad field here. A negative water weight in 1168 is refused on its own. A friction angle of
// 0 is accepted.
INSTANTIATE_TEST_SUITE_P(
    Table, LayerValuesDialog,
    testing::Values(
        DialogRow<LayerRecord>{
            .name = "OkWithoutChanges",
            .shows = {{1028, "2"}, {1033, "30.0000"}, {1168, "10.0000"}, {1169, "0.00000"}},
            .check = Unchanged()},
        DialogRow<LayerRecord>{
            .name = "FrictionAngle90Is85", .typing = Type({{1033, "90"}}), .check = Changes(FrictionAngle85)},
        DialogRow<LayerRecord>{.name = "NegativeFrictionAngleRefused",
                               .typing = Type({{1033, "-5"}}),
                               .result = kDialogFalse,
                               .check = Unchanged(),
                               .refused = 1033},
        DialogRow<LayerRecord>{.name = "FrictionAngleZeroTaken",
                               .typing = Type({{1033, "0"}}),
                               .check = Changes([](auto& s) { s.record.phi = s.record.tanPhi = 0.0; })},
        DialogRow<LayerRecord>{
            .name = "NegativeWeightRefusedFirst",
            .typing = Type({{1031, "-1"}, {1032, "-2"}, {1034, "-3"}, {233, "-4"}, {1168, "-5"}}),
            .result = kDialogFalse,
            .check = Unchanged(),
            .refused = 1031},
        DialogRow<LayerRecord>{.name = "NegativeWaterWeightRefused",
                               .typing = Type({{1031, "18"}, {1168, "-5"}}),
                               .result = kDialogFalse,
                               .check = Unchanged(),
                               .refused = 1168},
        DialogRow<LayerRecord>{.name = "WeightFactorsTakeAnySign",
                               .typing = Type({{1169, "-0.5"}, {1170, "-1"}}),
                               .check = Changes([](auto& s) {
                                 // Fields 1169 and 1170 write value2 and value3 of the block and,
                                 // unlike the weights, accept negative values.
                                 s.block.value2 = -0.5;
                                 s.block.value3 = -1.0;
                               })},
        DialogRow<LayerRecord>{
            .name = "ValuesAsTyped",
            .typing = Type({{1031, "18"}, {1032, "2,5"}, {1034, "0"}, {233, "1e-1"}, {1168, "9.81"}}, {234}),
            .check = Changes([](auto& s) {
              // In these rows "2,5" in 1032 is read as 2.5, "1e-1" in 233 as 0.1, and the click on
              // 234 sets YREFCONST. Field 1031 maps to gamma_f, 1034 to c and 1168 to value1.
              s.record.YREFCONST = true;
              s.record.gamma_f = 18.0;
              s.record.gamma_r = 2.5;
              s.record.c = 0.0;
              s.record.cgrad = 0.1;
              s.block.value1 = 9.81;
            })},
        // The data file holds no other reference depth: a layer that has y(P1) keeps it.
        DialogRow<LayerRecord>{.name = "ConstantReferenceCannotBeTakenAway",
                               .before = [](auto& s) { s.record.YREFCONST = true; },
                               .typing = Type({{1031, "18"}}, {234}),
                               .result = kDialogFalse,
                               .check = Changes([](auto& s) { s.record.YREFCONST = true; }),
                               .refused = 234},
        DialogRow<LayerRecord>{.name = "CancelWritesNothing",
                               .typing = Type({{1031, "18"}, {1033, "90"}, {1169, "2"}}, {234}),
                               .presses = {kIdCancel},
                               .result = kDialogFalse,
                               .check = Unchanged()}),
    test::RowName());

class LayerPointDialog : public testing::TestWithParam<DialogRow<LayerRecord>> {};

// Same pattern as the values dialog, but the point dialog also edits x[3] and y[3] through 1003
// and 1015.
TEST_P(LayerPointDialog, MovesThePointAndEditsTheSoil) {
  CheckDialogRow(kTemplateLayerPoint, LayerFixture(), GetParam(),
                 [](auto& s) { return DlgProcLayerPoint(s.record, s.block); });
}

// The opening shows block number 2, point number 3 and the fixture point to fixed precision. Where
// x reads "a" and y is empty, only 1003 is refused. An empty y on its own is refused in 1015, even
// though "2,5" in x would read.
INSTANTIATE_TEST_SUITE_P(
    Table, LayerPointDialog,
    testing::Values(
        DialogRow<LayerRecord>{.name = "OkWithoutChanges",
                               .shows = {{1028, "2"}, {1314, "3"}, {1003, "12.5000"}, {1015, "-3.25000"}},
                               .check = Unchanged()},
        DialogRow<LayerRecord>{.name = "PointTakenAsTyped",
                               .typing = Type({{1003, "-7.5"}, {1015, "100"}}),
                               .check = Changes([](auto& s) {
                                 // Coordinates have no range check: -7.5 and 100 are stored as
                                 // typed.
                                 s.record.x[3] = -7.5;
                                 s.record.y[3] = 100.0;
                               })},
        DialogRow<LayerRecord>{.name = "CoordinateThatDoesNotReadIsRefused",
                               .typing = Type({{1003, "a"}, {1015, ""}}),
                               .result = kDialogFalse,
                               .check = Unchanged(),
                               .refused = 1003},
        DialogRow<LayerRecord>{.name = "EmptyCoordinateIsRefused",
                               .typing = Type({{1003, "2,5"}, {1015, ""}}),
                               .result = kDialogFalse,
                               .check = Unchanged(),
                               .refused = 1015},
        DialogRow<LayerRecord>{
            .name = "FrictionAngle90Is85", .typing = Type({{1033, "90"}}), .check = Changes(FrictionAngle85)},
        DialogRow<LayerRecord>{.name = "NegativeFrictionAngleRefused",
                               .typing = Type({{1033, "-5"}}),
                               .result = kDialogFalse,
                               .check = Unchanged(),
                               .refused = 1033},
        DialogRow<LayerRecord>{.name = "YrefConstAndCgradAreNotTouched",
                               .before = [](auto& s) { s.record.YREFCONST = true; },
                               .typing = Type({{1031, "20"}}),
                               .check = Changes([](auto& s) {
                                 // The point dialog writes gamma_f from 1031 but leaves YREFCONST
                                 // and cgrad as they were.
                                 s.record.YREFCONST = true;
                                 s.record.gamma_f = 20.0;
                               })},
        DialogRow<LayerRecord>{.name = "CancelWritesNothing",
                               .typing = Type({{1003, "1"}, {1031, "20"}}),
                               .presses = {kIdCancel},
                               .result = kDialogFalse,
                               .check = Unchanged()}),
    test::RowName());

}  // namespace
}  // namespace zor::ui
