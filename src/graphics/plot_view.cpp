// World-to-pixel mapping, aspect fitting, survey-grid layout and zoom of a plot view.
#include "graphics/plot_view.h"

#include <algorithm>
#include <cmath>

namespace zor::gfx {
namespace {

// Scales, world sizes and fitted sizes at or below this count as unusable.
constexpr double kTiny = 1e-10;
constexpr int kMaxGridColumns = 80;
constexpr int kMaxGridRows = 60;
constexpr double kZoomFactor = 1.2;
// How far beyond the drawing area clipped lines may still run, in pixels.
constexpr double kClipMargin = 16384.0;

bool ScalesUsable(const ViewRecord& view) {
  return view.scaleX > kTiny && view.scaleY > kTiny;
}

// The label flags of the survey grid: set once a grid count is divisible by 4 or by 5, and kept for
// the rest of the run, so every later view labels alike.
struct GridLabelFlags {
  bool four = false;
  bool five = false;
};
// Shared by every view: once set, a flag stays set until ResetGridLabelFlags.
GridLabelFlags gLabelFlags;

// Five wins over four. For example, count 12 sets four and gives 4; a later count of 10 sets five
// and gives 5; after that even a count of 7 gives 5.
int LabelIntervalAfter(int count) {
  if (count % 4 == 0) gLabelFlags.four = true;
  if (count % 5 == 0) gLabelFlags.five = true;
  if (gLabelFlags.five) return 5;
  return gLabelFlags.four ? 4 : 1;
}

// Grid lines along one axis on multiples of d: the first not below lo, the last not above hi.
struct AxisGrid {
  double first = 0.0;
  double last = 0.0;
  int count = 0;
};

// For lo = -2.5, hi = 4, d = 1: first = -trunc(2.5) = -2, and the count comes from (4 - (-2)) / 1
// = 6. For lo > 0 the grid is laid from the top multiple of d down, so first follows from last and
// the count.
AxisGrid LayOutAxis(double lo, double hi, double d) {
  AxisGrid grid;
  if (lo <= 0.0) {
    grid.first = -std::trunc(-lo / d) * d;
    grid.count = ToPixel((hi - grid.first) / d);
    grid.last = grid.first + grid.count * d;
  } else {
    grid.last = std::trunc(hi / d) * d;
    grid.count = ToPixel((grid.last - lo) / d);
    grid.first = grid.last - grid.count * d;
  }
  return grid;
}

}  // namespace

// The fitted rectangle's lower-left maps to the client area's left and bottom, with y flipped
// because pixel y grows downward. For example, client left 0, fitted x0 = -10, scaleX = 5 and
// world x = 2 give trunc(60) = 60.
bool WorldToPixelPlane(const ViewRecord& view, WorldPoint world, PixelPoint& pixel) {
  if (!ScalesUsable(view)) return false;
  pixel.x = std::trunc(view.clientRect[kClientLeft] + (world.x - view.fittedRect[kRectX0]) * view.scaleX);
  pixel.y = std::trunc(view.clientRect[kClientBottom] - (world.y - view.fittedRect[kRectY0]) * view.scaleY);
  return true;
}

bool WorldToScreen(const ViewRecord& view, WorldPoint world, Point& pixel) {
  PixelPoint plane;
  if (!WorldToPixelPlane(view, world, plane)) return false;
  pixel = ToDevice(plane);
  return true;
}

// The exact inverse, without truncation; when the scales are unusable it returns false and leaves
// world untouched.
bool ScreenToWorld(const ViewRecord& view, Point pixel, WorldPoint& world) {
  if (!ScalesUsable(view)) return false;
  world.x = (pixel.x - view.clientRect[kClientLeft]) / view.scaleX + view.fittedRect[kRectX0];
  world.y = (view.clientRect[kClientBottom] - pixel.y) / view.scaleY + view.fittedRect[kRectY0];
  return true;
}

// Returns true even when ScreenToWorld refused and left world as it was.
bool ScreenToWorldFromLParam(const ViewRecord& view, MouseParam lParam, WorldPoint& world) {
  ScreenToWorld(view, UnpackMouseParam(lParam), world);
  return true;
}

// q lies n pixels from p against the world direction d. Screen y is flipped, so d's y part is
// added rather than subtracted. A zero or NaN length gives q = p and false.
bool WorldToScreenOffset(const ViewRecord& view, WorldPoint p, double n, WorldPoint d, Point& pixelP,
                         Point& q) {
  WorldToScreen(view, p, pixelP);
  const double length = std::hypot(d.x, d.y);
  if (!(length > 0.0)) {
    q = pixelP;
    return false;
  }
  q = Point{ToPixel(pixelP.x - n * d.x / length), ToPixel(pixelP.y + n * d.y / length)};
  return true;
}

// The sizes are written even when the check fails; a reversed or flat rectangle gives false and
// leaves ratio unchanged.
bool RectSizeAndRatio(WorldPoint corner1, WorldPoint corner2, double& width, double& height, double& ratio) {
  width = corner2.x - corner1.x;
  height = corner2.y - corner1.y;
  if (!(width > kTiny && height > kTiny)) return false;
  ratio = height / width;
  return true;
}

// Both sides must exceed 20 pixels; the sizes are written even when they do not.
bool PixelRectSizeAndRatio(Point topLeft, Point bottomRight, int& width, int& height, double& ratio) {
  width = bottomRight.x - topLeft.x;
  height = bottomRight.y - topLeft.y;
  if (width <= 20 || height <= 20) return false;
  ratio = static_cast<double>(height) / width;
  return true;
}

// On a rectangle of 20 pixels or less the width and height are updated, but pixelAspect keeps its
// previous value.
void SetClientRect(ViewRecord& view, int left, int top, int right, int bottom) {
  view.clientRect = {left, top, right, bottom};
  PixelRectSizeAndRatio(Point{left, top}, Point{right, bottom}, view.pixelWidth, view.pixelHeight,
                        view.pixelAspect);
}

// The world rectangle grows about its centre to the drawing area's aspect. For example, world 100
// by 50 and pixels 400 by 400 give aspectRatio 0.5 and e = 0.5 * (2 - 1) * 50 = 25. The fitted
// rectangle is then 100 by 100, and both scales are 4.
bool UpdateViewScale(ViewRecord& view) {
  if (!RectSizeAndRatio({view.x0, view.y0}, {view.x1, view.y1}, view.worldWidth, view.worldHeight,
                        view.worldAspect)) {
    return false;
  }
  if (view.pixelAspect <= 0.0 || view.worldAspect <= 0.0) return false;
  view.aspectRatio = view.worldAspect / view.pixelAspect;
  if (!(view.aspectRatio > kTiny)) return false;
  if (view.aspectRatio < 1.0) {
    // Relatively wider than the drawing area: the height grows about the centre.
    const double e = 0.5 * (1.0 / view.aspectRatio - 1.0) * view.worldHeight;
    view.fittedRect = {view.x0, view.y0 - e, view.x1, view.y1 + e};
  } else {
    const double e = 0.5 * (view.aspectRatio - 1.0) * view.worldWidth;
    view.fittedRect = {view.x0 - e, view.y0, view.x1 + e, view.y1};
  }
  if (!RectSizeAndRatio({view.fittedRect[kRectX0], view.fittedRect[kRectY0]},
                        {view.fittedRect[kRectX1], view.fittedRect[kRectY1]}, view.fittedWidth,
                        view.fittedHeight, view.fittedAspect)) {
    return false;
  }
  if (!(view.worldAspect > kTiny && view.pixelAspect > kTiny && view.pixelWidth >= 21 &&
        view.pixelHeight >= 21 && view.fittedWidth > kTiny && view.fittedHeight > kTiny)) {
    return false;
  }
  view.aspectRatio = view.worldAspect / view.pixelAspect;
  view.scaleX = view.pixelWidth / view.fittedWidth;
  view.scaleY = view.pixelHeight / view.fittedHeight;
  return true;
}

bool ComputeGridSpacing(ViewRecord& view) {
  int maxRows = ToPixel(view.worldAspect * kMaxGridColumns);
  if (maxRows <= 2 || maxRows > kMaxGridRows) maxRows = kMaxGridRows;
  view.worldWidth = view.x1 - view.x0;
  view.worldHeight = view.y1 - view.y0;
  if (!(view.gridDx > 0.0)) view.gridDx = 1.0;
  if (!(view.gridDy > 0.0)) view.gridDy = 1.0;
  const double fallbackDx = view.worldWidth / kMaxGridColumns;
  const double fallbackDy = view.worldHeight / maxRows;

  AxisGrid x;
  AxisGrid y;
  // Two passes may replace a spacing that gives too many lines with the fallback; the third layout
  // is kept as is.
  for (int pass = 1; pass <= 3; ++pass) {
    x = LayOutAxis(view.x0, view.x1, view.gridDx);
    y = LayOutAxis(view.y0, view.y1, view.gridDy);
    if (pass == 3) break;
    bool replaced = false;
    // A fallback of 0 or less (an empty or reversed rectangle) would divide by zero next pass.
    if (x.count > kMaxGridColumns && fallbackDx > 0.0) {
      view.gridDx = fallbackDx;
      replaced = true;
    }
    if (y.count > maxRows && fallbackDy > 0.0) {
      view.gridDy = fallbackDy;
      replaced = true;
    }
    if (!replaced) break;
  }
  // However the fallbacks fared (a rectangle of a hair's width), no more lines than a window holds.
  if (x.count > kMaxGridColumns) {
    x.count = kMaxGridColumns;
    x.last = x.first + x.count * view.gridDx;
  }
  if (y.count > maxRows) {
    y.count = maxRows;
    y.last = y.first + y.count * view.gridDy;
  }
  // Counts are stored no lower than 0, but the label flags are set from the unclamped counts.
  view.gridCountX = std::max(x.count, 0);
  view.gridCountY = std::max(y.count, 0);
  view.gridRect = {x.first, y.first, x.last, y.last};
  // X is done before Y, so a flag set by the X count already affects the Y interval.
  view.labelEveryX = LabelIntervalAfter(x.count);
  view.labelEveryY = LabelIntervalAfter(y.count);
  return true;
}

void ResetGridLabelFlags() {
  gLabelFlags = GridLabelFlags{};
}

// The half-extents come from the stored worldWidth and worldHeight, so these must match x0..x1 and
// y0..y1. For example, width 120 zoomed in becomes 100. The scales are not refitted here.
void ZoomView(ViewRecord& view, bool zoomIn) {
  const double cx = (view.x0 + view.x1) / 2.0;
  const double cy = (view.y0 + view.y1) / 2.0;
  double hx = view.worldWidth / 2.0;
  double hy = view.worldHeight / 2.0;
  if (zoomIn) {
    hx /= kZoomFactor;
    hy /= kZoomFactor;
  } else {
    hx *= kZoomFactor;
    hy *= kZoomFactor;
  }
  view.x0 = cx - hx;
  view.y0 = cy - hy;
  view.x1 = cx + hx;
  view.y1 = cy + hy;
}

// The client rectangle widened by kClipMargin on every side.
ClipBox DrawingClipBox(const ViewRecord& view) {
  return ClipBox{view.clientRect[kClientLeft] - kClipMargin, view.clientRect[kClientTop] - kClipMargin,
                 view.clientRect[kClientRight] + kClipMargin, view.clientRect[kClientBottom] + kClipMargin};
}

}  // namespace zor::gfx
