// Steps of the geometry picture with rules of their own: which edges are marked and how, the
// water table by its state, the arrows of an element's single load, and the marker of a point the
// objective holds.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "graphics/geometry_picture.h"
#include "graphics/plot_painter.h"
#include "graphics/recording_dc.h"
#include "graphics/scheme_box.h"
#include "picture_view.h"
#include "support/mesh_builder.h"
#include "support/table_rows.h"

namespace zor::gfx {
namespace {

using test::MakePen;
using test::PictureView;

// One kinematic edge from (10, 10) to (20, 10) between two points.
std::unique_ptr<ModelArrays> OneEdge(int scherFlag, double nEff, int randTyp, int zielFlag) {
  auto m = MakeModel();
  m->meshSizes.kinematicEdgeCount = 1;
  m->meshPoints[1] = {1, 0, 10, 10};
  m->meshPoints[2] = {1, 0, 20, 10};
  MeshEdgeRecord& e = m->meshEdges[1];
  e.P1 = 1;
  e.P2 = 2;
  e.ScherFlag = scherFlag;
  e.N_eff = nEff;
  e.Rand_Typ = randTyp;
  m->optimisation.ZielFlag = zielFlag;
  return m;
}

struct EdgeRow {
  const char* name;
  int scherFlag;
  double nEff;
  int randTyp;
  int zielFlag;
  std::optional<Pen> pen;  // empty: the edge is not marked
};
ZOR_PRINT_ROW_NAME(EdgeRow)

class EdgeStates : public ::testing::TestWithParam<EdgeRow> {};

TEST_P(EdgeStates, OwnShearStrengthGreenTensionDashedRed) {
  const EdgeRow& row = GetParam();
  auto m = OneEdge(row.scherFlag, row.nEff, row.randTyp, row.zielFlag);
  RecordingDc dc;
  DrawEdgeStates(dc, PictureView(), *m);
  const auto lines = dc.OfKind(DrawKind::kLine);
  if (!row.pen) {
    EXPECT_TRUE(lines.empty());
    return;
  }
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].pen, *row.pen);
  EXPECT_EQ(lines[0].points, (std::vector<Point>{{100, 600}, {200, 600}}));
}

const Pen kGreen = MakePen(PenStyle::kSolid, 3, Rgb(0, 255, 0));
const Pen kTension = MakePen(PenStyle::kDash, 3, Rgb(255, 0, 0));

INSTANTIATE_TEST_SUITE_P(Edges, EdgeStates,
                         ::testing::Values(EdgeRow{"Plain", 0, 5.0, 2, 2, std::nullopt},
                                           EdgeRow{"OwnStrength", 1, 5.0, 2, 2, kGreen},
                                           EdgeRow{"Tension", 0, -1.0, 2, 2, kTension},
                                           EdgeRow{"OwnStrengthUnderTension", 1, -1.0, 2, 2, kTension},
                                           EdgeRow{"SurfaceFoundationSafety", 0, -1.0, 1, 2, std::nullopt},
                                           EdgeRow{"SurfaceFoundationBearingLoad", 0, -1.0, 1, 1, kTension},
                                           EdgeRow{"SurfaceFoundationOwnStrength", 1, -1.0, 1, 2, kGreen}),
                         zor::test::RowName());

// A water table of three points (10, 40), (50, 30), (90, 30) over its water body.
std::unique_ptr<ModelArrays> WaterTable(int aktivFlag) {
  auto m = MakeModel();
  GroundWaterRecord& w = m->groundWater;
  w.AktivFlag = aktivFlag;
  m->objectCounts.waterTablePointCount = 3;
  w.x[1] = 10, w.y[1] = 40, w.x[2] = 50, w.y[2] = 30, w.x[3] = 90, w.y[3] = 30;
  w.polygonPointCount = 5;
  const double px[] = {10, 50, 90, 90, 10};
  const double py[] = {40, 30, 30, 0, 0};
  for (int i = 0; i < 5; ++i) w.polygonX[i + 1] = px[i], w.polygonY[i + 1] = py[i];
  return m;
}

