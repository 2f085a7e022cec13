// The test sheet: pens, hatches, markers, arrows, thick lines and curves, fonts, text directions,
// the mask-pen water over layers with a hatched member, and the survey grid.
#include "graphics/test_sheet.h"

#include <string>
#include <vector>

#include "graphics/drawing_styles.h"
#include "graphics/grid_and_axes.h"
#include "graphics/plot_view.h"
#include "graphics/primitives.h"

namespace zor::gfx {
namespace {

// Leaves the background transparent and the alignment left-top; the panels set these again where
// they need something else.
void Label(DeviceContext& dc, int x, int y, const std::string& text, int height = 14) {
  dc.SetBackgroundMode(BackgroundMode::kTransparent);
  dc.SetTextAlign(TextAlign::kLeftTop);
  SelectFont(dc, 'n', height, 'h', kBlack);
  dc.TextOut({x, y}, text);
}

void Frame(DeviceContext& dc, int left, int top, int right, int bottom, const std::string& title) {
  SelectPen(dc, 's', 1, Rgb(128, 128, 128));
  SelectHollowBrush(dc);
  dc.Rectangle(left, top, right, bottom);
  Label(dc, left + 6, top + 4, title, 16);
}

void FillBox(DeviceContext& dc, int left, int top, int right, int bottom, Colour colour) {
  // A null pen, so only the brush fills the box and no outline is drawn.
  dc.SetPen(Pen{PenStyle::kNull, 0, colour, false});
  SelectBrush(dc, 'n', colour);
  dc.Rectangle(left, top, right, bottom);
}

void DrawPens(DeviceContext& dc) {
  Frame(dc, 10, 10, 410, 300, "Pens s d t o, widths 1 2 3 5: opaque | transparent");
  // The green box lies under the opaque lines (x 70 to 220) only, so their gaps show the white
  // background; the transparent lines (240 to 400) lie on the white sheet.
  FillBox(dc, 60, 40, 230, 290, Rgb(200, 240, 200));
  const char styles[] = {'s', 'd', 't', 'o'};
  // Four styles times four widths at 15 pixels apart put the last line at 48 + 15 * 15 = 273,
  // inside the frame's bottom at 300.
  int y = 48;
  for (char style : styles) {
    for (int width : {1, 2, 3, 5}) {
      Label(dc, 20, y - 7, std::string(1, style) + " " + std::to_string(width), 12);
      SelectPen(dc, style, width, Rgb(0, 0, 160));
      dc.SetBackgroundMode(BackgroundMode::kOpaque);
      dc.SetBackgroundColour(kWhite);
      DrawPixelLineXY(dc, 70, y, 220, y);
      dc.SetBackgroundMode(BackgroundMode::kTransparent);
      DrawPixelLineXY(dc, 240, y, 400, y);
      y += 15;
    }
  }
  dc.SetBackgroundMode(BackgroundMode::kOpaque);
}

void DrawBrushes(DeviceContext& dc) {
  Frame(dc, 420, 10, 910, 300, "Brushes: opaque (yellow), transparent, mask-pen");
  const char fills[] = {'n', 'h', 'v', 'f', 'b', 'c', 'd'};
  // The pink band lies under the transparent row and the orange band under the mask-pen row, so
  // the gaps show what lies below.
  FillBox(dc, 425, 125, 905, 195, Rgb(255, 190, 220));
  FillBox(dc, 425, 215, 905, 290, Rgb(255, 150, 50));
  for (int i = 0; i < 7; ++i) {
    // Seven cells 68 pixels apart: the last one spans 838 to 898, inside the frame's right edge at
    // 910.
    const int x = 430 + i * 68;
    Label(dc, x + 25, 36, std::string(1, fills[i]));
    SelectPen(dc, 's', 1, kBlack);
    SelectBrush(dc, fills[i], Rgb(0, 0, 200));
    dc.SetBackgroundColour(Rgb(255, 255, 180));
    dc.SetBackgroundMode(BackgroundMode::kOpaque);
    dc.Rectangle(x, 55, x + 60, 115);
    dc.SetBackgroundMode(BackgroundMode::kTransparent);
    dc.Rectangle(x, 130, x + 60, 190);
    // AND with the orange band: gaps in the opaque background colour cyan, lines black.
    SelectBrush(dc, fills[i], kBlack);
    dc.SetBackgroundMode(BackgroundMode::kOpaque);
    dc.SetBackgroundColour(Rgb(0, 255, 255));
    dc.SetRasterOp(RasterOp::kMaskPen);
    dc.Rectangle(x, 220, x + 60, 285);
    dc.SetRasterOp(RasterOp::kCopyPen);
  }
  dc.SetBackgroundColour(kWhite);
  dc.SetBackgroundMode(BackgroundMode::kOpaque);
}

void DrawMarkers(DeviceContext& dc) {
  Frame(dc, 920, 10, 1590, 300, "Markers 1-11 at sizes 8, 16, 30; mesh-point styles");
  for (int type = 1; type <= 11; ++type) {
    const int x = 950 + (type - 1) * 58;
    Label(dc, x - 5, 34, std::to_string(type));
    int y = 70;
    for (int size : {8, 16, 30}) {
      SelectPen(dc, 's', 1, kBlack);
      SelectBrush(dc, 'n', Rgb(255, 0, 0));
      int s = size;
      DrawMarker(dc, type, {x, y}, s);
      // With sizes 8, 16 and 30, the markers sit at y 70, 108 and 154.
      y += size + 30;
    }
  }
  for (int type = 1; type <= 8; ++type) {
    const int x = 950 + (type - 1) * 75;
    Label(dc, x - 20, 250, "OptTyp " + std::to_string(type), 12);
    int markerType = 0;
    int size = 18;
    // Marker type and size come back through markerType and size; when the returned size is not
    // positive, nothing is drawn.
    SelectStyleForObjectType(dc, 2, type, 1, markerType, size);
    if (size > 0) DrawMarker(dc, markerType, {x, 280}, size);
  }
}

void DrawArrows(DeviceContext& dc) {
  Frame(dc, 10, 310, 500, 560, "Pixel and block arrows of 7, 8, 40, 90 px");
  SelectPen(dc, 's', 1, kBlack);
  SelectBrush(dc, 'n', kBlack);
  const int lengths[] = {7, 8, 40, 90};
  for (int i = 0; i < 4; ++i) {
    const int x = 30 + i * 25;
    // The head is at the first point, so these arrows point up, with their heads on y 350.
    DrawPixelArrow(dc, x, 350, x, 350 + lengths[i]);
  }
  // A star of arrows pointing outwards: the head is at the first point.
  const int cx = 200, cy = 440;
  const int dirs[8][2] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
  for (const auto& d : dirs)
    DrawPixelArrow(dc, cx + d[0] * 70, cy + d[1] * 70, cx + d[0] * 15, cy + d[1] * 15);
  SelectPen(dc, 's', 1, kBlack);
  SelectBrush(dc, 'n', Rgb(0, 160, 0));
  // Horizontal block arrows of 7, 8 and 40 pixels; the 90-pixel one gets its own row, followed by
  // a vertical and a diagonal one.
  for (int i = 0; i < 3; ++i) DrawBlockArrow(dc, 320, 345 + i * 25, 320 + lengths[i], 345 + i * 25);
  DrawBlockArrow(dc, 310, 480, 310 + lengths[3], 480);
  DrawBlockArrow(dc, 465, 335, 465, 395);
  DrawBlockArrow(dc, 440, 545, 480, 505);
}

// A view showing the world rectangle in the given client rectangle.
ViewRecord MakeView(int left, int top, int right, int bottom, double x0, double y0, double x1, double y1,
                    double grid) {
  ViewRecord view;
  SetClientRect(view, left, top, right, bottom);
  view.x0 = x0;
  view.y0 = y0;
  view.x1 = x1;
  view.y1 = y1;
  // The world corners and grid step are set before ComputeGridSpacing and UpdateViewScale, so both
  // calls see the final values.
  view.gridDx = view.gridDy = grid;
  ComputeGridSpacing(view);
  UpdateViewScale(view);
  return view;
}

void DrawThickLines(DeviceContext& dc) {
  Frame(dc, 510, 310, 900, 560, "Thick lines and curve, world arrows, circles");
  SelectPen(dc, 's', 1, kBlack);
  DrawThickPixelLine(dc, {530, 350}, {680, 350});
  DrawThickPixelLine(dc, {530, 370}, {680, 420});
  DrawThickPixelLine(dc, {530, 440}, {600, 510});
  DrawThickPixelLine(dc, {620, 440}, {640, 540});
  // Both ends are the same point, so this tests a zero-length thick line.
  DrawThickPixelLine(dc, {660, 500}, {660, 500});
  const ViewRecord view = MakeView(700, 340, 890, 550, 0.0, 0.0, 10.0, 10.0, 1.0);
  SelectPen(dc, 's', 1, Rgb(200, 0, 0));
  // The control point lies at y 12, above the view's top at 10, so the curve runs out of the view.
  DrawThickQuadraticCurve(dc, view, {0.5, 1.0}, {9.5, 1.0}, {5.0, 12.0}, 12);
  SelectPen(dc, 's', 1, Rgb(0, 0, 200));
  SelectBrush(dc, 'n', Rgb(0, 0, 200));
  DrawWorldArrow(dc, view, 2.0, 2.0, 2.0, 7.0);
  DrawWorldArrow(dc, view, 8.0, 5.0, 5.0, 8.0);
  SelectPen(dc, 's', 1, kBlack);
  SelectHollowBrush(dc);
  // Four sizes at the same world point, the smallest of them close to a single pixel.
  for (int d : {2, 3, 10, 30}) DrawCircleAtWorldPoint(dc, view, {5.0, 4.0}, d);
  DrawThickWorldLine(dc, view, {1.0, 9.5}, {9.0, 9.5});
}

void DrawFonts(DeviceContext& dc) {
  Frame(dc, 910, 310, 1590, 560, "Fonts by cell height (grey: the cell); text anchors (crosses)");
  int y = 335;
  const char weights[] = {'n', 'f', 'i'};
  int w = 0;
  for (int height : {13, 14, 15, 20, 25}) {
    // The three weights cycle over the five heights: 13 n, 14 f, 15 i, 20 n, 25 f.
    const char weight = weights[w++ % 3];
    // The grey box is exactly one cell high, so it shows how the text fills its cell.
    FillBox(dc, 920, y, 1280, y + height, Rgb(225, 225, 225));
    dc.SetBackgroundMode(BackgroundMode::kTransparent);
    dc.SetTextAlign(TextAlign::kLeftTop);
    SelectFont(dc, weight, height, 'h', kBlack);
    dc.TextOut({920, y}, std::to_string(height) + std::string(" ") + weight + ": Größe Ägyp 0123,5");
    y += height + 8;
  }
  // Anchors (red crosses): left-top and centre-top, opaque (yellow) and transparent, both directions.
  struct Sample {
    Point anchor;
    TextAlign align;
    char orientation;
    bool opaque;
  };
  const Sample samples[] = {{{940, 500}, TextAlign::kLeftTop, 'h', true},
                            {{1140, 500}, TextAlign::kCentreTop, 'h', false},
                            {{1330, 540}, TextAlign::kLeftTop, 'v', true},
                            {{1400, 440}, TextAlign::kCentreTop, 'v', true},
                            {{1470, 440}, TextAlign::kCentreTop, 'v', false}};
  for (const Sample& s : samples) {
    dc.SetBackgroundColour(Rgb(255, 255, 150));
    dc.SetBackgroundMode(s.opaque ? BackgroundMode::kOpaque : BackgroundMode::kTransparent);
    dc.SetTextAlign(s.align);
    SelectFont(dc, 'n', 15, s.orientation, Rgb(0, 0, 200));
    // Each sample prints the name of its own alignment.
    dc.TextOut(s.anchor, s.align == TextAlign::kCentreTop ? "centre-top" : "left-top");
    SelectPen(dc, 's', 1, Rgb(255, 0, 0));
    int size = 8;
    DrawMarker(dc, 5, s.anchor, size);
  }
  // Labels as the grid draws them: the blanks of the field put the digits right of (above) the anchor.
  dc.SetBackgroundMode(BackgroundMode::kTransparent);
  dc.SetTextAlign(TextAlign::kCentreTop);
  SelectFont(dc, 'n', 15, 'h', Rgb(255, 0, 0));
  dc.TextOut({1460, 340}, GridLabelText(-12.5));
  SelectFont(dc, 'n', 13, 'v', Rgb(0, 0, 255));
  dc.TextOut({1560, 440}, GridLabelText(7.0));
  SelectPen(dc, 's', 1, kBlack);
  int size = 6;
  DrawMarker(dc, 5, {1460, 340}, size);
  DrawMarker(dc, 5, {1560, 440}, size);
  // Restores left-top, a white background and opaque mode for the panels drawn after this one.
  dc.SetTextAlign(TextAlign::kLeftTop);
  dc.SetBackgroundColour(kWhite);
  dc.SetBackgroundMode(BackgroundMode::kOpaque);
}

void DrawGridPanel(DeviceContext& dc) {
  Frame(dc, 10, 570, 790, 1090, "Survey grid and axes of the view (-10, -5.5)..(10, 5.5)");
  // A world 20 by 11 wide shown in a 700 by 460 pixel client area, with a grid step of 1.
  ViewRecord view = MakeView(60, 610, 760, 1070, -10.0, -5.5, 10.0, 5.5, 1.0);
  DrawGridAndAxes(dc, view);
}

void DrawScenePanel(DeviceContext& dc) {
  Frame(dc, 800, 570, 1590, 1090, "Layers, mask-pen water, hatched member, far line");
  ViewRecord view = MakeView(850, 610, 1570, 1070, -2.0, -12.0, 30.0, 4.0, 2.0);
  DrawGridAndAxes(dc, view);
  // These four are the layer palette colours of layers 1, 6, 9 and 12.
  const Colour palette[] = {Rgb(255, 150, 50), Rgb(255, 230, 150), Rgb(210, 230, 255), Rgb(255, 160, 255)};
  const std::vector<std::vector<WorldPoint>> layers = {
      {{0, 2}, {10, 2}, {18, -2}, {30, -2}, {30, -12}, {0, -12}},
      {{0, -3}, {12, -3}, {20, -5}, {30, -5}, {30, -12}, {0, -12}},
      {{0, -7}, {30, -8}, {30, -12}, {0, -12}},
      {{0, -10}, {30, -10}, {30, -12}, {0, -12}}};
  // The layers are painted in order, and each one covers the lower part of the one before, since
  // all of them reach down to -12.
  for (std::size_t i = 0; i < layers.size(); ++i) {
    SelectPen(dc, 's', 2, kBlack);
    SelectBrush(dc, 'n', palette[i]);
    DrawWorldPolygon(dc, view, layers[i].data(), static_cast<int>(layers[i].size()));
  }
  // Water body: AND with the layers and the grid, which stay visible through it.
  const WorldPoint water[] = {{0, 0}, {14, 0}, {22, -1}, {30, -1}, {30, -12}, {0, -12}};
  SelectPen(dc, 's', 1, Rgb(0, 0, 255));
  SelectBrush(dc, 'n', Rgb(190, 255, 255));
  dc.SetRasterOp(RasterOp::kMaskPen);
  DrawWorldPolygon(dc, view, water, 6);
  dc.SetRasterOp(RasterOp::kCopyPen);
  // Member: black backward hatch on cyan, both ANDed with what lies below.
  const WorldPoint member[] = {{3, 3}, {8, 3}, {8, -6}, {6, -6}, {6, 1}, {3, 1}};
  SelectPen(dc, 's', 3, kBlack);
  SelectBrush(dc, 'b', kBlack);
  // Set up the same way as for the members that DrawMembers draws: a black backward-diagonal hatch
  // with an opaque cyan background, drawn with mask-pen.
  dc.SetRasterOp(RasterOp::kMaskPen);
  dc.SetBackgroundMode(BackgroundMode::kOpaque);
  dc.SetBackgroundColour(Rgb(0, 255, 255));
  DrawWorldPolygon(dc, view, member, 6);
  dc.SetBackgroundColour(kWhite);
  dc.SetRasterOp(RasterOp::kCopyPen);
  SelectHollowBrush(dc);
  // Tension edges: pen d 3.
  SelectPen(dc, 'd', 3, Rgb(255, 0, 0));
  DrawWorldLine(dc, view, {10, -12}, {20, 2});
  // A line running far out of the view keeps its direction.
  SelectPen(dc, 's', 2, Rgb(0, 128, 0));
  // The far end lies 1e12 out along the 45-degree diagonal, so the clipped line has to keep that
  // slope.
  DrawWorldLine(dc, view, {24, -11}, {24 + 1e12, -11 + 1e12});
  SelectPen(dc, 's', 1, kBlack);
  SelectBrush(dc, 'n', kWhite);
  int size = 24;
  Point level;
  // The level marker is drawn only if its point maps to the screen, and then 2 pixels higher.
  if (WorldToScreen(view, {26, -1}, level)) DrawMarker(dc, 11, {level.x, level.y - 2}, size);
}

}  // namespace

void DrawTestSheet(DeviceContext& dc) {
  // The white fill comes first; the eight panels that follow do not overlap one another.
  FillBox(dc, 0, 0, kTestSheetWidth, kTestSheetHeight, kWhite);
  DrawPens(dc);
  DrawBrushes(dc);
  DrawMarkers(dc);
  DrawArrows(dc);
  DrawThickLines(dc);
  DrawFonts(dc);
  DrawGridPanel(dc);
  DrawScenePanel(dc);
}

}  // namespace zor::gfx
