// Pick to change (mode 301) and pick one item (mode 307): the nearest object of the arming
// command is picked and its dialog opened, at once or when the button is released.
#include <algorithm>

#include "loads/surface_loads.h"
#include "ui/commands/command_dispatcher.h"
#include "ui/commands/command_steps.h"
#include "ui/commands/object_editing.h"
#include "ui/mouse/mouse_common.h"
#include "ui/mouse/mouse_modes.h"
#include "ui/mouse/mouse_picking.h"

namespace zor::ui {
namespace {

// An object change is one pick: its dialog, then the mode ends.
void ChangeObject(MainWindowState& state, const Pick& pick) {
  ModelArrays& m = state.Model();
  ObjectCounts& counts = m.objectCounts;
  const int k = pick.number;
  bool changed = false;
  switch (state.CurrentCommandId) {
    case CommandId::kChangeSurfaceLoad:
      changed = EditSurfaceLoad(state, k, counts.surfaceLoadCount) == kDialogTrue;
      if (changed) FitSurfaceLoadsToGround(counts.surfaceLoadCount, m.surfaceLoads, m.layers);
      break;
    case CommandId::kChangeAreaLoad:
      changed = EditAreaLoad(state, k, counts.areaLoadCount) == kDialogTrue;
      break;
    case CommandId::kChangeLineLoad:
      changed = EditLineLoad(state, k, counts.lineLoadCount) == kDialogTrue;
      break;
    case CommandId::kChangeAnchor:
      changed = EditAnchor(state, k, counts.anchorCount) == kDialogTrue;
      break;
    case CommandId::kChangePile:
      changed = EditPile(state, k, counts.pileCount) == kDialogTrue;
      break;
    case CommandId::kChangeMemberPoint:
      changed = EditMemberPoint(state, pick.owner, pick.number) == kDialogTrue;
      break;
    default:
      return;
  }
  if (changed) Redraw(state);
  state.CurrentCommandId = CommandId::kNone;
  state.MouseMode = kMouseNone;
}

// What each change command picks; the vertex of a layer or the water table is never an end vertex.
constexpr CommandPick kChangePicks[] = {
    {CommandId::kChangeMeshPoint, PickMeshPointByEdge, OwnerSlot::kPickedOwner, true},
    {CommandId::kChangeLayerPoint, PickInnerLayerVertex, OwnerSlot::kPickedLayer, true},
    {CommandId::kChangeWaterPoint, PickInnerWaterVertex, OwnerSlot::kNone, true},
    {CommandId::kChangeSurfaceLoad, PickSurfaceLoad, OwnerSlot::kNone, false},
    {CommandId::kChangeAreaLoad, PickAreaLoad, OwnerSlot::kNone, false},
    {CommandId::kChangeLineLoad, PickLineLoad, OwnerSlot::kNone, false},
    {CommandId::kChangeAnchor, PickAnchor, OwnerSlot::kNone, false},
    {CommandId::kChangePile, PickPile, OwnerSlot::kNone, false},
    {CommandId::kChangeMemberPoint, PickMemberVertex, OwnerSlot::kPickedOwner, true},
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
    case CommandId::kChangeMeshPoint:
      EditMeshPoints(state, state.ClickCounter);
      break;
    case CommandId::kChangeLayerPoint:
      EditLayerPoint(state, state.PickedLayer, state.ClickCounter);
      break;
    case CommandId::kChangeWaterPoint:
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
    case CommandId::kCreateLineLoads:
      LineLoadClick(state, position);
      return;
    case CommandId::kMergeColumns:
    case CommandId::kMergeRows:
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
    state.CurrentCommandId = CommandId::kNone;
  };
  switch (state.CurrentCommandId) {
    case CommandId::kEditLayerValues:
      EditLayerValues(state, pickAndMark(PickLayerLabel, state.PickedLayer));
      ShowReady(state);
      Redraw(state);
      endPick();
      break;
    case CommandId::kEditEdgeValues:
      // The mode stays: the next click picks the next edge.
      EditEdgeValues(state, pickAndMark(PickEdge, state.PickedOwner));
      Redraw(state);
      break;
    case CommandId::kChooseElementForcePolygon:
      state.transfer.number1 = pickAndMark(PickElement, state.PickedOwner);
      Redraw(state);
      SendCommand(state, CommandId::kElementForcePolygon);
      break;
    case CommandId::kEditElementWeight:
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
