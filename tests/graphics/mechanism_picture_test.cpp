// The mechanism picture: elements at rest and displaced by the scale, the driving bodies moved by
// their prescribed velocity and drawn by the target, and the frames of the animation.
#include "graphics/mechanism_picture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "graphics/plot_painter.h"
#include "graphics/recording_dc.h"
#include "picture_view.h"
#include "support/fixture_projects.h"
#include "support/table_rows.h"
#include "support/test_platform.h"

namespace zor::gfx {
namespace {

// The fill colour the driving body's block gets when the objective is the bearing load; the test
// compares a polygon's solid brush against it.
constexpr Colour kOlive = Rgb(140, 140, 0);

// One fixture project: its name becomes the test row's name, and `open` builds its model from the
// scratch folder with a default client size.
struct MechanismRow {
  const char* name;
  std::unique_ptr<ModelArrays> (*open)(const std::filesystem::path&, ClientSize);
};
ZOR_PRINT_ROW_NAME(MechanismRow)

class MechanismPicture : public ::testing::TestWithParam<MechanismRow> {
 protected:
  // The project is opened and calculated in memory, which gives every element its velocity vx, vy.
  // A 1000 x 700 pixel view is then laid over the project's model rectangle, and every pixel the
  // tests expect goes through this view. A fatal failure here keeps the test body from running.
  void SetUp() override {
    model = GetParam().open(folder.path(), ClientSize{});
    ASSERT_NE(model, nullptr);
    ASSERT_TRUE(zor::test::CalculateInMemory(*model));
    view = ModelRectangleView(model->projectSettings, 1000, 700);
  }

  // The polylines drawn with the pen.
  std::vector<DrawRecord> Polylines(const RecordingDc& dc, const Pen& pen) const {
    std::vector<DrawRecord> found;
    // Only polylines are scanned, and the whole pen must match: style, width and colour. The
    // drawing order is kept, so in the per-element tests entry k - 1 is element k.
    for (const DrawRecord& r : dc.OfKind(DrawKind::kPolyline)) {
      if (r.pen == pen) found.push_back(r);
    }
    return found;
  }

  // A world point the view cannot map fails the test without stopping it and gives the default
  // Point.
  Point Pixel(double x, double y) const {
    Point p;
    EXPECT_TRUE(WorldToScreen(view, {x, y}, p));
    return p;
  }

