// Length and normal of segments without overflow, edge geometry and point pair lists.
#include "analysis/analysis_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/model_arrays.h"

namespace zor {
namespace {

// One input vector (dx, dy) with its expected length and unit normal.
struct LengthCase {
  double dx, dy;
  double L, nx, ny;
};

TEST(ComputeLengthAndNormal, RightHandUnitNormal) {
  // The normal is (dy, -dx) / L. For example, (3, 4) gives (4, -3) / 5 = (0.8, -0.6). A zero
  // vector gives a zero normal, while a tiny one still normalises exactly.
  const LengthCase cases[] = {
      {3, 4, 5, 0.8, -0.6}, {0, -2, 2, -1, 0}, {-3, 4, 5, 0.8, 0.6},       {4, -3, 5, -0.6, -0.8},
      {-5, 0, 5, 0, 1},     {0, 0, 0, 0, 0},   {1e-200, 0, 1e-200, 0, -1},
  };
  for (const LengthCase& c : cases) {
    double dx = c.dx, dy = c.dy, L = -1, nx = -1, ny = -1;
    ComputeLengthAndNormal(dx, dy, L, nx, ny);
    EXPECT_DOUBLE_EQ(L, c.L) << c.dx << " " << c.dy;
    EXPECT_DOUBLE_EQ(nx, c.nx) << c.dx << " " << c.dy;
    EXPECT_DOUBLE_EQ(ny, c.ny) << c.dx << " " << c.dy;
    // Components within range are not written back changed.
    EXPECT_EQ(dx, c.dx);
  }
}

// Components beyond 1e100 in magnitude are clamped to ±1e100 and stored back. The length then
// stays finite where squaring 1e300 would overflow, and the normal (-1e100, 1e100) / (√2·1e100)
// gives (-√0.5, √0.5).
TEST(ComputeLengthAndNormal, HugeComponentsAreClampedAndWrittenBack) {
  double dx = 1e200, dy = 1, L = 0, nx = 0, ny = 0;
  ComputeLengthAndNormal(dx, dy, L, nx, ny);
  EXPECT_EQ(dx, 1e100);
  EXPECT_EQ(dy, 1.0);
  EXPECT_EQ(L, 1e100);
  EXPECT_EQ(ny, -1.0);
  dx = -1e300;
  dy = -1e300;
  ComputeLengthAndNormal(dx, dy, L, nx, ny);
  EXPECT_EQ(dx, -1e100);
  EXPECT_EQ(dy, -1e100);
  EXPECT_DOUBLE_EQ(L, std::sqrt(2.0) * 1e100);
  EXPECT_DOUBLE_EQ(nx, -std::sqrt(0.5));
  EXPECT_DOUBLE_EQ(ny, std::sqrt(0.5));
  EXPECT_TRUE(std::isfinite(L));
}

// Edge 1 runs from (1, 1) to (4, 5), so d = (3, 4), its length is 5 and its normal is (0.8, -0.6).
TEST(ComputeEdgeLengthsAndNormals, FromTheEdgeEndPoints) {
  auto model = MakeModel();
  model->meshPoints[1].x = 1;
  model->meshPoints[1].y = 1;
  model->meshPoints[2].x = 4;
  model->meshPoints[2].y = 5;
  model->meshEdges[1].P1 = 1;
  model->meshEdges[1].P2 = 2;
  model->meshEdges[2].P1 = 2;
  model->meshEdges[2].P2 = 2;  // zero length
  model->meshEdges[3].P1 = 1;
  model->meshEdges[3].P2 = 999999;  // damaged: no coordinates read
  model->meshEdges[3].Randlaenge = 7;
  ComputeEdgeLengthsAndNormals(3, model->meshPoints, model->meshEdges);
  EXPECT_DOUBLE_EQ(model->meshEdges[1].Randlaenge, 5.0);
  EXPECT_DOUBLE_EQ(model->meshEdges[1].dirX, 0.8);
  EXPECT_DOUBLE_EQ(model->meshEdges[1].dirY, -0.6);
  // When both end points are the same, the edge gets zero length and a zero normal.
  EXPECT_EQ(model->meshEdges[2].Randlaenge, 0.0);
  EXPECT_EQ(model->meshEdges[2].dirX, 0.0);
  // An end point index out of range replaces the stored 7 with 0.
  EXPECT_EQ(model->meshEdges[3].Randlaenge, 0.0);
  // Computing the edges leaves the points unchanged.
  EXPECT_EQ(model->meshPoints[2].x, 4.0);
}

TEST(AppendPointPairs, FillsPairsAfterTheOffset) {
  const std::vector<double> x = {0, 1, 2};
  const std::vector<double> y = {0, 10, 20};
  std::vector<double> pairs(13, -1.0);
  // Points 1 and 2 go to pairs 4 and 5, after three pairs, with pair p stored at pairs[2p-1] and
  // pairs[2p].
  AppendPointPairs(x, y, 2, 3, pairs);
  EXPECT_EQ(pairs[7], 1.0);  // pair 4
  EXPECT_EQ(pairs[8], 10.0);
  EXPECT_EQ(pairs[9], 2.0);  // pair 5
  EXPECT_EQ(pairs[10], 20.0);
  EXPECT_EQ(pairs[6], -1.0);
  EXPECT_EQ(pairs[11], -1.0);
  // Zero arguments write nothing.
  AppendPointPairs(x, y, 0, 0, pairs);
  EXPECT_EQ(pairs[1], -1.0);
}

}  // namespace
}  // namespace zor
