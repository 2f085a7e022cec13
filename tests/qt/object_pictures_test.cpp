// The small slope fixture drawn before and after its calculation into images with the Qt context,
// in the order of the plot window's geometry picture, for the eye (pictures/fixture_*.png) and for
// a few pixels that must come out.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <string>

#include "analysis/calculation.h"
#include "graphics/drawing_styles.h"
#include "graphics/grid_and_axes.h"
#include "graphics/layer_drawings.h"
#include "graphics/load_drawings.h"
#include "graphics/picture_text.h"
#include "graphics/primitives.h"
#include "graphics/result_text.h"
#include "graphics/scheme_box.h"
#include "graphics/structure_drawings.h"
#include "qt/qt_painter_dc.h"
#include "support/fixture_projects.h"
#include "support/test_environment.h"
#include "support/test_platform.h"

namespace zor::gfx {
namespace {

ViewRecord ModelView(const ModelArrays& m, ClientSize client) {
  ViewRecord view;
  const ProjectSettingsRecord& s = m.projectSettings;
  view.x0 = s.xmin;
  view.y0 = s.ymin;
  view.x1 = s.xmax;
  view.y1 = s.ymax;
  SetClientRect(view, 0, 0, client.width, client.height);
  ComputeGridSpacing(view);
  EXPECT_TRUE(UpdateViewScale(view));
  return view;
}

// The water table, the fringe and the results, then the other drawings, as the plot window draws
// its geometry picture (flank forces and element-bound loads left out: the fixture has none).
void PaintGeometry(DeviceContext& dc, ViewRecord& view, const ModelArrays& m, const ViewOptions& options) {
  const ObjectCounts& c = m.objectCounts;
  const MeshSizes& sizes = m.meshSizes;
  const ProjectSettingsRecord& s = m.projectSettings;
  const bool results = s.resultsPresent;
  if (options.showSurveyGrid) DrawGridAndAxes(dc, view);
  DrawLayers(dc, view, options, c, m.layers);
  DrawBandAlongPolyline(dc, view, options, m.layers[1].pointCount, FromFirst(m.layers[1].x),
                        FromFirst(m.layers[1].y));
  if (c.surfaceLoadCount > 0) DrawSurfaceLoads(dc, view, c.surfaceLoadCount, m.surfaceLoads);
  if (c.waterTablePointCount > 0) {
    const GroundWaterRecord& w = m.groundWater;
    SelectPen(dc, 's', 3, Rgb(0, 0, 255));
    SelectBrush(dc, 'n', Rgb(190, 255, 255));
    dc.SetRasterOp(RasterOp::kMaskPen);
    DrawWorldPolygon(dc, view, &w.polygonX[1], &w.polygonY[1], w.polygonPointCount);
    dc.SetRasterOp(RasterOp::kCopyPen);
    SelectPen(dc, 's', 1, Rgb(0, 0, 255));
    SelectBrush(dc, 'n', kWhite);
    for (int i = 1; i <= c.waterTablePointCount; ++i) {
      Point p;
      int size = 10;
      if (WorldToScreen(view, {w.x[i], w.y[i]}, p)) DrawMarker(dc, 1, p, size);
    }
    SelectHollowBrush(dc);
  }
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
    for (int j = 1; j <= sizes.Anzahl_Flex_Raender; ++j) {
      const MeshEdgeRecord& edge = m.meshEdges[sizes.Randnummer[j]];
      const MeshPointRecord& p1 = m.meshPoints[edge.P1];
      const MeshPointRecord& p2 = m.meshPoints[edge.P2];
      DrawDisplacementEdge(dc, view, m.optimisation.ZielFlag, {p1.x, p1.y}, {p2.x, p2.y}, edge.dirX,
                           edge.dirY, edge.Randlaenge, m.displacementEdges[j]);
    }
    for (int i = 1; i <= sizes.pointCount; ++i) {
      int type = 0, size = 16;
      SelectStyleForObjectType(dc, i, m.meshPoints[i].OptTyp, sizes.AutoTyp, type, size);
      Point p;
      if (size > 0 && WorldToScreen(view, {m.meshPoints[i].x, m.meshPoints[i].y}, p))
        DrawMarker(dc, type, p, size);
    }
  }
  const int cell = static_cast<int>(0.025 * view.clientRect[kClientRight]);
  if (options.showScheme && s.projectOpen) {
    DrawSchemeBox(dc, s.textX[3], s.textY[3], cell, sizes, m.optimisation.ZielFlag, m.elements, m.meshEdges,
                  m.meshPoints, m.displacementEdges);
  }
  if (s.projectOpen) DrawResultText(dc, m.optimisation, s.projectName, s.textX[1], s.textY[1], s.dilatancyOn);
  if (options.showLayerLegend) DrawLayerLegend(dc, s.textX[2], s.textY[2], c.layerCount, m.layers);
}

QImage Render(const ModelArrays& m, ClientSize client, const std::string& file) {
  QImage image(client.width, client.height, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    qt::QtPainterDc dc(painter);
    ViewRecord view = ModelView(m, client);
    PaintGeometry(dc, view, m, ViewOptions{});
  }
  image.save(QString::fromStdString(test::PictureDir() + "/" + file));
  return image;
}

bool HasColour(const QImage& image, QRgb colour) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if ((image.pixel(x, y) & 0xffffff) == (colour & 0xffffff)) return true;
    }
  }
  return false;
}

TEST(ObjectPictures, SmallSlopeBeforeAndAfterItsCalculation) {
  // The text anchors follow the window size of the first load: a small window and a large one.
  for (const ClientSize client : {ClientSize{1000, 700}, ClientSize{1900, 1000}}) {
    const std::string size = std::to_string(client.width) + "x" + std::to_string(client.height);
    SCOPED_TRACE(size);
    test::TestPlatform platform;
    test::ScratchFolder folder("pictures");
    auto opened = test::OpenSmallSlopeProject(folder.path(), client);
    ASSERT_NE(opened, nullptr);
    const QImage before = Render(*opened, client, "fixture_small_slope_opened_" + size + ".png");
    auto calculated = test::CalculatedSmallSlopeProject(folder.path(), client);
    ASSERT_NE(calculated, nullptr);
    const QImage after = Render(*calculated, client, "fixture_small_slope_calculated_" + size + ".png");

    EXPECT_TRUE(HasColour(after, qRgb(255, 150, 50))) << "the top layer's palette colour";
    EXPECT_TRUE(HasColour(after, qRgb(0, 150, 50))) << "the member's cyan ANDed with the top layer";
    EXPECT_FALSE(HasColour(after, qRgb(140, 140, 0))) << "a slope shows no foundation block";
    EXPECT_TRUE(HasColour(after, qRgb(255, 255, 0))) << "layer discs and the scheme's arrow";
    EXPECT_NE(before, after);
  }
}

}  // namespace
}  // namespace zor::gfx
