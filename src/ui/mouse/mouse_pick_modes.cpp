// Pick to change (mode 301) and pick one item (mode 307): the nearest object of the arming
// command is picked and its dialog opened, at once or when the button is released.
#include <algorithm>

#include "loads/surface_loads.h"
#include "ui/commands/command_dispatcher.h"
#include "ui/commands/command_steps.h"
#include "ui/mouse/mouse_common.h"
#include "ui/mouse/mouse_modes.h"
#include "ui/mouse/mouse_picking.h"
#include "ui/commands/object_editing.h"

namespace zor::ui {
namespace {

// Change commands (menu "Ändern") and one-item picks.
enum : int {
  kChangeMeshPoint = 4401,
  kChangeWaterPoint = 4402,
  kChangeLayerPoint = 4403,
  kChangeSurfaceLoad = 4404,
  kChangeAnchor = 4405,
  kChangeAreaLoad = 4909,
  kChangeLineLoad = 4910,
  kChangePile = 5080,
  kChangeMemberPoint = 5081,
  kLayerValues = 4601,
  kEdgeValues = 4602,
  kElementWeight = 4603,
  kElementForcePolygon = 4209,
  kCreateLineLoads = 4907,
  kMergeColumns = 4709,
  kMergeRows = 4710,
};

// An object change is one pick: its dialog, then the mode ends.
void ChangeObject(MainWindowState& state, const Pick& pick) {
  ModelArrays& m = state.Model();
  ObjectCounts& counts = m.objectCounts;
  const int k = pick.number;
  bool changed = false;
  switch (state.CurrentCommandId) {
    case kChangeSurfaceLoad:
      changed = EditSurfaceLoad(state, k, counts.surfaceLoadCount) == kDialogTrue;
      if (changed) FitSurfaceLoadsToGround(counts.surfaceLoadCount, m.surfaceLoads, m.layers);
      break;
    case kChangeAreaLoad:
      changed = EditAreaLoad(state, k, counts.areaLoadCount) == kDialogTrue;
      break;
    case kChangeLineLoad:
      changed = EditLineLoad(state, k, counts.lineLoadCount) == kDialogTrue;
      break;
    case kChangeAnchor:
      changed = EditAnchor(state, k, counts.anchorCount) == kDialogTrue;
      break;
    case kChangePile:
      changed = EditPile(state, k, counts.pileCount) == kDialogTrue;
      break;
    case kChangeMemberPoint:
      changed = EditMemberPoint(state, pick.owner, pick.number) == kDialogTrue;
      break;
    default:
      return;
  }
  if (changed) Redraw(state);
  state.CurrentCommandId = 0;
  state.MouseMode = kMouseNone;
}

// What each change command picks; the vertex of a layer or the water table is never an end vertex.
constexpr CommandPick kChangePicks[] = {
    {kChangeMeshPoint, PickMeshPointByEdge, OwnerSlot::kPickedOwner, true},
    {kChangeLayerPoint, PickInnerLayerVertex, OwnerSlot::kPickedLayer, true},
    {kChangeWaterPoint, PickInnerWaterVertex, OwnerSlot::kNone, true},
    {kChangeSurfaceLoad, PickSurfaceLoad, OwnerSlot::kNone, false},
    {kChangeAreaLoad, PickAreaLoad, OwnerSlot::kNone, false},
    {kChangeLineLoad, PickLineLoad, OwnerSlot::kNone, false},
    {kChangeAnchor, PickAnchor, OwnerSlot::kNone, false},
    {kChangePile, PickPile, OwnerSlot::kNone, false},
    {kChangeMemberPoint, PickMemberVertex, OwnerSlot::kPickedOwner, true},
};

}  // namespace

void PickToChangeLeftDown(MainWindowState& state, gfx::MouseParam position) {
  if (!ProjectIsOpen(state)) return;
  const gfx::WorldPoint click = MouseWorldPosition(state, position);
  state.LastMousePosition = position;
  Pick pick;
  if (!PickForCommand(kChangePicks, state, click, pick)) return;
  state.PickPoint = pick.point;
  // The point changes open their dialog when the button is released.
  ChangeObject(state, pick);
  DrawFeedbackMarker(state, Feedback::kPickToChange, pick.point);
}

void PickToChangeLeftUp(MainWindowState& state) {
  if (!ProjectIsOpen(state)) return;
  switch (state.CurrentCommandId) {
    case kChangeMeshPoint:
      EditMeshPoints(state, state.ClickCounter);
      break;
    case kChangeLayerPoint:
      EditLayerPoint(state, state.PickedLayer, state.ClickCounter);
      break;
    case kChangeWaterPoint:
      EditWaterPoint(state, state.ClickCounter);
      break;
    default:
      break;
  }
  Redraw(state);
  state.Model().projectSettings.dragActive = 0;
}

void PickItemLeftDown(MainWindowState& state, gfx::MouseParam position) {
  switch (state.CurrentCommandId) {
    case kCreateLineLoads:
      LineLoadClick(state, position);
      return;
    case kMergeColumns:
    case kMergeRows:
      MergePick(state, position);
      return;
    default:
      break;
  }
  const ModelArrays& m = state.Model();
  const gfx::WorldPoint click = MouseWorldPosition(state, position);
  // The pick, its number kept where the command wants it, and its marker.
  auto pickAndMark = [&](PickRule rule, int& slot) {
    const Pick pick = rule(m, click);
    slot = pick.number;
    DrawFeedbackMarker(state, Feedback::kPickItem, pick.point);
    return pick.number;
  };
  // The layer-values and element-weight picks are one pick each.
  auto endPick = [&state] {
    state.MouseMode = kMouseNone;
    state.CurrentCommandId = 0;
  };
  switch (state.CurrentCommandId) {
    case kLayerValues:
      EditLayerValues(state, pickAndMark(PickLayerLabel, state.PickedLayer));
      ShowReady(state);
      Redraw(state);
      endPick();
      break;
    case kEdgeValues:
      // The mode stays: the next click picks the next edge.
      EditEdgeValues(state, pickAndMark(PickEdge, state.PickedOwner));
      Redraw(state);
      break;
    case kElementForcePolygon:
      state.transfer.number1 = pickAndMark(PickElement, state.PickedOwner);
      Redraw(state);
      SendCommand(state, CMD_ELEMENT_FORCE_POLYGON);
      break;
    case kElementWeight:
      EditElementWeight(state, pickAndMark(PickElement, state.PickedOwner));
      ShowReady(state);
      endPick();
      Redraw(state);
      break;
    default:
      break;
  }
}

}  // namespace zor::ui
