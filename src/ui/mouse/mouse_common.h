// The steps every mouse mode shares: the world position of a mouse message, the snap to the
// survey grid, the coordinate display, and the feedback figures drawn at once into the window
// (markers by situation, rubber figures with the inverting raster operation).
#pragma once

#include <string>

#include "graphics/mouse_position.h"
#include "graphics/plot_view.h"
#include "ui/main_window_state.h"

namespace zor::ui {

// The world point of a packed client pixel, mapped with the painted view.
gfx::WorldPoint MouseWorldPosition(const MainWindowState& state, gfx::MouseParam position);
// The point on the nearest interior grid node while snapping is switched on; otherwise unchanged.
gfx::WorldPoint SnappedPoint(const MainWindowState& state, gfx::WorldPoint point);
// MouseWorldPosition followed by SnappedPoint.
gfx::WorldPoint SnappedMousePosition(const MainWindowState& state, gfx::MouseParam position);

// The coordinate display of status part 2: "X = " and x in 8 characters with 3 decimals, two
// blanks, "Y = " and y in the same format.
std::string CoordinateText(gfx::WorldPoint point);
// Every move: CursorPoint := the unsnapped world position, shown in status part 2.
void ShowCursorPosition(MainWindowState& state, gfx::MouseParam position);

bool ProjectIsOpen(const MainWindowState& state);

// The situations whose pens, brushes and markers differ.
enum class Feedback {
  kPickToChange,    // the picked point of a change: red cross
  kCreateClick,     // clicks placing loads, anchors and piles
  kMeshEditPick,    // element, column and row picks of the mesh edits: yellow
  kPickItem,        // the other one-item picks and the line loads: red
  kPolygonSegment,  // the segment to a new polygon vertex (line only)
  kPolygonVertex,   // the new polygon vertex
  kAuxPoint,        // auxiliary points of a generated mesh
  kMeshPoint,       // points of an individual mesh
};

// Selects the situation's pen and brush into the context, drawing plainly (copy raster op).
void SelectFeedbackStyle(gfx::DeviceContext& dc, Feedback situation);
// The marker type of the situation (0 for a segment); the fourth auxiliary point takes type 5.
int FeedbackMarkerType(Feedback situation);
int FeedbackMarkerSize(Feedback situation);
// Draws the situation's marker (or markerType when given) at the world point into the window.
void DrawFeedbackMarker(MainWindowState& state, Feedback situation, gfx::WorldPoint point,
                        int markerType = 0);

// The window context set up for rubber figures: a black one-pixel pen, no fill, every drawn
// pixel inverted, so that drawing a figure twice removes it.
gfx::DeviceContext& InvertingWindowDc(MainWindowState& state);
void DrawRubberLine(MainWindowState& state, gfx::WorldPoint from, gfx::WorldPoint to);
void DrawRubberRectangle(MainWindowState& state, gfx::WorldPoint corner1, gfx::WorldPoint corner2);

}  // namespace zor::ui
