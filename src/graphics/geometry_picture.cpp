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
#include "graphics/picture_drawings.h"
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

// Rings of places a number tries beside where it belongs: enough to clear a line through its
// anchor, or the marker under it, without standing nearer another point.
constexpr int kNumberReach = 3;
// An element's number stands in a disc of this diameter about its centroid.
constexpr int kElementDisc = 30;
constexpr Point kElementNumberOffset{-3, -10};

// The number at a pixel offset from a world point, or beside that place where it would touch a
// line, a symbol, a disc or a text there; whole inside the drawing area or not at all.
void NumberBeside(DeviceContext& dc, const ViewRecord& view, LabelSpace& space, WorldPoint p, Point offset,
                  int number) {
  Point pixel;
  if (!WorldToScreen(view, p, pixel) || !Contains(space.Area(), pixel)) return;
  space.TextOutNear(dc, {pixel.x + offset.x, pixel.y + offset.y}, TwoDigitNumber(number), kNumberReach);
}

// The calls `draw` makes, recorded with the context's measure of texts.
template <class Draw>
std::vector<DrawRecord> ShapesOf(const DeviceContext& dc, Draw draw) {
  RecordingDc shapes;
  shapes.MeasureTextWith(&dc);
  draw(shapes);
  return shapes.Records();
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
  DrawingScope scope(dc, drawing::kNumbering);
  dc.SetTextAlign(TextAlign::kCentreTop);
  dc.SetBackgroundMode(BackgroundMode::kTransparent);
  SelectPen(dc, 's', 1, kBlack);
  SelectFont(dc, 'n', 20, 'h', kBlack);
  SelectHollowBrush(dc);
  const Font elementFont = dc.State().font;
  for (int k = 1; k <= Elements(m); ++k) {
    Point centroid;
    if (!WorldToScreen(view, {m.elements[k].centroidX, m.elements[k].centroidY}, centroid)) continue;
    const std::string text = TwoDigitNumber(k);
    const int r = kElementDisc / 2;
    // The disc goes with its number: both near the centroid, or neither.
    const std::optional<Point> at = TakeDiscNear(
        space, centroid, kElementDisc / 5, 2, [&](Point c) -> std::optional<std::vector<PixelRect>> {
          if (!Contains(space.Area(), c)) return std::nullopt;
          const Point anchor{c.x + kElementNumberOffset.x, c.y + kElementNumberOffset.y};
          return std::vector<PixelRect>{{c.x - r, c.y - r, c.x + r, c.y + r},
                                        VisibleTextBox(dc, elementFont, TextAlign::kCentreTop, anchor, text)};
        });
    if (!at) continue;
    dc.Ellipse(at->x - r, at->y - r, at->x + r, at->y + r);
    dc.TextOut({at->x + kElementNumberOffset.x, at->y + kElementNumberOffset.y}, text);
  }
  SelectFont(dc, 'n', 18, 'h', kRed);
  for (int i = 1; i <= Points(m); ++i) {
    NumberBeside(dc, view, space, {m.meshPoints[i].x, m.meshPoints[i].y}, {-3, -25}, i);
  }
  dc.SetTextColour(Rgb(255, 0, 255));
  for (int e = 1; e <= CountWithin(m.meshSizes.edgeCount, kMaxEdges); ++e)
    NumberBeside(dc, view, space, {m.meshEdges[e].midX, m.meshEdges[e].midY}, {-3, -25}, e);
  dc.SetBackgroundMode(BackgroundMode::kOpaque);
}

