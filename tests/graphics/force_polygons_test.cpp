// Force polygons: the rounding of their boxes, the arrow heads and labels with their thresholds,
// the closure of every element's chain after a calculation, the reductions, and the view fitted
// to a box.
#include "graphics/force_polygons.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "graphics/recording_dc.h"
#include "picture_view.h"
#include "support/fixture_projects.h"
#include "support/table_rows.h"
#include "support/test_platform.h"

namespace zor::gfx {
namespace {

// ---- RoundUpToNiceValue ----

struct NiceRow {
  const char* name;
  double value;
  double nice;
};
ZOR_PRINT_ROW_NAME(NiceRow)

class NiceValues : public ::testing::TestWithParam<NiceRow> {};

TEST_P(NiceValues, RoundAwayFromZeroToASimpleMantissa) {
  EXPECT_NEAR(NiceValue(GetParam().value), GetParam().nice, 1e-12 * std::abs(GetParam().nice));
}

INSTANTIATE_TEST_SUITE_P(
    Mantissas, NiceValues,
    ::testing::Values(NiceRow{"Zero", 0.0, 0.0}, NiceRow{"One", 1.0, 1.0},
                      NiceRow{"PowerOfTen", 100.0, 100.0}, NiceRow{"SmallPowerOfTen", 0.001, 0.001},
                      NiceRow{"JustAboveOne", 1.1, 1.2}, NiceRow{"OnePointTwo", 1.2, 1.2},
                      NiceRow{"OnePointThree", 1.3, 1.5}, NiceRow{"OnePointFive", 1.5, 1.5},
                      NiceRow{"OnePointSix", 1.6, 2.0}, NiceRow{"Two", 2.0, 3.0},
                      NiceRow{"TwoPointTwo", 22.0, 25.0}, NiceRow{"TwoPointFive", 0.25, 0.25},
                      NiceRow{"TwoPointSeven", 2.7, 3.0}, NiceRow{"NinePointFive", 950.0, 1000.0},
                      NiceRow{"Negative", -3.62, -4.0}, NiceRow{"NegativeSmall", -0.53, -0.6}),
    zor::test::RowName());

TEST(RoundUpToNiceValue, GrowsTheBoxByTenPercentAboutItsCentreThenRounds) {
  WorldPoint low{-3.1, -0.4};
  WorldPoint high{7.3, 2.2};
  RoundUpToNiceValue(low, high);
  EXPECT_DOUBLE_EQ(low.x, -4.0);
  EXPECT_DOUBLE_EQ(low.y, -0.6);
  EXPECT_DOUBLE_EQ(high.x, 8.0);
  EXPECT_DOUBLE_EQ(high.y, 2.5);

  // The growth makes (0, 0)..(10, 10) the box (-0.5, -0.5)..(10.5, 10.5) before it is rounded.
  low = {0.0, 0.0};
  high = {10.0, 10.0};
  RoundUpToNiceValue(low, high);
  EXPECT_DOUBLE_EQ(low.x, -0.6);
  EXPECT_DOUBLE_EQ(low.y, -0.6);
  EXPECT_DOUBLE_EQ(high.x, 12.0);
  EXPECT_DOUBLE_EQ(high.y, 12.0);
}

TEST(RoundUpToNiceValue, ABoxOfZeroWidthStaysOfZeroWidthAndTheViewKeepsItsOwn) {
  WorldPoint low{2.0, -1.0};
  WorldPoint high{2.0, 3.0};
  RoundUpToNiceValue(low, high);
  EXPECT_DOUBLE_EQ(low.x, high.x);
  EXPECT_DOUBLE_EQ(low.x, 2.5);  // the centre moved by a half
  ViewRecord view = test::PictureView();
  const ViewRecord before = view;
  const double box[4] = {low.x, low.y, high.x, high.y};
  EXPECT_FALSE(FitViewToForcePolygonBox(view, box));
  EXPECT_DOUBLE_EQ(view.x0, before.x0);
}

// ---- Arrow heads and labels ----

// The picture view maps world (x, y) to pixel (10 x, 700 - 10 y).
TEST(ForcePolygonArrows, HeadsFromTenPixelsOnTwoStrokesFifteenDegreesOffTheShaft) {
  const ViewRecord view = test::PictureView();
  RecordingDc dc;
  EXPECT_FALSE(DrawArrowHead(dc, view, {10, 10}, {10.9, 10}));  // 9 pixels
  EXPECT_FALSE(DrawArrowHead(dc, view, {10, 10}, {10, 10}));
  EXPECT_EQ(dc.Records().size(), 0u);
  EXPECT_TRUE(DrawArrowHead(dc, view, {10, 10}, {20, 10}));  // pointing right, tip at (200, 600)
  const auto strokes = dc.OfKind(DrawKind::kLine);
  ASSERT_EQ(strokes.size(), 2u);
  // cos 15 = 0.966, sin 15 = 0.259: ten pixels back, 2.6 pixels to either side.
  EXPECT_EQ(strokes[0].points, (std::vector<Point>{{200, 600}, {190, 597}}));
  EXPECT_EQ(strokes[1].points, (std::vector<Point>{{200, 600}, {190, 602}}));
  dc.Clear();
  EXPECT_TRUE(DrawArrowHead(dc, view, {10, 10}, {10, 11}));  // 10 pixels up: the shortest with a head
  EXPECT_EQ(dc.Count(DrawKind::kLine), 2);
}

TEST(ForcePolygonArrows, LabelsFromFortyPixelsCentredSevenPixelsAboveTheMiddle) {
  const ViewRecord view = test::PictureView();
  RecordingDc dc;
  EXPECT_FALSE(LabelVectorAtMidpoint(dc, view, {10, 10}, {12, 11.9}, 5, "G"));  // 20 + 19 pixels
  EXPECT_EQ(dc.Records().size(), 0u);
  EXPECT_TRUE(LabelVectorAtMidpoint(dc, view, {10, 10}, {12, 12}, 5, "G"));  // 20 + 20 pixels
  EXPECT_TRUE(LabelVectorAtMidpoint(dc, view, {10, 10}, {10, 20}, 7, "3D"));
  EXPECT_TRUE(LabelVectorAtMidpoint(dc, view, {10, 10}, {30, 10}, 412, "N' "));
  const auto texts = dc.OfKind(DrawKind::kText);
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].text, "G5");
  EXPECT_EQ(texts[0].points[0], (Point{110, 583}));
  EXPECT_EQ(texts[0].textAlign, TextAlign::kCentreTop);
  EXPECT_EQ(texts[1].text, "3D7");
  EXPECT_EQ(texts[2].text, "N'412");
}

