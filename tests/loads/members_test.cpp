// Structural members: polygon preparation, weight replacement in covered elements, member
// shear and cohesion reduction on covered edges.
#include "loads/members.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "analysis/analysis_geometry.h"

namespace zor {
namespace {

void SetPolygon(MemberRecord& member, const std::vector<XY>& points) {
  member.Anzahl_Punkte_n = static_cast<int>(points.size());
  for (int i = 1; i <= member.Anzahl_Punkte_n; ++i) {
    member.x[i] = points[i - 1].x;
    member.y[i] = points[i - 1].y;
  }
}

std::vector<XY> Square(double x0, double x1, double y0, double y1) {
  return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

class MemberTest : public ::testing::Test {
 protected:
  MemberRecord& AddMember(const std::vector<XY>& polygon, double wichte = 25, double tau = 100) {
    MemberRecord& member = model_->members[++memberCount_];
    member.AktivFlag = 1;
    member.Wichte = wichte;
    member.Tau = tau;
    SetPolygon(member, polygon);
    return member;
  }

  // A square element of unit weight gamma with its area as the weight pass leaves it.
  ElementRecord& AddElement(double x0, double x1, double y0, double y1, double gamma) {
    ElementRecord& element = model_->elements[++elementCount_];
    const std::vector<XY> corners = Square(x0, x1, y0, y1);
    element.polygonPointCount = 4;
    for (int i = 1; i <= 4; ++i) {
      element.polygonX[i] = corners[i - 1].x;
      element.polygonY[i] = corners[i - 1].y;
    }
    element.bboxXmin = x0;
    element.bboxXmax = x1;
    element.bboxYmin = y0;
    element.bboxYmax = y1;
    element.Flaeche = (x1 - x0) * (y1 - y0);
    element.gammaEffective = gamma;
    element.weightG = gamma * element.Flaeche;
    return element;
  }

  // Edge 1 from p1 to p2 between elements 1 and 2, with cohesion c.
  MeshEdgeRecord& SetEdge(XY p1, XY p2, double c, double vorzeichen = 1) {
    model_->meshPoints[1].x = p1.x;
    model_->meshPoints[1].y = p1.y;
    model_->meshPoints[2].x = p2.x;
    model_->meshPoints[2].y = p2.y;
    MeshEdgeRecord& edge = model_->meshEdges[1];
    edge.P1 = 1;
    edge.P2 = 2;
    edge.E1 = 1;
    edge.E2 = 2;
    edge.c = c;
    edge.Vorzeichen = vorzeichen;
    ComputeEdgeLengthsAndNormals(1, model_->meshPoints, model_->meshEdges);
    elementCount_ = std::max(elementCount_, 2);
    return edge;
  }

  void Prepare() { PrepareMemberPolygons(memberCount_, model_->members); }

  void Distribute(int kinematicEdges = 0) {
    ModelArrays& m = *model_;
    Prepare();
    DistributeMemberWeights(memberCount_, m.members, elementCount_, m.elements, kinematicEdges, m.meshEdges,
                            2, m.meshPoints);
  }

  int memberCount_ = 0;
  int elementCount_ = 0;
  std::unique_ptr<ModelArrays> model_ = MakeModel();
};

TEST_F(MemberTest, PreparationThinsRemovesAndMovesForward) {
  AddMember({{0, 0}, {2, 0}, {2, 2}, {2, 2}});          // last two equal: kept with 3 points
  AddMember({{5, 5}, {5, 5}, {6, 6}}, 11);              // two equal of three: removed
  AddMember({{0, 0}, {3, 0}, {3, 3}, {0, 3}}, 22, 33);  // moves to slot 2
  MemberRecord& clockwise = AddMember({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
  clockwise.centroidX = -7;  // previous centroid, kept
  Prepare();
  ASSERT_EQ(memberCount_, 3);
  const auto& m = model_->members;
  EXPECT_EQ(m[1].Anzahl_Punkte_n, 3);
  EXPECT_DOUBLE_EQ(m[1].centroidX, 4.0 / 3.0);
  EXPECT_DOUBLE_EQ(m[1].centroidY, 2.0 / 3.0);
  EXPECT_EQ(m[1].bboxXmax, 2);
  EXPECT_EQ(m[2].Wichte, 22);
  EXPECT_EQ(m[2].Tau, 33);
  EXPECT_EQ(m[2].bboxYmax, 3);
  EXPECT_DOUBLE_EQ(m[2].centroidX, 1.5);
  EXPECT_EQ(m[3].centroidX, -7);
  EXPECT_EQ(m[3].bboxXmax, 1);
  // The slot behind the new count keeps its old contents.
  EXPECT_EQ(m[4].Anzahl_Punkte_n, 4);
}

TEST_F(MemberTest, ClearingKeepsFlagValuesAndBox) {
  MemberRecord& member = AddMember(Square(0, 2, 0, 2), 25, 100);
  Prepare();
  ClearMemberRecords(1, model_->members);
  EXPECT_EQ(member.Anzahl_Punkte_n, 0);
  EXPECT_EQ(member.x[3], 0);
  EXPECT_EQ(member.centroidX, 0);
  EXPECT_EQ(member.AktivFlag, 1);
  EXPECT_EQ(member.Wichte, 25);
  EXPECT_EQ(member.Tau, 100);
  EXPECT_EQ(member.bboxXmax, 2);
}

TEST_F(MemberTest, WeightReplacement) {
  struct Case {
    const char* name;
    std::vector<XY> member;
    int aktiv;
    double area;  // the element's area from the weight pass
    double weight, gamma;
  };
  // Element 0..2 x 0..2, gamma 18: weight 72.
  const double justBelow = std::nextafter(4.0, 0.0);
  const std::vector<Case> cases = {
      {"half covered", Square(1, 3, 0, 2), 1, 4, 86, 21.5},
      {"wholly covered", Square(-1, 3, -1, 3), 1, 4, 100, 25},
      // The overlap exceeds the stored area by one ulp: still wholly covered.
      {"wholly covered, overlap an ulp larger", Square(-1, 3, -1, 3), 1, justBelow, 100, 100 / justBelow},
      {"overlap clearly larger than the area", Square(-1, 3, -1, 3), 1, 3, 54, 18},
      {"boxes only touch", Square(2, 4, 0, 2), 1, 4, 72, 18},
      {"inactive", Square(1, 3, 0, 2), 0, 4, 72, 18},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    memberCount_ = 0;
    elementCount_ = 0;
    AddMember(c.member).AktivFlag = c.aktiv;
    ElementRecord& element = AddElement(0, 2, 0, 2, 18);
    element.Flaeche = c.area;
    element.weightG = 18 * c.area;
    Distribute();
    EXPECT_NEAR(element.weightG, c.weight, 1e-12);
    EXPECT_NEAR(element.gammaEffective, c.gamma, 1e-12);
    EXPECT_EQ(element.BT_x, 0);
  }
}

TEST_F(MemberTest, ShearAndCohesionOnCoveredEdges) {
  struct Case {
    const char* name;
    XY p1, p2;
    std::vector<XY> member;
    double vorzeichen;
    XY force;  // on E1; E2 gets the opposite
    double c;
  };
  // Member 1..2 x 0..2, Tau 100; the edges run along +x, so their right normal is (0, -1)
  // and the shear direction (dirY, -dirX) is (-1, 0).
  const std::vector<Case> cases = {
      {"crossing two sides", {0, 1}, {4, 1}, Square(1, 2, 0, 2), 1, {-100, 0}, 7.5},
      {"negative sign", {0, 1}, {4, 1}, Square(1, 2, 0, 2), -1, {100, 0}, 7.5},
      {"ending inside the member", {0, 1}, {1.5, 1}, Square(1, 2, 0, 2), 1, {-50, 0}, 20.0 / 3.0},
      // No side is crossed; the midpoint inside makes the edge wholly covered.
      {"wholly inside", {1.2, 1}, {1.8, 1}, Square(1, 2, 0, 2), 1, {-60, 0}, 0},
      {"wholly outside", {3, 1}, {4, 1}, Square(1, 2, 0, 2), 1, {0, 0}, 10},
      // An edge on the member's boundary is not inside it, whichever side it lies on.
      {"along the member's top side", {2, -2}, {4, -2}, Square(2, 4, -4, -2), 1, {0, 0}, 10},
      {"along the member's bottom side", {2, -2}, {4, -2}, Square(2, 4, -2, 0), 1, {0, 0}, 10},
      {"along the member's top side and beyond", {0, -2}, {5, -2}, Square(2, 4, -4, -2), 1, {0, 0}, 10},
      {"within a vertical side", {2, -1.5}, {2, -0.5}, Square(2, 4, -2, 0), 1, {0, 0}, 10},
      {"along a sloping top side", {0, 0}, {2, 1}, {{0, 0}, {2, 0}, {2, 1}}, 1, {0, 0}, 10},
      // Entering through a corner: covered from the corner (t 0.25) to the far side (t 0.75).
      // Tau x 2 sqrt(2) along (dirY, -dirX) = (-1, -1) / sqrt(2).
      {"through a corner", {0, -1}, {4, 3}, {{1, 0}, {3, 0}, {3, 3}}, 1, {-200, -200}, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    memberCount_ = 0;
    AddMember(c.member);
    const MeshEdgeRecord& edge = SetEdge(c.p1, c.p2, 10, c.vorzeichen);
    Distribute(1);
    EXPECT_NEAR(model_->elements[1].BT_x, c.force.x, 1e-12);
    EXPECT_NEAR(model_->elements[1].BT_y, c.force.y, 1e-12);
    EXPECT_NEAR(model_->elements[2].BT_x, -c.force.x, 1e-12);
    EXPECT_NEAR(edge.c, c.c, 1e-12);
  }
}

TEST_F(MemberTest, AssignedCohesionIsReducedOncePerEvaluation) {
  AddMember(Square(1, 2, 0, 2));
  MeshEdgeRecord& edge = SetEdge({0, 1}, {4, 1}, 10);
  edge.ScherFlag = 1;
  edge.cInput = 10;
  Distribute(1);
  EXPECT_DOUBLE_EQ(edge.c, 7.5);
  Distribute(1);
  EXPECT_DOUBLE_EQ(edge.c, 7.5);
  // The member no longer acts: the assigned value is back.
  model_->members[1].AktivFlag = 0;
  Distribute(1);
  EXPECT_DOUBLE_EQ(edge.c, 10);
  EXPECT_EQ(model_->elements[1].BT_x, 0);
}

TEST_F(MemberTest, WhollyCoveredEdgeLosesItsCohesionDespiteRounding) {
  AddMember(Square(1, 2, 0, 2));
  MeshEdgeRecord& edge = SetEdge({1.2, 1}, {1.8, 1}, 10);
  // The stored length comes out an ulp shorter than the covered length measured here.
  edge.Randlaenge = std::nextafter(0.6, 0.0);
  Distribute(1);
  EXPECT_EQ(edge.c, 0);
}

TEST_F(MemberTest, SeveralMembersOnOneEdge) {
  // Shear sums over the members; the cohesion follows the last active member's cover.
  AddMember(Square(1, 2, 0, 2));
  AddMember(Square(2.5, 3, 0, 2), 25, 40);
  const MeshEdgeRecord& edge = SetEdge({0, 1}, {4, 1}, 10);
  Distribute(1);
  EXPECT_NEAR(model_->elements[1].BT_x, -120, 1e-12);
  EXPECT_NEAR(edge.c, 10 * (1 - 0.5 / 4), 1e-12);
}

TEST_F(MemberTest, EdgeAtAnAngleAndTheMembersFlag) {
  // Edge from (0, 0) to (3, 4) through the square 1..2 x 0..4: covered from x 1 to 2, a third
  // of its 5 m; the member flag 3 (active) becomes 1 when the member covers something.
  MemberRecord& member = AddMember(Square(1, 2, 0, 4), 25, 6);
  member.AktivFlag = 3;
  const MeshEdgeRecord& edge = SetEdge({0, 0}, {3, 4}, 4);
  Distribute(1);
  EXPECT_EQ(model_->members[1].AktivFlag, 1);
  // Right normal (0.8, -0.6); shear direction (dirY, -dirX) = (-0.6, -0.8); T = 6 x 5/3 = 10.
  EXPECT_NEAR(model_->elements[1].BT_x, -6, 1e-12);
  EXPECT_NEAR(model_->elements[1].BT_y, -8, 1e-12);
  EXPECT_NEAR(edge.c, 8.0 / 3.0, 1e-12);
}

}  // namespace
}  // namespace zor
