// Mesh edits: requests from picks, the capacity limits, and the rebuilt meshes of every
// operation for both sides of the displacement edges.
#include "mesh/mesh_edit.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "mesh/slope_mesh.h"
#include "mesh_invariants.h"
#include "model/model_arrays.h"
#include "support/mesh_builder.h"

namespace zor {
namespace {

using test::GroundModel;

// Ground profiles mirrored about x = 20. kSlopeRight falls from y = 10 to y = 0 between x = 10 and
// x = 20, and kSlopeLeft rises between x = 20 and x = 30, so each test sees the same shape from
// both sides.
const std::vector<XY> kSlopeRight = {{0, 10}, {10, 10}, {20, 0}, {40, 0}};
const std::vector<XY> kSlopeLeft = {{0, 0}, {20, 0}, {30, 10}, {40, 10}};

// A generated one-row slope mesh of n columns with P2 on the right (vflag 1) or left (-1), on a
// ground with a second layer deep below.
std::unique_ptr<ModelArrays> SlopeMesh(int n, int vflag) {
  // The second layer lies at y = -20 across the whole width, well under the slope toe at y = 0.
  auto model = GroundModel(vflag == 1 ? kSlopeRight : kSlopeLeft, {{{0, -20}, {40, -20}}});
  // The left-side points mirror the right-side ones, with x becoming 40 - x (4 to 36, 17 to 23, 14
  // to 26); the toe point (20, 0) is shared.
  const std::array<XY, 4> aux = vflag == 1 ? std::array<XY, 4>{{{4, 10}, {20, 0}, {17, 3}, {14, -4}}}
                                           : std::array<XY, 4>{{{36, 10}, {20, 0}, {23, 3}, {26, -4}}};
  // This is EXPECT rather than ASSERT, so a failed generation is reported but the model is still
  // returned to the calling test.
  EXPECT_EQ(GenerateMeshFromAuxPoints(*model, MeshSessionState{}, GeneratedMeshKind::kSlope, n, aux), 0);
  return model;
}

// Applies an edit in memory; nullptr when refused.
std::unique_ptr<ModelArrays> Edit(ModelArrays& model, const MeshEditRequest& request) {
  // RebuildEditedMesh receives only the model and the new sizes, so the request has to be on the
  // model before the call.
  model.meshEditRequest = request;
  return RebuildEditedMesh(model, EditedMeshSizes(model.meshSizes, request));
}

// Fills only the fields its operation reads. Splits take a first and last column or row, and
// merges take one column or row. The default branch covers kMergeRows and any unknown operation
// such as 0.
MeshEditRequest Request(int operation, int first = 0, int last = 0) {
  MeshEditRequest request;
  request.operation = operation;
  switch (operation) {
    case kSplitAllColumns:
    case kSplitColumns:
      request.firstColumn = first;
      request.lastColumn = last;
      break;
    case kSplitAllRows:
    case kSplitRows:
      request.firstRow = first;
      request.lastRow = last;
      break;
    case kMergeColumns:
      request.mergeColumn = first;
      break;
    default:
      request.mergeRow = first;
  }
  return request;
}

const MeshPointRecord& PointAt(const ModelArrays& model, int line, int position) {
  return model.meshPoints[line * (model.meshSizes.Anzahl_Spalten + 1) + position];
}

void ExpectMidpoint(const MeshPointRecord& point, const MeshPointRecord& a, const MeshPointRecord& b) {
  // The comparison is exact, so the new point must be computed as this very average.
  EXPECT_DOUBLE_EQ(point.x, (a.x + b.x) / 2.0);
  EXPECT_DOUBLE_EQ(point.y, (a.y + b.y) / 2.0);
}

void ExpectSamePoint(const MeshPointRecord& point, const MeshPointRecord& old) {
  // Carried-over points must keep their coordinates bit for bit, not be recomputed.
  EXPECT_EQ(point.x, old.x);
  EXPECT_EQ(point.y, old.y);
  EXPECT_EQ(point.OptTyp, old.OptTyp);
}

// The edited model reloads as it would from its file: a regular mesh of its type that packs.
void ExpectRegularMesh(ModelArrays& edited, int autoTyp) {
  // An ASSERT inside a helper returns only from the helper, so a failed preparation skips the
  // checks below but not the caller.
  ASSERT_EQ(test::PrepareMesh(edited), 0);
  EXPECT_EQ(edited.meshSizes.AutoTyp, autoTyp);
  test::ExpectSoundMesh(edited);
}

TEST(CheckMeshSizeLimit, CapacityOfElementsAndRows) {
  struct Case {
    int rows, columns, operation, first, last, error;
  };
  // The table brackets the caps. Splitting all 52 columns gives 104 elements, while 53 would give
  // 106, so 104 elements is the cap. Splitting 9 rows gives 18 rows and is refused even though 36
  // elements fit, so rows have their own cap. Splitting columns 3 to 46 of 60 adds 44 columns for
  // 104 elements, and one more column overflows. The merges shrink the mesh and pass.
  const std::vector<Case> cases = {
      {1, 52, kSplitAllColumns, 1, 52, 0}, {1, 53, kSplitAllColumns, 1, 53, -1},
      {8, 2, kSplitAllRows, 1, 8, 0},      {9, 2, kSplitAllRows, 1, 9, -1},  // 36 elements would fit
      {1, 60, kSplitColumns, 3, 46, 0},    {1, 60, kSplitColumns, 3, 47, -1},
      {4, 3, kSplitRows, 2, 4, 0},         {13, 8, kMergeRows, 5, 0, 0},
      {16, 6, kMergeColumns, 2, 0, 0},     {1, 104, kMergeColumns, 1, 0, 0},
  };
  for (const Case& c : cases) {
    const MeshEditRequest r = Request(c.operation, c.first, c.last);
    EXPECT_EQ(CheckMeshSizeLimit(c.rows, c.columns, r.firstColumn, r.lastColumn, r.firstRow, r.lastRow,
                                 c.operation),
              c.error)
        << c.rows << " x " << c.columns << ", operation " << c.operation;
  }
}

TEST(MeshEditRequest, AvailabilityAndRequestsFromPicks) {
  MeshSizes sizes;
  sizes.AutoTyp = 2;
  sizes.Anzahl_Flex_Raender = 1;
  sizes.Anzahl_Spalten = 4;
  // With one row and four columns, the three column edits and the whole-row split are offered.
  // Splitting chosen rows and merging rows are not offered with a single row, and 0 and 7 are no
  // operations.
  for (int op : {kSplitAllColumns, kSplitAllRows, kSplitColumns, kMergeColumns})
    EXPECT_TRUE(MeshEditAvailable(op, sizes));
  for (int op : {kSplitRows, kMergeRows, 0, 7}) EXPECT_FALSE(MeshEditAvailable(op, sizes)) << op;
  sizes.Anzahl_Spalten = 1;
  // A single column leaves no neighbour to merge with.
  EXPECT_FALSE(MeshEditAvailable(kMergeColumns, sizes));
  sizes.AutoTyp = 0;
  // With AutoTyp 0, none of the operations 1 to 6 is offered, whatever the counts.
  for (int op = 1; op <= 6; ++op) EXPECT_FALSE(MeshEditAvailable(op, sizes)) << op;

  // Three rows of four columns: points 1..5 on line 0, ..., 16..20 on line 3.
  sizes.AutoTyp = 1;
  sizes.Anzahl_Flex_Raender = 3;
  sizes.Anzahl_Spalten = 4;
  const MeshEditRequest all = RequestSplitAll(kSplitAllColumns, sizes);
  EXPECT_EQ(all.firstColumn, 1);
  EXPECT_EQ(all.lastColumn, 4);
  EXPECT_EQ(RequestSplitAll(kSplitAllRows, sizes).lastRow, 3);
  // Elements are numbered row by row, four per row. Element 7 is row 2, column 3 and element 10 is
  // row 3, column 2, so picks in either order give the range 2 to 3.
  const MeshEditRequest columns = RequestFromElementPicks(kSplitColumns, 7, 10, sizes);  // columns 3 and 2
  EXPECT_EQ(columns.firstColumn, 2);
  EXPECT_EQ(columns.lastColumn, 3);
  // Element 12 lies in row 3 and element 2 in row 1, giving rows 1 to 3.
  const MeshEditRequest rows = RequestFromElementPicks(kSplitRows, 12, 2, sizes);  // rows 1 and 3
  EXPECT_EQ(rows.firstRow, 1);
  EXPECT_EQ(rows.lastRow, 3);
  const std::vector<std::pair<int, int>> mergeColumns = {{1, 1}, {2, 1},  {3, 2}, {4, 3},
                                                         {5, 3}, {15, 3}, {11, 1}};
  for (const auto& [point, column] : mergeColumns)
    EXPECT_EQ(RequestFromPointPick(kMergeColumns, point, sizes).mergeColumn, column) << point;
  const std::vector<std::pair<int, int>> mergeRows = {{3, 1}, {7, 1}, {12, 2}, {16, 2}, {20, 2}};
  for (const auto& [point, row] : mergeRows)
    EXPECT_EQ(RequestFromPointPick(kMergeRows, point, sizes).mergeRow, row) << point;
}

TEST(RebuildEditedMesh, SplitAllColumnsOfThreeElements) {
  for (int vflag : {1, -1}) {
    SCOPED_TRACE(vflag);
    auto model = SlopeMesh(3, vflag);
    model->elements[2].Px = 4.0;
    model->elements[2].Py = -2.0;
    auto edited = Edit(*model, Request(kSplitAllColumns, 1, 3));
    ASSERT_NE(edited, nullptr);
    const MeshSizes& sizes = edited->meshSizes;
    EXPECT_EQ(sizes.elementCount, 6);
    // One row of 6 elements has 2 lines of 7 points (14), plus 6 * 2 horizontal and 7 vertical
    // edges (19).
    EXPECT_EQ(sizes.edgeCount, 19);
    EXPECT_EQ(sizes.pointCount, 14);
    EXPECT_EQ(sizes.vflag, vflag);
    for (int q = 1; q <= 4; ++q) {
      // Old position q moves to new position 2q - 1 on both lines; the even positions hold the new
      // midpoints.
      for (int line = 0; line <= 1; ++line)
        ExpectSamePoint(PointAt(*edited, line, 2 * q - 1), PointAt(*model, line, q));
    }
    for (int q = 1; q <= 3; ++q) {
      const MeshPointRecord& top = PointAt(*edited, 0, 2 * q);
      const MeshPointRecord& bottom = PointAt(*edited, 1, 2 * q);
      ExpectMidpoint(top, PointAt(*model, 0, q), PointAt(*model, 0, q + 1));
      ExpectMidpoint(bottom, PointAt(*model, 1, q), PointAt(*model, 1, q + 1));
      // Between point 1 and point 2 both are fixed only when point 2 is; here it moves on the ground.
      EXPECT_EQ(top.OptTyp, 3);
      EXPECT_EQ(bottom.OptTyp, 2);
      // The load of element 2 is halved onto its halves, elements 3 and 4: Px 4 gives 2 and Py -2
      // gives -1. The halves of unloaded elements carry 0.
      EXPECT_EQ(edited->elements[2 * q - 1].Px, q == 2 ? 2.0 : 0.0);
      EXPECT_EQ(edited->elements[2 * q].Py, q == 2 ? -1.0 : 0.0);
    }
    EXPECT_EQ(edited->auxPoints.Anzahl_Hilfspunkte, 4);  // one row keeps its auxiliary points
    ExpectRegularMesh(*edited, 2);
  }
}

TEST(RebuildEditedMesh, NewGroundPointBetweenFixedPointsIsFixed) {
  auto model = SlopeMesh(3, 1);
  // Points 2 and 3 are neighbours on the top line, and both are fixed.
  model->meshPoints[2].OptTyp = 1;
  model->meshPoints[3].OptTyp = 1;
  auto edited = Edit(*model, Request(kSplitColumns, 2, 2));
  ASSERT_NE(edited, nullptr);
  EXPECT_EQ(PointAt(*edited, 0, 3).OptTyp, 1);
  // The new bottom point keeps OptTyp 2 even though the points above it are fixed.
  EXPECT_EQ(PointAt(*edited, 1, 3).OptTyp, 2);
}

TEST(RebuildEditedMesh, PointNumbersOfTwoColumnsSplit) {
  for (int vflag : {1, -1}) {
    SCOPED_TRACE(vflag);
    auto model = SlopeMesh(2, vflag);
    auto edited = Edit(*model, Request(kSplitAllColumns, 1, 2));
    ASSERT_NE(edited, nullptr);
    // Old points 1 to 3 land at 1, 3 and 5 on the new 5-point top line, and old points 4 to 6 land
    // at 6, 8 and 10. The even indices are the new midpoints.
    const std::array<int, 6> map = {1, 3, 5, 6, 8, 10};
    for (int p = 1; p <= 6; ++p) ExpectSamePoint(edited->meshPoints[map[p - 1]], model->meshPoints[p]);
    ExpectMidpoint(edited->meshPoints[2], model->meshPoints[1], model->meshPoints[2]);
    ExpectMidpoint(edited->meshPoints[4], model->meshPoints[2], model->meshPoints[3]);
    ExpectMidpoint(edited->meshPoints[7], model->meshPoints[4], model->meshPoints[5]);
    ExpectMidpoint(edited->meshPoints[9], model->meshPoints[5], model->meshPoints[6]);
    ExpectRegularMesh(*edited, 2);
  }
}

TEST(RebuildEditedMesh, SplitTheRowOfTwoColumns) {
  for (int vflag : {1, -1}) {
    SCOPED_TRACE(vflag);
    auto model = SlopeMesh(2, vflag);
    model->displacementEdges[1].vt = 0.25;
    auto edited = Edit(*model, Request(kSplitAllRows, 1, 1));
    ASSERT_NE(edited, nullptr);
    EXPECT_EQ(edited->meshSizes.Anzahl_Flex_Raender, 2);
    EXPECT_EQ(edited->meshSizes.Randnummer[2], 8);
    // The top line keeps its numbers, and the old bottom line shifts by one line of 3 points, from
    // 4..6 to 7..9.
    for (int p = 1; p <= 3; ++p) ExpectSamePoint(edited->meshPoints[p], model->meshPoints[p]);
    for (int p = 4; p <= 6; ++p) ExpectSamePoint(edited->meshPoints[p + 3], model->meshPoints[p]);
    const std::array<int, 3> types = {3, 2, 3};  // side edge below point 1, inner edge, displacement edge
    for (int q = 1; q <= 3; ++q) {
      ExpectMidpoint(edited->meshPoints[3 + q], model->meshPoints[q], model->meshPoints[3 + q]);
      EXPECT_EQ(edited->meshPoints[3 + q].OptTyp, types[q - 1]) << q;
    }
    // Both new rows inherit the displacement values of the split row.
    for (int row = 1; row <= 2; ++row) {
      EXPECT_EQ(edited->displacementEdges[row].vn, 1.0);
      EXPECT_EQ(edited->displacementEdges[row].vt, 0.25);
    }
    EXPECT_EQ(edited->auxPoints.Anzahl_Hilfspunkte, 0);
    // The input model still has its 4 auxiliary points, so the edit leaves its source untouched.
    EXPECT_EQ(model->auxPoints.Anzahl_Hilfspunkte, 4);
    ExpectRegularMesh(*edited, 2);
  }
}

TEST(RebuildEditedMesh, SideEdgePointBelowAFixedPointIsFixed) {
  // Split the rows of a 2 x 2 mesh whose point 4 (side edge, below point 1) is fixed: the new
  // point on the side edge of row 2 is fixed, that of row 1 (below point 1) moves on the ground.
  auto model = SlopeMesh(2, 1);
  auto twoRows = Edit(*model, Request(kSplitAllRows, 1, 1));
  ASSERT_NE(twoRows, nullptr);
  // The two-row result is prepared, as ExpectRegularMesh does, before its point 4 is fixed and it
  // is edited again.
  ASSERT_EQ(test::PrepareMesh(*twoRows), 0);
  twoRows->meshPoints[4].OptTyp = 1;
  auto edited = Edit(*twoRows, Request(kSplitAllRows, 1, 2));
  ASSERT_NE(edited, nullptr);
  EXPECT_EQ(PointAt(*edited, 1, 1).OptTyp, 3);
  EXPECT_EQ(PointAt(*edited, 3, 1).OptTyp, 1);
  ExpectMidpoint(PointAt(*edited, 3, 1), PointAt(*twoRows, 1, 1), PointAt(*twoRows, 2, 1));
}

TEST(RebuildEditedMesh, MergeTwoColumnsOfFour) {
  for (int vflag : {1, -1}) {
    SCOPED_TRACE(vflag);
    auto model = SlopeMesh(4, vflag);
    model->elements[2].Px = 1.5;
    model->elements[3].Px = 2.0;
    MeshEdgeRecord& removed = model->meshEdges[4];  // between elements 2 and 3
    removed.ScherFlag = 1;
    removed.phiInput = 25.0;
    removed.cInput = 3.0;
    auto edited = Edit(*model, RequestFromPointPick(kMergeColumns, 8, model->meshSizes));
    ASSERT_NE(edited, nullptr);
    EXPECT_EQ(edited->meshSizes.elementCount, 3);
    // Points after point 3 move down by one and points after point 8 by two.
    const std::vector<std::pair<int, int>> map = {{1, 1}, {2, 2}, {4, 3}, {5, 4},
                                                  {6, 5}, {7, 6}, {9, 7}, {10, 8}};
    for (const auto& [from, to] : map) ExpectSamePoint(edited->meshPoints[to], model->meshPoints[from]);
    // The merged element carries the sum of both loads, 1.5 + 2.0 = 3.5.
    EXPECT_EQ(edited->elements[2].Px, 3.5);
    // The removed edge's shear settings reappear on edge 4 of the edited mesh.
    const MeshEdgeRecord& next = edited->meshEdges[4];
    EXPECT_EQ(next.ScherFlag, 1);
    EXPECT_EQ(next.phiInput, 25.0);
    EXPECT_EQ(next.cInput, 3.0);
    ExpectRegularMesh(*edited, 2);
  }
}

TEST(RebuildEditedMesh, MergeTheRowsOfATwoRowMesh) {
  for (int vflag : {1, -1}) {
    SCOPED_TRACE(vflag);
    auto model = SlopeMesh(3, vflag);
    // Splitting first gives two rows of three columns, with points 1..4, 5..8 and 9..12.
    auto twoRows = Edit(*model, Request(kSplitAllRows, 1, 1));
    ASSERT_NE(twoRows, nullptr);
    twoRows->displacementEdges[1].vt = 0.5;
    twoRows->displacementEdges[2].vt = -0.5;
    twoRows->elements[2].Py = 1.0;
    // Element 2 is row 1, column 2 and element 5 is row 2, column 2, so the merge joins them.
    twoRows->elements[5].Py = 2.0;
    auto merged = Edit(*twoRows, Request(kMergeRows, 1));
    ASSERT_NE(merged, nullptr);
    EXPECT_EQ(merged->meshSizes.Anzahl_Flex_Raender, 1);
    EXPECT_EQ(merged->meshSizes.elementCount, 3);
    EXPECT_EQ(merged->displacementEdges[1].vt, 0.5);
    // Row 1 keeps its value, and the second displacement edge is cleared.
    EXPECT_EQ(merged->displacementEdges[2].vt, 0.0);
    // The loads are summed: 1.0 + 2.0 = 3.0.
    EXPECT_EQ(merged->elements[2].Py, 3.0);
    // Removing the middle line restores the single-row points exactly, so a split followed by a
    // merge round-trips.
    for (int p = 1; p <= 8; ++p) ExpectSamePoint(merged->meshPoints[p], model->meshPoints[p]);
    ExpectRegularMesh(*merged, 2);
  }
}

TEST(RebuildEditedMesh, DependentPointsFollowTheirReferencesAndLayersStay) {
  auto model = SlopeMesh(4, 1);
  model->meshPoints[8].OptTyp = 4;  // identical to point 3, which becomes point 3
  model->meshPoints[8].AbhaengigkeitsFlag = 3;
  model->meshPoints[10].OptTyp = 6;  // refers to point 4, which the merge removes
  model->meshPoints[10].AbhaengigkeitsFlag = 4;
  model->meshPoints[7].OptTyp = 3;  // moves along the second layer
  model->meshPoints[7].AbhaengigkeitsFlag = 2;
  model->meshSizes.copiedCoordinateCount = 3;
  // Merging columns 3 and 4 removes position 4 of both lines: points 4 and 9.
  auto edited = Edit(*model, Request(kMergeColumns, 3));
  ASSERT_NE(edited, nullptr);
  // Old point 8 is now point 7 and still refers to point 3, whose number does not change.
  EXPECT_EQ(edited->meshPoints[7].OptTyp, 4);
  EXPECT_EQ(edited->meshPoints[7].AbhaengigkeitsFlag, 3);
  // Old point 10 is now point 8 and keeps its OptTyp, but its reference to the removed point 4 is
  // cleared.
  EXPECT_EQ(edited->meshPoints[8].OptTyp, 6);
  EXPECT_EQ(edited->meshPoints[8].AbhaengigkeitsFlag, 0);
  // Old point 7 is now point 6. Its flag 2 names a layer, not a point, so it is not renumbered.
  EXPECT_EQ(edited->meshPoints[6].OptTyp, 3);
  EXPECT_EQ(edited->meshPoints[6].AbhaengigkeitsFlag, 2);

  // Without counted copies the references are not carried over.
  model->meshSizes.copiedCoordinateCount = 0;
  edited = Edit(*model, Request(kMergeColumns, 3));
  ASSERT_NE(edited, nullptr);
  EXPECT_EQ(edited->meshPoints[7].AbhaengigkeitsFlag, 0);
  // The layer reference stays even without counted copies.
  EXPECT_EQ(edited->meshPoints[6].AbhaengigkeitsFlag, 2);
}

TEST(RebuildEditedMesh, SplitKeepsTheTotalArea) {
  for (int vflag : {1, -1}) {
    SCOPED_TRACE(vflag);
    auto model = SlopeMesh(5, vflag);
    const double before = test::TotalPolygonArea(*model);
    // Guards against a degenerate mesh that would make the equality trivial.
    EXPECT_GT(before, 10.0);
    for (const MeshEditRequest& request :
         {Request(kSplitAllColumns, 1, 5), Request(kSplitColumns, 2, 4), Request(kSplitAllRows, 1, 1)}) {
      auto edited = Edit(*model, request);
      ASSERT_NE(edited, nullptr);
      ASSERT_EQ(test::PrepareMesh(*edited), 0);
      // The tolerance scales with the area.
      EXPECT_NEAR(test::TotalPolygonArea(*edited), before, 1e-9 * before) << request.operation;
    }
  }
}

TEST(RebuildEditedMesh, RowsUpToSixteen) {
  for (int vflag : {1, -1}) {
    SCOPED_TRACE(vflag);
    std::unique_ptr<ModelArrays> mesh = SlopeMesh(2, vflag);
    // Each pass splits every row of the previous mesh, doubling 1 to 2, 4, 8 and 16. Each result
    // is checked before it feeds the next pass.
    for (int rows : {2, 4, 8, 16}) {
      auto split = Edit(*mesh, Request(kSplitAllRows, 1, rows / 2));
      ASSERT_NE(split, nullptr) << rows;
      EXPECT_EQ(split->meshSizes.Anzahl_Flex_Raender, rows);
      ExpectRegularMesh(*split, 2);
      mesh = std::move(split);
    }
    // A 17th row passes the row cap and is refused.
    EXPECT_EQ(Edit(*mesh, Request(kSplitRows, 3, 3)), nullptr);
  }
}

TEST(RebuildEditedMesh, RefusesWhatDoesNotFit) {
  auto model = SlopeMesh(3, 1);
  // Merging rows needs at least two rows.
  EXPECT_EQ(Edit(*model, Request(kMergeRows, 1)), nullptr);        // one row
  EXPECT_EQ(Edit(*model, Request(kSplitColumns, 2, 4)), nullptr);  // past the last column
  EXPECT_EQ(Edit(*model, Request(kMergeColumns, 3)), nullptr);     // no column 4
  EXPECT_EQ(Edit(*model, Request(0)), nullptr);
  // The request is stored on the model, as Edit does, so the sizes can be altered before the
  // rebuild.
  model->meshEditRequest = Request(kSplitAllColumns, 1, 3);
  MeshSizes wrong = EditedMeshSizes(model->meshSizes, model->meshEditRequest);
  // The derived count is 6; sizes that disagree with the request are refused.
  wrong.Anzahl_Spalten = 5;
  EXPECT_EQ(RebuildEditedMesh(*model, wrong), nullptr);
  const MeshSizes right = EditedMeshSizes(model->meshSizes, model->meshEditRequest);
  // This mesh has vflag 1. The negative-side rebuild refuses it and the positive-side rebuild
  // accepts it.
  EXPECT_EQ(RebuildMeshAfterSplitNegative(*model, right), nullptr);
  EXPECT_NE(RebuildMeshAfterSplitPositive(*model, right), nullptr);
  // One altered corner of element 2 makes the rebuild refuse, even with correct sizes.
  model->elements[2].cornerPoints[1] = 7;  // no longer the regular layout
  EXPECT_EQ(RebuildEditedMesh(*model, right), nullptr);

  auto wide = SlopeMesh(53, 1);
  // Splitting 53 columns would give 106 elements, past the cap of 104.
  EXPECT_EQ(Edit(*wide, Request(kSplitAllColumns, 1, 53)), nullptr);
  auto half = SlopeMesh(52, -1);
  // Splitting 52 columns on the left side gives exactly 104 elements, the largest mesh accepted.
  auto full = Edit(*half, Request(kSplitAllColumns, 1, 52));
  ASSERT_NE(full, nullptr);
  EXPECT_EQ(full->meshSizes.elementCount, 104);
  ExpectRegularMesh(*full, 2);
}

}  // namespace
}  // namespace zor