// The shafts of the arrows drawn, in order: every line but the two strokes of the head that
// follow a shaft of 10 pixels or more.
std::vector<DrawRecord> Shafts(const RecordingDc& dc) {
  std::vector<DrawRecord> shafts;
  int heads = 0;
  for (const DrawRecord& r : dc.OfKind(DrawKind::kLine)) {
    if (heads > 0) {
      --heads;
      continue;
    }
    shafts.push_back(r);
    const double length = std::hypot(r.points[1].x - r.points[0].x, r.points[1].y - r.points[0].y);
    if (std::trunc(length) >= 10) heads = 2;
  }
  return shafts;
}

// ---- The chains of a calculated mechanism ----

struct CalculatedFixture {
  const char* name;
  std::unique_ptr<ModelArrays> (*open)(const std::filesystem::path&, ClientSize);
};
ZOR_PRINT_ROW_NAME(CalculatedFixture)

class ForcePolygonChains : public ::testing::TestWithParam<CalculatedFixture> {
 protected:
  void SetUp() override {
    model = GetParam().open(folder.path(), ClientSize{});
    ASSERT_NE(model, nullptr);
    ASSERT_TRUE(zor::test::CalculateInMemory(*model));
  }

  // The largest force acting on element k: its weight or the force of one of its edges.
  double LargestForce(int k) const {
    const ElementRecord& el = model->elements[k];
    double largest = std::abs(el.Flaeche * el.gammaEffective);
    for (int i = 1; i <= el.Punkt_Anzahl; ++i) {
      largest = std::max(largest, model->meshEdges[el.edgeNumbers[i]].edgeForceMagnitude);
    }
    return largest;
  }

  zor::test::TestPlatform platform;
  zor::test::ScratchFolder folder{"chains"};
  std::unique_ptr<ModelArrays> model;
};

