// The count dialogs before creating layers, loads, anchors, piles and members: the count is raised
// to 1 on opening, each template takes a typed count by its own rule, and Escape or Cancel put
// the count back that the group had.
#include <gtest/gtest.h>

#include "object_dialog_cases.h"
#include "refusal_check.h"
#include "ui/dialogs/dialog_template.h"
#include "ui/dialogs/object_count_dialog.h"

namespace zor::ui {
namespace {

struct CountRow {
  const char* name;
  CountDialog dialog;
  int before;
  const char* typed;  // nullptr: the shown text stays
  int press;
  int after;
  bool refused = false;  // OK refuses the typed text; the script's ESC then puts the count back
};
ZOR_PRINT_ROW_NAME(CountRow)

// Each procedure with the count of ObjectCounts it edits.
int ObjectCounts::*CountOf(int templateId) {
  switch (templateId) {
    case 127:
      return &ObjectCounts::layerCount;
    case 128:
      return &ObjectCounts::surfaceLoadCount;
    case 4300:
      return &ObjectCounts::areaLoadCount;
    case 4303:
      return &ObjectCounts::lineLoadCount;
    case 130:
      return &ObjectCounts::anchorCount;
    case 179:
      return &ObjectCounts::pileCount;
    default:
      return &ObjectCounts::memberCount;
  }
}
DlgProcObjectCount Procedure(int templateId, ObjectCounts& c) {
  switch (templateId) {
    case 127:
      return DlgProcLayerCount(c);
    case 128:
      return DlgProcSurfaceLoadCount(c);
    case 4300:
      return DlgProcAreaLoadCount(c);
    case 4303:
      return DlgProcCreateLineLoads(c);
    case 130:
      return DlgProcQuickAnchors(c);
    case 179:
      return DlgProcQuickPiles(c);
    default:
      return DlgProcMemberCount(c);
  }
}

class CountDialogs : public testing::TestWithParam<CountRow> {};

TEST_P(CountDialogs, RaiseTakeOrPutBackTheCount) {
  const CountRow& row = GetParam();
  const int templateId = row.dialog.templateId;
  ObjectCounts counts;
  int ObjectCounts::*count = CountOf(templateId);
  // Every other count of the record stays as it was.
  counts.layerCount = counts.surfaceLoadCount = counts.areaLoadCount = counts.lineLoadCount = 7;
  counts.anchorCount = counts.pileCount = counts.memberCount = 7;
  counts.*count = row.before;
  ObjectCounts expected = counts;
  expected.*count = row.after;

  ScriptedWindowSystem windows;
  HeadlessPlatform platform;
  ScopedPlatform installed(platform);
  DialogAnswer answer{templateId, {}, {row.press}};
  if (row.typed) answer.edit = Type({{row.dialog.editId, row.typed}});
  windows.dialogAnswers.push_back(answer);
  DlgProcObjectCount logic = Procedure(templateId, counts);
  const int result = windows.RunDialog(templateId, logic);

  EXPECT_EQ(result, row.press == kIdOk && !row.refused ? kDialogTrue : kDialogFalse);
  ExpectRefusal(platform, windows.dialogs.at(0).ended, row.refused ? row.dialog.editId : 0);
  EXPECT_EQ(windows.dialogs.at(0).shown.Text(row.dialog.editId), std::to_string(std::max(row.before, 1)));
  for (int ObjectCounts::*c :
       {&ObjectCounts::layerCount, &ObjectCounts::surfaceLoadCount, &ObjectCounts::areaLoadCount,
        &ObjectCounts::lineLoadCount, &ObjectCounts::anchorCount, &ObjectCounts::pileCount,
        &ObjectCounts::memberCount}) {
    EXPECT_EQ(counts.*c, expected.*c);
  }
}

constexpr int kEscape = kIdCancel;  // what the window sends for Escape and the close box

INSTANTIATE_TEST_SUITE_P(
    Table, CountDialogs,
    testing::Values(
        // Layers: clamped to 1..24.
        CountRow{"LayersZeroStoresOne", kLayerCountDialog, 3, "0", kIdOk, 1},
        CountRow{"LayersThirtyStores24", kLayerCountDialog, 3, "30", kIdOk, 24},
        CountRow{"LayersOpenRaisedToOne", kLayerCountDialog, 0, nullptr, kIdOk, 1},
        CountRow{"LayersCommaEndsTheValue", kLayerCountDialog, 0, "2,5", kIdOk, 2},
        CountRow{"LayersFractionRefused", kLayerCountDialog, 4, "3.0", kIdOk, 4, true},
        CountRow{"LayersFarTooManyStore24", kLayerCountDialog, 4, "99999", kIdOk, 24},
        CountRow{"LayersEscapePutsBackNone", kLayerCountDialog, 0, "5", kEscape, 0},
        CountRow{"LayersEscapeKeepsExisting", kLayerCountDialog, 5, "9", kEscape, 5},
        // Surface and line loads: clamped to 0..24.
        CountRow{"SurfaceLoadsMinusThreeStoresZero", kSurfaceLoadCountDialog, 2, "-3", kIdOk, 0},
        CountRow{"SurfaceLoadsThirtyStores24", kSurfaceLoadCountDialog, 2, "30", kIdOk, 24},
        CountRow{"SurfaceLoadsTextRefusedPutsBackNone", kSurfaceLoadCountDialog, 0, "abc", kIdOk, 0, true},
        CountRow{"SurfaceLoadsEscapePutsBackNone", kSurfaceLoadCountDialog, 0, nullptr, kEscape, 0},
        CountRow{"LineLoadsMinusThreeStoresZero", kLineLoadCountDialog, 2, "-3", kIdOk, 0},
        CountRow{"LineLoadsEscapePutsBackNone", kLineLoadCountDialog, 0, nullptr, kEscape, 0},
        // Area loads, anchors, members: a negative count is not taken; at most 24.
        CountRow{"AreaLoadsMinusThreeRefusedPutsBackNone", kAreaLoadCountDialog, 0, "-3", kIdOk, 0, true},
        CountRow{"AreaLoadsMinusThreeRefusedKeepsTheCount", kAreaLoadCountDialog, 4, "-3", kIdOk, 4, true},
        CountRow{"AreaLoadsZeroTaken", kAreaLoadCountDialog, 4, "0", kIdOk, 0},
        CountRow{"AreaLoadsEscapePutsBackNone", kAreaLoadCountDialog, 0, nullptr, kEscape, 0},
        CountRow{"AnchorsNegativeRefused", kQuickAnchorsDialog, 2, "-1", kIdOk, 2, true},
        CountRow{"AnchorsThirtyStores24", kQuickAnchorsDialog, 2, "30", kIdOk, 24},
        CountRow{"AnchorsEscapePutsBackNone", kQuickAnchorsDialog, 0, nullptr, kEscape, 0},
        CountRow{"MembersZeroTaken", kMemberCountDialog, 3, "0", kIdOk, 0},
        CountRow{"MembersEscapePutsBackNone", kMemberCountDialog, 0, nullptr, kEscape, 0},
        // Piles: clamped to 0..24; the template has a Cancel button.
        CountRow{"PilesThirtyStores24", kQuickPilesDialog, 0, "30", kIdOk, 24},
        CountRow{"PilesMinusOneStoresZero", kQuickPilesDialog, 3, "-1", kIdOk, 0},
        CountRow{"PilesCancelPutsBackNone", kQuickPilesDialog, 0, "3", kIdCancel, 0}),
    test::RowName());

TEST(CountDialogs, OnlyThePileCountHasACancelButton) {
  for (const CountDialog& d :
       {kLayerCountDialog, kSurfaceLoadCountDialog, kAreaLoadCountDialog, kLineLoadCountDialog,
        kQuickAnchorsDialog, kQuickPilesDialog, kMemberCountDialog}) {
    const DialogTemplate* t = FindDialogTemplate(d.templateId);
    ASSERT_NE(t, nullptr) << d.templateId;
    EXPECT_EQ(t->HasCancel(), d.templateId == kQuickPilesDialog.templateId) << d.templateId;
    EXPECT_FALSE(t->EscapeIgnored()) << d.templateId;  // Escape reaches the procedure as Cancel
    ASSERT_NE(t->Find(d.editId), nullptr) << d.templateId;
    EXPECT_EQ(t->Find(d.editId)->kind, ControlKind::kEdit);
  }
}

}  // namespace
}  // namespace zor::ui
