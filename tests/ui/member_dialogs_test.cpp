// The member-properties and member-point dialogs.
#include <gtest/gtest.h>

#include <tuple>

#include "object_dialog_cases.h"
#include "ui/dialogs/member_point_dialog.h"

namespace zor::ui {
namespace {

using MemberScene = Scene<MemberRecord>;

// Builds the one record every row starts from: point index 2 at (3.0, -1.0), Wichte 25, Tau 10,
// AktivFlag 1, and block numbers 3 and 2, which the "OkWithoutChanges" rows expect to see shown as
// "3" and "2".
MemberScene MemberFixture() {
  MemberScene s;
  MemberRecord& m = s.record;
  m.AktivFlag = 1;
  m.Anzahl_Punkte_n = 4;
  m.x[2] = 3.0;
  m.y[2] = -1.0;
  m.Wichte = 25.0;
  m.Tau = 10.0;
  s.block.number1 = 3;
  s.block.number2 = 2;
  return s;
}

// AktivFlag, point 2, Wichte and Tau.
auto MemberIs(int aktiv, double x, double y, double wichte, double tau) {
  // Captures by value, so the expected figures outlive the MemberIs call. All five fields are
  // compared as one tuple, so a failure prints every field at once. The comparison is exact, which
  // holds because each expected value (1e6, -2.5, 18.0, 0.0) is exactly representable.
  return [=](const MemberScene& s) {
    const MemberRecord& m = s.record;
    EXPECT_EQ(std::tuple(m.AktivFlag, m.x[2], m.y[2], m.Wichte, m.Tau), std::tuple(aktiv, x, y, wichte, tau));
  };
}

struct MemberRow {
  int templateId;
  DialogRow<MemberRecord> row;
  // The default initializer reads row.name, so name must stay declared after row: members are
  // initialised in declaration order, and swapping them would copy an unset pointer.
  const char* name = row.name;
};
ZOR_PRINT_ROW_NAME(MemberRow)

class MemberDialogs : public testing::TestWithParam<MemberRow> {};

TEST_P(MemberDialogs, EditTheMember) {
  const MemberRow& m = GetParam();
  // The template id alone picks the dialog procedure. Any id other than kTemplateMemberPoint, such
  // as 4312, runs the properties dialog on the same fixture.
  if (m.templateId == kTemplateMemberPoint) {
    CheckDialogRow(m.templateId, MemberFixture(), m.row,
                   [](auto& s) { return DlgProcMemberPoint(s.record, s.block); });
  } else {
    CheckDialogRow(m.templateId, MemberFixture(), m.row,
                   [](auto& s) { return DlgProcMemberProperties(s.record, s.block); });
  }
}

// Both "Cancel" rows, and the rows refused at 1317 or 1003, expect the fixture unchanged, whatever
// was typed. In PointMovedAnywhere, "-2,5" is expected to be read as -2.5 and 1e6 is accepted.
// Typing "18" into 1317 in the point dialog is expected to change Wichte as well. In ZeroTauTaken
// the check expects both Tau and AktivFlag to become 0.
INSTANTIATE_TEST_SUITE_P(
    Table, MemberDialogs,
    testing::Values(MemberRow{4312,
                              {.name = "PropertiesOkWithoutChanges",
                               .shows = {{1319, "3"}, {1317, "25.0000"}, {1318, "10.0000"}},
                               .check = MemberIs(1, 3.0, -1.0, 25.0, 10.0)}},
                    MemberRow{4312,
                              {.name = "NegativeWeightRefusedFirst",
                               .typing = Type({{1318, "-1"}, {1317, "-2"}}),
                               .result = kDialogFalse,
                               .check = MemberIs(1, 3.0, -1.0, 25.0, 10.0),
                               .refused = 1317}},
                    MemberRow{4312,
                              {.name = "ZeroTauTaken",
                               .typing = Type({{1318, "0"}}, {208}),
                               .check = MemberIs(0, 3.0, -1.0, 25.0, 0.0)}},
                    MemberRow{4312,
                              {.name = "PropertiesCancel",
                               .typing = Type({{1318, "0"}}, {208}),
                               .presses = {kIdCancel},
                               .result = kDialogFalse,
                               .check = MemberIs(1, 3.0, -1.0, 25.0, 10.0)}},
                    MemberRow{4335,
                              {.name = "PointOkWithoutChanges",
                               .shows = {{1319, "3"}, {1314, "2"}, {1003, "3.00000"}, {1015, "-1.00000"}},
                               .check = MemberIs(1, 3.0, -1.0, 25.0, 10.0)}},
                    MemberRow{4335,
                              {.name = "PointMovedAnywhere",
                               .typing = Type({{1003, "1e6"}, {1015, "-2,5"}, {1317, "18"}}),
                               .check = MemberIs(1, 1e6, -2.5, 18.0, 10.0)}},
                    MemberRow{4335,
                              {.name = "PointThatDoesNotReadIsRefused",
                               .typing = Type({{1003, "x"}, {1318, "-3"}}),
                               .result = kDialogFalse,
                               .check = MemberIs(1, 3.0, -1.0, 25.0, 10.0),
                               .refused = 1003}},
                    MemberRow{4335,
                              {.name = "PointCancel",
                               .typing = Type({{1003, "7"}}),
                               .presses = {kIdCancel},
                               .result = kDialogFalse,
                               .check = MemberIs(1, 3.0, -1.0, 25.0, 10.0)}}),
    test::RowName());

}  // namespace
}  // namespace zor::ui