// Equilibrium as the mechanism picture records it: each element's chain ends, with the arrow
// of its last own edge, where its weight arrow started.
TEST_P(ForcePolygonChains, EveryElementsChainClosesOnItsStart) {
  ModelArrays& m = *model;
  double box[4] = {};
  ASSERT_TRUE(ComputeMechanismForcePolygonBox(m, box));
  for (int k = 1; k <= m.meshSizes.elementCount; ++k) {
    const ElementRecord& el = m.elements[k];
    const MeshEdgeRecord& last = m.meshEdges[2 * k];
    ASSERT_EQ(m.forcePolygons[k].sideEdges[el.Punkt_Anzahl], 2 * k);
    const double tolerance = 1e-9 * LargestForce(k);
    EXPECT_NEAR(last.polygonToX, el.forcePolygonStartX, tolerance) << "element " << k;
    EXPECT_NEAR(last.polygonToY, el.forcePolygonStartY, tolerance) << "element " << k;
    // Each element's box holds its own chain and those before it.
    const auto& b = m.forcePolygons[k].forcePolygonBox;
    if (k < m.meshSizes.elementCount) {
      EXPECT_LE(b[1], el.forcePolygonStartX);
      EXPECT_GE(b[3], el.forcePolygonStartX);
    }
  }
  // The rounded box of the whole diagram contains every element's start.
  for (int k = 1; k <= m.meshSizes.elementCount; ++k) {
    EXPECT_LE(box[0], m.elements[k].forcePolygonStartX);
    EXPECT_GE(box[2], m.elements[k].forcePolygonStartX);
    EXPECT_LE(box[1], m.elements[k].forcePolygonStartY);
    EXPECT_GE(box[3], m.elements[k].forcePolygonStartY);
  }
}

// The single-element picture drawn into its own view: the arrows run tip to tail from the origin
// and the last edge force ends at the origin again.
TEST_P(ForcePolygonChains, EachElementsPictureIsAClosedChainFromTheOrigin) {
  ModelArrays& m = *model;
  for (int k = 1; k <= m.meshSizes.elementCount; ++k) {
    SCOPED_TRACE("element " + std::to_string(k));
    ViewRecord view = test::PictureView();
    ASSERT_TRUE(FitViewToForcePolygon(m, ForcePicture::kElement, k, view));
    ViewOptions options;
    options.showSurveyGrid = false;
    RecordingDc dc;
    DrawForcePolygon(dc, view, options, ForcePicture::kElement, ForcePass::kDraw, m, k);
    // The chain's arrows are solid; the closing edges' parts beside them are dashed or blue (water).
    std::vector<DrawRecord> shafts;
    for (const DrawRecord& r : Shafts(dc)) {
      if (r.pen.style == PenStyle::kSolid && r.pen.colour != Rgb(0, 0, 255)) shafts.push_back(r);
    }
    ASSERT_GE(shafts.size(), 3u);
    Point origin;
    ASSERT_TRUE(WorldToScreen(view, {0, 0}, origin));
    EXPECT_EQ(shafts.front().points[0], origin);
    EXPECT_EQ(shafts.front().pen.colour, Rgb(180, 120, 0)) << "the weight comes first";
    for (size_t i = 1; i < shafts.size(); ++i) EXPECT_EQ(shafts[i].points[0], shafts[i - 1].points[1]);
    EXPECT_NEAR(shafts.back().points[1].x, origin.x, 1);
    EXPECT_NEAR(shafts.back().points[1].y, origin.y, 1);
    EXPECT_EQ(shafts.back().pen.colour, kBlack) << "the own edges close the chain";
  }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, ForcePolygonChains,
                         ::testing::Values(CalculatedFixture{"SmallSlope", zor::test::OpenSmallSlopeProject},
                                           CalculatedFixture{"Footing", zor::test::OpenFootingProject},
                                           CalculatedFixture{"TwoRowSlope",
                                                             zor::test::OpenTwoRowSlopeProject}),
                         zor::test::RowName());

// ---- One element by hand ----