  zor::test::TestPlatform platform;
  zor::test::ScratchFolder folder{"mechanism"};
  std::unique_ptr<ModelArrays> model;
  ViewRecord view;
};

TEST_P(MechanismPicture, ElementsAtRestDashedBlueAndDisplacedByTheScaleThickBlack) {
  const ModelArrays& m = *model;
  RecordingDc dc;
  DrawMechanismResult(dc, view, ViewOptions{}, m, 2.0);
  const auto rest = Polylines(dc, test::MakePen(PenStyle::kDash, 1, Rgb(0, 0, 255)));
  const auto moved = Polylines(dc, test::MakePen(PenStyle::kSolid, 3, kBlack));
  // Each pen draws one polyline per element, so both counts must equal the element count before
  // indexing by k - 1.
  ASSERT_EQ(static_cast<int>(rest.size()), m.meshSizes.elementCount);
  ASSERT_EQ(static_cast<int>(moved.size()), m.meshSizes.elementCount);
  for (int k = 1; k <= m.meshSizes.elementCount; ++k) {
    const ElementRecord& el = m.elements[k];
    SCOPED_TRACE("element " + std::to_string(k));
    // The displaced outline is closed: its polygonPointCount corners plus the first one again at
    // the end, which the last expectation checks.
    ASSERT_EQ(static_cast<int>(moved[k - 1].points.size()), el.polygonPointCount + 1) << "closed";
    EXPECT_EQ(rest[k - 1].points.front(), Pixel(el.polygonX[1], el.polygonY[1]));
    // A displaced corner is the rest corner plus scale times velocity. For example, at scale 2.0
    // with vx = 0.5, x moves by 1.0 world unit, which is 10 pixels on a view of this width.
    EXPECT_EQ(moved[k - 1].points.front(), Pixel(el.polygonX[1] + 2.0 * el.vx, el.polygonY[1] + 2.0 * el.vy));
    EXPECT_EQ(moved[k - 1].points.back(), moved[k - 1].points.front());
  }
}

TEST_P(MechanismPicture, DrivingBodiesMoveWithTheirVelocityFilledOnlyForTheBearingLoad) {
  const ModelArrays& m = *model;
  // Any ZielFlag other than 2 counts as the bearing load; it picks the body pen and decides
  // whether the block is filled.
  const bool bearingLoad = m.optimisation.ZielFlag != 2;
  RecordingDc dc;
  // At scale 0 the displacement edges are drawn at rest, and the first polygon's corners become
  // the reference block.
  DrawDisplacedDisplacementEdges(dc, view, m, 0.0);
  const size_t atRest = dc.Records().size();
  ASSERT_GT(atRest, 0u);
  const std::vector<Point> restBlock = dc.OfKind(DrawKind::kPolygon).front().points;
  // The records are cleared so that only the mechanism drawing's polygons are searched.
  dc.Clear();
  DrawMechanismResult(dc, view, ViewOptions{}, m, 1.5);
  // The block of the first displacement edge, moved by 1.5 times the driving body's velocity.
  const int ne = m.meshSizes.elementCount;
  const double vx = m.meshEdges[2 * ne + 1].velocityEntry;
  const double vy = m.meshEdges[2 * ne + 2].velocityEntry;
  const MeshPointRecord& p1 = m.meshPoints[m.meshEdges[m.meshSizes.Randnummer[1]].P1];
  // The expected pixel shift is the moved pixel of the first edge's point P1 minus its rest pixel.
  // If that difference is 15 in x, a rest corner at x = 200 is expected at 215, within the 1-pixel
  // tolerance allowed for separate roundings.
  const Point shift = Pixel(p1.x + 1.5 * vx, p1.y + 1.5 * vy);
  const Point origin = Pixel(p1.x, p1.y);
  const Pen bodyPen =
      bearingLoad ? test::MakePen(PenStyle::kSolid, 2, kBlack) : test::MakePen(PenStyle::kDash, 1, kBlack);
  bool found = false;
  for (const DrawRecord& r : dc.OfKind(DrawKind::kPolygon)) {
    // Only a four-corner polygon in the body pen counts, and the first one found is checked.
    if (!(r.pen == bodyPen) || r.points.size() != 4) continue;
    found = true;
    EXPECT_NEAR(r.points[0].x, restBlock[0].x + shift.x - origin.x, 1);
    EXPECT_NEAR(r.points[0].y, restBlock[0].y + shift.y - origin.y, 1);
    // The block is solid olive exactly when the objective is the bearing load, and not otherwise.
    EXPECT_EQ(r.brush.kind == BrushKind::kSolid && r.brush.colour == kOlive, bearingLoad);
    break;
  }
  EXPECT_TRUE(found) << dc.DescribeAll();
}

TEST_P(MechanismPicture, AnimationFramesShowTheDisplacedMechanismInDarkRed) {
  const ModelArrays& m = *model;
  RecordingDc dc;
  // A frame at phase 0.3 moves each element by 0.3 times its velocity and draws it in dark red at
  // width 2. The driving bodies are polygons in dark red at width 1.
  DrawKinematicsFrame(dc, view, ViewOptions{}, m, 0.3);
  const auto frame = Polylines(dc, test::MakePen(PenStyle::kSolid, 2, Rgb(150, 0, 0)));
  ASSERT_EQ(static_cast<int>(frame.size()), m.meshSizes.elementCount);
  const ElementRecord& el = m.elements[1];
  EXPECT_EQ(frame[0].points.front(), Pixel(el.polygonX[1] + 0.3 * el.vx, el.polygonY[1] + 0.3 * el.vy));
  bool drivingBody = false;
  for (const DrawRecord& r : dc.OfKind(DrawKind::kPolygon)) {
    drivingBody |= r.pen == test::MakePen(PenStyle::kSolid, 1, Rgb(150, 0, 0));
  }
  EXPECT_TRUE(drivingBody);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, MechanismPicture,
                         ::testing::Values(MechanismRow{"SmallSlope", zor::test::OpenSmallSlopeProject},
                                           MechanismRow{"Footing", zor::test::OpenFootingProject}),
                         zor::test::RowName());

// With all velocities zero, the displaced outlines must equal those at rest point for point and in
// order, although they are drawn with other pens.
TEST(MechanismPictureAtRest, ZeroVelocitiesDrawTheDisplacedElementsOverThoseAtRest) {
  zor::test::TestPlatform platform;
  zor::test::ScratchFolder folder("mechanism");
  auto m = zor::test::OpenFootingProject(folder.path());
  ASSERT_NE(m, nullptr);
  ASSERT_TRUE(zor::test::CalculateInMemory(*m));
  // Elements are numbered from 1 up to elementCount.
  for (int k = 1; k <= m->meshSizes.elementCount; ++k) m->elements[k].vx = m->elements[k].vy = 0.0;
  ViewRecord view = ModelRectangleView(m->projectSettings, 1000, 700);
  RecordingDc dc;
  DrawMechanismResult(dc, view, ViewOptions{}, *m, 1.0);
  std::vector<std::vector<Point>> rest, moved;
  for (const DrawRecord& r : dc.OfKind(DrawKind::kPolyline)) {
    if (r.pen == test::MakePen(PenStyle::kDash, 1, Rgb(0, 0, 255))) rest.push_back(r.points);
    if (r.pen == test::MakePen(PenStyle::kSolid, 3, kBlack)) moved.push_back(r.points);
  }
  EXPECT_EQ(rest, moved);
}

}  // namespace
}  // namespace zor::gfx
