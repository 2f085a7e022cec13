// The geometry picture and its steps.
#include "graphics/geometry_picture.h"

#include <algorithm>

#include "graphics/drawing_guards.h"
#include "graphics/drawing_styles.h"
#include "graphics/grid_and_axes.h"
#include "graphics/label_placement.h"
#include "graphics/layer_drawings.h"
#include "graphics/load_drawings.h"
#include "graphics/mechanism_picture.h"
#include "graphics/picture_text.h"
#include "graphics/primitives.h"
#include "graphics/recording_dc.h"
#include "graphics/result_text.h"
#include "graphics/scheme_box.h"
#include "graphics/structure_drawings.h"
#include "mesh/held_points.h"

namespace zor::gfx {
namespace {

constexpr Colour kBlue = Rgb(0, 0, 255);
constexpr Colour kGreen = Rgb(0, 255, 0);
constexpr Colour kRed = Rgb(255, 0, 0);
constexpr Colour kWaterFill = Rgb(190, 255, 255);
constexpr Colour kDirectGammaFill = Rgb(210, 210, 255);

int Elements(const ModelArrays& m) {
  return CountWithin(m.meshSizes.elementCount, kMaxElements);
}

int Points(const ModelArrays& m) {
  return CountWithin(m.meshSizes.pointCount, kMaxPointSlots);
}

bool PointInRange(int point) {
  return point >= 1 && point <= kMaxPointSlots;
}

// The marker of the given type and size at a world point.
void MarkAt(DeviceContext& dc, const ViewRecord& view, WorldPoint p, int type, int size) {
  Point pixel;
  if (WorldToScreen(view, p, pixel)) DrawMarker(dc, type, pixel, size);
}

// For every element whose force (a member pointer pair) is not zero: the centroid's pixel and the
// pixel `distance` back from it against the force, when the two differ, handed to draw(head, tail).
template <class Draw>
void ForEachArrowOntoCentroid(const ViewRecord& view, const ModelArrays& m, double ElementRecord::*fx,
                              double ElementRecord::*fy, double distance, Draw draw) {
  for (int k = 1; k <= Elements(m); ++k) {
    const ElementRecord& el = m.elements[k];
    const WorldPoint force{el.*fx, el.*fy};
    const WorldPoint centroid{el.centroidX, el.centroidY};
    Point head, tail;
    if ((force.x == 0.0 && force.y == 0.0) || !WorldToScreen(view, centroid, head)) continue;
    WorldToScreenOffset(view, centroid, distance, force, head, tail);
    if (!(head == tail)) draw(head, tail);
  }
}

// The number text at a pixel offset from a world point, whole inside the drawing area and apart
// from the other labels, or not at all.
void NumberAt(DeviceContext& dc, const ViewRecord& view, LabelSpace& space, WorldPoint p, int dx, int dy,
              int number) {
  Point pixel;
  if (WorldToScreen(view, p, pixel)) space.TextOut(dc, pixel, {dx, dy}, TwoDigitNumber(number));
}

// The calls `draw` makes, recorded with the context's measure of texts.
template <class Draw>
std::vector<DrawRecord> ShapesOf(const DeviceContext& dc, Draw draw) {
  RecordingDc shapes;
  shapes.MeasureTextWith(&dc);
  draw(shapes);
  return shapes.Records();
}

// The pixels a call's points span.
PixelRect BoxOf(const DrawRecord& r) {
  PixelRect box{r.points[0].x, r.points[0].y, r.points[0].x, r.points[0].y};
  for (const Point p : r.points) {
    box = {std::min(box.left, p.x), std::min(box.top, p.y), std::max(box.right, p.x),
           std::max(box.bottom, p.y)};
  }
  return box;
}

// A disc or box filled over the picture (a polygon too when asked): the labels below it would be
// covered. A fill that lets the picture below show through covers nothing.
bool FilledOver(const DrawRecord& r, bool polygons) {
  const bool filled = r.kind == DrawKind::kEllipse || r.kind == DrawKind::kRectangle ||
                      (polygons && r.kind == DrawKind::kPolygon);
  return filled && r.brush.kind != BrushKind::kNull && r.rasterOp == RasterOp::kCopyPen;
}

// Takes the box of every shape `which` picks; a hatched polygon (the ground band along a slope)
// only with its own pixels.
template <class Which>
void TakeShapes(LabelSpace& space, const std::vector<DrawRecord>& shapes, Which which) {
  for (const DrawRecord& r : shapes) {
    if (r.points.empty() || r.kind == DrawKind::kText || !which(r)) continue;
    if (r.kind == DrawKind::kPolygon && r.brush.kind == BrushKind::kHatch) {
      space.TakePolygon(r.points);
    } else {
      space.Take(BoxOf(r));
    }
  }
}

bool NumberingShown(const ViewOptions& options, const ModelArrays& m) {
  return options.showNumbering && m.meshSizes.pointCount > 0 && m.projectSettings.resultsPresent;
}

}  // namespace

void DrawWaterTable(DeviceContext& dc, const ViewRecord& view, const ViewOptions& options,
                    const ModelArrays& m) {
  const GroundWaterRecord& w = m.groundWater;
  const int n = CountWithin(m.objectCounts.waterTablePointCount, kMaxPolylinePoints);
  const bool active = w.AktivFlag == 1;
  if (active) {
    SelectPen(dc, 's', 3, kBlue);
  } else {
    SelectPen(dc, 'd', 1, kBlue);
  }
  if (options.waterAreaColoured && active) {
    SelectBrush(dc, 'n', kWaterFill);
    // ANDed with what lies below, so the layers and the grid show through the water.
    dc.SetRasterOp(RasterOp::kMaskPen);
    DrawWorldPolygon(dc, view, &w.polygonX[1], &w.polygonY[1],
                     CountWithin(w.polygonPointCount, kMaxPolygonPoints));
    dc.SetRasterOp(RasterOp::kCopyPen);
  } else {
    DrawWorldPolyline(dc, view, &w.x[1], &w.y[1], n);
  }
  DrawWaterTableMarks(dc, view, m);
}

void DrawWaterTableMarks(DeviceContext& dc, const ViewRecord& view, const ModelArrays& m) {
  const GroundWaterRecord& w = m.groundWater;
  const int n = CountWithin(m.objectCounts.waterTablePointCount, kMaxPolylinePoints);
  SelectPen(dc, 's', 1, kBlue);
  SelectBrush(dc, 'n', kWhite);
  for (int i = 1; i <= n; ++i) MarkAt(dc, view, {w.x[i], w.y[i]}, 1, 10);
  SelectPen(dc, 's', 1, kBlue);
  // Point n is the computed end at the model's edge: the symbol marks the last one entered.
  if (n >= 2) MarkAt(dc, view, {w.x[n - 1], w.y[n - 1]}, 11, 50);
  SelectHollowBrush(dc);
}

void DrawCapillaryFringe(DeviceContext& dc, const ViewRecord& view, const ModelArrays& m) {
  const CapillaryRecord& c = m.capillary;
  const int n = CountWithin(m.objectCounts.fringePointCount, kMaxPolylinePoints);
  SelectPen(dc, 's', 2, kGreen);
  DrawWorldPolyline(dc, view, &c.fringeX[1], &c.fringeY[1], n);
  DrawCapillaryFringeMark(dc, view, m);
}

void DrawCapillaryFringeMark(DeviceContext& dc, const ViewRecord& view, const ModelArrays& m) {
  const CapillaryRecord& c = m.capillary;
  const int n = CountWithin(m.objectCounts.fringePointCount, kMaxPolylinePoints);
  SelectPen(dc, 's', 1, kGreen);
  if (n >= 2) MarkAt(dc, view, {c.fringeX[n - 1], c.fringeY[n - 1]}, 11, 40);
}

void DrawElementOutlines(DeviceContext& dc, const ViewRecord& view, const ViewOptions& options,
                         const ModelArrays& m) {
  SelectPen(dc, 's', 3, kBlack);
  for (int k = 1; k <= Elements(m); ++k) {
    const ElementRecord& el = m.elements[k];
    const int n = el.polygonPointCount;
    if (!PointCountFits(n, kMaxElementPolygonPoints)) continue;
    if (el.GammaFlag == 1 && options.layersColoured) {
      SelectBrush(dc, 'n', kDirectGammaFill);
      DrawWorldPolygon(dc, view, &el.polygonX[1], &el.polygonY[1], n);
    } else {
      DrawElementRing(dc, view, el, 0.0);
    }
  }
  SelectHollowBrush(dc);
}

void DrawElementLoadArrows(DeviceContext& dc, const ViewRecord& view, const ModelArrays& m) {
  SelectPen(dc, 's', 3, Rgb(150, 0, 0));
  SelectBrush(dc, 'n', kGreen);
  ForEachArrowOntoCentroid(
      view, m, &ElementRecord::Px, &ElementRecord::Py, 30.0,
      [&](Point head, Point tail) { DrawPixelArrow(dc, head.x, head.y, tail.x, tail.y); });
  SelectHollowBrush(dc);
}

void DrawFlankForceArrows(DeviceContext& dc, const ViewRecord& view, const ModelArrays& m) {
  SelectPen(dc, 's', 3, kBlack);
  SelectBrush(dc, 'n', kWhite);
  // Below the single-load arrow, which points at the centroid itself.
  ForEachArrowOntoCentroid(
      view, m, &ElementRecord::flankForce2DX, &ElementRecord::flankForce2DY, 30.0,
      [&](Point head, Point tail) { DrawBlockArrow(dc, head.x, head.y + 15, tail.x, tail.y + 15); });
  SelectHollowBrush(dc);
}

void DrawElementLoadBlockArrows(DeviceContext& dc, const ViewRecord& view, const ModelArrays& m) {
  SelectPen(dc, 's', 3, kBlack);
  SelectBrush(dc, 'n', Rgb(255, 255, 0));
  ForEachArrowOntoCentroid(
      view, m, &ElementRecord::Px, &ElementRecord::Py, 20.0,
      [&](Point head, Point tail) { DrawBlockArrow(dc, head.x, head.y, tail.x, tail.y); });
  SelectHollowBrush(dc);
}

void DrawEdgeStates(DeviceContext& dc, const ViewRecord& view, const ModelArrays& m) {
  const int zielFlag = m.optimisation.ZielFlag;
  for (int e = 1; e <= CountWithin(m.meshSizes.kinematicEdgeCount, kMaxEdges); ++e) {
    const MeshEdgeRecord& edge = m.meshEdges[e];
    bool marked = false;
    if (edge.ScherFlag != 0) {
      SelectPen(dc, 's', 3, kGreen);
      marked = true;
    }
    // Tension under a foundation on the surface matters only for the bearing load.
    const bool tensionTested = edge.Rand_Typ != 1 || zielFlag == 1;
    if (tensionTested && edge.N_eff < 0.0) {
      SelectPen(dc, 'd', 3, kRed);
      marked = true;
    }
    if (!marked || !PointInRange(edge.P1) || !PointInRange(edge.P2)) continue;
    const MeshPointRecord& p1 = m.meshPoints[edge.P1];
    const MeshPointRecord& p2 = m.meshPoints[edge.P2];
    DrawWorldLine(dc, view, {p1.x, p1.y}, {p2.x, p2.y});
  }
  DrawDisplacementEdges(dc, view, m);
  SelectBlackPen(dc);
  SelectHollowBrush(dc);
}

void DrawPointMarkers(DeviceContext& dc, const ViewRecord& view, const ModelArrays& m) {
  for (int i = 1; i <= Points(m); ++i) {
    const MeshPointRecord& p = m.meshPoints[i];
    int type = 0;
    int size = 16;
    // A point the objective holds in place does not move: it shows as fixed, whatever it stores.
    SelectStyleForObjectType(dc, i, EffectivePointType(p), m.meshSizes.AutoTyp, type, size);
    if (size > 0) MarkAt(dc, view, {p.x, p.y}, type, size);
  }
  SelectPen(dc, 's', 1, kBlack);
  SelectHollowBrush(dc);
}

void DrawNumbering(DeviceContext& dc, const ViewRecord& view, const ModelArrays& m) {
  LabelSpace space(DrawingArea(view));
  DrawNumbering(dc, view, m, space);
}

void DrawNumbering(DeviceContext& dc, const ViewRecord& view, const ModelArrays& m, LabelSpace& space) {
  dc.SetTextAlign(TextAlign::kCentreTop);
  dc.SetBackgroundMode(BackgroundMode::kTransparent);
  SelectPen(dc, 's', 1, kBlack);
  SelectFont(dc, 'n', 20, 'h', kBlack);
  SelectHollowBrush(dc);
  for (int k = 1; k <= Elements(m); ++k) {
    const WorldPoint centroid{m.elements[k].centroidX, m.elements[k].centroidY};
    DrawCircleAtWorldPoint(dc, view, centroid, 30);
    NumberAt(dc, view, space, centroid, -3, -10, k);
  }
  SelectFont(dc, 'n', 18, 'h', kRed);
  for (int i = 1; i <= Points(m); ++i) {
    NumberAt(dc, view, space, {m.meshPoints[i].x, m.meshPoints[i].y}, -3, -25, i);
  }
  dc.SetTextColour(Rgb(255, 0, 255));
  for (int e = 1; e <= CountWithin(m.meshSizes.edgeCount, kMaxEdges); ++e)
    NumberAt(dc, view, space, {m.meshEdges[e].midX, m.meshEdges[e].midY}, -3, -25, e);
  dc.SetBackgroundMode(BackgroundMode::kOpaque);
}

namespace {

// The steps between the layers and the second grid: ground band, loads, water, mechanism outlines,
// anchors, piles and members.
void DrawStepsUnderTheGrid(DeviceContext& dc, const ViewRecord& view, const ViewOptions& options,
                           const ModelArrays& m) {
  const ObjectCounts& c = m.objectCounts;
  DrawGroundBand(dc, view, options, m);
  if (c.surfaceLoadCount > 0) DrawSurfaceLoads(dc, view, c.surfaceLoadCount, m.surfaceLoads);
  if (c.waterTablePointCount > 0) DrawWaterTable(dc, view, options, m);
  if (c.fringePointCount > 0 && m.capillary.aktiv_flag) DrawCapillaryFringe(dc, view, m);
  if (m.projectSettings.resultsPresent) DrawElementOutlines(dc, view, options, m);
  if (c.areaLoadCount > 0) DrawAreaLoads(dc, view, c.areaLoadCount, m.areaLoads);
  if (c.lineLoadCount > 0) DrawLineLoads(dc, view, c.lineLoadCount, m.lineLoads);
  if (c.directGammaElementCount > 0) DrawElementLoadArrows(dc, view, m);
  if (c.anchorCount > 0) DrawAnchors(dc, view, c.anchorCount, m.anchors);
  if (c.pileCount > 0) DrawPiles(dc, view, c.pileCount, m.piles);
  if (c.memberCount > 0) DrawMembers(dc, view, options, c.memberCount, m.members);
}

// The steps between the second grid and the numbering: flank forces, single loads, edge states and
// point markers.
void DrawStepsOverTheGrid(DeviceContext& dc, const ViewRecord& view, const ModelArrays& m) {
  const MeshSizes& sizes = m.meshSizes;
  const bool results = m.projectSettings.resultsPresent;
  if (m.projectSettings.calc3D) DrawFlankForceArrows(dc, view, m);
  DrawElementLoadBlockArrows(dc, view, m);
  if (sizes.elementCount > 0 && results) DrawEdgeStates(dc, view, m);
  if (sizes.pointCount > 0 && results) DrawPointMarkers(dc, view, m);
}

// The markers of the picture: the mesh points' and the water symbols.
void DrawMarks(DeviceContext& dc, const ViewRecord& view, const ModelArrays& m) {
  const ObjectCounts& c = m.objectCounts;
  if (c.waterTablePointCount > 0) DrawWaterTableMarks(dc, view, m);
  if (c.fringePointCount > 0 && m.capillary.aktiv_flag) DrawCapillaryFringeMark(dc, view, m);
  if (m.meshSizes.pointCount > 0 && m.projectSettings.resultsPresent) DrawPointMarkers(dc, view, m);
}

}  // namespace

TextBlocks PlaceTextBlocks(const DeviceContext& dc, const ViewRecord& view, const ViewOptions& options,
                           const ModelArrays& m, int cellSize) {
  const ProjectSettingsRecord& s = m.projectSettings;
  const MeshSizes& sizes = m.meshSizes;
  const PixelRect area = DrawingArea(view);
  TextBlocks blocks;
  std::vector<PixelRect> taken;
  // The result text belongs to the calculated mechanism: a project whose mesh gave way to a new one
  // has none until that is calculated.
  if (s.projectOpen && s.resultsPresent) {
    blocks.resultText = FitTextBlock(
        dc, ResultTextBlock(m.optimisation, s.projectName, s.textX[1], s.textY[1], s.dilatancyOn), area);
    if (!blocks.resultText.lines.empty()) taken.push_back(TextBlockExtent(dc, blocks.resultText));
  }
  if (options.showLayerLegend) {
    blocks.legend = FitTextBlock(
        dc, LayerLegendBlock(s.textX[2], s.textY[2], m.objectCounts.layerCount, m.layers), area, taken);
    if (!blocks.legend.lines.empty()) taken.push_back(TextBlockExtent(dc, blocks.legend));
  }
  if (options.showScheme && s.projectOpen && IsRegularSchemeMesh(sizes)) {
    blocks.scheme = PlaceSchemeBox(area, s.textX[3], s.textY[3], cellSize, sizes.flexEdgeCountCopy,
                                   sizes.columnCountCopy, taken);
  }
  return blocks;
}

std::vector<DrawnBlock> DrawnTextBlocks(const DeviceContext& dc, const ModelArrays& m,
                                        const TextBlocks& blocks) {
  std::vector<DrawnBlock> drawn;
  if (!blocks.resultText.lines.empty())
    drawn.push_back({1, blocks.resultText.anchor, TextBlockExtent(dc, blocks.resultText)});
  if (!blocks.legend.lines.empty())
    drawn.push_back({2, blocks.legend.anchor, TextBlockExtent(dc, blocks.legend)});
  if (blocks.scheme.cellSize > 0) {
    drawn.push_back({3,
                     {blocks.scheme.x, blocks.scheme.y},
                     SchemeBoxExtent(blocks.scheme.x, blocks.scheme.y, blocks.scheme.cellSize,
                                     m.meshSizes.flexEdgeCountCopy, m.meshSizes.columnCountCopy)});
  }
  return drawn;
}

GeometryLayout LayOutGeometryPicture(const DeviceContext& dc, ViewRecord& view, const ViewOptions& options,
                                     const ModelArrays& m, int cellSize) {
  const PixelRect area = DrawingArea(view);
  const TextBlocks placed = PlaceTextBlocks(dc, view, options, m, cellSize);
  GeometryLayout layout{placed, LabelSpace(area), LabelSpace(area), {}};
  LabelSpace blocks(area);
  for (const DrawnBlock& block : DrawnTextBlocks(dc, m, placed)) blocks.Take(block.extent);
  // The layer numbers give way to the blocks and to the discs and boxes drawn over them, the
  // numbering to the blocks and the layer numbers.
  const std::vector<DrawRecord> under =
      ShapesOf(dc, [&](DeviceContext& shapes) { DrawStepsUnderTheGrid(shapes, view, options, m); });
  const std::vector<DrawRecord> over =
      ShapesOf(dc, [&](DeviceContext& shapes) { DrawStepsOverTheGrid(shapes, view, m); });
  layout.layerRoom = blocks;
  for (const std::vector<DrawRecord>* shapes : {&under, &over})
    TakeShapes(layout.layerRoom, *shapes, [](const DrawRecord& r) { return FilledOver(r, false); });
  RecordingDc measuring;
  measuring.MeasureTextWith(&dc);
  LabelSpace layerNumbers = layout.layerRoom;
  const std::size_t covers = layerNumbers.TakenBoxes().size();
  DrawLayers(measuring, view, options, m.objectCounts, m.layers, layerNumbers);
  layout.numbers = blocks;
  for (std::size_t i = covers; i < layerNumbers.TakenBoxes().size(); ++i)
    layout.numbers.Take(layerNumbers.TakenBoxes()[i]);
  if (options.showSurveyGrid) {
    // The grid labels give way to all of them, to what is filled over the grid, and to the discs,
    // markers and hatched bands they would stand on; a plain fill below them leaves them readable.
    LabelSpace taken = layout.numbers;
    if (NumberingShown(options, m)) {
      RecordingDc numbering;
      numbering.MeasureTextWith(&dc);
      DrawNumbering(numbering, view, m, taken);
      TakeShapes(taken, numbering.Records(),
                 [](const DrawRecord& r) { return r.kind == DrawKind::kEllipse; });
    }
    TakeShapes(taken, over, [](const DrawRecord& r) { return FilledOver(r, true); });
    TakeShapes(taken, under, [](const DrawRecord& r) {
      return r.kind == DrawKind::kEllipse ||
             (r.kind == DrawKind::kPolygon && r.brush.kind == BrushKind::kHatch);
    });
    const std::vector<DrawRecord> marks =
        ShapesOf(dc, [&](DeviceContext& shapes) { DrawMarks(shapes, view, m); });
    TakeShapes(taken, marks, [](const DrawRecord&) { return true; });
    layout.grid = PlaceGridLabels(dc, view, taken);
  }
  return layout;
}

void DrawGeometryPicture(DeviceContext& dc, ViewRecord& view, const ViewOptions& options, ModelArrays& m,
                         int cellSize) {
  ProjectSettingsRecord& s = m.projectSettings;
  const ObjectCounts& c = m.objectCounts;
  const MeshSizes& sizes = m.meshSizes;
  s.drawingToMetafile = false;
  GeometryLayout layout = LayOutGeometryPicture(dc, view, options, m, cellSize);
  if (options.showSurveyGrid) DrawGridAndAxes(dc, view, layout.grid);
  DrawLayers(dc, view, options, c, m.layers, layout.layerRoom);
  DrawStepsUnderTheGrid(dc, view, options, m);
  // Again, so that the grid also lies over the filled layers and members.
  if (options.showSurveyGrid) DrawGridAndAxes(dc, view, layout.grid);
  DrawStepsOverTheGrid(dc, view, m);
  if (NumberingShown(options, m)) DrawNumbering(dc, view, m, layout.numbers);
  const TextBlocks& blocks = layout.blocks;
  if (blocks.scheme.cellSize > 0) {
    DrawSchemeBox(dc, blocks.scheme.x, blocks.scheme.y, blocks.scheme.cellSize, sizes,
                  m.optimisation.ZielFlag, m.elements, m.meshEdges, m.meshPoints, m.displacementEdges);
  }
  // With a halo, so that nothing drawn before them runs through a digit; the result text last of
  // all.
  if (options.showLayerLegend) DrawTextBlock(dc, blocks.legend, TextBackground::kHalo);
  if (s.projectOpen) DrawTextBlock(dc, blocks.resultText, TextBackground::kHalo);
}

}  // namespace zor::gfx
