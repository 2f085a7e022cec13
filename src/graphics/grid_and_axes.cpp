// Survey grid, origin cross and coordinate labels of a plot view.
#include "graphics/grid_and_axes.h"

#include <algorithm>

#include "datafile/number_format.h"
#include "graphics/drawing_styles.h"
#include "graphics/primitives.h"

namespace zor::gfx {
namespace {

constexpr Colour kGridGrey = Rgb(208, 208, 208);
constexpr Colour kAxisRed = Rgb(255, 0, 0);
constexpr Colour kLabelBlue = Rgb(0, 0, 255);
constexpr int kCrossHalf = 40;

WorldPoint Node(const ViewRecord& view, int i, int j) {
  return {view.gridRect[kRectX0] + i * view.gridDx, view.gridRect[kRectY0] + j * view.gridDy};
}

void DrawLabel(DeviceContext& dc, const ViewRecord& view, WorldPoint node, double value, int offsetX,
               int offsetY) {
  Point pixel;
  if (!WorldToScreen(view, node, pixel)) return;
  dc.TextOut({pixel.x + offsetX, pixel.y + offsetY}, GridLabelText(value));
}

}  // namespace

std::string GridLabelText(double value) {
  std::string text = FormatFixed(value, 10, 1);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

void DrawGridAndAxes(DeviceContext& dc, ViewRecord& view) {
  if (view.gridDx <= 0.0 || view.gridDy <= 0.0 || view.gridCountX <= 2 || view.gridCountY <= 2) {
    ComputeGridSpacing(view);
  }
  dc.SetRasterOp(RasterOp::kCopyPen);

  SelectPen(dc, 's', 1, kGridGrey);
  const double firstX = view.gridRect[kRectX0];
  const double firstY = view.gridRect[kRectY0];
  const double lastX = view.gridRect[kRectX1];
  const double lastY = view.gridRect[kRectY1];
  for (int i = 0; i <= view.gridCountX; ++i) {
    const double x = firstX + i * view.gridDx;
    DrawWorldLine(dc, view, {x, firstY}, {x, lastY});
  }
  for (int j = 0; j <= view.gridCountY; ++j) {
    const double y = firstY + j * view.gridDy;
    DrawWorldLine(dc, view, {firstX, y}, {lastX, y});
  }

  SelectPen(dc, 's', 1, kAxisRed);
  Point origin;
  if (WorldToScreen(view, {0.0, 0.0}, origin)) {
    DrawPixelLineXY(dc, origin.x - kCrossHalf, origin.y, origin.x + kCrossHalf, origin.y);
    DrawPixelLineXY(dc, origin.x, origin.y - kCrossHalf, origin.x, origin.y + kCrossHalf);
  }

  // Labels are centred on their anchor; the leading blanks put the digits to its right (or above).
  // A view laid out elsewhere might carry no label interval; a step of 0 would never end.
  const int everyX = std::max(1, view.labelEveryX);
  const int everyY = std::max(1, view.labelEveryY);
  dc.SetBackgroundMode(BackgroundMode::kTransparent);
  SelectFont(dc, 'n', 15, 'h', kAxisRed);
  dc.SetTextAlign(TextAlign::kCentreTop);
  for (int j = 0; j <= view.gridCountY; j += everyY) {
    for (int i = 0; i <= view.gridCountX; i += everyX) {
      const WorldPoint node = Node(view, i, j);
      DrawLabel(dc, view, node, node.x, -8, -6);
    }
  }
  SelectFont(dc, 'n', 13, 'v', kLabelBlue);
  for (int j = 0; j <= view.gridCountY; j += everyY) {
    for (int i = 1; i <= view.gridCountX - 1; i += everyX) {
      const WorldPoint node = Node(view, i, j);
      DrawLabel(dc, view, node, node.y, -6, 12);
    }
  }
  dc.SetBackgroundMode(BackgroundMode::kOpaque);
}

}  // namespace zor::gfx
