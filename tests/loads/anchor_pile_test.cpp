// Anchors and piles on two 10 m squares side by side under flat ground, behind a cliff:
//
//   (0,0) ------ (10,0) ------ (20,0) --- ground to x = 30
//     |    1       |edge 2  2    |        bottom edges 1 and 3 rigid,
//   (0,-10) ---- (10,-10) ---- (20,-10)   the right side the displacement edge
//
// A horizontal line at y = -5 from x = 10 - 10 tc to 20 - 10 tc crosses edge 2 at t = tc.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "loads/anchors.h"
#include "loads/piles.h"
#include "support/mesh_builder.h"

namespace zor {
namespace {

// Each test gets a fresh model with the two-square mesh loaded and prepared; the helpers fill
// slots in model_ and run the transfer functions on it.
class AnchorPileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::MeshRecipe recipe = test::MakeRegularMesh(1, 2, 1, 1, [](int line, int q) {
      return XY{10.0 * (q - 1), -10.0 * line};
    });
    for (test::PointRecipe& point : recipe.points) point = {1, 0, point.x, point.y};  // all fixed
    // The free left side of a standard mesh lies on the ground: here a cliff down to (0, -10).
    recipe.ground = {{-10, -10}, {0, -10}, {0, 0}, {30, 0}};
    recipe.xmin = -10;
    recipe.xmax = 30;
    recipe.ymin = -20;
    test::LoadMesh(recipe, *model_);
    // PrepareMesh must succeed before the asserts, which pin the numbering the tests rely on: edge
    // 2 lies between elements 1 and 2.
    ASSERT_EQ(test::PrepareMesh(*model_), 0);
    ASSERT_EQ(model_->meshEdges[2].E1, 1);
    ASSERT_EQ(model_->meshEdges[2].E2, 2);
    ASSERT_EQ(model_->elements[2].bboxXmax, 20);
    ASSERT_EQ(model_->elements[2].bboxYmin, -10);
    ASSERT_EQ(model_->elements[1].polygonPointCount, 4);
    SetVelocities({-1, 0}, {0, 0});  // element 1 moves away from element 2
  }

  void SetVelocities(XY v1, XY v2) {
    model_->elements[1].vx = v1.x;
    model_->elements[1].vy = v1.y;
    model_->elements[2].vx = v2.x;
    model_->elements[2].vy = v2.y;
  }

  // Resets slot a to a default record, makes it active and raises anchorCount to at least a, never
  // lowering it, so several anchors can be set in any order.
  AnchorRecord& SetAnchor(int a, XY head, XY end, double as, double vl, double t) {
    AnchorRecord& anchor = model_->anchors[a];
    anchor = AnchorRecord{};
    anchor.AktivFlag = 1;
    anchor.x_Kopf = head.x;
    anchor.y_Kopf = head.y;
    anchor.x_Ende = end.x;
    anchor.y_Ende = end.y;
    anchor.AS_Kraft = as;
    anchor.VP_Laenge = vl;
    anchor.t = t;
    model_->objectCounts.anchorCount = std::max(model_->objectCounts.anchorCount, a);
    return anchor;
  }

  // Geometry is prepared before forces are transferred, filling totalLength, dirX, dirY,
  // groutRatio and the grout start as AnchorGeometry shows.
  void TransferAnchors() {
    ModelArrays& m = *model_;
    PrepareAnchorGeometry(m.objectCounts.anchorCount, m.anchors);
    TransferAnchorForcesToElements(m.objectCounts.anchorCount, m.anchors, m.meshSizes, m.elements,
                                   m.meshEdges, m.meshPoints);
  }

