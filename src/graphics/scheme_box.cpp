// The scheme box of a regular mesh.
#include "graphics/scheme_box.h"

#include <algorithm>
#include <string>
#include <vector>

#include "graphics/drawing_styles.h"
#include "graphics/label_placement.h"
#include "graphics/picture_drawings.h"
#include "graphics/picture_text.h"
#include "graphics/primitives.h"
#include "graphics/recording_dc.h"
#include "mesh/held_points.h"
#include "platform/string_table.h"

namespace zor::gfx {
namespace {

constexpr Colour kMagenta = Rgb(255, 0, 255);
constexpr Colour kRed = Rgb(255, 0, 0);
constexpr Colour kDirectGammaFill = Rgb(210, 210, 255);
constexpr int kMostNumbered = 99;
constexpr int kSmallestCaption = 6;

// The layout of the scheme: grid corner, cell size, rows and columns, side of the displacement
// edges.
struct SchemeLayout {
  int x = 0, y = 0, s = 0;
  int rows = 0, columns = 0;
  int vflag = 0;
  int right() const { return x + columns * s; }
  int bottom() const { return y + rows * s; }
  // Every row is numbered from the side opposite the displacement edges towards them.
  Point Node(int k) const {
    const int line = (k - 1) / (columns + 1);
    const int position = (k - 1) % (columns + 1);
    const int x0 = vflag == 1 ? x : right();
    return {x0 + position * vflag * s, y + line * s};
  }
};

// An edge label point; `valid` false for an edge whose end points are no mesh points.
struct Label {
  Point at;
  bool valid = false;
};

void Rectangle(DeviceContext& dc, int x1, int y1, int x2, int y2) {
  dc.Rectangle(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
}

void DrawOutline(DeviceContext& dc, const SchemeLayout& g, int zielFlag) {
  const int X = g.x, Y = g.y, XR = g.right(), YB = g.bottom(), s = g.s;
  auto wallPen = [&](char dashedOtherwise) {
    if (zielFlag == 1) {
      SelectPen(dc, 's', 1, kBlack);
      SelectBrush(dc, 'n', Rgb(140, 140, 0));
    } else {
      SelectPen(dc, dashedOtherwise, 1, kBlack);
    }
  };
  SelectPen(dc, 's', 3, kMagenta);
  DrawPixelLineXY(dc, X - s, YB, X, YB);
  DrawPixelLineXY(dc, X, YB, X, Y);
  if (g.vflag == -1) {
    wallPen('d');
    Rectangle(dc, X - 3, YB, X - 8, Y);
  }
  SelectPen(dc, 's', 3, kMagenta);
  DrawPixelLineXY(dc, X, Y, XR, Y);
  DrawPixelLineXY(dc, XR, Y, XR, YB);
  if (g.vflag == 1) {
    wallPen('s');
    Rectangle(dc, XR + 4, Y, XR + 12, YB);
  }
  SelectPen(dc, 's', 3, kMagenta);
  DrawPixelLineXY(dc, XR, YB, XR + s, YB);
  SelectPen(dc, 's', 2, kBlack);
  DrawPixelLineXY(dc, X, YB, XR, YB);

  SelectPen(dc, 's', 1, kBlack);
  for (int i = 1; i <= g.rows - 1; ++i) DrawPixelLineXY(dc, X, Y + i * s, XR, Y + i * s);
  for (int j = 1; j <= g.columns - 1; ++j) DrawPixelLineXY(dc, X + j * s, Y, X + j * s, YB);
}

// Rings of places a number tries beside where it belongs: enough to clear a cell's line or a
// node's marker, not so many that it reads as another cell's.
constexpr int kSchemeNumberReach = 3;

// The number where it is free in the scheme, or beside that place where a line, a marker, a
// circle or another number is in its way; left out where no place near is free. In the context's
// font, colour and alignment.
void SchemeNumber(DeviceContext& dc, LabelSpace& space, Point at, std::string_view text) {
  space.TextOutNear(dc, at, text, kSchemeNumberReach);
}

// The caption's font: semi-bold 25 pixels, smaller where its glyphs are wider than the room the
// box keeps for it.
Font CaptionFont(const DeviceContext& dc, std::string_view caption) {
  const int room = NominalTextWidth(25, caption);
  Font font = FontOfLetters('f', 25, 'h');
  while (font.cellHeight > kSmallestCaption && dc.TextAdvance(font, caption) > room) --font.cellHeight;
  return font;
}

// The label point of every element: the x of its second edge's label with the y of its first;
// none for an element whose edges have none.
std::vector<Label> ElementLabels(const MeshSizes& sizes, const Arr1<ElementRecord, kMaxElements>& elements,
                                 const std::vector<Label>& edgeLabels) {
  std::vector<Label> labels(static_cast<std::size_t>(sizes.elementCount) + 1);
  for (int e = 1; e <= sizes.elementCount; ++e) {
    const int r1 = elements[e].edgeNumbers[1];
    const int r2 = elements[e].edgeNumbers[2];
    if (r1 < 1 || r1 > sizes.edgeCount || r2 < 1 || r2 > sizes.edgeCount) continue;
    if (!edgeLabels[r1].valid || !edgeLabels[r2].valid) continue;
    labels[e] = {{edgeLabels[r2].at.x, edgeLabels[r1].at.y}, true};
  }
  return labels;
}

void DrawElementCircles(DeviceContext& dc, const SchemeLayout& g, const MeshSizes& sizes,
                        const Arr1<ElementRecord, kMaxElements>& elements, const std::vector<Label>& labels) {
  const int r = g.s / 2 - 3;  // a circle of diameter 2 (s / 2) - 6
  for (int e = 1; e <= sizes.elementCount; ++e) {
    if (!labels[e].valid || elements[e].GammaFlag == 0 || 2 * r < 2) continue;
    const Point at = labels[e].at;
    SelectBrush(dc, 'n', kDirectGammaFill);
    dc.Ellipse(at.x - r, at.y - r, at.x + r, at.y + r);
  }
}

void DrawEdgeMarks(DeviceContext& dc, const SchemeLayout& g, const MeshSizes& sizes, int zielFlag,
                   const Arr1<MeshEdgeRecord, kMaxEdges>& edges, const std::vector<Label>& edgeLabels) {
  for (int i = 1; i <= sizes.edgeCount; ++i) {
    if (!edgeLabels[i].valid) continue;
    const MeshEdgeRecord& edge = edges[i];
    bool marked = false;
    if (edge.ScherFlag != 0) {
      SelectPen(dc, 's', 3, Rgb(0, 255, 0));
      marked = true;
    }
    // The last joint of a slope's displacement body carries no tension test.
    if (edge.N_eff < 0.0 && i <= 2 * sizes.elementCount && !(zielFlag == 2 && i == 2 * sizes.elementCount)) {
      SelectPen(dc, 's', 3, kRed);
      marked = true;
    }
    if (marked) DrawPixelLine(dc, g.Node(edge.P1), g.Node(edge.P2));
  }
  SelectPen(dc, 's', 1, kBlack);
}

void DrawPointMarkers(DeviceContext& dc, const SchemeLayout& g, const MeshSizes& sizes,
                      const Arr1<MeshPointRecord, kMaxPointSlots>& points) {
  for (int k = 1; k <= sizes.pointCount; ++k) {
    int type = 0;
    int size = 12;
    SelectStyleForObjectType(dc, k, EffectivePointType(points[k]), sizes.AutoTyp, type, size);
    if (size > 0) DrawMarker(dc, type, g.Node(k), size);
  }
}

void DrawDisplacementArrows(DeviceContext& dc, const SchemeLayout& g, const MeshSizes& sizes,
                            const Arr1<DisplacementEdgeRow, kMaxDisplacementEdges>& displacementEdges,
                            const std::vector<Label>& edgeLabels) {
  const int n = g.columns;
  const int x = g.Node(n + 1).x;
  for (int i = 1; i <= std::min(g.rows, kMaxDisplacementEdges); ++i) {
    const int edge = 2 * i * n;
    if (edge > sizes.edgeCount || !edgeLabels[edge].valid) continue;
    const int y = edgeLabels[edge].at.y;
    const bool towardsFreeSide = g.vflag * displacementEdges[i].vn > 0.0;
    const int tail = towardsFreeSide ? x + 10 : x - 10;
    const int head = towardsFreeSide ? x - 10 : x + 10;
    SelectPen(dc, 's', 1, kBlack);
    SelectBrush(dc, 'n', Rgb(255, 255, 0));
    DrawPixelArrow(dc, head, y, tail, y);
  }
}

// The numbers of elements, edges and points and the labels of the auxiliary points, each where it
// touches none drawn before it: in small cells they would run together.
// The element numbers in their cells, where the circles of the elements with their own unit
// weight have not been taken yet: each number stands in its own circle.
void DrawSchemeElementNumbers(DeviceContext& dc, const MeshSizes& sizes, LabelSpace& space,
                              const std::vector<Label>& elementLabels) {
  dc.SetTextAlign(TextAlign::kCentreTop);
  dc.SetTextColour(kBlack);
  for (int e = 1; e <= sizes.elementCount; ++e) {
    if (!elementLabels[e].valid) continue;
    std::string number = TwoDigitNumber(e);
    number.erase(0, number.find_first_not_of(' '));
    SchemeNumber(dc, space, {elementLabels[e].at.x, elementLabels[e].at.y - 5}, number);
  }
}

// The point numbers, the edge numbers and the auxiliary points' labels; the points before the
// edges, which find room anywhere along their edge while a point has its node only.
void DrawSchemeNumbers(DeviceContext& dc, const SchemeLayout& g, const MeshSizes& sizes, LabelSpace& space,
                       const std::vector<Label>& edgeLabels) {
  dc.SetTextAlign(TextAlign::kCentreTop);
  if (sizes.pointCount <= kMostNumbered) {
    dc.SetTextColour(kBlack);
    for (int k = 1; k <= sizes.pointCount; ++k) {
      const Point node = g.Node(k);
      SchemeNumber(dc, space, {node.x, node.y - 16}, TwoDigitNumber(k));
    }
  }
  if (sizes.edgeCount <= kMostNumbered) {
    dc.SetTextColour(kMagenta);
    for (int i = 1; i <= sizes.edgeCount; ++i) {
      if (!edgeLabels[i].valid) continue;
      SchemeNumber(dc, space, {edgeLabels[i].at.x, edgeLabels[i].at.y - 14}, TwoDigitNumber(i));
    }
  }
  if (sizes.pointCount > kMostNumbered || g.rows != 1) return;
  dc.SetTextColour(kRed);
  const int n = g.columns;
  struct AuxLabel {
    const char* text;
    int node;
    int dx;
  };
  const AuxLabel labels[3] = {{"P1", n + 2, -kSchemeAuxLabelOffset},
                              {"P2", sizes.pointCount, kSchemeAuxLabelOffset},
                              {"P3", n + 1, kSchemeAuxLabelOffset}};
  for (const AuxLabel& label : labels) {
    const Point node = g.Node(label.node);
    SchemeNumber(dc, space, {node.x + label.dx * g.vflag, node.y - 12}, label.text);
  }
}

}  // namespace

void DrawSchemeBox(DeviceContext& dc, int x, int y, int cellSize, const MeshSizes& sizes, int zielFlag,
                   const Arr1<ElementRecord, kMaxElements>& elements,
                   const Arr1<MeshEdgeRecord, kMaxEdges>& edges,
                   const Arr1<MeshPointRecord, kMaxPointSlots>& points,
                   const Arr1<DisplacementEdgeRow, kMaxDisplacementEdges>& displacementEdges) {
  if (!IsRegularSchemeMesh(sizes)) return;
  const SchemeLayout g{x, y, cellSize, sizes.flexEdgeCountCopy, sizes.columnCountCopy, sizes.vflag};
  const int s = g.s;

  DrawingScope scope(dc, drawing::kScheme);
  // The frame holds the caption, the walls and the auxiliary points' labels with the grid.
  const PixelRect frame = SchemeBoxExtent(x, y, s, g.rows, g.columns);
  SelectPen(dc, 's', 1, kBlack);
  SelectBrush(dc, 'n', kWhite);
  dc.SetBackgroundColour(kWhite);
  dc.SetBackgroundMode(BackgroundMode::kTransparent);
  dc.SetRasterOp(RasterOp::kCopyPen);
  dc.Rectangle(frame.left, frame.top, frame.right, frame.bottom);
  dc.SetTextAlign(TextAlign::kLeftTop);
  const std::string caption = LoadString(kTextSchemeCaption);
  const Font captionFont = CaptionFont(dc, caption);
  SelectFont(dc, 'f', captionFont.cellHeight, 'h', kBlack);
  const Point captionAt{x, y - kSchemeCaptionRise};
  dc.TextOut(captionAt, caption);
  // The numbers stand inside the frame, apart from the caption and from every line, marker,
  // circle and arrow of the scheme.
  LabelSpace space({frame.left + 1, frame.top + 1, frame.right - 1, frame.bottom - 1});
  // The caption's row belongs to the caption: a number beside it would read as a part of it.
  const PixelRect captionBox = VisibleTextBox(dc, captionFont, TextAlign::kLeftTop, captionAt, caption);
  space.Take({frame.left, frame.top, frame.right, captionBox.bottom});
  RecordingDc shapes;
  shapes.MeasureTextWith(&dc);
  auto drawShapes = [&](DeviceContext& into) { DrawOutline(into, g, zielFlag); };
  drawShapes(shapes);
  drawShapes(dc);

  // Label points: the middle of every edge.
  std::vector<Label> edgeLabels(static_cast<std::size_t>(sizes.edgeCount) + 1);
  for (int i = 1; i <= sizes.edgeCount; ++i) {
    const MeshEdgeRecord& edge = edges[i];
    if (edge.P1 < 1 || edge.P1 > sizes.pointCount || edge.P2 < 1 || edge.P2 > sizes.pointCount) continue;
    const Point a = g.Node(edge.P1);
    const Point b = g.Node(edge.P2);
    edgeLabels[i] = {{(a.x + b.x) / 2, (a.y + b.y) / 2}, true};
  }
  const std::vector<Label> elementLabels = ElementLabels(sizes, elements, edgeLabels);

  SelectFont(dc, 'n', 14, 'h', kBlack);
  if (sizes.elementCount <= kMostNumbered) {
    // The marks, markers and arrows first: drawn after the numbers they would cover some of them.
    RecordingDc circles;
    circles.MeasureTextWith(&dc);
    DrawElementCircles(circles, g, sizes, elements, elementLabels);
    DrawElementCircles(dc, g, sizes, elements, elementLabels);
    auto drawMarks = [&](DeviceContext& into) {
      if (sizes.edgeCount <= kMostNumbered) DrawEdgeMarks(into, g, sizes, zielFlag, edges, edgeLabels);
      if (sizes.pointCount <= kMostNumbered) {
        DrawPointMarkers(into, g, sizes, points);
        DrawDisplacementArrows(into, g, sizes, displacementEdges, edgeLabels);
        SelectPen(into, 's', 1, kBlack);
        SelectHollowBrush(into);
      }
    };
    drawMarks(shapes);
    drawMarks(dc);
    dc.SetDrawing(drawing::kSchemeNumbers);
    // The element numbers stand in their circles; everything else keeps clear of the circles.
    TakeDrawn(space, dc, shapes.Records());
    DrawSchemeElementNumbers(dc, sizes, space, elementLabels);
    TakeDrawn(space, dc, circles.Records());
    DrawSchemeNumbers(dc, g, sizes, space, edgeLabels);
  }
  dc.SetBackgroundMode(BackgroundMode::kOpaque);
}

}  // namespace zor::gfx
