// Creating objects by clicks (two points per surface load, area load, anchor and pile; one per
// line load) and the picks of the selective splits and the merges of a generated mesh.
#include <algorithm>
#include <utility>

#include "loads/anchors.h"
#include "loads/area_line_loads.h"
#include "loads/piles.h"
#include "loads/surface_loads.h"
#include "ui/commands/command_steps.h"
#include "ui/commands/object_editing.h"
#include "ui/message_boxes.h"
#include "ui/mouse/mouse_common.h"
#include "ui/mouse/mouse_modes.h"
#include "ui/mouse/mouse_picking.h"

namespace zor::ui {
namespace {

// MeshEditRequest operations of the picks.
constexpr int kEditSplitElements = 3;
// SplitPick writes kEditSplitElements or kEditSplitRows into request.operation and MergePick one
// of the two merge codes; the request is then acted on through kApplyMeshEdit.
constexpr int kEditSplitRows = 4;
constexpr int kEditMergeColumns = 5;
constexpr int kEditMergeRows = 6;

// Load components of a newly placed area load (kN/m²) and line load (kN/m).
constexpr double kNewAreaLoadFy = -10.0;
// LineLoadClick presets each new line load with Fx 0 and this Fy; the edit dialog after the last
// click can change both.
constexpr double kNewLineLoadFy = -50.0;

// The group being placed: its count, announcement and dialog.
struct CreationGroup {
  // How many objects the group places; TwoPointClick clamps it to 0..kMaxObjects and expects
  // exactly twice that many clicks.
  int count = 0;
  int textId = 0;
  int captionId = 0;
  // Called once per object, with its number j from 1 to n and the total n, after the last click.
  int (*edit)(MainWindowState&, int, int) = nullptr;
};

// Any other command yields count 0 and no edit function; with count 0 the first click of
// TwoPointClick already finishes the group, and FinishGroup's loop never calls the missing edit.
CreationGroup GroupOf(CommandId commandId, const ObjectCounts& counts) {
  switch (commandId) {
    case CommandId::kCreateSurfaceLoads:
      return {counts.surfaceLoadCount, kTextLoadNumber, kCaptionSurfaceLoads, EditSurfaceLoad};
    case CommandId::kCreateAreaLoads:
      return {counts.areaLoadCount, kTextLoadNumber, kCaptionAreaLoad, EditAreaLoad};
    case CommandId::kCreateAnchors:
      return {counts.anchorCount, kTextAnchorNumber, kCaptionAnchors, EditAnchor};
    case CommandId::kCreatePiles:
      return {counts.pileCount, kTextPileNumber, kCaptionPiles, EditPile};
    default:
      return {};
  }
}

// The first click is the first point; a surface or area load runs left to right.
template <class Load>
void PlaceLoadEnds(Load& load, gfx::WorldPoint first, gfx::WorldPoint second) {
  // Equal x counts as out of order, so the second click becomes the start; e.g. clicks (5,0) then
  // (2,1) give start (2,1) and end (5,0).
  const bool inOrder = second.x > first.x;
  const gfx::WorldPoint start = inOrder ? first : second;
  const gfx::WorldPoint end = inOrder ? second : first;
  load.x_AnfOrt = start.x;
  load.y_AnfOrt = start.y;
  load.x_EndOrt = end.x;
  load.y_EndOrt = end.y;
}

// Anchors and piles keep the click order whatever the x: the first click is the head, the second
// the end.
template <class Record>
void PlaceHeadAndEnd(Record& record, gfx::WorldPoint head, gfx::WorldPoint end) {
  record.x_Kopf = head.x;
  record.y_Kopf = head.y;
  record.x_Ende = end.x;
  record.y_Ende = end.y;
}

// Runs on the first click of object k and only activates it (an area load also gets its start
// force); its points are written on the second click by CompleteObject.
void StartObject(ModelArrays& m, CommandId commandId, int k) {
  switch (commandId) {
    case CommandId::kCreateSurfaceLoads:
      m.surfaceLoads[k].AktivFlag = 1;
      break;
    case CommandId::kCreateAreaLoads:
      m.areaLoads[k].AktivFlag = 1;
      m.areaLoads[k].Fx_Anf = 0.0;
      m.areaLoads[k].Fy_Anf = kNewAreaLoadFy;
      break;
    case CommandId::kCreateAnchors:
      m.anchors[k].AktivFlag = 1;
      break;
    case CommandId::kCreatePiles:
      m.piles[k].Aktivflag = 1;
      break;
    default:
      break;
  }
}

// Runs on the second click, with `first` taken from the stored PickPoint; an area load gets its
// end force here and a pile its distribution points from the new head and end.
void CompleteObject(ModelArrays& m, CommandId commandId, int k, gfx::WorldPoint first,
                    gfx::WorldPoint second) {
  switch (commandId) {
    case CommandId::kCreateSurfaceLoads:
      PlaceLoadEnds(m.surfaceLoads[k], first, second);
      break;
    case CommandId::kCreateAreaLoads:
      PlaceLoadEnds(m.areaLoads[k], first, second);
      m.areaLoads[k].Fx_End = 0.0;
      m.areaLoads[k].Fy_End = kNewAreaLoadFy;
      break;
    case CommandId::kCreateAnchors:
      PlaceHeadAndEnd(m.anchors[k], first, second);
      break;
    case CommandId::kCreatePiles:
      PlaceHeadAndEnd(m.piles[k], first, second);
      SetPileDistributionPoints(m.piles[k]);
      break;
    default:
      break;
  }
}

// After the last click: geometry, then the dialog of every new object, then what hangs on them.
void FinishGroup(MainWindowState& state, const CreationGroup& group, int n) {
  ModelArrays& m = state.Model();
  const CommandId commandId = state.CurrentCommandId;
  if (commandId == CommandId::kCreateAnchors) PrepareAnchorGeometry(n, m.anchors);
  if (commandId == CommandId::kCreatePiles) PreparePileGeometry(n, m.piles);
  // Every object of the group gets its dialog in turn, not just the last one placed.
  for (int j = 1; j <= n; ++j) group.edit(state, j, n);
  if (commandId == CommandId::kCreateSurfaceLoads) FitSurfaceLoadsToGround(n, m.surfaceLoads, m.layers);
  if (commandId == CommandId::kCreateAreaLoads) PrepareAreaLoads(n, m.areaLoads);
  Redraw(state);
  // All mode fields and the counter are reset, so further clicks on the drawing area do nothing
  // until a command arms a mode again.
  state.CurrentCommandId = CommandId::kNone;
  state.CreationCommandId = CommandId::kNone;
  state.MouseMode = kMouseNone;
  state.ClickCounter = 0;
  ShowReady(state);
}

void TwoPointClick(MainWindowState& state, gfx::MouseParam position) {
  ModelArrays& m = state.Model();
  const CreationGroup group = GroupOf(state.CurrentCommandId, m.objectCounts);
  // Clamped so that a bad count cannot index past the arrays.
  const int n = std::clamp(group.count, 0, kMaxObjects);
  const gfx::WorldPoint point = SnappedMousePosition(state, position);
  // A negative counter left behind counts as no clicks yet.
  if (state.ClickCounter < 0) state.ClickCounter = 0;
  // The counter stops at 2n, the click that finishes the group.
  if (state.ClickCounter < 2 * n) ++state.ClickCounter;
  // Two clicks per object: counter 1 or 2 gives object 1, counter 3 or 4 object 2.
  const int k = (state.ClickCounter + 1) / 2;
  if (state.CurrentCommandId == CommandId::kCreateAnchors ||
      state.CurrentCommandId == CommandId::kCreatePiles)
    state.PickedOwner = k;
  // An odd counter is the first point of object k, an even one its second.
  const bool firstPoint = state.ClickCounter % 2 == 1;
  if (k >= 1) {
    if (firstPoint) {
      state.PickPoint = point;
      StartObject(m, state.CurrentCommandId, k);
    } else {
      state.DragPoint = point;
      CompleteObject(m, state.CurrentCommandId, k, state.PickPoint, point);
    }
  }
  DrawFeedbackMarker(state, Feedback::kCreateClick, point);
  // After the second point of an object that is not the last, the next number is announced; e.g. n
  // 3, counter 2 gives k 1 and the box names object 2.
  if (state.ClickCounter == 2 * n) {
    FinishGroup(state, group, n);
  } else if (!firstPoint) {
    int next = k + 1;
    MessageBoxWithNumber(next, group.textId, group.captionId);
  }
}

// Two element picks; the edit goes to the elements between them (CommandId::kSplitSelectedElements) or to
// their rows (CommandId::kSplitSelectedRows).
void SplitPick(MainWindowState& state, gfx::MouseParam position) {
  ModelArrays& m = state.Model();
  MeshEditRequest& request = m.meshEditRequest;
  // Any command other than kSplitSelectedRows is handled as the element split.
  const bool rows = state.CurrentCommandId == CommandId::kSplitSelectedRows;
  request.operation = rows ? kEditSplitRows : kEditSplitElements;
  const gfx::WorldPoint click = MouseWorldPosition(state, position);
  // Unlike TwoPointClick, a negative counter makes this click the first; the counter stops at 2.
  if (state.ClickCounter < 0) {
    state.ClickCounter = 1;
  } else if (state.ClickCounter < 2) {
    ++state.ClickCounter;
  }
  const Pick element = PickElement(m, click);
  state.PickedOwner = element.number;
  DrawFeedbackMarker(state, Feedback::kMeshEditPick, element.point);
  // The first pick only remembers its element and point; the edit waits for the second pick.
  if (state.ClickCounter == 1) {
    state.PickPoint = element.point;
    state.FirstPickedElement = element.number;
    return;
  }
  state.DragPoint = element.point;
  // A counter already above 2 only updates the drag point.
  if (state.ClickCounter != 2) return;
  // The two picks may come in either order; the smaller element number becomes the first.
  const int e1 = std::min(state.FirstPickedElement, element.number);
  const int e2 = std::max(state.FirstPickedElement, element.number);
  if (rows) {
    // Elements are taken as numbered from 1 in rows of c, so element e is in row (e − 1) / c + 1;
    // e.g. c 10, e 23 gives row 3. A column count below 1 is used as 1.
    const int c = std::max(m.meshSizes.Anzahl_Spalten, 1);
    request.firstRow = (e1 - 1) / c + 1;
    request.lastRow = (e2 - 1) / c + 1;
  } else {
    // For an element split the element numbers themselves go into the column fields.
    request.firstColumn = e1;
    request.lastColumn = e2;
  }
  // The mode ends before kApplyMeshEdit is sent, so the edit runs with no mouse command pending.
  state.CurrentCommandId = CommandId::kNone;
  state.MouseMode = kMouseNone;
  state.ClickCounter = 0;
  ShowReady(state);
  SendCommand(state, CommandId::kApplyMeshEdit);
}

}  // namespace

void CreateByClicksLeftDown(MainWindowState& state, gfx::MouseParam position) {
  switch (state.CurrentCommandId) {
    case CommandId::kCreateSurfaceLoads:
    case CommandId::kCreateAreaLoads:
    case CommandId::kCreateAnchors:
    case CommandId::kCreatePiles:
      TwoPointClick(state, position);
      break;
    case CommandId::kSplitSelectedElements:
    case CommandId::kSplitSelectedRows:
      SplitPick(state, position);
      break;
    default:
      break;
  }
}

// One click places a whole line load; object k is simply the click count, with no left-right
// ordering.
void LineLoadClick(MainWindowState& state, gfx::MouseParam position) {
  ModelArrays& m = state.Model();
  const int n = std::clamp(m.objectCounts.lineLoadCount, 0, kMaxObjects);
  const gfx::WorldPoint point = SnappedMousePosition(state, position);
  if (state.ClickCounter < 0) state.ClickCounter = 0;
  // The counter stops at n, the click that ends the entry.
  if (state.ClickCounter < n) ++state.ClickCounter;
  const int k = state.ClickCounter;
  if (k >= 1) {
    LineLoadRecord& load = m.lineLoads[k];
    load.x_Ort = point.x;
    load.y_Ort = point.y;
    load.Kraft_Fx = 0.0;
    load.Kraft_Fy = kNewLineLoadFy;
    load.AktivFlag = 1;
  }
  DrawFeedbackMarker(state, Feedback::kPickItem, point);
  // With n 0 the counter stays 0 and k equals n, so the first click ends the entry without any
  // dialog.
  if (k == n) {
    for (int j = 1; j <= n; ++j) EditLineLoad(state, j, n);
    Redraw(state);
    state.CurrentCommandId = CommandId::kNone;
    state.CreationCommandId = CommandId::kNone;
    state.MouseMode = kMouseNone;
    state.ClickCounter = 0;
  } else {
    int next = k + 1;
    MessageBoxWithNumber(next, kTextLineLoadNumber, kCaptionLineLoad);
  }
}

namespace {

// The first `placed` objects stay (at most the count); the count becomes theirs, the slots
// behind them are cleared, and `prepare` derives what hangs on the objects kept.
template <class Record, class Prepare>
void KeepPlaced(Arr1<Record, kMaxObjects>& records, int& count, int placed, Prepare prepare) {
  // E.g. count 4 and placed 2: slots 3 and 4 are reset to a default Record, the count becomes 2
  // and prepare gets 2.
  const int n = std::clamp(count, 0, kMaxObjects);
  placed = std::clamp(placed, 0, n);
  for (int k = placed + 1; k <= n; ++k) records[k] = Record{};
  count = placed;
  prepare(placed);
}

}  // namespace

void EndCreationEarly(MainWindowState& state) {
  ModelArrays& m = state.Model();
  ObjectCounts& counts = m.objectCounts;
  // Two clicks place a two-point object; a first click alone is dropped with its slot.
  const int pairs = std::max(state.ClickCounter, 0) / 2;
  // The creation command is taken and cleared in one step, so a second call finds kNone and
  // returns at the default.
  const CommandId creation = std::exchange(state.CreationCommandId, CommandId::kNone);
  switch (creation) {
    case CommandId::kCreateSurfaceLoads:
      KeepPlaced(m.surfaceLoads, counts.surfaceLoadCount, pairs, [&](int n) {
        // The surface load point count is kept at two points per kept load.
        counts.surfaceLoadPointCount = 2 * n;
        FitSurfaceLoadsToGround(n, m.surfaceLoads, m.layers);
      });
      break;
    case CommandId::kCreateAreaLoads:
      KeepPlaced(m.areaLoads, counts.areaLoadCount, pairs, [&](int n) { PrepareAreaLoads(n, m.areaLoads); });
      break;
    case CommandId::kCreateAnchors:
      KeepPlaced(m.anchors, counts.anchorCount, pairs, [&](int n) { PrepareAnchorGeometry(n, m.anchors); });
      break;
    case CommandId::kCreatePiles:
      KeepPlaced(m.piles, counts.pileCount, pairs, [&](int n) { PreparePileGeometry(n, m.piles); });
      break;
    case CommandId::kCreateLineLoads:
      // Line loads take one click each, so the counter itself is the number placed.
      KeepPlaced(m.lineLoads, counts.lineLoadCount, state.ClickCounter, [](int) {});
      break;
    default:
      // With no creation pending nothing is redrawn and ClickCounter is left untouched.
      return;
  }
  state.ClickCounter = 0;
  Redraw(state);
}

void MergePick(MainWindowState& state, gfx::MouseParam position) {
  ModelArrays& m = state.Model();
  MeshEditRequest& request = m.meshEditRequest;
  // Any command other than kMergeColumns is handled as the row merge.
  const bool columns = state.CurrentCommandId == CommandId::kMergeColumns;
  request.operation = columns ? kEditMergeColumns : kEditMergeRows;
  const Pick point = PickMeshPoint(m, MouseWorldPosition(state, position));
  const int p = point.number;
  const int c = m.meshSizes.Anzahl_Spalten;
  const int rowCount = m.meshSizes.Anzahl_Flex_Raender;
  if (columns) {
    // Mesh points are taken as numbered from 1 in rows of c + 1; p % (c + 1) is the place in the
    // row, with 0 meaning the last (c). j is one less, clamped to 1..c; e.g. c 4: p 7 gives j 1, p
    // 5 gives j 3.
    const int inRow = p % (c + 1);
    const int j = (inRow != 0 ? inRow : c) - 1;
    request.mergeColumn = std::min(std::max(j, 1), c);
  } else {
    // r is the zero-based row of p; the top row rowCount is moved down one, then r is clamped to
    // 1..rowCount; e.g. c 4, p 12 gives r 2.
    int r = (p - 1) / (c + 1);
    if (r == rowCount) --r;
    request.mergeRow = std::min(std::max(r, 1), rowCount);
  }
  DrawFeedbackMarker(state, Feedback::kMeshEditPick, point.point);
  // One pick ends the mode; unlike SplitPick, CurrentCommandId stays set when kApplyMeshEdit is
  // sent.
  state.MouseMode = kMouseNone;
  state.ClickCounter = 0;
  SendCommand(state, CommandId::kApplyMeshEdit);
}

}  // namespace zor::ui