TEST(WaterTable, ActiveAndColouredAWaterBodyThePictureShowsThroughElseADashedLine) {
  for (int aktiv : {1, 0}) {
    for (bool coloured : {true, false}) {
      SCOPED_TRACE(std::to_string(aktiv) + (coloured ? " coloured" : " plain"));
      auto m = WaterTable(aktiv);
      ViewOptions options;
      options.waterAreaColoured = coloured;
      RecordingDc dc;
      DrawWaterTable(dc, PictureView(), options, *m);
      ASSERT_FALSE(dc.Records().empty());
      const DrawRecord& water = dc.Records().front();
      if (aktiv == 1 && coloured) {
        EXPECT_EQ(water.kind, DrawKind::kPolygon);
        EXPECT_EQ(water.points.size(), 5u);
        EXPECT_EQ(water.rasterOp, RasterOp::kMaskPen);
        EXPECT_EQ(water.brush, test::SolidBrush(Rgb(190, 255, 255)));
        EXPECT_EQ(water.pen, MakePen(PenStyle::kSolid, 3, Rgb(0, 0, 255)));
      } else {
        EXPECT_EQ(water.kind, DrawKind::kPolyline);
        EXPECT_EQ(water.points.size(), 3u);
        EXPECT_EQ(water.pen, aktiv == 1 ? MakePen(PenStyle::kSolid, 3, Rgb(0, 0, 255))
                                        : MakePen(PenStyle::kDash, 1, Rgb(0, 0, 255)));
      }
      // A disc of 10 pixels on every point, then the water symbol at the last point entered.
      int discs = 0;
      for (const DrawRecord& r : dc.OfKind(DrawKind::kEllipse)) discs += r.points[1].x - r.points[0].x == 10;
      EXPECT_EQ(discs, 3);
      // Its triangle stands on the point (50, 30), not on the computed end (90, 30).
      const DrawRecord triangle = dc.OfKind(DrawKind::kPolyline).back();
      ASSERT_EQ(triangle.points.size(), 4u);
      EXPECT_EQ(triangle.points[2], (Point{500, 400}));
      EXPECT_EQ(dc.State().rasterOp, RasterOp::kCopyPen);
    }
  }
}

// One triangle with a single load, its centroid at (50, 30).
std::unique_ptr<ModelArrays> LoadedElement(double px, double py) {
  auto m = MakeModel();
  m->meshSizes.elementCount = 1;
  ElementRecord& el = m->elements[1];
  el.centroidX = 50;
  el.centroidY = 30;
  el.Px = px;
  el.Py = py;
  return m;
}

TEST(SingleLoads, ThinArrowsOntoTheCentroidAndYellowBlockArrowsOnlyForALoad) {
  for (const auto& [px, py, arrows] :
       {std::tuple{0.0, 0.0, 0}, std::tuple{0.0, -10.0, 1}, std::tuple{3.0, 0.0, 1}}) {
    SCOPED_TRACE(std::to_string(px) + " " + std::to_string(py));
    auto m = LoadedElement(px, py);
    RecordingDc thin;
    DrawElementLoadArrows(thin, PictureView(), *m);
    RecordingDc block;
    DrawElementLoadBlockArrows(block, PictureView(), *m);
    EXPECT_EQ(thin.Count(DrawKind::kPolygon), arrows);
    EXPECT_EQ(block.Count(DrawKind::kPolygon), arrows);
    if (arrows == 0) continue;
    // Both end at the centroid's pixel (500, 400), the thin arrow's head filled green.
    const DrawRecord head = thin.OfKind(DrawKind::kPolygon)[0];
    EXPECT_EQ(head.points[0], (Point{500, 400}));
    EXPECT_EQ(head.brush, test::SolidBrush(Rgb(0, 255, 0)));
    const DrawRecord arrow = block.OfKind(DrawKind::kPolygon)[0];
    EXPECT_EQ(arrow.points[0], (Point{500, 400}));
    EXPECT_EQ(arrow.brush, test::SolidBrush(Rgb(255, 255, 0)));
  }
}

// A point the objective holds in place does not move: the picture and the scheme box show it with
// the fixed point's marker, not with the red circle of its stored sliding type.
TEST(HeldPoints, ShowTheFixedPointsMarkerInThePictureAndTheSchemeBox) {
  auto slopeMesh = [] {
    auto model = MakeModel();
    zor::test::LoadMesh(
        zor::test::MakeOneRowSlopeMesh(3, 1, {{0, 10}, {10, 10}, {20, 0}, {40, 0}}, 4.0, 26.0, 4.0), *model);
    return model;
  };
  auto held = slopeMesh();
  int p = 2;
  while (p <= held->meshSizes.pointCount && held->meshPoints[p].OptTyp != 3) ++p;
  ASSERT_LE(p, held->meshSizes.pointCount) << "no sliding point";
  held->meshPoints[p].heldInPlace = true;
  auto fixed = slopeMesh();
  fixed->meshPoints[p].OptTyp = 1;
  const auto sliding = slopeMesh();

  auto picture = [](const ModelArrays& m) {
    RecordingDc dc;
    DrawPointMarkers(dc, PictureView(), m);
    return dc.Records();
  };
  auto scheme = [](const ModelArrays& m) {
    RecordingDc dc;
    DrawSchemeBox(dc, 300, 200, 40, m.meshSizes, 1, m.elements, m.meshEdges, m.meshPoints,
                  m.displacementEdges);
    return dc.Records();
  };
  EXPECT_EQ(picture(*held), picture(*fixed));
  EXPECT_NE(picture(*sliding), picture(*fixed));
  EXPECT_EQ(scheme(*held), scheme(*fixed));
  EXPECT_NE(scheme(*sliding), scheme(*fixed));
}

}  // namespace
}  // namespace zor::gfx
