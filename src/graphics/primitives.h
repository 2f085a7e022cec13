// Drawing primitives in world and pixel coordinates: lines, thick lines, polylines, polygons,
// circles, arrows, block arrows, the thick quadratic curve and the eleven markers; plus the pixel
// distance test and the snap to the survey grid. Everything draws with the context's current pen,
// brush and font. World primitives clip in floating point to the view's generous clip box before
// their points become pixels, and return false (drawing nothing) when the view cannot map.
#pragma once

#include <vector>

#include "graphics/device_context.h"
#include "graphics/plot_view.h"

namespace zor::gfx {

// ---- World primitives ----

// Line P1 to P2; the current position ends at P2.
bool DrawWorldLine(DeviceContext& dc, const ViewRecord& view, WorldPoint p1, WorldPoint p2);
// DrawThickPixelLine between the mapped points.
bool DrawThickWorldLine(DeviceContext& dc, const ViewRecord& view, WorldPoint p1, WorldPoint p2);
// Open polyline through n points (false for n < 1); the second form takes separate coordinate arrays.
bool DrawWorldPolyline(DeviceContext& dc, const ViewRecord& view, const WorldPoint* points, int n);
bool DrawWorldPolyline(DeviceContext& dc, const ViewRecord& view, const double* xs, const double* ys, int n);
// Closed polygon, filled with the brush and outlined with the pen (false for n < 1).
bool DrawWorldPolygon(DeviceContext& dc, const ViewRecord& view, const WorldPoint* points, int n);
bool DrawWorldPolygon(DeviceContext& dc, const ViewRecord& view, const double* xs, const double* ys, int n);
// Outline of the axis-parallel rectangle with the two corners (the zoom's rubber rectangle).
bool DrawWorldRectOutline(DeviceContext& dc, const ViewRecord& view, WorldPoint corner1, WorldPoint corner2);
// Circle of the given pixel diameter about P; false and nothing for a diameter below 2.
bool DrawCircleAtWorldPoint(DeviceContext& dc, const ViewRecord& view, WorldPoint p, int diameter);
// Arrow with its head at (x1, y1): shaft first, then a head over the first half, half-width L / 8.
// False and nothing for a zero-length arrow.
bool DrawWorldArrow(DeviceContext& dc, const ViewRecord& view, double x1, double y1, double x2, double y2);
// n thick straight pieces of the quadratic curve from start to end with the control point, computed
// on the mapped pixels; false for n < 1.
bool DrawThickQuadraticCurve(DeviceContext& dc, const ViewRecord& view, WorldPoint start, WorldPoint end,
                             WorldPoint control, int n);

// ---- Pixel primitives ----

void DrawPixelLine(DeviceContext& dc, Point p1, Point p2);
void DrawPixelLineXY(DeviceContext& dc, int x1, int y1, int x2, int y2);
// Three parallel strokes: offset one pixel in x for a steep line, in y otherwise; one for a point.
void DrawThickPixelLine(DeviceContext& dc, Point p1, Point p2);
// Arrow with its head (filled triangle) at (x1, y1) over the first half; nothing shorter than 8 pixels.
// True when drawn.
bool DrawPixelArrow(DeviceContext& dc, int x1, int y1, int x2, int y2);
// Filled seven-corner block arrow with its tip at (x1, y1); nothing shorter than 8 pixels. True when drawn.
bool DrawBlockArrow(DeviceContext& dc, int x1, int y1, int x2, int y2);
// Closed polygon of points in the pixel plane (figures laid out in pixels beside a world line),
// clipped to the view's clip box like the world polygons; nothing for fewer than one point.
void DrawPixelPlanePolygon(DeviceContext& dc, const ViewRecord& view, const std::vector<PixelPoint>& points);
// Marker of type 1..11 centred on p; the size is clamped in place (below 4 -> 4, above 1000 -> 500).
// Other types draw nothing; always true.
bool DrawMarker(DeviceContext& dc, int type, Point p, int& size);

// ---- Tests on the view ----

// Whether the two world points lie at least `minimum` whole pixels apart; false when one cannot be mapped.
bool IsPixelDistanceAtLeast(const ViewRecord& view, WorldPoint p1, WorldPoint p2, int minimum);
// The interior survey-grid node nearest to P (ties: lower column, then lower row) into `snapped`;
// false, `snapped` untouched, when the grid has no interior node.
bool SnapToGridNode(const ViewRecord& view, WorldPoint p, WorldPoint& snapped);

}  // namespace zor::gfx
