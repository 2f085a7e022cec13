// World positions, snapping, the coordinate display and the feedback figures of the mouse modes.
#include "ui/mouse/mouse_common.h"

#include "datafile/number_format.h"
#include "graphics/drawing_styles.h"
#include "graphics/primitives.h"

namespace zor::ui {

// The packed pixel is mapped through currentView, so the result follows whatever zoom is painted;
// it is never snapped here.
gfx::WorldPoint MouseWorldPosition(const MainWindowState& state, gfx::MouseParam position) {
  gfx::WorldPoint world;
  gfx::ScreenToWorldFromLParam(state.currentView, position, world);
  return world;
}

gfx::WorldPoint SnappedPoint(const MainWindowState& state, gfx::WorldPoint point) {
  // The point is both input and output of the snap, which overwrites it with the grid node only
  // while snapToGrid is on.
  if (state.viewOptions.snapToGrid) gfx::SnapToGridNode(state.currentView, point, point);
  return point;
}

gfx::WorldPoint SnappedMousePosition(const MainWindowState& state, gfx::MouseParam position) {
  return SnappedPoint(state, MouseWorldPosition(state, position));
}

std::string CoordinateText(gfx::WorldPoint point) {
  return "X = " + FormatFixed(point.x, 8, 3) + "  Y = " + FormatFixed(point.y, 8, 3);
}

void ShowCursorPosition(MainWindowState& state, gfx::MouseParam position) {
  // CursorPoint keeps the raw position; a handler that needs a grid node snaps it itself, as
  // BuildMeshFromAuxPoints does with SnappedPoint.
  state.CursorPoint = MouseWorldPosition(state, position);
  state.windowSystem.SetStatusText(kStatusPartCoordinates, CoordinateText(state.CursorPoint));
}

bool ProjectIsOpen(const MainWindowState& state) {
  return state.Model().projectSettings.projectOpen;
}

namespace {

constexpr gfx::Colour kRed = gfx::Rgb(255, 0, 0);
constexpr gfx::Colour kPaleBlue = gfx::Rgb(210, 210, 255);
constexpr gfx::Colour kYellow = gfx::Rgb(255, 255, 0);

}  // namespace

void SelectFeedbackStyle(gfx::DeviceContext& dc, Feedback situation) {
  // The copy raster op comes first, so a context that InvertingWindowDc left inverting draws
  // markers plainly again.
  dc.SetRasterOp(gfx::RasterOp::kCopyPen);
  // The red cross and the polygon segment set only a pen and return early, leaving whatever brush
  // the context already holds.
  switch (situation) {
    case Feedback::kPickToChange:
      gfx::SelectPen(dc, 's', 2, kRed);
      return;
    case Feedback::kPolygonSegment:
      gfx::SelectPen(dc, 's', 3, gfx::kBlack);
      return;
    default:
      break;
  }
  // Every other situation shares the one-pixel black pen and differs only by brush; kPickItem and
  // kPolygonVertex fall to red.
  gfx::SelectPen(dc, 's', 1, gfx::kBlack);
  switch (situation) {
    case Feedback::kCreateClick:
    case Feedback::kAuxPoint:
      gfx::SelectBrush(dc, 'n', kPaleBlue);
      break;
    case Feedback::kMeshEditPick:
      gfx::SelectBrush(dc, 'n', kYellow);
      break;
    case Feedback::kMeshPoint:
      gfx::SelectBrush(dc, 'n', gfx::kBlack);
      break;
    default:
      gfx::SelectBrush(dc, 'n', kRed);
      break;
  }
}

int FeedbackMarkerType(Feedback situation) {
  // Type 0 for the segment means DrawFeedbackMarker draws nothing for it unless a marker type is
  // passed.
  if (situation == Feedback::kPickToChange) return 6;
  if (situation == Feedback::kPolygonSegment) return 0;
  return 2;
}

int FeedbackMarkerSize(Feedback situation) {
  if (situation == Feedback::kPickToChange) return 30;
  if (situation == Feedback::kMeshPoint) return 10;
  return 15;
}

void DrawFeedbackMarker(MainWindowState& state, Feedback situation, gfx::WorldPoint point, int markerType) {
  gfx::DeviceContext& dc = state.windowSystem.WindowDc();
  SelectFeedbackStyle(dc, situation);
  // A nonzero markerType replaces the situation's type but not its size: the fourth auxiliary
  // point draws type 5 at size 15.
  const int type = markerType != 0 ? markerType : FeedbackMarkerType(situation);
  int size = FeedbackMarkerSize(situation);
  gfx::Point pixel;
  if (type != 0 && gfx::WorldToScreen(state.currentView, point, pixel))
    gfx::DrawMarker(dc, type, pixel, size);
}

gfx::DeviceContext& InvertingWindowDc(MainWindowState& state) {
  gfx::DeviceContext& dc = state.windowSystem.WindowDc();
  gfx::SelectPen(dc, 's', 1, gfx::kBlack);
  gfx::SelectHollowBrush(dc);
  // Every drawn pixel is inverted, so a figure drawn twice with identical points disappears;
  // erasing needs exactly the points it was drawn with.
  dc.SetRasterOp(gfx::RasterOp::kNot);
  return dc;
}

void DrawRubberLine(MainWindowState& state, gfx::WorldPoint from, gfx::WorldPoint to) {
  gfx::DrawWorldLine(InvertingWindowDc(state), state.currentView, from, to);
}

void DrawRubberRectangle(MainWindowState& state, gfx::WorldPoint corner1, gfx::WorldPoint corner2) {
  gfx::DrawWorldRectOutline(InvertingWindowDc(state), state.currentView, corner1, corner2);
}

}  // namespace zor::ui
