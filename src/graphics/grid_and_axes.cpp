// Survey grid, origin cross and coordinate labels of a plot view.
#include "graphics/grid_and_axes.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <vector>

#include "datafile/number_format.h"
#include "graphics/drawing_styles.h"
#include "graphics/primitives.h"

namespace zor::gfx {
namespace {

constexpr Colour kGridGrey = Rgb(208, 208, 208);
constexpr Colour kAxisRed = Rgb(255, 0, 0);
constexpr Colour kLabelBlue = Rgb(0, 0, 255);
constexpr int kCrossHalf = 40;
// Labels are centred on their anchor; the leading blanks put the digits to its right (or above).
constexpr Point kXLabelOffset{-8, -6};
constexpr Point kYLabelOffset{-6, 12};

Font XLabelFont() {
  return FontOfLetters('n', 15, 'h');
}
Font YLabelFont() {
  return FontOfLetters('n', 13, 'v');
}

WorldPoint Node(const ViewRecord& view, int i, int j) {
  return {view.gridRect[kRectX0] + i * view.gridDx, view.gridRect[kRectY0] + j * view.gridDy};
}

void EnsureGridLayout(ViewRecord& view) {
  if (view.gridDx <= 0.0 || view.gridDy <= 0.0 || view.gridCountX <= 2 || view.gridCountY <= 2) {
    ComputeGridSpacing(view);
  }
}

// Which grid lines carry labels: x labels on the columns 0, stepX, 2 stepX ..., y labels on the
// columns yColumn, yColumn + stepX ..., both on the rows 0, stepY, 2 stepY ...
struct Lattice {
  int stepX = 1;
  int stepY = 1;
  int yColumn = 1;
};

struct GridLabel {
  PlacedText placed;
  bool xValue = true;
  int column = 0;
  int row = 0;
};

// Lays the labels of a lattice out; the label texts and their boxes are measured once per line.
class LabelLattice {
 public:
  LabelLattice(const DeviceContext& dc, const ViewRecord& view)
      : dc_(dc), view_(view), area_(DrawingArea(view)) {}

  std::vector<GridLabel> Lay(const Lattice& lattice) {
    std::vector<GridLabel> labels;
    for (int j = 0; j <= view_.gridCountY; j += lattice.stepY) {
      for (int i = 0; i <= view_.gridCountX; i += lattice.stepX) Add(labels, true, i, j);
      for (int i = lattice.yColumn; i <= view_.gridCountX - 1; i += lattice.stepX) Add(labels, false, i, j);
    }
    return labels;
  }

  // The label of an x value (column i) or a y value (row j) at the node (i, j); none where the
  // node lies outside the area or the label cannot lie whole inside it.
  std::optional<GridLabel> At(bool xValue, int i, int j) {
    std::vector<GridLabel> one;
    Add(one, xValue, i, j);
    if (one.empty()) return std::nullopt;
    return one.front();
  }

 private:
  void Add(std::vector<GridLabel>& labels, bool xValue, int i, int j) {
    if (i < 0 || j < 0 || i > view_.gridCountX || j > view_.gridCountY) return;
    const WorldPoint node = Node(view_, i, j);
    Point pixel;
    if (!WorldToScreen(view_, node, pixel) || !Contains(area_, pixel)) return;
    // The box of the text relative to its anchor, the same on every line that shows the value.
    const double value = xValue ? node.x : node.y;
    auto& measured = xValue ? xBoxes_ : yBoxes_;
    const int line = xValue ? i : j;
    auto it = measured.find(line);
    if (it == measured.end()) {
      const std::string text = GridLabelText(value);
      it = measured
               .emplace(line, std::make_pair(text, VisibleTextBox(dc_, xValue ? XLabelFont() : YLabelFont(),
                                                                  TextAlign::kCentreTop, {0, 0}, text)))
               .first;
    }
    const Point offset = xValue ? kXLabelOffset : kYLabelOffset;
    const Point anchor{pixel.x + offset.x, pixel.y + offset.y};
    const PixelRect visible = Shifted(it->second.second, {anchor.x, anchor.y});
    const std::optional<PixelShift> shift = ShiftInside(visible, area_);
    if (!shift) return;
    labels.push_back({{{anchor.x + shift->dx, anchor.y + shift->dy},
                       it->second.first,
                       Shifted(visible, *shift),
                       shift->dx != 0 || shift->dy != 0},
                      xValue,
                      i,
                      j});
  }

