// Numbering of the regular meshes against the published layouts and the test builder.
#include "mesh/regular_mesh.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/mesh_builder.h"

namespace zor {
namespace {

// Result of one numbering: edges and points are indexed from 1, so entry 0 stays unused;
// Randnummer[i] receives the index of the type-1 edge of row i in the tests below.
struct Numbered {
  std::vector<MeshEdgeRecord> edges;
  std::vector<MeshPointRecord> points;
  Arr1<int, kMaxDisplacementEdges> Randnummer{};
};

// Numbers rows x columns with every point starting as OptTyp 2.
Numbered Number(int rows, int columns, int vflag) {
  // Two own edges per element; for 1 row of 3 columns K = 6, free = 4 and pointCount = 8, giving
  // the ten edges listed in OneRowOfThreeColumns.
  const int K = 2 * rows * columns;
  const int free = rows + columns;
  const int pointCount = (rows + 1) * (columns + 1);
  Numbered result;
  // One extra entry because index 0 is unused, so edges 1..K + free exist.
  result.edges.resize(K + free + 1);
  result.points.resize(pointCount + 1);
  // Every point, entry 0 included, starts at type 2 so the tests can see which ones the numbering
  // changes.
  for (auto& p : result.points) p.OptTyp = 2;
  // K + free is passed as the total edge count; both vectors already hold that many entries plus
  // one.
  NumberRegularMeshTopology(K, rows, columns, free, K + free, result.Randnummer, result.edges, vflag,
                            pointCount, result.points);
  return result;
}

struct EdgeRow {
  int p1, p2, type;
};

// Compares edges from 1 with expected rows from 0; with vflag -1 the end points are expected
// swapped while the boundary type stays the same.
void ExpectEdges(const Numbered& numbered, const std::vector<EdgeRow>& expected, bool exchanged) {
  // ASSERT returns at once on a different edge count, so the loop never reads past expected.
  ASSERT_EQ(numbered.edges.size(), expected.size() + 1);
  for (std::size_t e = 1; e < numbered.edges.size(); ++e) {
    const EdgeRow& row = expected[e - 1];
    EXPECT_EQ(numbered.edges[e].P1, exchanged ? row.p2 : row.p1) << "edge " << e;
    EXPECT_EQ(numbered.edges[e].P2, exchanged ? row.p1 : row.p2) << "edge " << e;
    EXPECT_EQ(numbered.edges[e].Rand_Typ, row.type) << "edge " << e;
  }
}

TEST(NumberRegularMeshTopology, OneElement) {
  const std::vector<EdgeRow> edges = {{3, 4, 0}, {4, 2, 1}, {1, 3, -1}, {2, 1, -1}};
  for (int vflag : {1, -1}) {
    SCOPED_TRACE(vflag);
    const Numbered numbered = Number(1, 1, vflag);
    ExpectEdges(numbered, edges, vflag == -1);
    // The second edge is the only one of type 1, and it is recorded for row 1.
    EXPECT_EQ(numbered.Randnummer[1], 2);
    // In a single element every point changes from 2 to 3.
    for (int p = 1; p <= 4; ++p) EXPECT_EQ(numbered.points[p].OptTyp, 3) << p;
  }
}

TEST(NumberRegularMeshTopology, OneRowOfThreeColumns) {
  // Own edges 1..6, the column-line-0 edge 7, point line 0 right to left 8..10.
  const std::vector<EdgeRow> edges = {{5, 6, 0}, {6, 2, 2},  {6, 7, 0},  {7, 3, 2},  {7, 8, 0},
                                      {8, 4, 1}, {1, 5, -1}, {2, 1, -1}, {3, 2, -1}, {4, 3, -1}};
  for (int vflag : {1, -1}) {
    SCOPED_TRACE(vflag);
    const Numbered numbered = Number(1, 3, vflag);
    ExpectEdges(numbered, edges, vflag == -1);
    EXPECT_EQ(numbered.Randnummer[1], 6);
    // Entry 0 is a placeholder; points 6 and 7 keep the starting type 2.
    const std::vector<int> types = {0, 3, 3, 3, 3, 3, 2, 2, 3};
    for (int p = 1; p <= 8; ++p) EXPECT_EQ(numbered.points[p].OptTyp, types[p]) << p;
  }
}

TEST(NumberRegularMeshTopology, TwoRowsOfTwoColumns) {
  const Numbered numbered = Number(2, 2, 1);
  // Each row holds 2 * columns own edges and its last one is type 1, so row i gives 4i here.
  EXPECT_EQ(numbered.Randnummer[1], 4);
  EXPECT_EQ(numbered.Randnummer[2], 8);
  EXPECT_EQ(numbered.edges[4].Rand_Typ, 1);
  EXPECT_EQ(numbered.edges[8].Rand_Typ, 1);
  EXPECT_EQ(numbered.edges[5].Rand_Typ, 0);
  EXPECT_EQ(numbered.edges[7].Rand_Typ, 0);
  EXPECT_EQ(numbered.edges[1].Rand_Typ, 2);
  EXPECT_EQ(numbered.edges[3].Rand_Typ, 2);
  // Edges beyond K = 8 are the rows + columns = 4 free edges, all of type -1.
  for (int e = 9; e <= 12; ++e) EXPECT_EQ(numbered.edges[e].Rand_Typ, -1) << e;
  // Column line 0 from the deepest edge up, then point line 0 right to left.
  EXPECT_EQ(numbered.edges[9].P1, 4);
  EXPECT_EQ(numbered.edges[9].P2, 7);
  EXPECT_EQ(numbered.edges[10].P1, 1);
  EXPECT_EQ(numbered.edges[10].P2, 4);
  EXPECT_EQ(numbered.edges[11].P1, 2);
  EXPECT_EQ(numbered.edges[11].P2, 1);
  for (int p : {1, 2, 3, 4, 6, 7, 9}) EXPECT_EQ(numbered.points[p].OptTyp, 3) << p;
  for (int p : {5, 8}) EXPECT_EQ(numbered.points[p].OptTyp, 2) << p;
}

TEST(NumberRegularMeshTopology, OnlyFreePointsChangeType) {
  Numbered numbered;
  numbered.edges.resize(9);
  numbered.points.resize(7);
  // Points start at 1 instead of 2, and point 2 at 4, to show that these types are left alone.
  for (auto& p : numbered.points) p.OptTyp = 1;
  numbered.points[2].OptTyp = 4;
  // One row of two columns: K = 4, free = 3, so 7 edges in a vector sized for 8, and 6 points.
  NumberRegularMeshTopology(4, 1, 2, 3, 7, numbered.Randnummer, numbered.edges, 1, 6, numbered.points);
  EXPECT_EQ(numbered.points[1].OptTyp, 1);
  EXPECT_EQ(numbered.points[2].OptTyp, 4);
}

TEST(NumberRegularMeshTopology, AgreesWithTheBuilderLayout) {
  for (int vflag : {1, -1}) {
    SCOPED_TRACE(vflag);
    // The coordinates do not matter, only the builder's edge list, which is indexed from 0.
    const auto recipe = test::MakeRegularMesh(3, 4, vflag, 1, [](int, int) { return XY{}; });
    const Numbered numbered = Number(3, 4, vflag);
    for (std::size_t e = 1; e < numbered.edges.size(); ++e) {
      EXPECT_EQ(numbered.edges[e].P1, recipe.edges[e - 1].p1) << e;
      EXPECT_EQ(numbered.edges[e].P2, recipe.edges[e - 1].p2) << e;
      EXPECT_EQ(numbered.edges[e].Rand_Typ, recipe.edges[e - 1].type) << e;
    }
    // Three rows of four columns: 8 own edges per row, so the type-1 edge of row i is 8i.
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(numbered.Randnummer[i], 8 * i);
  }
}

}  // namespace
}  // namespace zor