// A triangle whose two own edges carry the given forces, with an anchor sum; no weight.
std::unique_ptr<ModelArrays> AnchoredTriangle() {
  auto m = MakeModel();
  m->objectCounts.layerCount = 1;
  m->objectCounts.anchorCount = 1;
  m->meshSizes.elementCount = 1;
  m->meshSizes.kinematicEdgeCount = 2;
  m->meshSizes.edgeCount = 3;
  ElementRecord& el = m->elements[1];
  el.Punkt_Anzahl = 3;
  el.anchorSumX = 3.0;
  ForcePolygonRecord& row = m->forcePolygons[1];
  row.sideCodes[2] = 4;
  row.sideEdges[2] = 1;
  row.sideCodes[3] = 5;
  row.sideEdges[3] = 2;
  m->optimisation.ZielFlag = 2;
  m->optimisation.targetValue = 1.5;
  return m;
}

// The shaft of the first arrow drawn in the colour, in pixels along x.
int ShaftLength(const RecordingDc& dc, Colour colour) {
  for (const DrawRecord& r : dc.OfKind(DrawKind::kLine)) {
    if (r.pen.colour == colour && r.pen.width == 2) return r.points[1].x - r.points[0].x;
  }
  return 0;
}

TEST(ForcePolygonLoads, AnchorsAreReducedByTheFactorOfSafetyOnlyWhenAsked) {
  constexpr Colour kAnchor = Rgb(80, 160, 0);
  struct Case {
    bool reduce;
    int zielFlag;
    double factor;
    int pixels;  // 10 per kN
  } cases[] = {{true, 2, 1.5, 20}, {false, 2, 1.5, 30}, {true, 1, 1.5, 30}, {true, 2, 0.0, 30}};
  for (const Case& c : cases) {
    auto m = AnchoredTriangle();
    m->projectSettings.reduceAnchorForces = c.reduce;
    m->optimisation.ZielFlag = c.zielFlag;
    m->optimisation.targetValue = c.factor;
    m->projectSettings.forcePolygonReady = true;
    ViewRecord view = test::PictureView();
    RecordingDc dc;
    DrawForcePolygon(dc, view, ViewOptions{}, ForcePicture::kElement, ForcePass::kDraw, *m, 1);
    EXPECT_EQ(ShaftLength(dc, kAnchor), c.pixels) << c.reduce << " " << c.zielFlag << " " << c.factor;
  }
}

TEST(ForcePolygonLoads, AnElementWithoutForcesDrawsNoArrowAndHasNoExtent) {
  auto m = AnchoredTriangle();
  m->objectCounts.anchorCount = 0;
  double box[4] = {};
  ASSERT_TRUE(ComputeElementForcePolygonBox(*m, 1, box));
  EXPECT_DOUBLE_EQ(box[0], box[2]);
  ViewRecord view = test::PictureView();
  const ViewRecord before = view;
  EXPECT_TRUE(FitViewToForcePolygon(*m, ForcePicture::kElement, 1, view));
  EXPECT_DOUBLE_EQ(view.x0, before.x0) << "the view stays";
  RecordingDc dc;
  ViewOptions options;
  options.showSurveyGrid = false;
  DrawForcePolygon(dc, view, options, ForcePicture::kElement, ForcePass::kDraw, *m, 1);
  EXPECT_EQ(dc.Count(DrawKind::kLine), 0) << dc.DescribeAll();
}

