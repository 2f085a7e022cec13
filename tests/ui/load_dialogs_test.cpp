// The surface-, area- and line-load dialogs: the load number shown on opening, every value taken
// as typed, a value that does not read left as it was.
#include <gtest/gtest.h>

#include <tuple>

#include "object_dialog_cases.h"
#include "ui/dialogs/area_load_dialog.h"
#include "ui/dialogs/line_load_dialog.h"
#include "ui/dialogs/surface_load_dialog.h"

namespace zor::ui {
namespace {

// The object number shown, and number2 afterwards, for (number1, number2) on opening.
struct NumberRow {
  const char* name;
  int number1;
  int number2;
  const char* shown;
  // number2 as the dialog leaves it: a count below 1 is raised to 1, so 0 and −4 both end as 1,
  // while 40 stays 40 though only 24 can be shown.
  int number2After;
};
ZOR_PRINT_ROW_NAME(NumberRow)

class ObjectNumber : public testing::TestWithParam<NumberRow> {};

// The same rule in every object editor; the area-load dialog stands for them.
TEST_P(ObjectNumber, ShownWithinTheCountAndTheCapacity) {
  // The dialog is cancelled at once and returns kDialogFalse, yet number2 is checked afterwards,
  // so its correction happens on opening and survives Cancel.
  const NumberRow& n = GetParam();
  Scene<AreaLoadRecord> scene;
  scene.block.number1 = n.number1;
  scene.block.number2 = n.number2;
  CheckDialogRow(
      kTemplateAreaLoad, scene,
      DialogRow<AreaLoadRecord>{.name = n.name,
                                .shows = {{1065, n.shown}},
                                .presses = {kIdCancel},
                                .result = kDialogFalse,
                                .check = [&n](auto& s) { EXPECT_EQ(s.block.number2, n.number2After); }},
      [](auto& s) { return DlgProcAreaLoad(s.record, s.block); });
}

// Worked rows: (2, 3) shows 2; (5, 3) shows 3, as the number cannot pass the count; (30, 40) shows
// 24, the capacity; (0, 0) and (2, −4) both show 1.
INSTANTIATE_TEST_SUITE_P(Table, ObjectNumber,
                         testing::Values(NumberRow{"NoNumbersShowOne", 0, 0, "1", 1},
                                         NumberRow{"NumberAsGiven", 2, 3, "2", 3},
                                         NumberRow{"NumberLimitedToTheCount", 5, 3, "3", 3},
                                         NumberRow{"NumberLimitedTo24", 30, 40, "24", 40},
                                         NumberRow{"NegativeCountBecomesOne", 2, -4, "1", 1}),
                         test::RowName());

// --- Surface load (156) --------------------------------------------------------------------------

using SurfaceScene = Scene<SurfaceLoadRecord>;

// Every field gets a distinct value, so a value stored into the wrong field changes the compared
// tuple; the block numbers (2, 2) make field 1065 show "2".
SurfaceScene SurfaceFixture() {
  SurfaceScene s;
  SurfaceLoadRecord& l = s.record;
  l.AktivFlag = 1;
  l.x_AnfOrt = 2.0;
  l.y_AnfOrt = 1.0;
  l.x_EndOrt = 6.0;
  l.y_EndOrt = 1.5;
  l.Fn_Anf = 20.0;
  l.Ft_Anf = 2.0;
  l.Fn_End = 30.0;
  l.Ft_End = 3.0;
  l.rf_n = 0.5;
  l.rf_t = 1.0;
  s.block.number1 = 2;
  s.block.number2 = 2;
  return s;
}

// All values the dialog can change, Kontrolle_aktiv included, as one tuple so a single EXPECT_EQ
// names any field that differs.
auto Values(const SurfaceLoadRecord& l) {
  return std::tuple(l.AktivFlag, l.Kontrolle_aktiv, l.x_AnfOrt, l.y_AnfOrt, l.x_EndOrt, l.y_EndOrt, l.Fn_Anf,
                    l.Ft_Anf, l.Fn_End, l.Ft_End, l.rf_n, l.rf_t);
}

// The expected record is a fresh fixture with only the row's change applied, so every field the
// row does not name must come back as the fixture set it.
auto SurfaceChanges(std::function<void(SurfaceLoadRecord&)> change) {
  return [change](const SurfaceScene& s) {
    SurfaceLoadRecord expected = SurfaceFixture().record;
    // A row written with {} passes an empty std::function, which cannot be called; then the dialog
    // must leave every value as it was.
    if (change) change(expected);
    EXPECT_EQ(Values(s.record), Values(expected));
  };
}

class SurfaceLoadDialog : public testing::TestWithParam<DialogRow<SurfaceLoadRecord>> {};

// Fields 225 and 227 only show rf_n and rf_t: the rows expect typing there to store nothing, and
// Cancel to store nothing even after typing and clicks.
TEST_P(SurfaceLoadDialog, EditsTheLoad) {
  CheckDialogRow(kTemplateSurfaceLoad, SurfaceFixture(), GetParam(),
                 [](auto& s) { return DlgProcSurfaceLoad(s.record, s.block); });
}

// Shown values carry six significant digits, e.g. 20 as "20.0000", 1.5 as "1.50000" and 0.5 as
// "0.500000". When 229 does not read, the dialog returns false and stores nothing, not even the
// valid values typed into 230, 232 and 1070 beside it.
INSTANTIATE_TEST_SUITE_P(
    Table, SurfaceLoadDialog,
    testing::Values(
        DialogRow<SurfaceLoadRecord>{
            .name = "OkWithoutChanges",
            .shows = {{1065, "2"}, {229, "20.0000"}, {1073, "1.50000"}, {225, "0.500000"}, {227, "1.00000"}},
            .check = SurfaceChanges({})},
        DialogRow<SurfaceLoadRecord>{.name = "StressThatDoesNotReadIsRefusedAndNothingIsStored",
                                     .typing = Type({{229, "abc"}, {230, "-5"}, {232, "0"}, {1070, "3"}}),
                                     .result = kDialogFalse,
                                     .check = SurfaceChanges({}),
                                     .refused = 229},
        DialogRow<SurfaceLoadRecord>{.name = "StressesTakeAnySign",
                                     .typing = Type({{230, "-5"}, {232, "0"}, {1070, "3"}}),
                                     .check = SurfaceChanges([](auto& l) {
                                       // Field 230 feeds Ft_Anf, 232 Ft_End and 1070 x_AnfOrt; −5
                                       // and 0 are stored as typed, so neither a negative sign nor
                                       // zero is refused.
                                       l.Ft_Anf = -5.0;
                                       l.Ft_End = 0.0;
                                       l.x_AnfOrt = 3.0;
                                     })},
        DialogRow<SurfaceLoadRecord>{.name = "EndsTakenAsTyped",
                                     .typing = Type({{1071, "-1"}, {1072, "1e2"}, {1073, "2,5"}}),
                                     .check = SurfaceChanges([](auto& l) {
                                       // 1071 feeds x_EndOrt and 1072 y_AnfOrt, where "1e2" reads
                                       // as 100; 1073 reads "2,5" as 2.5, so a decimal comma is
                                       // taken like a point.
                                       l.x_EndOrt = -1.0;
                                       l.y_AnfOrt = 100.0;
                                       l.y_EndOrt = 2.5;
                                     })},
        DialogRow<SurfaceLoadRecord>{.name = "SwitchesOffAndChecksTransfer",
                                     .typing = Click({208, 224}),
                                     .check = SurfaceChanges([](auto& l) {
                                       // The clicks on 208 and 224 turn the fixture's AktivFlag
                                       // from 1 to 0 and set Kontrolle_aktiv.
                                       l.AktivFlag = 0;
                                       l.Kontrolle_aktiv = true;
                                     })},
        DialogRow<SurfaceLoadRecord>{.name = "ReductionFactorsAreOnlyShown",
                                     .typing = Type({{225, "0.1"}, {227, "0.2"}}),
                                     .check = SurfaceChanges({})},
        DialogRow<SurfaceLoadRecord>{.name = "CancelWritesNothing",
                                     .typing = Type({{229, "1"}}, {208, 224}),
                                     .presses = {kIdCancel},
                                     .result = kDialogFalse,
                                     .check = SurfaceChanges({})}),
    test::RowName());

// --- Area load (4301) and line load (4304) -------------------------------------------------------

class AreaLoadDialog : public testing::TestWithParam<DialogRow<AreaLoadRecord>> {};

// Only AktivFlag and Fy at both ends are set; the rows expect fields 1067 and 1069 to show that
// −15.
TEST_P(AreaLoadDialog, EditsTheLoad) {
  Scene<AreaLoadRecord> scene;
  scene.record.AktivFlag = 1;
  scene.record.Fy_Anf = scene.record.Fy_End = -15.0;
  CheckDialogRow(kTemplateAreaLoad, scene, GetParam(),
                 [](auto& s) { return DlgProcAreaLoad(s.record, s.block); });
}

// In the first row 1067 does not read, so the call returns false and neither the 4 typed into 1066
// nor the click on 208 reaches the record: Fx_Anf stays 0 and AktivFlag 1.
INSTANTIATE_TEST_SUITE_P(
    Table, AreaLoadDialog,
    testing::Values(
        DialogRow<AreaLoadRecord>{.name = "ValueThatDoesNotReadIsRefused",
                                  .typing = Type({{1066, "4"}, {1067, "abc"}, {1069, ""}}, {208}),
                                  .result = kDialogFalse,
                                  .check =
                                      [](auto& s) {
                                        EXPECT_EQ(s.record.AktivFlag, 1);
                                        EXPECT_EQ(s.record.Fx_Anf, 0.0);
                                        EXPECT_EQ(s.record.Fy_Anf, -15.0);
                                      },
                                  .refused = 1067},
        DialogRow<AreaLoadRecord>{
            .name = "ValuesAsTyped",
            .shows = {{1067, "-15.0000"}, {1069, "-15.0000"}},
            .typing = Type({{1066, "4"}, {1068, "-4"}, {1070, "1"}, {1071, "5"}, {1072, "-2"}, {1073, "-3"}},
                           {208}),
            .check =
                [](auto& s) {
                  // Mapping read from this row: 1066 Fx_Anf, 1068 Fx_End, 1070 x_AnfOrt, 1071
                  // x_EndOrt, 1072 y_AnfOrt, 1073 y_EndOrt; Fy keeps its −15 and the click on 208
                  // turns AktivFlag from 1 to 0.
                  const AreaLoadRecord& l = s.record;
                  EXPECT_EQ(std::tuple(l.AktivFlag, l.Fx_Anf, l.Fy_Anf, l.Fx_End, l.Fy_End, l.x_AnfOrt,
                                       l.x_EndOrt, l.y_AnfOrt, l.y_EndOrt),
                            std::tuple(0, 4.0, -15.0, -4.0, -15.0, 1.0, 5.0, -2.0, -3.0));
                }},
        DialogRow<AreaLoadRecord>{.name = "CancelWritesNothing",
                                  .typing = Type({{1066, "4"}}, {208}),
                                  .presses = {kIdCancel},
                                  .result = kDialogFalse,
                                  .check =
                                      [](auto& s) {
                                        // Cancel discards both the typed 4 and the click on 208.
                                        EXPECT_EQ(s.record.AktivFlag, 1);
                                        EXPECT_EQ(s.record.Fx_Anf, 0.0);
                                      }}),
    test::RowName());

class LineLoadDialog : public testing::TestWithParam<DialogRow<LineLoadRecord>> {};

// Number 3 with a count of 1 makes field 1065 show "1"; AktivFlag is left at 0 here, so the click
// on 208 turns it on.
TEST_P(LineLoadDialog, EditsTheLoad) {
  Scene<LineLoadRecord> scene;
  scene.record.x_Ort = 4.0;
  scene.record.Kraft_Fy = -25.0;
  scene.block.number1 = 3;
  scene.block.number2 = 1;
  CheckDialogRow(kTemplateLineLoad, scene, GetParam(),
                 [](auto& s) { return DlgProcLineLoad(s.record, s.block); });
}

// In the first row "x" in 1067 does not read, so nothing is stored: Kraft_Fx, x_Ort and y_Ort keep
// 0, 4 and 0, and AktivFlag stays 0 though 208 was clicked.
INSTANTIATE_TEST_SUITE_P(
    Table, LineLoadDialog,
    testing::Values(
        DialogRow<LineLoadRecord>{
            .name = "ValueThatDoesNotReadIsRefused",
            .typing = Type({{1066, "-10"}, {1067, "x"}, {1070, "-1"}, {1072, "-6.5"}}, {208}),
            .result = kDialogFalse,
            .check =
                [](auto& s) {
                  const LineLoadRecord& l = s.record;
                  EXPECT_EQ(std::tuple(l.AktivFlag, l.Kraft_Fx, l.Kraft_Fy, l.x_Ort, l.y_Ort),
                            std::tuple(0, 0.0, -25.0, 4.0, 0.0));
                },
            .refused = 1067},
        DialogRow<LineLoadRecord>{.name = "ValuesAsTyped",
                                  .shows = {{1065, "1"}, {1070, "4.00000"}, {1067, "-25.0000"}},
                                  .typing = Type({{1066, "-10"}, {1070, "-1"}, {1072, "-6,5"}}, {208}),
                                  .check =
                                      [](auto& s) {
                                        // 1066 feeds Kraft_Fx, 1070 x_Ort and 1072 y_Ort, where
                                        // "-6,5" reads as −6.5; Kraft_Fy keeps the −25 shown in
                                        // 1067.
                                        const LineLoadRecord& l = s.record;
                                        EXPECT_EQ(
                                            std::tuple(l.AktivFlag, l.Kraft_Fx, l.Kraft_Fy, l.x_Ort, l.y_Ort),
                                            std::tuple(1, -10.0, -25.0, -1.0, -6.5));
                                      }},
        DialogRow<LineLoadRecord>{.name = "CancelWritesNothing",
                                  .typing = Type({{1066, "-10"}}),
                                  .presses = {kIdCancel},
                                  .result = kDialogFalse,
                                  .check = [](auto& s) { EXPECT_EQ(s.record.Kraft_Fx, 0.0); }}),
    test::RowName());

}  // namespace
}  // namespace zor::ui