  // Always uses slot 1 and sets pileCount to 1; the N and Q values form the distribution checked
  // in PileForceTables.
  PileRecord& SetPile(XY head, XY foot) {
    PileRecord& pile = model_->piles[1];
    pile = PileRecord{};
    pile.Aktivflag = 1;
    pile.x_Kopf = head.x;
    pile.y_Kopf = head.y;
    pile.x_Ende = foot.x;
    pile.y_Ende = foot.y;
    pile.N1_K = 5;
    pile.N2_K = 20;
    pile.N3_K = 10;
    pile.N1_L = 2;
    pile.N2_L = 8;
    pile.Q0_K = 8;
    pile.Q1_l = 4;
    pile.Q2_l = 6;
    model_->objectCounts.pileCount = 1;
    return pile;
  }

  void TransferPiles() {
    ModelArrays& m = *model_;
    PreparePileGeometry(m.objectCounts.pileCount, m.piles);
    TransferPileForcesToElements(m.objectCounts.pileCount, m.piles, m.meshSizes, m.elements, m.meshEdges,
                                 m.meshPoints);
  }

  const ElementRecord& Element(int e) const { return model_->elements[e]; }

  std::unique_ptr<ModelArrays> model_ = MakeModel();
};

// An anchor of length 10 along y = -5 crosses edge 2 at tc; each expected force equals the smaller
// of AS_Kraft and t times the grouted length beyond the cut, +force in x on element 1 and the
// opposite on element 2.
TEST_F(AnchorPileTest, AnchorForceTable) {
  struct Case {
    const char* name;
    double tc, as, vl;
    double force;
  };
  // L 10, t 10.
  const std::vector<Case> cases = {
      {"cut before the grouted part", 0.5, 100, 4, 40},
      {"cut inside the grouted part", 0.8, 100, 4, 20},
      {"soil nail", 0.3, 100, 10, 70},
      {"steel force below the bond", 0.5, 30, 4, 30},
      {"no grouted length", 0.5, 100, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Example: tc = 0.8 puts the head at x = 2 and the end at 12; the grouted last 4 start at x =
    // 8, the cut at 10 leaves 2 of them, so 2 × 10 = 20.
    const double head = 10 - 10 * c.tc;
    const AnchorRecord& anchor = SetAnchor(1, {head, -5}, {head + 10, -5}, c.as, c.vl, 10);
    TransferAnchors();
    EXPECT_EQ(anchor.transferState, 0);
    EXPECT_NEAR(Element(1).anchorSumX, c.force, 1e-12);
    EXPECT_NEAR(Element(1).anchorForceX[1], c.force, 1e-12);
    EXPECT_NEAR(Element(2).anchorSumX, -c.force, 1e-12);
    EXPECT_NEAR(Element(2).anchorForceX[1], -c.force, 1e-12);
    EXPECT_EQ(Element(1).anchorSumY, 0);
  }
}

// From (0, 0) to (6, -8): length 10, direction (0.6, -0.8); VP_Laenge is clamped to [0, 10],
// groutRatio is VP_Laenge / 10 and the grout starts (1 - ratio) of the way along, so vl 4 gives
// (3.6, -4.8).
TEST_F(AnchorPileTest, AnchorGeometry) {
  struct Case {
    double vl;
    double clamped, ratio;
  };
  for (const Case& c : std::vector<Case>{{-1, 0, 0}, {4, 4, 0.4}, {12, 10, 1}}) {
    SCOPED_TRACE(c.vl);
    AnchorRecord& anchor = SetAnchor(1, {0, 0}, {6, -8}, 1, c.vl, 1);
    PrepareOneAnchorGeometry(anchor);
    EXPECT_DOUBLE_EQ(anchor.totalLength, 10);
    EXPECT_DOUBLE_EQ(anchor.dirX, 0.6);
    EXPECT_DOUBLE_EQ(anchor.dirY, -0.8);
    EXPECT_DOUBLE_EQ(anchor.VP_Laenge, c.clamped);
    EXPECT_DOUBLE_EQ(anchor.groutRatio, c.ratio);
    EXPECT_DOUBLE_EQ(anchor.groutStartX, 6 * (1 - c.ratio));
    EXPECT_DOUBLE_EQ(anchor.groutStartY, -8 * (1 - c.ratio));
  }
  // A zero-length anchor gets the direction (1, 0) and a grouted length of 0, and its grout start
  // is left as it was, here 7.
  AnchorRecord& point = SetAnchor(1, {3, 3}, {3, 3}, 1, 5, 1);
  point.groutStartX = 7;
  PrepareOneAnchorGeometry(point);
  EXPECT_EQ(point.dirX, 1);
  EXPECT_EQ(point.dirY, 0);
  EXPECT_EQ(point.VP_Laenge, 0);
  EXPECT_EQ(point.totalLength, 0);
  EXPECT_EQ(point.groutStartX, 7);
}

// The transfer clears each element's anchor sums, so the stale 55 vanishes; a shortened anchor
// (state 1) and those within one element or of no length (state 2) add nothing, and an inactive
// one keeps its old state.
TEST_F(AnchorPileTest, AnchorTransferStates) {
  // Anchor 1 shortened by the movement, 2 inside one element, 3 of no length, 4 inactive.
  SetVelocities({1, 0}, {0, 0});
  const AnchorRecord& shortened = SetAnchor(1, {5, -5}, {15, -5}, 100, 4, 10);
  const AnchorRecord& inside = SetAnchor(2, {2, -5}, {8, -5}, 100, 4, 10);
  const AnchorRecord& point = SetAnchor(3, {5, -5}, {5, -5}, 100, 4, 10);
  AnchorRecord& inactive = SetAnchor(4, {5, -5}, {15, -5}, 100, 4, 10);
  inactive.AktivFlag = 0;
  inactive.transferState = 7;
  model_->elements[1].anchorSumX = 55;  // stale
  TransferAnchors();
  EXPECT_EQ(shortened.transferState, 1);
  EXPECT_EQ(inside.transferState, 2);
  EXPECT_EQ(point.transferState, 2);
  EXPECT_EQ(inactive.transferState, 7);
  EXPECT_EQ(Element(1).anchorSumX, 0);
  EXPECT_EQ(Element(2).anchorSumX, 0);
}

// The head lies at y = -15, below the mesh bottom at -10; only element 1, holding the end, gets 4
// × 10 = 40, acting along -y, back towards the head.
TEST_F(AnchorPileTest, AnchorFromTheSurroundingsLoadsOnlyTheElementInside) {
  // Head below the mesh in the rigid surroundings, end in element 1 which moves up.
  SetVelocities({0, 1}, {0, 0});
  const AnchorRecord& anchor = SetAnchor(1, {5, -15}, {5, -5}, 100, 4, 10);
  TransferAnchors();
  EXPECT_EQ(anchor.transferState, 0);
  EXPECT_NEAR(Element(1).anchorSumY, -40, 1e-12);
  EXPECT_EQ(Element(1).anchorSumX, 0);
  EXPECT_EQ(Element(2).anchorSumY, 0);
}

// Velocities are indexed by element: element 1 moves +x, element 3 moves -x, the others rest; a
// result of 1 means shortened, 0 not.
TEST_F(AnchorPileTest, ShorteningDecidedByTheEndsOrByThePieces) {
  const std::vector<double> vx = {0, 1, 0, -1};
  const std::vector<double> vy = {0, 0, 0, 0};
  const std::vector<int> pieces = {0, 0, 2, 1, 3};
  // Head element 1 moves towards the end (along +x): shortened.
  EXPECT_EQ(LineShorteningState(3, 0, 0, 1, 10, 0, 2, vx, vy, 4, pieces), 1);
  // End element 3 moves towards the head: shortened; away: stretched.
  EXPECT_EQ(LineShorteningState(3, 0, 0, 0, 10, 0, 3, vx, vy, 4, pieces), 1);
  EXPECT_EQ(LineShorteningState(3, 10, 0, 0, 0, 0, 3, vx, vy, 4, pieces), 0);
  // Neither end moves: the first moving piece (element 1, towards the end) decides.
  EXPECT_EQ(LineShorteningState(3, 0, 0, 0, 10, 0, 2, vx, vy, 4, pieces), 0);
  EXPECT_EQ(LineShorteningState(3, 10, 0, 0, 0, 0, 2, vx, vy, 4, pieces), 1);
  // Nothing moves along the line.
  EXPECT_EQ(LineShorteningState(3, 0, 0, 0, 0, 10, 2, vx, vy, 4, pieces), 0);
}

// Angles are in degrees from the +x axis, so (3, 4) gives atan(4/3) = 53.13; each case is rebuilt
// from (1, 1) by PointFromAngleAndLength, which must land on (1, 1) plus the end.
TEST_F(AnchorPileTest, DialogAnglesAndPoints) {
  struct Case {
    XY end;
    double length, angle;
  };
  const std::vector<Case> cases = {{{0, -2}, 2, -90},
                                   {{-1, -1}, std::sqrt(2.0), 225},
                                   {{-1, 0}, 1, 180},
                                   {{3, 4}, 5, 53.13010235415598},
                                   {{-3, 4}, 5, 126.86989764584402}};
  for (const Case& c : cases) {
    double aux = 9;
    double length = 0;
    double angle = 0;
    SegmentLengthAndAngle(0, 0, c.end.x, c.end.y, aux, length, angle);
    EXPECT_DOUBLE_EQ(length, c.length);
    EXPECT_NEAR(angle, c.angle, 1e-12);
    EXPECT_EQ(aux, 9);  // written only for a segment of no length
    double x = 0;
    double y = 0;
    PointFromAngleAndLength(1, 1, x, y, 0, length, angle);
    EXPECT_NEAR(x, 1 + c.end.x, 1e-12);
    EXPECT_NEAR(y, 1 + c.end.y, 1e-12);
  }
  double aux = 9;
  double length = 9;
  double angle = 9;
  SegmentLengthAndAngle(1, 1, 1, 1, aux, length, angle);
  EXPECT_EQ(aux, 0);
  EXPECT_EQ(length, 0);
  EXPECT_EQ(angle, 0);

  double xEnd = 0, yEnd = 0, xGrout = 0, yGrout = 0, cosine = 0, sine = 0, ratio = 7;
  // From (1, 2) at -90 degrees, length 10 ends at (1, -8); the grout starts 10 - 2.5 = 7.5 down,
  // at y = -5.5.
  PointsFromAngleAndLengths(1, 2, xEnd, yEnd, 2.5, xGrout, yGrout, cosine, sine, 10, -90);
  EXPECT_NEAR(xEnd, 1, 1e-12);
  EXPECT_NEAR(yEnd, -8, 1e-12);
  EXPECT_NEAR(yGrout, -5.5, 1e-12);
  // With direction (0.6, -0.8) and length 10 the end is (6, -8), the ratio 2 / 10 = 0.2 and the
  // grout start 8 along, at y = -6.4.
  PointsAlongDirection(0, 0, xEnd, yEnd, 2, ratio, xGrout, yGrout, 0.6, -0.8, 10);
  EXPECT_DOUBLE_EQ(ratio, 0.2);
  EXPECT_DOUBLE_EQ(xEnd, 6);
  EXPECT_DOUBLE_EQ(yGrout, -6.4);
  PointsAlongDirection(0, 0, xEnd, yEnd, 2, ratio, xGrout, yGrout, 0.6, -0.8, 0);
  EXPECT_DOUBLE_EQ(ratio, 0.2);  // not computed for length 0
  EXPECT_EQ(xEnd, 0);
}

// SetAnchorDefaults writes only slot 2, clearing its transfer state; slot 3 stays inactive.
TEST_F(AnchorPileTest, QuickCreationDefaults) {
  model_->anchors[2].transferState = 2;
  SetAnchorDefaults(2, model_->anchors);
  const AnchorRecord& anchor = model_->anchors[2];
  EXPECT_EQ(anchor.AktivFlag, 1);
  EXPECT_EQ(anchor.transferState, 0);
  EXPECT_EQ(anchor.AS_Kraft, 40);
  EXPECT_EQ(anchor.t, 10);
  EXPECT_EQ(anchor.VP_Laenge, 2.5);
  EXPECT_EQ(model_->anchors[3].AktivFlag, 0);

  model_->piles[1].N1_L = 3;
  // Pile defaults overwrite N1_L with 0 and set transferState to 1; the distribution points then
  // come from the length, at 0.2, 0.8, 0.4 and 0.6 of 10.
  SetPileDefaults(1, model_->piles);
  PileRecord& pile = model_->piles[1];
  EXPECT_EQ(pile.transferState, 1);
  EXPECT_EQ(pile.Aktivflag, 1);
  EXPECT_EQ(pile.N1_K, 5);
  EXPECT_EQ(pile.N2_K, 20);
  EXPECT_EQ(pile.N3_K, 10);
  EXPECT_EQ(pile.Q0_K, 8);
  EXPECT_EQ(pile.N1_L, 0);
  pile.y_Ende = -10;
  SetPileDistributionPoints(pile);
  EXPECT_DOUBLE_EQ(pile.length, 10);
  EXPECT_DOUBLE_EQ(pile.N1_L, 2);
  EXPECT_DOUBLE_EQ(pile.N2_L, 8);
  EXPECT_DOUBLE_EQ(pile.Q1_l, 4);
  EXPECT_DOUBLE_EQ(pile.Q2_l, 6);
}

TEST_F(AnchorPileTest, PileForceTables) {
  PileRecord& pile = SetPile({0, 0}, {0, -10});
  PrepareOnePileGeometry(pile);
  EXPECT_DOUBLE_EQ(pile.relN1, 0.2);
  EXPECT_DOUBLE_EQ(pile.relQ2, 0.6);
  struct Row {
    double t, n, q;
  };
  // On the pile of length 10, N rises from N1_K 5 at the head to N2_K 20 at 0.2, stays at 20 to
  // 0.8, then falls to N3_K 10, so t 0.9 gives 15; Q rises from 0 to Q0_K 8 by 0.4, holds to 0.6
  // and falls to 0 at the foot, so t 0.7 gives 8 × 0.3 / 0.4 = 6.
  for (const Row& r :
       std::vector<Row>{{0.1, 12.5, 2}, {0.2, 20, 4}, {0.5, 20, 8}, {0.7, 20, 6}, {0.9, 15, 2}}) {
    EXPECT_NEAR(PileNormalForceAt(pile, r.t), r.n, 1e-12) << r.t;
    EXPECT_NEAR(PileShearForceAt(pile, r.t), r.q, 1e-12) << r.t;
  }
  // All lengths 0: N runs linearly from N2 to N3, Q is Q0 along the whole pile.
  pile.N1_L = pile.N2_L = pile.Q1_l = pile.Q2_l = 0;
  PrepareOnePileGeometry(pile);
  // With all lengths 0, N at t 0.25 is 20 - 0.25 × 10 = 17.5.
  EXPECT_NEAR(PileNormalForceAt(pile, 0.25), 17.5, 1e-12);
  EXPECT_NEAR(PileShearForceAt(pile, 0.25), 8, 1e-12);
  EXPECT_NEAR(PileShearForceAt(pile, 0.9), 8, 1e-12);
  // Lengths limited to the pile, no lower limit.
  pile.N1_L = 30;
  pile.N2_L = 12;
  pile.Q1_l = -1;
  pile.Q2_l = 5;
  PrepareOnePileGeometry(pile);
  EXPECT_EQ(pile.N2_L, 10);
  EXPECT_EQ(pile.N1_L, 10);
  EXPECT_EQ(pile.Q1_l, -1);
  EXPECT_DOUBLE_EQ(pile.relN2, 1);
  // A pile of no length.
  PileRecord& point = SetPile({1, 1}, {1, 1});
  PrepareOnePileGeometry(point);
  EXPECT_EQ(point.dirX, 1);
  EXPECT_EQ(point.length, 0);
  EXPECT_EQ(point.N2_L, 0);
  EXPECT_EQ(point.relQ1, 1);
}

// The pile from (5, -5) to (15, -5) is cut by edge 2 at t 0.5, where N = 20 and Q = 8; element 1
// gets N along (1, 0) and Q along (0, -1) times Vorzeichen, with N reversed and state 1 when
// element 1 moves +x towards element 2.
TEST_F(AnchorPileTest, PileForcePairs) {
  struct Case {
    const char* name;
    XY v1;
    double sign;
    XY force;  // on element 1 (head side); element 2 gets the opposite
  };
  // Cut at t = 0.5: N 20 along (1, 0), Q 8 along (0, -1) times the edge's sign.
  const std::vector<Case> cases = {
      {"stretched", {-1, 0}, 1, {20, -8}},
      {"shortened: normal force reversed", {1, 0}, 1, {-20, -8}},
      {"negative edge sign: shear reversed", {-1, 0}, -1, {20, 8}},
      {"regularised edge sign", {-1, 0}, 0.5, {20, -4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetVelocities(c.v1, {0, 0});
    model_->meshEdges[2].Vorzeichen = c.sign;
    const PileRecord& pile = SetPile({5, -5}, {15, -5});
    TransferPiles();
    EXPECT_EQ(pile.transferState, c.v1.x > 0 ? 1 : 0);
    EXPECT_NEAR(Element(1).pileForceX, c.force.x, 1e-12);
    EXPECT_NEAR(Element(1).pileForceY, c.force.y, 1e-12);
    EXPECT_NEAR(Element(2).pileForceX, -c.force.x, 1e-12);
    EXPECT_NEAR(Element(2).pileForceY, -c.force.y, 1e-12);
  }
  // A pile wholly inside element 1 gets state 2 and no force; pileForceX reads 0 after the earlier
  // cases, so the transfer step clears it.
  const PileRecord& inside = SetPile({2, -5}, {8, -5});
  TransferPiles();
  EXPECT_EQ(inside.transferState, 2);
  EXPECT_EQ(Element(1).pileForceX, 0);
}

TEST_F(AnchorPileTest, PileFromTheSurroundingsUsesTheBoundaryEdgesSign) {
  // A vertical pile from above the ground down to below the mesh crosses the rigid bottom
  // edge 1 at t = 2/3: only element 1 takes the pair.
  SetVelocities({0, 1}, {0, 0});
  model_->meshEdges[1].Vorzeichen = 1;
  // Head (5, 5) above the ground, foot (5, -12.5): length 17.5 along (0, -1), crossing y = -10 at
  // 15 units from the head.
  const PileRecord& pile = SetPile({5, 5}, {5, -10 - 2.5});
  TransferPiles();
  EXPECT_EQ(pile.transferState, 0);
  // t = 15 / 17.5 for the cut at y = -10; the ground line is no cut for a pile.
  const double t = 15.0 / 17.5;
  const double n = PileNormalForceAt(pile, t);
  const double q = PileShearForceAt(pile, t);
  // As in PileForcePairs, N acts along the pile direction, giving y = -n, and Q along (dirY,
  // -dirX) = (-1, 0) times the sign 1, giving x = -q.
  EXPECT_NEAR(Element(1).pileForceX, -q, 1e-12);
  EXPECT_NEAR(Element(1).pileForceY, -n, 1e-12);
  EXPECT_EQ(Element(2).pileForceX, 0);
}

}  // namespace
}  // namespace zor
