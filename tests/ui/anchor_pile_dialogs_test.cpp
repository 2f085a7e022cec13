// The anchor, equalise-anchors and pile dialogs: which of end point and angle/length wins, the
// order the equalised values are applied in, the pile lengths limited on opening.
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "loads/anchors.h"
#include "loads/piles.h"
#include "object_dialog_cases.h"
#include "ui/dialogs/anchor_dialog.h"
#include "ui/dialogs/equalise_anchors_dialog.h"
#include "ui/dialogs/pile_dialog.h"

namespace zor::ui {
namespace {

// Bound for coordinates and lengths that pass through trigonometry; typed or kept values such as
// the grouted length are compared exactly with EXPECT_DOUBLE_EQ instead.
constexpr double kTolerance = 1e-9;

// --- Anchor (118) --------------------------------------------------------------------------------

using AnchorScene = Scene<AnchorRecord>;

// Head (1, 2), end (9, 8): length 10 at 36.8699 degrees.
AnchorScene AnchorFixture() {
  // transferState starts at 2, so the 0 that EndsAt expects shows that OK reset it, while Cancel
  // and refused rows see the 2 kept.
  AnchorScene s;
  AnchorRecord& a = s.record;
  a.AktivFlag = 1;
  a.transferState = 2;
  a.x_Kopf = 1.0;
  a.y_Kopf = 2.0;
  a.x_Ende = 9.0;
  a.y_Ende = 8.0;
  a.AS_Kraft = 120.0;
  a.VP_Laenge = 4.0;
  a.t = 35.0;
  // Fills the derived geometry from head and end, so totalLength already matches the 10 that
  // Unchanged compares against.
  PrepareOneAnchorGeometry(a);
  s.block.number1 = 1;
  s.block.number2 = 2;
  return s;
}

// The end point, the grouted length and the rebuilt direction after OK.
auto EndsAt(double x, double y, double groutedLength = 4.0) {
  // The checker captures its arguments by value because it is stored in a DialogRow and runs after
  // this call has returned.
  return [=](const AnchorScene& s) {
    const AnchorRecord& a = s.record;
    EXPECT_NEAR(a.x_Ende, x, kTolerance);
    EXPECT_NEAR(a.y_Ende, y, kTolerance);
    EXPECT_DOUBLE_EQ(a.VP_Laenge, groutedLength);
    EXPECT_EQ(a.transferState, 0);
    // The expected length comes from the wanted end: EndsAt(20, -3) gives hypot(19, -5) =
    // sqrt(386), about 19.647.
    const double length = std::hypot(x - a.x_Kopf, y - a.y_Kopf);
    EXPECT_NEAR(a.totalLength, length, kTolerance);
    // With head and end together the direction has no defined value, so only the zero length is
    // checked.
    if (length > 0.0) {
      EXPECT_NEAR(a.dirX, (x - a.x_Kopf) / length, kTolerance);
    }
  };
}
// A refused OK and the Cancel after it leave the anchor as the fixture made it.
auto Unchanged() {
  return [](const AnchorScene& s) {
    // A fresh fixture is the reference, so the fields can be compared exactly, all in one
    // expectation through std::tie.
    const AnchorRecord f = AnchorFixture().record;
    const AnchorRecord& a = s.record;
    EXPECT_EQ(std::tie(a.AktivFlag, a.transferState, a.x_Ende, a.y_Ende, a.AS_Kraft, a.VP_Laenge, a.t,
                       a.totalLength),
              std::tie(f.AktivFlag, f.transferState, f.x_Ende, f.y_Ende, f.AS_Kraft, f.VP_Laenge, f.t,
                       f.totalLength));
  };
}
// The ray from the head at `degrees`, at `length`.
auto EndsOnRay(double degrees, double length, double groutedLength = 4.0) {
  // Degrees become radians with pi taken as acos(-1); EndsOnRay(45, 10) expects the end (1 +
  // 7.0711, 2 + 7.0711) = (8.0711, 9.0711).
  const double r = degrees * std::acos(-1.0) / 180.0;
  return EndsAt(1.0 + length * std::cos(r), 2.0 + length * std::sin(r), groutedLength);
}

class AnchorDialog : public testing::TestWithParam<DialogRow<AnchorRecord>> {};

TEST_P(AnchorDialog, PlacesTheEnd) {
  // The lambda opens the anchor dialog on the scene's record and block and returns the dialog
  // procedure's result.
  CheckDialogRow(kTemplateAnchor, AnchorFixture(), GetParam(),
                 [](auto& s) { return DlgProcAnchor(s.record, s.block); });
}

INSTANTIATE_TEST_SUITE_P(
    Table, AnchorDialog,
    testing::Values(
        // The angle and the length shown with 6 digits read back within the tolerance.
        DialogRow<AnchorRecord>{
            .name = "OkWithoutChangesKeepsTheEnd",
            .shows = {{1064, "1"}, {1027, "36.8699"}, {1028, "10.0000"}, {1023, "4.00000"}},
            .check = EndsAt(9.0, 8.0)},
        DialogRow<AnchorRecord>{.name = "TypedEndOnlyMovesTheEnd",
                                .typing = Type({{1024, "20"}, {1025, "-3"}}),
                                .check = EndsAt(20.0, -3.0)},
        DialogRow<AnchorRecord>{.name = "AngleWinsOverATypedEnd",
                                .typing = Type({{1027, "45"}, {1024, "20"}, {1025, "-3"}}),
                                .check = EndsOnRay(45.0, 10.0)},
        DialogRow<AnchorRecord>{.name = "LengthKeepsTheShownAngle",
                                .typing = Type({{1028, "20"}}),
                                .check = EndsOnRay(36.8699, 20.0)},
        DialogRow<AnchorRecord>{.name = "ChangeBelowTheToleranceKeepsTheTypedEnd",
                                .typing = Type({{1028, "10.00005"}, {1024, "20"}, {1025, "-3"}}),
                                .check = EndsAt(20.0, -3.0)},
        DialogRow<AnchorRecord>{.name = "ChangeAboveTheToleranceMovesTheEnd",
                                .typing = Type({{1028, "10.0002"}, {1024, "20"}, {1025, "-3"}}),
                                .check = EndsOnRay(36.8699, 10.0002)},
        DialogRow<AnchorRecord>{.name = "Angle400IsRefusedAndNothingIsStored",
                                .typing = Type({{1027, "400"}, {1024, "20"}, {1025, "-3"}}),
                                .result = kDialogFalse,
                                .check = Unchanged(),
                                .refused = 1027},
        DialogRow<AnchorRecord>{
            .name = "AngleMinus360IsTaken", .typing = Type({{1027, "-360"}}), .check = EndsOnRay(0.0, 10.0)},
        DialogRow<AnchorRecord>{.name = "NegativeLengthIsRefused",
                                .typing = Type({{1028, "-5"}}),
                                .result = kDialogFalse,
                                .check = Unchanged(),
                                .refused = 1028},
        DialogRow<AnchorRecord>{.name = "GroutedLengthLimitedToTheLength",
                                .typing = Type({{1023, "50"}}),
                                .check = EndsAt(9.0, 8.0, 10.0)},
        DialogRow<AnchorRecord>{.name = "NegativeForceRefusedFirstAndNothingIsStored",
                                .typing = Type({{1026, "-1"}, {1029, "-2"}, {1023, "-3"}}, {208}),
                                .result = kDialogFalse,
                                .check =
                                    [](auto& s) {
                                      // Although 1029 and 1023 are negative too, 1026 is the field
                                      // named as refused, and force, t and grouted length all keep
                                      // their fixture values, so nothing is written before the
                                      // refusal.
                                      EXPECT_EQ(s.record.AktivFlag, 1);
                                      EXPECT_EQ(s.record.AS_Kraft, 120.0);
                                      EXPECT_EQ(s.record.t, 35.0);
                                      EXPECT_EQ(s.record.VP_Laenge, 4.0);
                                    },
                                .refused = 1026},
        DialogRow<AnchorRecord>{.name = "ZeroLengthAnchorLosesItsGroutedLengthOnOpening",
                                .before = [](auto& s) { s.record.x_Ende = 1.0, s.record.y_Ende = 2.0; },
                                .shows = {{1027, "0.00000"}, {1028, "0.00000"}, {1023, "0.00000"}},
                                .presses = {kIdCancel},
                                .result = kDialogFalse,
                                .check = [](auto& s) { EXPECT_EQ(s.record.VP_Laenge, 0.0); }},
        DialogRow<AnchorRecord>{.name = "ZeroLengthAnchorGetsItsLength",
                                .before = [](auto& s) { s.record.x_Ende = 1.0, s.record.y_Ende = 2.0; },
                                .typing = Type({{1028, "5"}, {1023, "2"}}),
                                .check = EndsAt(6.0, 2.0, 2.0)},
        DialogRow<AnchorRecord>{.name = "CancelWritesNothing",
                                .typing = Type({{1027, "45"}, {1020, "0"}, {1026, "1"}}),
                                .presses = {kIdCancel},
                                .result = kDialogFalse,
                                .check =
                                    [](auto& s) {
                                      // Cancel after valid typing leaves head, end and force as
                                      // they were, and transferState keeps the fixture's 2 instead
                                      // of the 0 an OK sets.
                                      EXPECT_EQ(s.record.x_Kopf, 1.0);
                                      EXPECT_EQ(s.record.x_Ende, 9.0);
                                      EXPECT_EQ(s.record.AS_Kraft, 120.0);
                                      EXPECT_EQ(s.record.transferState, 2);
                                    }}),
    test::RowName());

// --- Equalise anchors (120) ----------------------------------------------------------------------

using Anchors = Arr1<AnchorRecord, kMaxObjects>;
using AnchorsScene = Scene<Anchors>;

// Three anchors of lengths 10, 5 and 8; a fourth beyond the count that nothing may touch.
AnchorsScene AnchorsFixture() {
  // Anchor 1 runs from (0, 0) along +x, anchor 2 from (5, 5) by (3, 4) with direction (0.6, 0.8),
  // and anchor 3 from (0, -5) straight down at -90 degrees; so a total length of 12 puts anchor
  // 2's end at (5 + 7.2, 5 + 9.6) = (12.2, 14.6).
  AnchorsScene s;
  // Writes the head, end, grouted length and t of one anchor and rebuilds its derived geometry;
  // the lambda holds s by reference and fills indices 1 to 4.
  const auto set = [&s](int i, double xh, double yh, double xe, double ye, double vl, double t) {
    AnchorRecord& a = s.record[i];
    a.AktivFlag = 1;
    a.x_Kopf = xh;
    a.y_Kopf = yh;
    a.x_Ende = xe;
    a.y_Ende = ye;
    a.VP_Laenge = vl;
    a.t = t;
    PrepareOneAnchorGeometry(a);
  };
  set(1, 0.0, 0.0, 10.0, 0.0, 4.0, 30.0);
  set(2, 5.0, 5.0, 8.0, 9.0, 2.0, 20.0);
  set(3, 0.0, -5.0, 0.0, -13.0, 3.0, 10.0);
  set(4, 1.0, 1.0, 2.0, 2.0, 0.5, 1.0);
  // With the count at 3, the check of anchor 4 in AnchorsAre catches any loop that runs one index
  // too far.
  s.block.number1 = 3;
  return s;
}

// What one anchor should hold after the dialog: its end point, grouted length and t.
struct Expected {
  double xEnd, yEnd, groutedLength, t;
};
// Anchors 1 to 3 as expected; anchor 4 as in the fixture.
auto AnchorsAre(Expected a1, Expected a2, Expected a3) {
  return [=](const AnchorsScene& s) {
    // expected[i - 1] belongs to anchor i, since the anchors are numbered from 1.
    const Expected expected[] = {a1, a2, a3};
    for (int i = 1; i <= 3; ++i) {
      // Labels a failure with the number of the anchor being checked.
      SCOPED_TRACE(i);
      const AnchorRecord& a = s.record[i];
      EXPECT_NEAR(a.x_Ende, expected[i - 1].xEnd, kTolerance);
      EXPECT_NEAR(a.y_Ende, expected[i - 1].yEnd, kTolerance);
      EXPECT_DOUBLE_EQ(a.VP_Laenge, expected[i - 1].groutedLength);
      EXPECT_DOUBLE_EQ(a.t, expected[i - 1].t);
      // The total length must follow the moved end, so a changed end with stale geometry fails
      // here.
      EXPECT_NEAR(a.totalLength, std::hypot(a.x_Ende - a.x_Kopf, a.y_Ende - a.y_Kopf), kTolerance);
    }
    const AnchorRecord& fourth = s.record[4];
    EXPECT_EQ(std::tuple(fourth.x_Ende, fourth.y_Ende, fourth.VP_Laenge, fourth.t),
              std::tuple(2.0, 2.0, 0.5, 1.0));
  };
}
// The fixture's own values of anchors 1 to 3, expected by every row that refuses, cancels or
// checks nothing.
constexpr Expected kFirst{10.0, 0.0, 4.0, 30.0}, kSecond{8.0, 9.0, 2.0, 20.0}, kThird{0.0, -13.0, 3.0, 10.0};

class EqualiseAnchors : public testing::TestWithParam<DialogRow<Anchors>> {};

TEST_P(EqualiseAnchors, AppliesTheCheckedValuesToAll) {
  CheckDialogRow(kTemplateEqualiseAnchors, AnchorsFixture(), GetParam(),
                 [](auto& s) { return DlgProcEqualiseAnchors(s.record, s.block); });
}

// A value reaches the anchors only when its box is checked: 1022 for bond stress (field 1028),
// 1023 for total length (1029), 1024 for grouted length (1030) and 1025 for angle (1031). The
// fields open with anchor 1's values. Grouted lengths are cut to each anchor's length, so 6 gives
// 6, 5 and 6. With angle 90 and total length 2 together, the angle is applied first, and the
// grouted lengths 4, 2 and 3 are then all cut to 2.
INSTANTIATE_TEST_SUITE_P(
    Table, EqualiseAnchors,
    testing::Values(
        DialogRow<Anchors>{
            .name = "NothingChecked",
            .shows = {{1028, "30.0000"}, {1029, "10.0000"}, {1030, "4.00000"}, {1031, "0.00000"}},
            .typing = Type({{1028, "99"}, {1029, "1"}, {1030, "1"}, {1031, "90"}}),
            .check = AnchorsAre(kFirst, kSecond, kThird)},
        // Each anchor keeps its own length and grouted length.
        DialogRow<Anchors>{.name = "AngleOnly",
                           .typing = Type({{1031, "-90"}}, {1025}),
                           .check = AnchorsAre({0.0, -10.0, 4.0, 30.0}, {5.0, 0.0, 2.0, 20.0}, kThird)},
        DialogRow<Anchors>{.name = "Angle400IsRefused",
                           .typing = Type({{1031, "400"}}, {1025}),
                           .result = kDialogFalse,
                           .check = AnchorsAre(kFirst, kSecond, kThird),
                           .refused = 1031},
        DialogRow<Anchors>{
            .name = "TotalLengthAlongEachDirection",
            .typing = Type({{1029, "12"}}, {1023}),
            .check = AnchorsAre({12.0, 0.0, 4.0, 30.0}, {12.2, 14.6, 2.0, 20.0}, {0.0, -17.0, 3.0, 10.0})},
        DialogRow<Anchors>{
            .name = "GroutedLengthLimitedByEachLength",
            .typing = Type({{1030, "6"}}, {1024}),
            .check = AnchorsAre({10.0, 0.0, 6.0, 30.0}, {8.0, 9.0, 5.0, 20.0}, {0.0, -13.0, 6.0, 10.0})},
        DialogRow<Anchors>{
            .name = "BondStress",
            .typing = Type({{1028, "50"}}, {1022}),
            .check = AnchorsAre({10.0, 0.0, 4.0, 50.0}, {8.0, 9.0, 2.0, 50.0}, {0.0, -13.0, 3.0, 50.0})},
        DialogRow<Anchors>{.name = "NegativeBondStressIsRefused",
                           .typing = Type({{1028, "-1"}}, {1022}),
                           .result = kDialogFalse,
                           .check = AnchorsAre(kFirst, kSecond, kThird),
                           .refused = 1028},
        DialogRow<Anchors>{
            .name = "AngleBeforeLength",
            .typing = Type({{1031, "90"}, {1029, "2"}}, {1025, 1023}),
            .check = AnchorsAre({0.0, 2.0, 2.0, 30.0}, {5.0, 7.0, 2.0, 20.0}, {0.0, -3.0, 2.0, 10.0})},
        DialogRow<Anchors>{.name = "CancelWritesNothing",
                           .typing = Type({{1031, "90"}, {1028, "1"}}, {1025, 1022}),
                           .presses = {kIdCancel},
                           .result = kDialogFalse,
                           .check = AnchorsAre(kFirst, kSecond, kThird)}),
    test::RowName());

// --- Pile (177) ----------------------------------------------------------------------------------

using PileScene = Scene<PileRecord>;

// A vertical pile of length 5 whose stored N2-L of 8 exceeds it.
PileScene PileFixture() {
  // No head is set here, and with y_Ende -5 the checks expect the pile length 5; transferState
  // starts at -1, so the 0 after OK is visible.
  PileScene s;
  PileRecord& p = s.record;
  p.Aktivflag = 1;
  p.transferState = -1;
  p.y_Ende = -5.0;
  p.N1_K = 5.0;
  p.N2_K = 20.0;
  p.N3_K = 10.0;
  p.Q0_K = 8.0;
  p.N1_L = 1.0;
  p.N2_L = 8.0;
  p.Q1_l = 2.0;
  p.Q2_l = 3.0;
  s.block.number1 = 2;
  s.block.number2 = 2;
  return s;
}

// The four distribution lengths N1-L, N2-L, Q1_l, Q2_l and the pile length.
auto Lengths(double n1, double n2, double q1, double q2, double length) {
  // Compared exactly, since each expected value is a stored or typed number taken over unchanged.
  return [=](const PileScene& s) {
    const PileRecord& p = s.record;
    EXPECT_EQ(std::tuple(p.N1_L, p.N2_L, p.Q1_l, p.Q2_l, p.length), std::tuple(n1, n2, q1, q2, length));
  };
}

class PileDialog : public testing::TestWithParam<DialogRow<PileRecord>> {};

TEST_P(PileDialog, EditsThePile) {
  CheckDialogRow(kTemplatePile, PileFixture(), GetParam(),
                 [](auto& s) { return DlgProcPile(s.record, s.block); });
}

// Opening cuts the stored N2-L of 8 to the length 5 even when the dialog is cancelled, yet field
// 1306 still shows 8. On OK the shown 8 is cut against the length then in effect, so typing -10
// for the end (1301) keeps 8. Field 1305 holds N1-L and 1308 holds Q1_l, and each is cut to its
// second length, so 4 becomes 3 and 4.5 becomes 3. A pile of no length gets all four lengths 0.
INSTANTIATE_TEST_SUITE_P(
    Table, PileDialog,
    testing::Values(DialogRow<PileRecord>{.name = "CancelStillLimitsTheLengthsOnOpening",
                                          .shows = {{1310, "2"}, {1306, "8.00000"}, {1301, "-5.00000"}},
                                          .presses = {kIdCancel},
                                          .result = kDialogFalse,
                                          .check = Lengths(1.0, 5.0, 2.0, 3.0, 5.0)},
                    DialogRow<PileRecord>{.name = "OkLimitsTheShownLength",
                                          .check =
                                              [](auto& s) {
                                                // Lengths returns a checker, called here on the
                                                // scene before this row's extra checks.
                                                Lengths(1.0, 5.0, 2.0, 3.0, 5.0)(s);
                                                EXPECT_EQ(s.record.transferState, 0);
                                                // After OK with N2-L cut to the length 5, relN2 is
                                                // expected to be exactly 1.
                                                EXPECT_EQ(s.record.relN2, 1.0);
                                              }},
                    DialogRow<PileRecord>{.name = "ALongerPileKeepsTheShownLength",
                                          .typing = Type({{1301, "-10"}}),
                                          .check = Lengths(1.0, 8.0, 2.0, 3.0, 10.0)},
                    DialogRow<PileRecord>{.name = "PileOfNoLengthHasNoDistributionLengths",
                                          .before = [](auto& s) { s.record.y_Ende = 0.0; },
                                          .presses = {kIdCancel},
                                          .result = kDialogFalse,
                                          .check = Lengths(0.0, 0.0, 0.0, 0.0, 0.0)},
                    DialogRow<PileRecord>{.name = "ForcesTakeAnySign",
                                          .typing = Type({{1302, "-5"}, {1307, "-8"}}),
                                          .check =
                                              [](auto& s) {
                                                // Forces are signed values: negative typed forces
                                                // are stored as typed.
                                                EXPECT_EQ(s.record.N1_K, -5.0);
                                                EXPECT_EQ(s.record.Q0_K, -8.0);
                                              }},
                    DialogRow<PileRecord>{
                        .name = "NegativeLengthRefusedFirstAndNothingIsStored",
                        .typing = Type({{1305, "-1"}, {1308, "-2"}, {1302, "-5"}, {1307, "abc"}}, {208}),
                        .result = kDialogFalse,
                        .check =
                            [](auto& s) {
                              // The refusal at 1305 comes first, although 1307 holds the
                              // unreadable "abc", and the valid force -5 of 1302 is not stored
                              // either.
                              Lengths(1.0, 5.0, 2.0, 3.0, 5.0)(s);
                              EXPECT_EQ(s.record.N1_K, 5.0);
                              EXPECT_EQ(s.record.Q0_K, 8.0);
                              EXPECT_EQ(s.record.Aktivflag, 1);
                            },
                        .refused = 1305},
                    DialogRow<PileRecord>{.name = "FirstLengthsLimitedToTheSecond",
                                          .typing = Type({{1305, "4"}, {1306, "3"}, {1308, "4.5"}}),
                                          .check = Lengths(3.0, 3.0, 3.0, 3.0, 5.0)}),
    test::RowName());

}  // namespace
}  // namespace zor::ui