namespace {

// The steps between the layers and the second grid: ground band, loads, water, mechanism outlines,
// anchors, piles and members.
void DrawStepsUnderTheGrid(DeviceContext& dc, const ViewRecord& view, const ViewOptions& options,
                           const ModelArrays& m) {
  const ObjectCounts& c = m.objectCounts;
  {
    DrawingScope scope(dc, drawing::kGroundBand);
    DrawGroundBand(dc, view, options, m);
  }
  DrawingScope scope(dc, drawing::kLoads);
  if (c.surfaceLoadCount > 0) DrawSurfaceLoads(dc, view, c.surfaceLoadCount, m.surfaceLoads);
  dc.SetDrawing(drawing::kWater);
  if (c.waterTablePointCount > 0) DrawWaterTable(dc, view, options, m);
  if (c.fringePointCount > 0 && m.capillary.aktiv_flag) DrawCapillaryFringe(dc, view, m);
  dc.SetDrawing(drawing::kElements);
  if (m.projectSettings.resultsPresent) DrawElementOutlines(dc, view, options, m);
  dc.SetDrawing(drawing::kLoads);
  if (c.areaLoadCount > 0) DrawAreaLoads(dc, view, c.areaLoadCount, m.areaLoads);
  if (c.lineLoadCount > 0) DrawLineLoads(dc, view, c.lineLoadCount, m.lineLoads);
  if (c.directGammaElementCount > 0) DrawElementLoadArrows(dc, view, m);
  dc.SetDrawing(drawing::kStructures);
  if (c.anchorCount > 0) DrawAnchors(dc, view, c.anchorCount, m.anchors);
  if (c.pileCount > 0) DrawPiles(dc, view, c.pileCount, m.piles);
  if (c.memberCount > 0) DrawMembers(dc, view, options, c.memberCount, m.members);
}

// The steps between the second grid and the numbering: flank forces, single loads, edge states and
// point markers.
void DrawStepsOverTheGrid(DeviceContext& dc, const ViewRecord& view, const ModelArrays& m) {
  const MeshSizes& sizes = m.meshSizes;
  const bool results = m.projectSettings.resultsPresent;
  DrawingScope scope(dc, drawing::kLoads);
  if (m.projectSettings.calc3D) DrawFlankForceArrows(dc, view, m);
  DrawElementLoadBlockArrows(dc, view, m);
  dc.SetDrawing(drawing::kElements);
  if (sizes.elementCount > 0 && results) DrawEdgeStates(dc, view, m);
  dc.SetDrawing(drawing::kPointMarkers);
  if (sizes.pointCount > 0 && results) DrawPointMarkers(dc, view, m);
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
  // The layer numbers give way to the blocks and to everything drawn after them: lines, symbols,
  // discs and fills over them.
  const std::vector<DrawRecord> under =
      ShapesOf(dc, [&](DeviceContext& shapes) { DrawStepsUnderTheGrid(shapes, view, options, m); });
  const std::vector<DrawRecord> over =
      ShapesOf(dc, [&](DeviceContext& shapes) { DrawStepsOverTheGrid(shapes, view, m); });
  layout.layerRoom = blocks;
  if (options.showSurveyGrid) TakeOriginCross(layout.layerRoom, view);
  TakeDrawn(layout.layerRoom, dc, under);
  TakeDrawn(layout.layerRoom, dc, over);
  // The numbering gives way to all of that, to the layer numbers and to the layers' own lines and
  // markers.
  RecordingDc layers;
  layers.MeasureTextWith(&dc);
  layout.numbers = layout.layerRoom;
  DrawLayers(layers, view, options, m.objectCounts, m.layers, layout.numbers);
  TakeDrawn(layout.numbers, dc, layers.Records());
  if (options.showSurveyGrid) {
    // The grid labels give way to every line, symbol, disc, band and text of the picture.
    LabelSpace taken = layout.numbers;
    if (NumberingShown(options, m)) {
      RecordingDc numbering;
      numbering.MeasureTextWith(&dc);
      DrawNumbering(numbering, view, m, taken);
      TakeDrawn(taken, dc, numbering.Records());
    }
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
  if (options.showSurveyGrid) {
    DrawingScope scope(dc, drawing::kGrid);
    DrawGridAndAxes(dc, view, layout.grid);
  }
  DrawLayers(dc, view, options, c, m.layers, layout.layerRoom);
  DrawStepsUnderTheGrid(dc, view, options, m);
  // Again, so that the grid also lies over the filled layers and members.
  if (options.showSurveyGrid) {
    DrawingScope scope(dc, drawing::kGrid);
    DrawGridAndAxes(dc, view, layout.grid);
  }
  DrawStepsOverTheGrid(dc, view, m);
  if (NumberingShown(options, m)) DrawNumbering(dc, view, m, layout.numbers);
  const TextBlocks& blocks = layout.blocks;
  if (blocks.scheme.cellSize > 0) {
    DrawSchemeBox(dc, blocks.scheme.x, blocks.scheme.y, blocks.scheme.cellSize, sizes,
                  m.optimisation.ZielFlag, m.elements, m.meshEdges, m.meshPoints, m.displacementEdges);
  }
  // With a halo, so that nothing drawn before them runs through a digit; the result text last of
  // all.
  if (options.showLayerLegend) {
    DrawingScope scope(dc, drawing::kLegend);
    DrawTextBlock(dc, blocks.legend, TextBackground::kHalo);
  }
  if (s.projectOpen) {
    DrawingScope scope(dc, drawing::kResultText);
    DrawTextBlock(dc, blocks.resultText, TextBackground::kHalo);
  }
}

}  // namespace zor::gfx
