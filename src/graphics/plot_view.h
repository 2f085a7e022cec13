// The plot view: a world rectangle mapped onto the drawing area's pixels, the survey-grid layout
// and the zoom. The main window owns four views (default, current, saved, full geometry) and
// refreshes a changed one with ComputeGridSpacing followed by UpdateViewScale.
#pragma once

#include <array>

#include "graphics/device_context.h"
#include "graphics/mouse_position.h"
#include "graphics/pixel_math.h"

namespace zor::gfx {

// A point in world units (metres, or kN in a force polygon); y grows upwards.
struct WorldPoint {
  double x = 0.0;
  double y = 0.0;
  friend bool operator==(const WorldPoint&, const WorldPoint&) = default;
};

// Indices of the four-value rectangles: x0, y0, x1, y1 of fittedRect and gridRect ...
inline constexpr int kRectX0 = 0;
inline constexpr int kRectY0 = 1;
inline constexpr int kRectX1 = 2;
inline constexpr int kRectY1 = 3;
// ... and left, top, right, bottom of clientRect.
inline constexpr int kClientLeft = 0;
inline constexpr int kClientTop = 1;
inline constexpr int kClientRight = 2;
inline constexpr int kClientBottom = 3;

// A view starts zeroed; until UpdateViewScale succeeds its scales are 0 and nothing maps.
struct ViewRecord {
  double x0 = 0.0;  // requested world rectangle: left, bottom, right, top
  double y0 = 0.0;
  double x1 = 0.0;
  double y1 = 0.0;
  std::array<double, 4>
      fittedRect{};  // widened to the drawing area's aspect; (x0, y0) at the bottom-left pixel
  std::array<double, 4> gridRect{};  // first and last grid line in x and y
  double scaleX = 0.0;               // pixels per world unit
  double scaleY = 0.0;
  double worldWidth = 0.0;
  double worldHeight = 0.0;
  double fittedWidth = 0.0;
  double fittedHeight = 0.0;
  double gridDx = 0.0;  // grid intervals in world units
  double gridDy = 0.0;
  double worldAspect = 0.0;   // worldHeight / worldWidth
  double fittedAspect = 0.0;  // fittedHeight / fittedWidth
  double pixelAspect = 0.0;   // pixelHeight / pixelWidth
  double aspectRatio = 0.0;   // worldAspect / pixelAspect
  int gridCountX = 0;         // grid intervals between the first and the last line
  int gridCountY = 0;
  std::array<int, 4> clientRect{};  // drawing area in client pixels
  int pixelWidth = 0;
  int pixelHeight = 0;
  int labelEveryX = 0;  // a coordinate label on every n-th grid line
  int labelEveryY = 0;
};

// ---- Mapping ----

// Pixel of a world point, truncated toward zero; false (pixel untouched) while a scale is <= 1e-10.
bool WorldToScreen(const ViewRecord& view, WorldPoint world, Point& pixel);
// The same in the pixel plane, truncated but not yet saturated: the input of the clipping primitives.
// The plot windows the mapping holds: corners within +-kMaxViewCoordinate metres and sides of at
// least kMinViewExtent, so that pixels, grid lines and zoom steps stay meaningful numbers.
inline constexpr double kMaxViewCoordinate = 1e6;
inline constexpr double kMinViewExtent = 1e-3;

bool WorldToPixelPlane(const ViewRecord& view, WorldPoint world, PixelPoint& pixel);
// World point of a pixel; false (world untouched) while a scale is <= 1e-10.
bool ScreenToWorld(const ViewRecord& view, Point pixel, WorldPoint& world);
// World point of a packed mouse position; always true, the point stays when the mapping fails.
bool ScreenToWorldFromLParam(const ViewRecord& view, MouseParam lParam, WorldPoint& world);
// Pixel of P and the pixel n pixels back from it against the world direction d (an arrow's tail).
// A zero direction gives Q = the pixel of P and false; the mapping of P is not looked at.
bool WorldToScreenOffset(const ViewRecord& view, WorldPoint p, double n, WorldPoint d, Point& pixelP,
                         Point& q);

// ---- Set-up ----

// Width and height (signed, always written); ratio height / width and true only when both > 1e-10.
bool RectSizeAndRatio(WorldPoint corner1, WorldPoint corner2, double& width, double& height, double& ratio);
// Pixel width and height (always written); ratio and true only when both exceed 20 pixels.
bool PixelRectSizeAndRatio(Point topLeft, Point bottomRight, int& width, int& height, double& ratio);
// Sets the drawing area and its pixel size and aspect, as the main window does on every resize.
void SetClientRect(ViewRecord& view, int left, int top, int right, int bottom);
// Fits the world rectangle to the drawing area's aspect and sets the scales; false keeps the old scales.
bool UpdateViewScale(ViewRecord& view);
// Lays the survey grid on multiples of the intervals (widening them when too dense) and sets the
// label intervals; always true.
bool ComputeGridSpacing(ViewRecord& view);
// Clears the two label flags that otherwise live for the whole run (tests, a fresh start).
void ResetGridLabelFlags();
// Shrinks (zoomIn) or grows the world rectangle by 1.2 about its centre; derived fields untouched.
void ZoomView(ViewRecord& view, bool zoomIn);

// The generous pixel-plane rectangle around the drawing area that world lines and polygons are
// clipped to before they become device pixels.
ClipBox DrawingClipBox(const ViewRecord& view);

}  // namespace zor::gfx