  const DeviceContext& dc_;
  const ViewRecord& view_;
  PixelRect area_;
  std::map<int, std::pair<std::string, PixelRect>> xBoxes_;
  std::map<int, std::pair<std::string, PixelRect>> yBoxes_;
};

// The first two labels standing where they belong that touch each other, by their left edges.
std::optional<std::pair<const GridLabel*, const GridLabel*>> FirstTouchingPair(
    const std::vector<GridLabel>& labels) {
  std::vector<const GridLabel*> order;
  for (const GridLabel& label : labels) {
    if (!label.placed.moved) order.push_back(&label);
  }
  std::sort(order.begin(), order.end(), [](const GridLabel* a, const GridLabel* b) {
    return a->placed.visible.left < b->placed.visible.left;
  });
  for (std::size_t a = 0; a < order.size(); ++a) {
    for (std::size_t b = a + 1; b < order.size(); ++b) {
      if (order[b]->placed.visible.left >= order[a]->placed.visible.right + kLabelGap) break;
      if (Near(order[a]->placed.visible, order[b]->placed.visible, kLabelGap)) {
        return std::make_pair(order[a], order[b]);
      }
    }
  }
  return std::nullopt;
}

// Widens the lattice where two of its labels touch: labels of different rows need rows further
// apart; an x label touching the y label on a column to its right needs the y labels further
// right; any other two labels of one row need columns further apart. False when the lattice holds
// one label of each kind at most, which cannot be widened further.
bool Widen(Lattice& lattice, const GridLabel& a, const GridLabel& b, const ViewRecord& view) {
  const int everyX = std::max(1, view.labelEveryX);
  const int everyY = std::max(1, view.labelEveryY);
  if (lattice.stepX > view.gridCountX + everyX && lattice.stepY > view.gridCountY + everyY) return false;
  if (a.row != b.row) {
    lattice.stepY += everyY;
    return true;
  }
  const GridLabel& x = a.xValue ? a : b;
  const GridLabel& y = a.xValue ? b : a;
  if (x.xValue != y.xValue && y.column > x.column && lattice.yColumn + 1 < lattice.stepX) {
    ++lattice.yColumn;
  } else {
    lattice.stepX += everyX;
  }
  return true;
}

// The steps of a lattice in which no two labels standing where they belong touch.
Lattice StepsApart(LabelLattice& lattice, const ViewRecord& view) {
  Lattice steps{std::max(1, view.labelEveryX), std::max(1, view.labelEveryY), 1};
  for (;;) {
    const std::vector<GridLabel> labels = lattice.Lay(steps);
    const auto touching = FirstTouchingPair(labels);
    if (!touching || !Widen(steps, *touching->first, *touching->second, view)) return steps;
  }
}

}  // namespace

std::string GridLabelText(double value) {
  std::string text = FormatFixed(value, 10, 1);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

GridLabels PlaceGridLabels(const DeviceContext& dc, ViewRecord& view, const LabelSpace& taken) {
  EnsureGridLayout(view);
  // A label gives way to the picture's numbers and blocks and to every label kept before it; the
  // labels standing where they belong come first, the ones moved into the area after them.
  LabelSpace space = taken;
  GridLabels labels;
  LabelLattice lattice(dc, view);
  const Lattice steps = StepsApart(lattice, view);
  const std::vector<GridLabel> planned = lattice.Lay(steps);
  std::vector<GridLabel> keptLabels;
  // A label moved along its line stays more than half a step from every label of its value: two
  // labels of one value in neighbouring lines say nothing the one does not.
  auto apartFromItsValue = [&](const GridLabel& candidate, int step) {
    return std::none_of(keptLabels.begin(), keptLabels.end(), [&](const GridLabel& k) {
      if (k.xValue != candidate.xValue) return false;
      const bool sameValue = k.xValue ? k.column == candidate.column : k.row == candidate.row;
      const int lines = k.xValue ? std::abs(k.row - candidate.row) : std::abs(k.column - candidate.column);
      return sameValue && lines <= step / 2;
    });
  };
  for (const bool moved : {false, true}) {
    for (const GridLabel& label : planned) {
      if (label.placed.moved != moved) continue;
      std::optional<GridLabel> kept;
      if (space.TakeIfFree(label.placed.visible)) kept = label;
      // Where it would touch something, the label moves along its own grid line to the nearest
      // line across it that is free, at most half way to the next planned label: an x value to
      // another row, a y value to another column.
      const int step = label.xValue ? steps.stepY : steps.stepX;
      for (int d = 1; !kept && !moved && d <= step / 2; ++d) {
        for (const int line : {d, -d}) {
          const std::optional<GridLabel> other = label.xValue
                                                     ? lattice.At(true, label.column, label.row + line)
                                                     : lattice.At(false, label.column + line, label.row);
          // Column 0 carries the x labels only.
          const bool yOnFirstColumn = !label.xValue && label.column + line < 1;
          if (!other || yOnFirstColumn || other->placed.moved || !apartFromItsValue(*other, step) ||
              !space.TakeIfFree(other->placed.visible))
            continue;
          kept = other;
          break;
        }
      }
      if (!kept) continue;
      keptLabels.push_back(*kept);
      (kept->xValue ? labels.x : labels.y).push_back(kept->placed);
    }
  }
  return labels;
}

void TakeOriginCross(LabelSpace& space, const ViewRecord& view) {
  Point origin;
  if (!WorldToScreen(view, {0.0, 0.0}, origin)) return;
  space.TakeLine({origin.x - kCrossHalf, origin.y}, {origin.x + kCrossHalf, origin.y}, 1);
  space.TakeLine({origin.x, origin.y - kCrossHalf}, {origin.x, origin.y + kCrossHalf}, 1);
}

void DrawGridAndAxes(DeviceContext& dc, ViewRecord& view, const GridLabels& labels) {
  EnsureGridLayout(view);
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

  dc.SetBackgroundMode(BackgroundMode::kTransparent);
  SelectFont(dc, 'n', 15, 'h', kAxisRed);
  dc.SetTextAlign(TextAlign::kCentreTop);
  for (const PlacedText& label : labels.x) dc.TextOut(label.anchor, label.text);
  SelectFont(dc, 'n', 13, 'v', kLabelBlue);
  for (const PlacedText& label : labels.y) dc.TextOut(label.anchor, label.text);
  dc.SetBackgroundMode(BackgroundMode::kOpaque);
}

void DrawGridAndAxes(DeviceContext& dc, ViewRecord& view) {
  EnsureGridLayout(view);
  DrawGridAndAxes(dc, view, PlaceGridLabels(dc, view, LabelSpace(DrawingArea(view))));
}

}  // namespace zor::gfx