// The closing edge of the single-element picture with its parts: water, normal force, friction,
// cohesion and their resultant Q, from the start of the edge force S to its end.
TEST(ForcePolygonJoints, PartsRunFromTheStartOfTheEdgeForceToItsEnd) {
  const ViewRecord view = test::PictureView();
  MeshEdgeRecord edge;
  edge.N_eff = -3.0;
  edge.waterSuctionForceX = 10.0;
  edge.normalForceY = 30.0;
  edge.frictionForceX = 20.0;
  edge.cohesionForceX = 10.0;
  edge.edgeForceX = 40.0;
  edge.edgeForceY = 30.0;
  const WorldPoint start{10, 10};
  const WorldPoint end{50, 40};
  WorldPoint low{1e300, 1e300};
  WorldPoint high{-1e300, -1e300};
  RecordingDc dc;
  DrawJointForceVectors(dc, view, ViewOptions{}, ForcePass::kCompute, start, end, 6, edge, low, high);
  EXPECT_EQ(dc.Records().size(), 0u);
  EXPECT_EQ(low, start);
  EXPECT_EQ(high, end);

  DrawJointForceVectors(dc, view, ViewOptions{}, ForcePass::kDraw, start, end, 6, edge, low, high);
  std::vector<std::string> labels;
  for (const DrawRecord& r : dc.OfKind(DrawKind::kText)) labels.push_back(r.text);
  // Q's middle is S's: its label would stand on S's and is left out.
  EXPECT_EQ(labels, (std::vector<std::string>{"S6", "W6", "N'6", "R6", "C6"}));
  const std::vector<DrawRecord> shafts = Shafts(dc);
  ASSERT_EQ(shafts.size(), 6u);
  EXPECT_EQ(shafts[0].pen, test::MakePen(PenStyle::kSolid, 2, kBlack));
  EXPECT_EQ(shafts[1].points[0], shafts[0].points[0]) << "W starts with S";
  EXPECT_EQ(shafts[2].pen, test::MakePen(PenStyle::kDash, 1, Rgb(255, 0, 0))) << "tension";
  EXPECT_EQ(shafts[4].points[1], shafts[0].points[1]) << "the cohesion ends where S ends";
  EXPECT_EQ(shafts[5].points[0], shafts[2].points[0]) << "Q starts with N'";
  EXPECT_EQ(shafts[5].points[1], shafts[3].points[1]) << "and ends with R";

  // Hardly any normal force and no cohesion: neither N' nor C nor Q.
  edge.N_eff = 1e-6;
  edge.cohesionForceX = 0.0;
  dc.Clear();
  DrawJointForceVectors(dc, view, ViewOptions{}, ForcePass::kDraw, start, end, 6, edge, low, high);
  labels.clear();
  for (const DrawRecord& r : dc.OfKind(DrawKind::kText)) labels.push_back(r.text);
  EXPECT_EQ(labels, (std::vector<std::string>{"S6", "W6", "R6"}));
}

// Fitting a view to a force-polygon box.
struct BoxRow {
  const char* name;
  double box[4];
  bool fits;
  double interval;
};
ZOR_PRINT_ROW_NAME(BoxRow)

class ForcePolygonBox : public ::testing::TestWithParam<BoxRow> {};

TEST_P(ForcePolygonBox, FitsWithTwentyIntervalsAlongTheLongerSide) {
  const BoxRow& row = GetParam();
  ViewRecord view;
  SetClientRect(view, 0, 0, 800, 600);
  view.x0 = -10.0;
  view.y0 = -5.0;
  view.x1 = 10.0;
  view.y1 = 5.0;
  view.gridDx = view.gridDy = 1.0;
  ASSERT_TRUE(UpdateViewScale(view));
  const ViewRecord before = view;
  EXPECT_EQ(FitViewToForcePolygonBox(view, row.box), row.fits);
  if (!row.fits) {
    EXPECT_DOUBLE_EQ(view.x0, before.x0);
    EXPECT_DOUBLE_EQ(view.gridDx, before.gridDx);
    EXPECT_DOUBLE_EQ(view.scaleX, before.scaleX);
    return;
  }
  EXPECT_DOUBLE_EQ(view.x0, row.box[0]);
  EXPECT_DOUBLE_EQ(view.y0, row.box[1]);
  EXPECT_DOUBLE_EQ(view.x1, row.box[2]);
  EXPECT_DOUBLE_EQ(view.y1, row.box[3]);
  EXPECT_DOUBLE_EQ(view.gridDx, row.interval);
  EXPECT_DOUBLE_EQ(view.gridDy, row.interval);
  EXPECT_GT(view.scaleX, 0.0);
}

INSTANTIATE_TEST_SUITE_P(Boxes, ForcePolygonBox,
                         ::testing::Values(BoxRow{"Wide", {-4.0, -0.6, 8.0, 2.5}, true, 0.6},
                                           BoxRow{"Tall", {-50.0, -400.0, 100.0, 0.0}, true, 20.0},
                                           BoxRow{"Square", {-1.0, -1.0, 1.0, 1.0}, true, 0.1},
                                           BoxRow{"ZeroWidth", {2.0, -3.0, 2.0, 4.0}, false, 0.0},
                                           BoxRow{"ZeroHeight", {-3.0, 1.0, 4.0, 1.0}, false, 0.0}),
                         zor::test::RowName());

}  // namespace
}  // namespace zor::gfx
