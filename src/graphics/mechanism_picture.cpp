// The mechanism at rest and displaced.
#include "graphics/mechanism_picture.h"

#include <algorithm>
#include <array>

#include "graphics/drawing_guards.h"
#include "graphics/drawing_styles.h"
#include "graphics/grid_and_axes.h"
#include "graphics/label_placement.h"
#include "graphics/layer_drawings.h"
#include "graphics/picture_drawings.h"
#include "graphics/primitives.h"
#include "graphics/recording_dc.h"
#include "graphics/structure_drawings.h"

namespace zor::gfx {
namespace {

// The dark red of the animation frames, the blue of the dashed elements at rest, and the fill of
// the driving bodies when ZielFlag is not 2.
constexpr Colour kFrameColour = Rgb(150, 0, 0);
constexpr Colour kRestColour = Rgb(0, 0, 255);
constexpr Colour kDrivingBodyFill = Rgb(140, 140, 0);

// Point and edge numbers are 1-based. A number outside 1..limit is skipped by the callers and is
// never used as an index.
bool PointInRange(int point) {
  return point >= 1 && point <= kMaxPointSlots;
}

bool EdgeInRange(int edge) {
  return edge >= 1 && edge <= kMaxEdges;
}

// Calls draw(j, edge, p1, p2) for every displacement edge whose record and end points exist.
template <class Draw>
void ForEachDisplacementEdge(const ModelArrays& m, Draw draw) {
  const MeshSizes& sizes = m.meshSizes;
  // j counts displacement edges and Randnummer[j] names the mesh edge of each. A skipped j is not
  // renumbered, so m.displacementEdges[j] and the velocity entries stay matched to the same j.
  for (int j = 1; j <= CountWithin(sizes.Anzahl_Flex_Raender, kMaxDisplacementEdges); ++j) {
    const int e = sizes.Randnummer[j];
    if (!EdgeInRange(e)) continue;
    const MeshEdgeRecord& edge = m.meshEdges[e];
    if (!PointInRange(edge.P1) || !PointInRange(edge.P2)) continue;
    const MeshPointRecord& p1 = m.meshPoints[edge.P1];
    const MeshPointRecord& p2 = m.meshPoints[edge.P2];
    draw(j, edge, WorldPoint{p1.x, p1.y}, WorldPoint{p2.x, p2.y});
  }
}

// The white background in the given mode, the ground band and the displacement edges at rest:
// what the static picture and every frame start with.
void DrawGroundAtRest(DeviceContext& dc, const ViewRecord& view, const ViewOptions& options,
                      const ModelArrays& m, BackgroundMode mode) {
  dc.SetBackgroundColour(kWhite);
  dc.SetBackgroundMode(mode);
  SelectHollowBrush(dc);
  dc.SetRasterOp(RasterOp::kCopyPen);
  // The ground band is tagged as its own drawing, and the displacement edges that follow are
  // tagged as elements.
  DrawingScope scope(dc, drawing::kGroundBand);
  DrawGroundBand(dc, view, options, m);
  SelectHollowBrush(dc);
  dc.SetDrawing(drawing::kElements);
  DrawDisplacementEdges(dc, view, m);
}

}  // namespace

void DrawGroundBand(DeviceContext& dc, const ViewRecord& view, const ViewOptions& options,
                    const ModelArrays& m) {
  const LayerRecord& ground = m.layers[1];
  DrawBandAlongPolyline(dc, view, options, ground.pointCount, FromFirst(ground.x), FromFirst(ground.y));
}

void DrawDisplacementEdges(DeviceContext& dc, const ViewRecord& view, const ModelArrays& m) {
  ForEachDisplacementEdge(m, [&](int j, const MeshEdgeRecord& edge, WorldPoint p1, WorldPoint p2) {
    DrawDisplacementEdge(dc, view, m.optimisation.ZielFlag, p1, p2, edge.dirX, edge.dirY, edge.Randlaenge,
                         m.displacementEdges[j]);
  });
}

void DrawElementRing(DeviceContext& dc, const ViewRecord& view, const ElementRecord& el, double t) {
  const int n = el.polygonPointCount;
  // The polygon arrays start at 1 and the ring starts at 0. The ring holds n + 1 points so that
  // the repeated first point closes it. For n = 3, ring[3] = ring[0] and 4 points are drawn. With
  // t = 0 this is the element at rest.
  if (!PointCountFits(n, kMaxElementPolygonPoints)) return;
  std::array<WorldPoint, kMaxElementPolygonPoints + 1> ring;
  for (int i = 1; i <= n; ++i) ring[i - 1] = {el.polygonX[i] + t * el.vx, el.polygonY[i] + t * el.vy};
  ring[n] = ring[0];
  DrawWorldPolyline(dc, view, ring.data(), n + 1);
}

void DrawDisplacedElements(DeviceContext& dc, const ViewRecord& view, const ModelArrays& m, double t) {
  for (int k = 1; k <= CountWithin(m.meshSizes.elementCount, kMaxElements); ++k)
    DrawElementRing(dc, view, m.elements[k], t);
}

void DrawDisplacedDisplacementEdges(DeviceContext& dc, const ViewRecord& view, const ModelArrays& m,
                                    double t) {
  const int ne = CountWithin(m.meshSizes.elementCount, kMaxElements);
  ForEachDisplacementEdge(m, [&](int j, const MeshEdgeRecord& edge, WorldPoint p1, WorldPoint p2) {
    // The kinematics keeps the velocity of the j-th driving body after the elements' velocities.
    const int vxEntry = 2 * (ne + j) - 1;
    if (!EdgeInRange(vxEntry + 1)) return;
    const WorldPoint d{t * m.meshEdges[vxEntry].velocityEntry, t * m.meshEdges[vxEntry + 1].velocityEntry};
    DisplacementBlock block;
    // An edge whose block cannot be laid out is left out of the picture.
    if (!LayOutDisplacementBlock(view, {p1.x + d.x, p1.y + d.y}, {p2.x + d.x, p2.y + d.y}, edge.dirX,
                                 edge.dirY, edge.Randlaenge, block))
      return;
    DrawDisplacementBlockOutline(dc, view, block);
    DrawDisplacementBlockArrows(dc, view, block, m.displacementEdges[j].vn);
  });
}

namespace {

// The elements at rest and the displaced driving bodies and elements over the grid.
void DrawMechanismOverTheGrid(DeviceContext& dc, const ViewRecord& view, const ModelArrays& m, double scale) {
  DrawingScope scope(dc, drawing::kMechanism);
  // The order sets the stacking: elements at rest in thin dashed blue, then the driving bodies,
  // then the displaced elements in thick black on top of them. With ZielFlag 2 the bodies are only
  // dashed outlines.
  SelectPen(dc, 'd', 1, kRestColour);
  DrawDisplacedElements(dc, view, m, 0.0);
  if (m.optimisation.ZielFlag != 2) {
    SelectPen(dc, 's', 2, kBlack);
    SelectBrush(dc, 'n', kDrivingBodyFill);
  } else {
    SelectPen(dc, 'd', 1, kBlack);
    SelectHollowBrush(dc);
  }
  DrawDisplacedDisplacementEdges(dc, view, m, scale);
  SelectPen(dc, 's', 3, kBlack);
  DrawDisplacedElements(dc, view, m, scale);
}

}  // namespace

void DrawMechanismResult(DeviceContext& dc, ViewRecord& view, const ViewOptions& options,
                         const ModelArrays& m, double scale) {
  // Without the survey grid, this pass and the mechanism below make the whole picture.
  DrawGroundAtRest(dc, view, options, m, BackgroundMode::kTransparent);
  if (options.showSurveyGrid) {
    // The grid's labels give way to the band, the displacement edges and the mechanism.
    RecordingDc drawn;
    drawn.MeasureTextWith(&dc);
    DrawGroundAtRest(drawn, view, options, m, BackgroundMode::kTransparent);
    DrawMechanismOverTheGrid(drawn, view, m, scale);
    LabelSpace taken(DrawingArea(view));
    TakeDrawn(taken, dc, drawn.Records());
    TakeOriginCross(taken, view);
    {
      DrawingScope scope(dc, drawing::kGrid);
      DrawGridAndAxes(dc, view, PlaceGridLabels(dc, view, taken));
    }
    // The displacement edges are drawn again after the grid, so grid lines do not cover them.
    DrawingScope scope(dc, drawing::kElements);
    DrawDisplacementEdges(dc, view, m);
  }
  DrawMechanismOverTheGrid(dc, view, m, scale);
  // The pen, brush and background mode are left as black, hollow and opaque for whatever draws
  // next.
  SelectPen(dc, 's', 1, kBlack);
  SelectHollowBrush(dc);
  dc.SetBackgroundMode(BackgroundMode::kOpaque);
}

void DrawKinematicsFrame(DeviceContext& dc, const ViewRecord& view, const ViewOptions& options,
                         const ModelArrays& m, double t) {
  // Each frame paints over the last on an opaque background.
  DrawGroundAtRest(dc, view, options, m, BackgroundMode::kOpaque);
  SelectPen(dc, 's', 1, kFrameColour);
  DrawDisplacedDisplacementEdges(dc, view, m, t);
  SelectPen(dc, 's', 2, kFrameColour);
  DrawDisplacedElements(dc, view, m, t);
}

}  // namespace zor::gfx
