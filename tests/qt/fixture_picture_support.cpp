// The fixture projects' geometry picture, drawn in the plot window's order.
#include <gtest/gtest.h>

#include <vector>

#include "fixture_picture.h"
#include "graphics/drawing_styles.h"
#include "graphics/grid_and_axes.h"
#include "graphics/layer_drawings.h"
#include "graphics/load_drawings.h"
#include "graphics/picture_text.h"
#include "graphics/primitives.h"
#include "graphics/result_text.h"
#include "graphics/scheme_box.h"
#include "graphics/structure_drawings.h"

namespace zor::gfx {

// The view shows the project's model rectangle on a client area whose top left corner is at 0,0.
ViewRecord ModelView(const ModelArrays& m, ClientSize client) {
  ViewRecord view;
  const ProjectSettingsRecord& s = m.projectSettings;
  view.x0 = s.xmin;
  view.y0 = s.ymin;
  view.x1 = s.xmax;
  view.y1 = s.ymax;
  // The grid spacing and the scale are computed only after both the rectangle and the client area
  // are set.
  SetClientRect(view, 0, 0, client.width, client.height);
  ComputeGridSpacing(view);
  // A failed scale update is recorded as a test failure, but the view is still returned.
  EXPECT_TRUE(UpdateViewScale(view));
  return view;
}

void PaintGeometry(DeviceContext& dc, ViewRecord& view, const ModelArrays& m, const ViewOptions& options) {
  const ObjectCounts& c = m.objectCounts;
  const MeshSizes& sizes = m.meshSizes;
  const ProjectSettingsRecord& s = m.projectSettings;
  const bool results = s.resultsPresent;
  if (options.showSurveyGrid) DrawGridAndAxes(dc, view);
  DrawLayers(dc, view, options, c, m.layers);
  // Layer 1's polyline gets a band along it; FromFirst hands the 1-based arrays over from index 1.
  DrawBandAlongPolyline(dc, view, options, m.layers[1].pointCount, FromFirst(m.layers[1].x),
                        FromFirst(m.layers[1].y));
  if (c.surfaceLoadCount > 0) DrawSurfaceLoads(dc, view, c.surfaceLoadCount, m.surfaceLoads);
  if (c.waterTablePointCount > 0) {
    const GroundWaterRecord& w = m.groundWater;
    // The blue outline and pale fill of the water polygon are drawn with kMaskPen so the fill
    // combines with the layers beneath; the copy pen is restored straight after so later drawing
    // is not masked.
    SelectPen(dc, 's', 3, Rgb(0, 0, 255));
    SelectBrush(dc, 'n', Rgb(190, 255, 255));
    dc.SetRasterOp(RasterOp::kMaskPen);
    DrawWorldPolygon(dc, view, &w.polygonX[1], &w.polygonY[1], w.polygonPointCount);
    dc.SetRasterOp(RasterOp::kCopyPen);
    SelectPen(dc, 's', 1, Rgb(0, 0, 255));
    SelectBrush(dc, 'n', kWhite);
    // Water table points are numbered from 1, and a point for which WorldToScreen fails gets no
    // marker.
    for (int i = 1; i <= c.waterTablePointCount; ++i) {
      Point p;
      int size = 10;
      if (WorldToScreen(view, {w.x[i], w.y[i]}, p)) DrawMarker(dc, 1, p, size);
    }
    // A hollow brush leaves the shapes drawn after this unfilled.
    SelectHollowBrush(dc);
  }
  // The fringe is drawn only when capillary action is active, even if it has points.
  if (c.fringePointCount > 0 && m.capillary.aktiv_flag) {
    SelectPen(dc, 's', 2, Rgb(0, 255, 0));
    DrawWorldPolyline(dc, view, &m.capillary.fringeX[1], &m.capillary.fringeY[1], c.fringePointCount);
  }
  if (results) {
    SelectPen(dc, 's', 3, kBlack);
    for (int e = 1; e <= sizes.elementCount; ++e) {
      const ElementRecord& element = m.elements[e];
      std::vector<WorldPoint> ring;
      for (int i = 1; i <= element.polygonPointCount; ++i)
        ring.push_back({element.polygonX[i], element.polygonY[i]});
      // Repeating the first point closes the outline, so a triangle becomes 4 points drawn as one
      // polyline.
      ring.push_back(ring.front());
      DrawWorldPolyline(dc, view, ring.data(), static_cast<int>(ring.size()));
    }
    SelectHollowBrush(dc);
  }
  if (c.areaLoadCount > 0) DrawAreaLoads(dc, view, c.areaLoadCount, m.areaLoads);
  if (c.lineLoadCount > 0) DrawLineLoads(dc, view, c.lineLoadCount, m.lineLoads);
  if (c.anchorCount > 0) DrawAnchors(dc, view, c.anchorCount, m.anchors);
  if (c.pileCount > 0) DrawPiles(dc, view, c.pileCount, m.piles);
  if (c.memberCount > 0) DrawMembers(dc, view, options, c.memberCount, m.members);
  if (options.showSurveyGrid) DrawGridAndAxes(dc, view);
  if (results && sizes.elementCount > 0) {
    // Randnummer[j] gives the mesh edge of the j-th flexible edge, and displacementEdges is
    // indexed by j itself.
    for (int j = 1; j <= sizes.Anzahl_Flex_Raender; ++j) {
      const MeshEdgeRecord& edge = m.meshEdges[sizes.Randnummer[j]];
      const MeshPointRecord& p1 = m.meshPoints[edge.P1];
      const MeshPointRecord& p2 = m.meshPoints[edge.P2];
      DrawDisplacementEdge(dc, view, m.optimisation.ZielFlag, {p1.x, p1.y}, {p2.x, p2.y}, edge.dirX,
                           edge.dirY, edge.Randlaenge, m.displacementEdges[j]);
    }
    for (int i = 1; i <= sizes.pointCount; ++i) {
      int type = 0, size = 16;
      // The style call can set size to 0, in which case no marker is drawn for that point.
      SelectStyleForObjectType(dc, i, m.meshPoints[i].OptTyp, sizes.AutoTyp, type, size);
      Point p;
      if (size > 0 && WorldToScreen(view, {m.meshPoints[i].x, m.meshPoints[i].y}, p))
        DrawMarker(dc, type, p, size);
    }
  }
  // The scheme's cell is 2.5% of the client width, so a client 800 pixels wide gives 20.
  const int cell = static_cast<int>(0.025 * view.clientRect[kClientRight]);
  if (options.showScheme && s.projectOpen) {
    // The scheme box is placed at the project's third text position.
    DrawSchemeBox(dc, s.textX[3], s.textY[3], cell, sizes, m.optimisation.ZielFlag, m.elements, m.meshEdges,
                  m.meshPoints, m.displacementEdges);
  }
  // The result text sits at the first text position and the layer legend at the second.
  if (s.projectOpen) DrawResultText(dc, m.optimisation, s.projectName, s.textX[1], s.textY[1], s.dilatancyOn);
  if (options.showLayerLegend) DrawLayerLegend(dc, s.textX[2], s.textY[2], c.layerCount, m.layers);
}

}  // namespace zor::gfx
