// Survey grid, origin cross and coordinate labels of a plot view.
#include "graphics/grid_and_axes.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "datafile/number_format.h"
#include "graphics/drawing_styles.h"
#include "graphics/label_placement.h"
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

// A coordinate label where it is drawn: at its anchor, or moved so that its digits lie whole inside
// the drawing area (at the area's edge it would otherwise show another number).
struct GridLabel {
  Point anchor;
  std::string text;
  PixelRect visible;
  bool moved = false;
};

// The labels of one kind: x values on columns 0, every, 2 every ... or y values on columns 1,
// 1 + every ...; of every labelled row. A label that cannot lie whole inside the area is left out.
std::vector<GridLabel> PlaceLabels(const DeviceContext& dc, const ViewRecord& view, const Font& font,
                                   bool xValues, Point offset) {
  // A view laid out elsewhere might carry no label interval; a step of 0 would never end.
  const int everyX = std::max(1, view.labelEveryX);
  const int everyY = std::max(1, view.labelEveryY);
  const int firstColumn = xValues ? 0 : 1;
  const int lastColumn = xValues ? view.gridCountX : view.gridCountX - 1;
  const PixelRect area = DrawingArea(view);
  std::vector<GridLabel> labels;
  for (int j = 0; j <= view.gridCountY; j += everyY) {
    for (int i = firstColumn; i <= lastColumn; i += everyX) {
      const WorldPoint node = Node(view, i, j);
      Point pixel;
      if (!WorldToScreen(view, node, pixel) || !Contains(area, pixel)) continue;
      const Point anchor{pixel.x + offset.x, pixel.y + offset.y};
      const std::string text = GridLabelText(xValues ? node.x : node.y);
      const PixelRect visible = VisibleTextBox(dc, font, TextAlign::kCentreTop, anchor, text);
      const std::optional<Point> inside = AnchorInside(visible, anchor, area);
      if (!inside) continue;
      const int dx = inside->x - anchor.x;
      const int dy = inside->y - anchor.y;
      labels.push_back({*inside,
                        text,
                        {visible.left + dx, visible.top + dy, visible.right + dx, visible.bottom + dy},
                        dx != 0 || dy != 0});
    }
  }
  return labels;
}

// A moved label that would cover another label is left out: it gives way to the labels standing
// where they belong, and to the moved labels before it.
void DropCoveringLabels(std::vector<GridLabel>& xLabels, std::vector<GridLabel>& yLabels) {
  std::vector<PixelRect> kept;
  for (const std::vector<GridLabel>* labels : {&xLabels, &yLabels}) {
    for (const GridLabel& label : *labels) {
      if (!label.moved) kept.push_back(label.visible);
    }
  }
  for (std::vector<GridLabel>* labels : {&xLabels, &yLabels}) {
    std::erase_if(*labels, [&kept](const GridLabel& label) {
      if (!label.moved) return false;
      for (const PixelRect& other : kept) {
        if (Overlap(label.visible, other)) return true;
      }
      kept.push_back(label.visible);
      return false;
    });
  }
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
  std::vector<GridLabel> xLabels = PlaceLabels(dc, view, FontOfLetters('n', 15, 'h'), true, {-8, -6});
  std::vector<GridLabel> yLabels = PlaceLabels(dc, view, FontOfLetters('n', 13, 'v'), false, {-6, 12});
  DropCoveringLabels(xLabels, yLabels);
  dc.SetBackgroundMode(BackgroundMode::kTransparent);
  SelectFont(dc, 'n', 15, 'h', kAxisRed);
  dc.SetTextAlign(TextAlign::kCentreTop);
  for (const GridLabel& label : xLabels) dc.TextOut(label.anchor, label.text);
  SelectFont(dc, 'n', 13, 'v', kLabelBlue);
  for (const GridLabel& label : yLabels) dc.TextOut(label.anchor, label.text);
  dc.SetBackgroundMode(BackgroundMode::kOpaque);
}

}  // namespace zor::gfx
