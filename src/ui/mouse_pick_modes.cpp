// Pick to change (mode 301) and pick one item (mode 307): the nearest object of the arming
// command is picked and its dialog opened, at once or when the button is released.
#include <algorithm>

#include "loads/surface_loads.h"
#include "ui/command_dispatcher.h"
#include "ui/command_steps.h"
#include "ui/mouse_common.h"
#include "ui/mouse_modes.h"
#include "ui/mouse_picking.h"
#include "ui/object_editing.h"

namespace zor::ui {
namespace {

// Change commands (menu "Ändern") and one-item picks.
enum : int {
  // Each value is matched against state.CurrentCommandId; the change ids go to PickForChange,
  // ChangeObject and PickToChangeLeftUp, and the one-item ids go to PickItemLeftDown.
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
  // The mesh, layer and water point changes hit the default and return here, so their command and
  // mouse mode stay armed until PickToChangeLeftUp opens their dialog.
  switch (state.CurrentCommandId) {
    case kChangeSurfaceLoad:
      changed = EditSurfaceLoad(state, k, counts.surfaceLoadCount) == kDialogTrue;
      // A changed surface load is fitted to the ground again, over all counted surface loads and
      // the layers.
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
      // A member point is named by its member (owner) and its vertex, where the other objects need
      // only the number.
      changed = EditMemberPoint(state, pick.owner, pick.number) == kDialogTrue;
      break;
    default:
      return;
  }
  // Only an accepted dialog repaints, but a cancelled one ends the command and mouse mode as well.
  if (changed) Redraw(state);
  state.CurrentCommandId = 0;
  state.MouseMode = kMouseNone;
}

// The pick of a change command; the vertex of a layer or the water table is never an end vertex.
bool PickForChange(MainWindowState& state, gfx::WorldPoint click, Pick& pick) {
  const ModelArrays& m = state.Model();
  // False only for a command without a pick here; the caller then returns without storing the pick
  // point or drawing a marker.
  switch (state.CurrentCommandId) {
    case kChangeMeshPoint:
      pick = PickMeshPointByEdge(m, click);
      // ClickCounter is what PickToChangeLeftUp hands to EditMeshPoints on release.
      state.PickedOwner = pick.owner;
      state.ClickCounter = pick.number;
      return true;
    case kChangeLayerPoint: {
      pick = PickLayerVertex(m, click);
      const LayerRecord& layer = m.layers[pick.owner];
      // The point is read again after InnerVertex so that the pick point and the marker sit on the
      // vertex that will be edited, not on the end vertex hit.
      pick.number = InnerVertex(pick.number, layer.pointCount);
      pick.point = {layer.x[pick.number], layer.y[pick.number]};
      // PickedLayer and ClickCounter are read back by PickToChangeLeftUp for EditLayerPoint.
      state.PickedLayer = pick.owner;
      state.ClickCounter = pick.number;
      return true;
    }
    case kChangeWaterPoint: {
      pick = PickWaterVertex(m, click);
      const GroundWaterRecord& water = m.groundWater;
      pick.number = InnerVertex(pick.number, water.pointCount);
      pick.point = {water.x[pick.number], water.y[pick.number]};
      // There is one water table, so only the vertex number is kept.
      state.ClickCounter = pick.number;
      return true;
    }
    case kChangeSurfaceLoad:
      // Load, anchor and pile picks store nothing in the state; ChangeObject uses pick.number at
      // once.
      pick = PickSurfaceLoad(m, click);
      return true;
    case kChangeAreaLoad:
      pick = PickAreaLoad(m, click);
      return true;
    case kChangeLineLoad:
      pick = PickLineLoad(m, click);
      return true;
    case kChangeAnchor:
      pick = PickAnchor(m, click);
      return true;
    case kChangePile:
      pick = PickPile(m, click);
      return true;
    case kChangeMemberPoint:
      pick = PickMemberVertex(m, click);
      state.PickedOwner = pick.owner;
      state.ClickCounter = pick.number;
      return true;
    default:
      return false;
  }
}

}  // namespace

void PickToChangeLeftDown(MainWindowState& state, gfx::MouseParam position) {
  // Without an open project the click does nothing, not even a pick.
  if (!ProjectIsOpen(state)) return;
  const gfx::WorldPoint click = MouseWorldPosition(state, position);
  state.LastMousePosition = position;
  Pick pick;
  if (!PickForChange(state, click, pick)) return;
  state.PickPoint = pick.point;
  // The point changes open their dialog when the button is released.
  ChangeObject(state, pick);
  // For the object changes the marker is drawn after their dialog has closed, and after the
  // command has ended.
  DrawFeedbackMarker(state, Feedback::kPickToChange, pick.point);
}

void PickToChangeLeftUp(MainWindowState& state) {
  if (!ProjectIsOpen(state)) return;
  // The point changes read the vertex and layer that PickForChange stored on the press; the other
  // commands were already handled there.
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
  // Every release repaints and clears the drag flag, whatever the command was.
  Redraw(state);
  state.Model().projectSettings.dragActive = 0;
}

void PickItemLeftDown(MainWindowState& state, gfx::MouseParam position) {
  // Line-load creation and merging have their own click handlers and take the raw mouse position.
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
  switch (state.CurrentCommandId) {
    // The layer is picked by its label, and the mode ends after its dialog.
    case kLayerValues: {
      const Pick pick = PickLayerLabel(m, click);
      state.PickedLayer = pick.number;
      DrawFeedbackMarker(state, Feedback::kPickItem, pick.point);
      EditLayerValues(state, pick.number);
      ShowReady(state);
      Redraw(state);
      state.MouseMode = kMouseNone;
      state.CurrentCommandId = 0;
      break;
    }
    case kEdgeValues: {
      // The mode stays: the next click picks the next edge.
      const Pick pick = PickEdge(m, click);
      state.PickedOwner = pick.number;
      DrawFeedbackMarker(state, Feedback::kPickItem, pick.point);
      EditEdgeValues(state, pick.number);
      Redraw(state);
      break;
    }
    case kElementForcePolygon: {
      const Pick pick = PickElement(m, click);
      state.PickedOwner = pick.number;
      DrawFeedbackMarker(state, Feedback::kPickItem, pick.point);
      // The element reaches the force-polygon command through state.transfer.number1; the picture
      // is repainted before the command is sent.
      state.transfer.number1 = pick.number;
      Redraw(state);
      SendCommand(state, CMD_ELEMENT_FORCE_POLYGON);
      break;
    }
    case kElementWeight: {
      const Pick pick = PickElement(m, click);
      state.PickedOwner = pick.number;
      DrawFeedbackMarker(state, Feedback::kPickItem, pick.point);
      EditElementWeight(state, pick.number);
      ShowReady(state);
      // Unlike the layer values, the mode ends here before the repaint.
      state.MouseMode = kMouseNone;
      state.CurrentCommandId = 0;
      Redraw(state);
      break;
    }
    default:
      break;
  }
}

}  // namespace zor::ui
