// Dragging a point of the model (kMouseDrag) and the zoom rectangle (kMouseZoomRectangle): the pick
// and the mouse capture on press, the rubber figure while the mouse moves, the move or the new view
// on release.
#include <algorithm>

#include "graphics/primitives.h"
#include "loads/anchors.h"
#include "loads/area_line_loads.h"
#include "loads/layer_polygons.h"
#include "loads/members.h"
#include "loads/piles.h"
#include "loads/surface_loads.h"
#include "platform/services.h"
#include "ui/commands/command_steps.h"
#include "ui/commands/layer_entry.h"
#include "ui/commands/object_editing.h"
#include "ui/message_boxes.h"
#include "ui/mouse/mouse_common.h"
#include "ui/mouse/mouse_modes.h"
#include "ui/mouse/mouse_picking.h"

namespace zor::ui {
namespace {

constexpr int kMinimumZoomPixels = 50;

// What each move command picks (the text blocks apart).
constexpr CommandPick kDragPicks[] = {
    {CommandId::kMoveMeshPoint, PickMeshPoint, OwnerSlot::kNone, true},
    {CommandId::kMoveLayerPoint, PickLayerVertex, OwnerSlot::kPickedLayer, true},
    {CommandId::kMoveWaterPoint, PickWaterVertex, OwnerSlot::kNone, true},
    {CommandId::kMoveSurfaceLoadPoint, PickSurfaceLoad, OwnerSlot::kPickedOwner, true},
    {CommandId::kMoveAreaLoadPoint, PickAreaLoad, OwnerSlot::kPickedOwner, true},
    {CommandId::kMoveLineLoad, PickLineLoad, OwnerSlot::kNone, true},
    {CommandId::kMoveAnchorPoint, PickAnchor, OwnerSlot::kPickedOwner, true},
    {CommandId::kMovePilePoint, PickPile, OwnerSlot::kPickedOwner, true},
    {CommandId::kMoveMember, PickMember, OwnerSlot::kPickedOwner, true},
    {CommandId::kMoveMemberPoint, PickMemberVertex, OwnerSlot::kPickedOwner, true},
};

// The pick of a move command; false for a command that drags nothing. Text blocks are picked
// where they are drawn.
bool PickForDrag(MainWindowState& state, gfx::WorldPoint click, gfx::MouseParam position,
                 gfx::WorldPoint& picked) {
  Pick pick;
  if (state.CurrentCommandId == CommandId::kMoveTextBlock) {
    pick = PickTextBlock(state, gfx::UnpackMouseParam(position));
    state.ClickCounter = pick.number;
  } else if (!PickForCommand(kDragPicks, state, click, pick)) {
    return false;
  }
  picked = pick.point;
  return true;
}

// A polyline whose end vertices repeat their neighbour's y: an end vertex moves only vertically,
// together with its neighbour; any other vertex moves freely.
template <class XArray, class YArray>
void MovePolylineVertex(XArray& x, YArray& y, int pointCount, int k, gfx::WorldPoint to) {
  if (k < 1 || k > kMaxPolylinePoints) return;
  y[k] = to.y;
  if (k == 1 && pointCount >= 2) y[2] = to.y;
  if (k == pointCount && k >= 2) y[k - 1] = to.y;
  if (k != 1 && k != pointCount) x[k] = to.x;
}

// One end of a two-point object: `end` 1 is the first point (start, head), 2 the second.
void SetEnd(int end, double& x1, double& y1, double& x2, double& y2, gfx::WorldPoint to) {
  if (end == 1) {
    x1 = to.x;
    y1 = to.y;
  } else if (end == 2) {
    x2 = to.x;
    y2 = to.y;
  }
}

bool InObjects(int k) {
  return k >= 1 && k <= kMaxObjects;
}

// The figure from PickPoint to DragPoint: the zoom's rectangle or the drag's line.
void DrawRubberFigure(MainWindowState& state) {
  if (state.MouseMode == kMouseZoomRectangle) {
    DrawRubberRectangle(state, state.PickPoint, state.DragPoint);
  } else {
    DrawRubberLine(state, state.PickPoint, state.DragPoint);
  }
}

// Inverting the figure on the screen once more takes it off.
void EraseRubberFigure(MainWindowState& state) {
  int& dragActive = state.Model().projectSettings.dragActive;
  if (dragActive == 0) return;
  DrawRubberFigure(state);
  dragActive = 0;
}

// Applies the move of the picked point to `to`; false when nothing is to be redrawn.
bool ApplyMove(MainWindowState& state, gfx::WorldPoint to, gfx::MouseParam position) {
  ModelArrays& m = state.Model();
  ObjectCounts& counts = m.objectCounts;
  const int k = state.ClickCounter;
  const int owner = state.PickedOwner;
  switch (state.CurrentCommandId) {
    case CommandId::kMoveMeshPoint:
      if (k < 1 || k > kMaxPointSlots) return true;
      m.meshPoints[k].x = to.x;
      m.meshPoints[k].y = to.y;
      return PlaceMovedMeshPoints(state) == 0;
    case CommandId::kMoveLayerPoint: {
      if (!InObjects(state.PickedLayer)) return true;
      LayerRecord& layer = m.layers[state.PickedLayer];
      MovePolylineVertex(layer.x, layer.y, layer.pointCount, k, to);
      if (k >= 1 && k <= kMaxPolylinePoints) {
        MoveSharedLayerPoints(counts.layerCount, m.layers, state.PickedLayer, state.PickPoint.x,
                              state.PickPoint.y, layer.x[k], layer.y[k]);
      }
      RefreshAfterLayerChange(state);
      return true;
    }
    case CommandId::kMoveWaterPoint: {
      GroundWaterRecord& water = m.groundWater;
      MovePolylineVertex(water.x, water.y, water.pointCount, k, to);
      if (water.pointCount >= 2) PrepareWaterTablePolygon(m.projectSettings, counts, water);
      return true;
    }
    case CommandId::kMoveSurfaceLoadPoint:
      if (InObjects(k)) {
        SurfaceLoadRecord& load = m.surfaceLoads[k];
        SetEnd(owner, load.x_AnfOrt, load.y_AnfOrt, load.x_EndOrt, load.y_EndOrt, to);
        FitSurfaceLoadsToGround(counts.surfaceLoadCount, m.surfaceLoads, m.layers);
      }
      return true;
    case CommandId::kMoveAreaLoadPoint:
      if (InObjects(k)) {
        AreaLoadRecord& load = m.areaLoads[k];
        SetEnd(owner, load.x_AnfOrt, load.y_AnfOrt, load.x_EndOrt, load.y_EndOrt, to);
        PrepareAreaLoads(counts.areaLoadCount, m.areaLoads);
      }
      return true;
    case CommandId::kMoveLineLoad:
      if (InObjects(k)) {
        m.lineLoads[k].x_Ort = to.x;
        m.lineLoads[k].y_Ort = to.y;
      }
      return true;
    case CommandId::kMoveAnchorPoint:
      if (InObjects(k)) {
        AnchorRecord& anchor = m.anchors[k];
        SetEnd(owner, anchor.x_Kopf, anchor.y_Kopf, anchor.x_Ende, anchor.y_Ende, to);
        PrepareOneAnchorGeometry(anchor);
      }
      return true;
    case CommandId::kMovePilePoint:
      if (InObjects(k)) {
        PileRecord& pile = m.piles[k];
        SetEnd(owner, pile.x_Kopf, pile.y_Kopf, pile.x_Ende, pile.y_Ende, to);
        PreparePileGeometry(counts.pileCount, m.piles);
      }
      return true;
    case CommandId::kMoveMember:
      if (InObjects(owner)) {
        MemberRecord& member = m.members[owner];
        const double dx = to.x - state.PickPoint.x;
        const double dy = to.y - state.PickPoint.y;
        const int n = std::clamp(member.Anzahl_Punkte_n, 0, kMaxPolylinePoints);
        for (int i = 1; i <= n; ++i) {
          member.x[i] += dx;
          member.y[i] += dy;
        }
        PrepareMemberPolygons(counts.memberCount, m.members);
      }
      return true;
    case CommandId::kMoveMemberPoint:
      if (InObjects(owner) && k >= 1 && k <= kMaxPolylinePoints) {
        m.members[owner].x[k] = to.x;
        m.members[owner].y[k] = to.y;
        PrepareMemberPolygons(counts.memberCount, m.members);
      }
      return true;
    case CommandId::kMoveTextBlock: {
      // The anchor may land outside the plot: it is stored as released.
      const int i = k >= 1 && k <= kTextAnchors ? k : 2;
      const gfx::Point pixel = gfx::UnpackMouseParam(position);
      m.projectSettings.textX[i] = pixel.x;
      m.projectSettings.textY[i] = pixel.y;
      return true;
    }
    default:
      return true;
  }
}

}  // namespace

void DragLeftDown(MainWindowState& state, gfx::MouseParam position) {
  if (!ProjectIsOpen(state)) return;
  state.Model().projectSettings.dragActive = 0;
  const gfx::WorldPoint click = MouseWorldPosition(state, position);
  state.LastMousePosition = position;
  gfx::WorldPoint picked;
  if (!PickForDrag(state, click, position, picked)) return;
  state.PickPoint = picked;
  state.DragPoint = picked;
  gfx::WorldToScreen(state.currentView, picked, state.PickPixel);
  state.windowSystem.SetCapture();
}

void DragLeftUp(MainWindowState& state, gfx::MouseParam position) {
  if (!ProjectIsOpen(state)) return;
  const gfx::WorldPoint to = SnappedPoint(state, state.DragPoint);
  const bool moved = ApplyMove(state, to, position);
  // A refused move is not redrawn: the rubber line goes the way it came.
  if (!moved) EraseRubberFigure(state);
  state.DragPoint = to;
  if (!moved) return;
  Redraw(state);
  state.Model().projectSettings.dragActive = 0;
}

void ZoomLeftDown(MainWindowState& state, gfx::MouseParam position) {
  if (!ProjectIsOpen(state)) return;
  state.PickPoint = MouseWorldPosition(state, position);
  state.DragPoint = state.PickPoint;
  state.LastMousePosition = position;
  gfx::WorldToScreen(state.currentView, state.PickPoint, state.PickPixel);
  state.windowSystem.SetCapture();
}

void ZoomLeftUp(MainWindowState& state) {
  if (!ProjectIsOpen(state)) return;
  // A rectangle refused leaves the screen as it was for the next try.
  const bool tooSmall =
      !gfx::IsPixelDistanceAtLeast(state.currentView, state.PickPoint, state.DragPoint, kMinimumZoomPixels);
  if (tooSmall) EraseRubberFigure(state);
  const gfx::WorldPoint a = state.PickPoint;
  const gfx::WorldPoint b = state.DragPoint;
  const gfx::WorldPoint low{std::min(a.x, b.x), std::min(a.y, b.y)};
  const gfx::WorldPoint high{std::max(a.x, b.x), std::max(a.y, b.y)};
  state.PickPoint = low;
  state.DragPoint = high;
  if (tooSmall) {
    MessageBoxFromIds(kTextZoomTooSmall, kCaptionUsageError, kStyleOk);
    return;
  }
  gfx::ViewRecord& view = state.currentView;
  view.x0 = low.x;
  view.y0 = low.y;
  view.x1 = high.x;
  view.y1 = high.y;
  RescaleCurrentView(state);
  state.ViewMode = state.SavedViewMode;
  ProjectSettingsRecord& s = state.Model().projectSettings;
  s.dragActive = 0;
  s.zoomedView = true;
  state.windowSystem.SetCommandEnabled(CommandId::kFullGeometry, true);
  Redraw(state);
  ShowReady(state);
  state.MouseMode = kMouseNone;
}

void MoveRubberFigure(MainWindowState& state, gfx::MouseParam position) {
  if (!state.windowSystem.HasCapture() || position == state.LastMousePosition) return;
  EraseRubberFigure(state);
  state.DragPoint = MouseWorldPosition(state, position);
  state.Model().projectSettings.dragActive = -1;
  DrawRubberFigure(state);
  state.LastMousePosition = position;
}

}  // namespace zor::ui
