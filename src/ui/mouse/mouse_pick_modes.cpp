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
    case CMD_CHANGE_SURFACE_LOAD:
      changed = EditSurfaceLoad(state, k, counts.surfaceLoadCount) == kDialogTrue;
      if (changed) FitSurfaceLoadsToGround(counts.surfaceLoadCount, m.surfaceLoads, m.layers);
      break;
    case CMD_CHANGE_AREA_LOAD:
      changed = EditAreaLoad(state, k, counts.areaLoadCount) == kDialogTrue;
      break;
    case CMD_CHANGE_LINE_LOAD:
      changed = EditLineLoad(state, k, counts.lineLoadCount) == kDialogTrue;
      break;
    case CMD_CHANGE_ANCHOR:
      changed = EditAnchor(state, k, counts.anchorCount) == kDialogTrue;
      break;
    case CMD_CHANGE_PILE:
      changed = EditPile(state, k, counts.pileCount) == kDialogTrue;
      break;
    case CMD_CHANGE_MEMBER_POINT:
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
    {CMD_CHANGE_MESH_POINT, PickMeshPointByEdge, OwnerSlot::kPickedOwner, true},
    {CMD_CHANGE_LAYER_POINT, PickInnerLayerVertex, OwnerSlot::kPickedLayer, true},
    {CMD_CHANGE_WATER_POINT, PickInnerWaterVertex, OwnerSlot::kNone, true},
    {CMD_CHANGE_SURFACE_LOAD, PickSurfaceLoad, OwnerSlot::kNone, false},
    {CMD_CHANGE_AREA_LOAD, PickAreaLoad, OwnerSlot::kNone, false},
    {CMD_CHANGE_LINE_LOAD, PickLineLoad, OwnerSlot::kNone, false},
    {CMD_CHANGE_ANCHOR, PickAnchor, OwnerSlot::kNone, false},
    {CMD_CHANGE_PILE, PickPile, OwnerSlot::kNone, false},
    {CMD_CHANGE_MEMBER_POINT, PickMemberVertex, OwnerSlot::kPickedOwner, true},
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
    case CMD_CHANGE_MESH_POINT:
      EditMeshPoints(state, state.ClickCounter);
      break;
    case CMD_CHANGE_LAYER_POINT:
      EditLayerPoint(state, state.PickedLayer, state.ClickCounter);
      break;
    case CMD_CHANGE_WATER_POINT:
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
    case CMD_CREATE_LINE_LOADS:
      LineLoadClick(state, position);
      return;
    case CMD_MERGE_COLUMNS:
    case CMD_MERGE_ROWS:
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
    case CMD_EDIT_LAYER_VALUES:
      EditLayerValues(state, pickAndMark(PickLayerLabel, state.PickedLayer));
      ShowReady(state);
      Redraw(state);
      endPick();
      break;
    case CMD_EDIT_EDGE_VALUES:
      // The mode stays: the next click picks the next edge.
      EditEdgeValues(state, pickAndMark(PickEdge, state.PickedOwner));
      Redraw(state);
      break;
    case CMD_CHOOSE_ELEMENT_FORCE_POLYGON:
      state.transfer.number1 = pickAndMark(PickElement, state.PickedOwner);
      Redraw(state);
      SendCommand(state, CMD_ELEMENT_FORCE_POLYGON);
      break;
    case CMD_EDIT_ELEMENT_WEIGHT:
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
