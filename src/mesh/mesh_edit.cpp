// Mesh edits: requests, the capacity test and the rebuild for the new row and column counts.
#include "mesh/mesh_edit.h"

#include <algorithm>
#include <array>

#include "mesh/point_variables.h"
#include "mesh/regular_layout.h"
#include "mesh/regular_mesh.h"
#include "mesh/topology.h"
#include "util/picking.h"

namespace zor {
namespace {

// Both ends are included: InRange(1, 1, 3) and InRange(3, 1, 3) are true.
bool InRange(int value, int lo, int hi) {
  return value >= lo && value <= hi;
}

// How a new row or column arises from the old one it names.
enum class Origin { kCopy, kFirstHalf, kSecondHalf, kMerged };

// One direction (rows or columns) of an edit: which old row or column every new one comes from,
// and where every old point line (0..count) goes (-1: it disappears).
struct EditAxis {
  // Rows or columns before the edit; lineMap is filled for 0..oldCount.
  int oldCount = 0;
  int newCount = 0;
  // Indexed 1..newCount: the old row or column each new one is made from; entry 0 is never set.
  std::array<int, kMaxElements + 1> source{};
  std::array<Origin, kMaxElements + 1> origin{};
  // Indexed 0..oldCount: the new number of each old point line, or -1 for the line between a
  // merged pair. The new line inside a split has no entry here; CarryOverPoints finds it from
  // source and origin.
  std::array<int, kMaxElements + 2> lineMap{};
};

// Splits old rows/columns first..last (none when first is 0) or merges `merge` with the next;
// the edited count must lie within the capacity (CheckMeshSizeLimit).
EditAxis MakeAxis(int count, int first, int last, int merge) {
  EditAxis axis;
  axis.oldCount = count;
  int next = 0;
  axis.lineMap[0] = 0;
  for (int i = 1; i <= count; ++i) {
    if (first >= 1 && i >= first && i <= last) {
      axis.source[++next] = i;
      axis.origin[next] = Origin::kFirstHalf;
      axis.source[++next] = i;
      axis.origin[next] = Origin::kSecondHalf;
    } else if (i == merge) {
      axis.source[++next] = i;
      axis.origin[next] = Origin::kMerged;
      // The line between rows i and i+1 vanishes; continue skips the lineMap assignment at the end
      // of the loop.
      axis.lineMap[i] = -1;
      continue;
    } else if (merge < 1 || i != merge + 1) {
      axis.source[++next] = i;
      axis.origin[next] = Origin::kCopy;
    }
    axis.lineMap[i] = next;
  }
  axis.newCount = next;
  return axis;
}

// Whether the request's ranges fit a mesh of r rows and s columns.
bool RequestFits(const MeshEditRequest& request, int r, int s) {
  // A split range must be ordered and lie in 1..count; a merge needs a following row or column,
  // hence the upper bound count - 1. Any other operation code fails.
  switch (request.operation) {
    case kSplitAllColumns:
    case kSplitColumns:
      return 1 <= request.firstColumn && request.firstColumn <= request.lastColumn && request.lastColumn <= s;
    case kSplitAllRows:
    case kSplitRows:
      return 1 <= request.firstRow && request.firstRow <= request.lastRow && request.lastRow <= r;
    case kMergeColumns:
      return InRange(request.mergeColumn, 1, s - 1);
    case kMergeRows:
      return InRange(request.mergeRow, 1, r - 1);
    default:
      return false;
  }
}

// Only the shear fields are copied; the target edge's other fields are left as they are.
void CopyShearValues(const MeshEdgeRecord& from, MeshEdgeRecord& to) {
  to.ScherFlag = from.ScherFlag;
  to.phiInput = from.phiInput;
  to.tanPhiInput = from.tanPhiInput;
  to.cInput = from.cInput;
  to.phi = from.phi;
  to.c = from.c;
}

// The old model's mesh as rows and columns.
struct OldMesh {
  // Held by reference, so an OldMesh must not outlive the model it reads.
  const ModelArrays& model;
  int r;
  int s;

  // Row-major numbering: with s = 4, row 2 column 3 is element 7.
  int Element(int row, int column) const { return (row - 1) * s + column; }
  const ElementRecord& ElementAt(int row, int column) const { return model.elements[Element(row, column)]; }
  // Element e owns edges 2e - 1 (lower) and 2e (next column), the same indices the rebuild uses
  // for the new edges.
  const MeshEdgeRecord& LowerEdge(int row, int column) const {
    return model.meshEdges[2 * Element(row, column) - 1];
  }
  const MeshEdgeRecord& NextColumnEdge(int row, int column) const {
    return model.meshEdges[2 * Element(row, column)];
  }
  const MeshEdgeRecord& PreviousColumnEdge(int row, int column) const {
    return model.meshEdges[RegularPreviousColumnEdge(r, s, row, column)];
  }
  int Point(int line, int position) const { return RegularPointNumber(s, line, position); }
  const MeshPointRecord& PointAt(int line, int position) const {
    return model.meshPoints[Point(line, position)];
  }
};

// Element values and shear values of new element (k', i') from the old element(s) it replaces.
void CarryOverElement(const OldMesh& old, const EditAxis& rows, const EditAxis& columns, int newRow,
                      int newColumn, ElementRecord& element, MeshEdgeRecord& lowerEdge,
                      MeshEdgeRecord& nextColumnEdge) {
  // k and i are the old row and column. The rebuild edits only one direction, so at most one of
  // the two origins differs from kCopy.
  const int k = rows.source[newRow];
  const int i = columns.source[newColumn];
  const Origin rowOrigin = rows.origin[newRow];
  const Origin columnOrigin = columns.origin[newColumn];
  const ElementRecord& e = old.ElementAt(k, i);
  element.GammaFlag = e.GammaFlag;
  element.gamma = e.gamma;
  element.Px = e.Px;
  element.Py = e.Py;
  const MeshEdgeRecord* lowerSource = &old.LowerEdge(k, i);
  const MeshEdgeRecord* nextSource = &old.NextColumnEdge(k, i);

  // Each half of a split element carries half the load, so the halves sum to the old value: Px 4.0
  // becomes 2.0 and 2.0.
  if (columnOrigin == Origin::kFirstHalf || columnOrigin == Origin::kSecondHalf ||
      rowOrigin == Origin::kFirstHalf || rowOrigin == Origin::kSecondHalf) {
    element.Px = e.Px / 2.0;
    element.Py = e.Py / 2.0;
  }
  // The second half keeps the old element's edges unchanged.
  if (columnOrigin == Origin::kFirstHalf) {
    // The new inner edge takes the values of the column edge before it, or of the lower edge
    // where that is a free side edge.
    nextSource = i > 1 ? &old.PreviousColumnEdge(k, i) : &old.LowerEdge(k, i);
  } else if (columnOrigin == Origin::kMerged) {
    // The merged element carries both loads (Px 3.0 and 5.0 give 8.0); its edges stay those of
    // column i.
    const ElementRecord& f = old.ElementAt(k, i + 1);
    element.Px = e.Px + f.Px;
    element.Py = e.Py + f.Py;
  } else if (rowOrigin == Origin::kMerged) {
    // The loads of rows k and k+1 are summed, and both edges come from row k+1's element.
    const ElementRecord& g = old.ElementAt(k + 1, i);
    element.Px = e.Px + g.Px;
    element.Py = e.Py + g.Py;
    lowerSource = &old.LowerEdge(k + 1, i);
    nextSource = &old.NextColumnEdge(k + 1, i);
  }
  CopyShearValues(*lowerSource, lowerEdge);
  CopyShearValues(*nextSource, nextColumnEdge);
}

// The dependency flag is cleared; on a type-3 point a flag of 0 reads as layer 1 when the
// variables are listed.
void PlaceAtMidpoint(const MeshPointRecord& a, const MeshPointRecord& b, int type, MeshPointRecord& point) {
  point.x = (a.x + b.x) / 2.0;
  point.y = (a.y + b.y) / 2.0;
  point.OptTyp = type;
  point.AbhaengigkeitsFlag = 0;
}

// New points: the old ones moved to their new line and position, the inserted ones at the
// midpoints of the old edges they halve. Returns false when a new point got no value.
bool CarryOverPoints(const OldMesh& old, const EditAxis& rows, const EditAxis& columns,
                     MeshPointArray& points) {
  const int s2 = columns.newCount;
  const int pointCount = (rows.newCount + 1) * (s2 + 1);
  // newNumber maps each old point number to its new one, 0 where the point vanished; placed
  // records which new slots received a value.
  std::array<int, kMaxPointSlots + 1> newNumber{};
  std::array<bool, kMaxPointSlots + 1> placed{};
  // Every write to a new point goes through place, so the final check sees each slot that was
  // filled.
  auto place = [&](int line, int position) -> MeshPointRecord& {
    const int p = RegularPointNumber(s2, line, position);
    placed[p] = true;
    return points[p];
  };

  // Old position q stands on column line q - 1, so its new position is that line's new number plus
  // one. Points on a vanished line (-1) are dropped.
  for (int j = 0; j <= old.r; ++j) {
    for (int q = 1; q <= old.s + 1; ++q) {
      const int line = rows.lineMap[j];
      const int columnLine = columns.lineMap[q - 1];
      if (line < 0 || columnLine < 0) continue;
      const MeshPointRecord& from = old.PointAt(j, q);
      MeshPointRecord& to = place(line, columnLine + 1);
      to.x = from.x;
      to.y = from.y;
      to.OptTyp = from.OptTyp;
      // A layer number needs no renumbering: a point moving along a deeper layer stays on it.
      to.AbhaengigkeitsFlag = from.OptTyp == 3 ? from.AbhaengigkeitsFlag : 0;
      newNumber[old.Point(j, q)] = RegularPointNumber(s2, line, columnLine + 1);
    }
  }

  for (int i = 1; i <= old.s; ++i) {
    // inserted is the new column right after old column line i-1. It is the first half of a split
    // exactly when the next old line maps two further on. With lineMap 0, 1, 3, 4 and i = 2,
    // inserted is 2 and lineMap[2] is 3, so new position 3 is filled on each line.
    const int inserted = columns.lineMap[i - 1] + 1;
    // After a merged column lineMap[i-1] is -1, so inserted is 0; origin[0] is never set and stays
    // kCopy, so the test fails.
    if (columns.lineMap[i] != inserted + 1 || columns.origin[inserted] != Origin::kFirstHalf) continue;
    for (int j = 0; j <= old.r; ++j) {
      const MeshPointRecord& a = old.PointAt(j, i);
      const MeshPointRecord& b = old.PointAt(j, i + 1);
      const int type = j > 0 ? 2 : (a.OptTyp == 1 && b.OptTyp == 1 ? 1 : 3);
      PlaceAtMidpoint(a, b, type, place(rows.lineMap[j], inserted + 1));
    }
  }
  for (int k = 1; k <= old.r; ++k) {
    const int inserted = rows.lineMap[k - 1] + 1;
    // The same test as for columns, applied to the row axis.
    if (rows.lineMap[k] != inserted + 1 || rows.origin[inserted] != Origin::kFirstHalf) continue;
    for (int q = 1; q <= old.s + 1; ++q) {
      const MeshPointRecord& above = old.PointAt(k - 1, q);
      int type = 2;
      // Position s+1 gets type 3. Position 1 is fixed only when the point on line k-1 is fixed and
      // is not point 1, and is type 3 otherwise. Every other position gets type 2.
      if (q == old.s + 1) {
        type = 3;
      } else if (q == 1) {
        type = above.OptTyp == 1 && old.Point(k - 1, 1) != 1 ? 1 : 3;
      }
      PlaceAtMidpoint(above, old.PointAt(k, q), type, place(inserted, columns.lineMap[q - 1] + 1));
    }
  }

  // Dependent points follow their reference to its new number; without one they keep their type.
  if (old.model.meshSizes.copiedCoordinateCount >= 1) {
    for (int p = 1; p <= (old.r + 1) * (old.s + 1); ++p) {
      const MeshPointRecord& from = old.model.meshPoints[p];
      const int j = from.AbhaengigkeitsFlag;
      // Skipped are vanished points, types below 4, references outside the old points and
      // references to vanished points; these keep the 0 set in the first loop.
      if (newNumber[p] == 0 || from.OptTyp < 4 || !InRange(j, 1, (old.r + 1) * (old.s + 1)) ||
          newNumber[j] == 0) {
        continue;
      }
      points[newNumber[p]].AbhaengigkeitsFlag = newNumber[j];
    }
  }
  // Any new slot left unfilled fails the rebuild.
  return std::all_of(placed.begin() + 1, placed.begin() + 1 + pointCount, [](bool b) { return b; });
}

}  // namespace

bool MeshEditAvailable(int operation, const MeshSizes& sizes) {
  // An AutoTyp of 0 never allows an edit.
  if (sizes.AutoTyp == 0) return false;
  switch (operation) {
    case kSplitAllColumns:
    case kSplitAllRows:
    case kSplitColumns:
      return true;
    case kSplitRows:
    case kMergeRows:
      // A full split and a column-range split work with a single row; a row-range split and a row
      // merge need two rows.
      return sizes.Anzahl_Flex_Raender >= 2;
    case kMergeColumns:
      return sizes.Anzahl_Spalten >= 2;
    default:
      return false;
  }
}

MeshEditRequest RequestSplitAll(int operation, const MeshSizes& sizes) {
  MeshEditRequest request;
  request.operation = operation;
  // Other operations get the request with its default fields.
  if (operation == kSplitAllColumns) {
    request.firstColumn = 1;
    request.lastColumn = sizes.Anzahl_Spalten;
  } else if (operation == kSplitAllRows) {
    request.firstRow = 1;
    request.lastRow = sizes.Anzahl_Flex_Raender;
  }
  return request;
}

MeshEditRequest RequestFromElementPicks(int operation, int element1, int element2, const MeshSizes& sizes) {
  MeshEditRequest request;
  request.operation = operation;
  // Clamped to at least 1 so the modulo and division below never divide by zero. With s = 4 and
  // picks 6 and 3: columns 2 and 3 give 2..3, and rows of 3 and 6 give 1..2.
  const int s = std::max(sizes.Anzahl_Spalten, 1);
  const int low = std::min(element1, element2);
  const int high = std::max(element1, element2);
  if (operation == kSplitColumns) {
    const int c1 = (element1 - 1) % s + 1;
    const int c2 = (element2 - 1) % s + 1;
    request.firstColumn = std::min(c1, c2);
    request.lastColumn = std::max(c1, c2);
  } else if (operation == kSplitRows) {
    request.firstRow = (low - 1) / s + 1;
    request.lastRow = (high - 1) / s + 1;
  }
  return request;
}

MeshEditRequest RequestFromPointPick(int operation, int point, const MeshSizes& sizes) {
  MeshEditRequest request;
  request.operation = operation;
  const int s = std::max(sizes.Anzahl_Spalten, 1);
  const int r = sizes.Anzahl_Flex_Raender;
  if (operation == kMergeColumns) {
    // Clamping to s makes the last point line merge columns s-1 and s. With s = 3, positions 1 and
    // 2 merge column 1, and positions 3 and 4 merge column 2.
    const int position = std::min((point - 1) % (s + 1) + 1, s);
    request.mergeColumn = std::max(position - 1, 1);
  } else if (operation == kMergeRows) {
    const int line = std::min((point - 1) / (s + 1), r - 1);
    request.mergeRow = std::max(line, 1);
  }
  return request;
}

void EditedRowsColumns(int rows, int columns, int firstColumn, int lastColumn, int firstRow, int lastRow,
                       int operation, int& newRows, int& newColumns) {
  newRows = rows;
  newColumns = columns;
  switch (operation) {
    case kSplitAllColumns:
    case kSplitColumns:
      // Ranges are inclusive, so firstColumn 2 and lastColumn 3 add two columns.
      newColumns = columns + (lastColumn - firstColumn + 1);
      break;
    case kSplitAllRows:
    case kSplitRows:
      newRows = rows + (lastRow - firstRow + 1);
      break;
    case kMergeColumns:
      newColumns = columns - 1;
      break;
    case kMergeRows:
      newRows = rows - 1;
      break;
    default:
      break;
  }
}

int CheckMeshSizeLimit(int rows, int columns, int firstColumn, int lastColumn, int firstRow, int lastRow,
                       int operation) {
  int newRows = 0;
  int newColumns = 0;
  EditedRowsColumns(rows, columns, firstColumn, lastColumn, firstRow, lastRow, operation, newRows,
                    newColumns);
  // Each row is one displacement edge, so the row count is also bounded by that array's capacity.
  return newRows * newColumns > kMaxElements || newRows > kMaxDisplacementEdges ? -1 : 0;
}

MeshSizes EditedMeshSizes(const MeshSizes& sizes, const MeshEditRequest& request) {
  int r = 0;
  int s = 0;
  EditedRowsColumns(sizes.Anzahl_Flex_Raender, sizes.Anzahl_Spalten, request.firstColumn, request.lastColumn,
                    request.firstRow, request.lastRow, request.operation, r, s);
  MeshSizes result;
  // Each element owns two kinematic edges, and each row and column adds one free edge: r = 2 and s
  // = 3 give 6 elements, 12 + 5 = 17 edges and 12 points.
  result.elementCount = r * s;
  result.Anzahl_Flex_Raender = r;
  result.kinematicEdgeCount = 2 * r * s;
  result.freeEdgeCount = r + s;
  result.edgeCount = 2 * r * s + r + s;
  result.Anzahl_Spalten = s;
  result.pointCount = (r + 1) * (s + 1);
  result.copiedCoordinateCount = sizes.copiedCoordinateCount;
  return result;
}

std::unique_ptr<ModelArrays> RebuildEditedMesh(const ModelArrays& model, const MeshSizes& newSizes) {
  const MeshSizes& sizes = model.meshSizes;
  const MeshEditRequest& request = model.meshEditRequest;
  const int r = sizes.Anzahl_Flex_Raender;
  const int s = sizes.Anzahl_Spalten;
  const int n = r * s;
  const int vflag = sizes.vflag;
  // Refuses any mesh that is not generated (AutoTyp 1 or 2), has a vflag other than ±1, has stored
  // counts that disagree with r and s, or is not laid out regularly. Also refuses a request that
  // does not fit or would exceed the capacities.
  if ((sizes.AutoTyp != 1 && sizes.AutoTyp != 2) || (vflag != 1 && vflag != -1) || r < 1 || s < 1 ||
      n > kMaxElements || sizes.elementCount != n || sizes.pointCount != (r + 1) * (s + 1) ||
      sizes.edgeCount != 2 * n + r + s || !HasRegularLayout(r, s, vflag, model.elements) ||
      !RequestFits(request, r, s) ||
      CheckMeshSizeLimit(r, s, request.firstColumn, request.lastColumn, request.firstRow, request.lastRow,
                         request.operation) != 0) {
    return nullptr;
  }
  const bool columnEdit = request.operation == kSplitAllColumns || request.operation == kSplitColumns ||
                          request.operation == kMergeColumns;
  // Relies on operations 1 to 4 being the splits.
  const bool split = request.operation <= kSplitRows;
  // The direction that is not edited gets an axis that copies every row or column one to one.
  const EditAxis rows = columnEdit ? MakeAxis(r, 0, 0, 0)
                                   : MakeAxis(r, split ? request.firstRow : 0, split ? request.lastRow : 0,
                                              split ? 0 : request.mergeRow);
  const EditAxis columns = !columnEdit
                               ? MakeAxis(s, 0, 0, 0)
                               : MakeAxis(s, split ? request.firstColumn : 0, split ? request.lastColumn : 0,
                                          split ? 0 : request.mergeColumn);
  const int r2 = rows.newCount;
  const int s2 = columns.newCount;
  const int n2 = r2 * s2;
  // newSizes must agree with the edit that the model's stored request describes, as
  // EditedMeshSizes computes it from that request.
  if (newSizes.Anzahl_Flex_Raender != r2 || newSizes.Anzahl_Spalten != s2 || newSizes.elementCount != n2 ||
      newSizes.pointCount != (r2 + 1) * (s2 + 1) || newSizes.edgeCount != 2 * n2 + r2 + s2 ||
      newSizes.freeEdgeCount != r2 + s2 || newSizes.kinematicEdgeCount != 2 * n2) {
    return nullptr;
  }

  // All later changes go to this copy, so a nullptr return leaves the model as it was.
  auto result = std::make_unique<ModelArrays>(model);
  ModelArrays& edited = *result;
  ClearMeshArrays(edited);
  MeshSizes& newMesh = edited.meshSizes;
  newMesh = newSizes;
  newMesh.AutoTyp = sizes.AutoTyp;
  newMesh.vflag = vflag;
  // Every new point starts as type 1 and every edge with E2 = -1 before the layout and the
  // carry-over fill them.
  for (int p = 1; p <= newMesh.pointCount; ++p) edited.meshPoints[p].OptTyp = 1;
  for (int e = 1; e <= newMesh.edgeCount; ++e) edited.meshEdges[e].E2 = -1;
  LayOutRegularMesh(r2, s2, vflag, edited.elements, edited.meshEdges);

  const OldMesh old{model, r, s};
  for (int k2 = 1; k2 <= r2; ++k2) {
    // Both halves of a split row take the old row's displacement edge; a merged row keeps row k's.
    edited.displacementEdges[k2] = model.displacementEdges[rows.source[k2]];
    for (int i2 = 1; i2 <= s2; ++i2) {
      // The same row-major numbering and edge indices 2e - 1 and 2e that OldMesh uses for the old
      // mesh.
      const int e2 = (k2 - 1) * s2 + i2;
      CarryOverElement(old, rows, columns, k2, i2, edited.elements[e2], edited.meshEdges[2 * e2 - 1],
                       edited.meshEdges[2 * e2]);
    }
  }
  if (!CarryOverPoints(old, rows, columns, edited.meshPoints)) return nullptr;

  NumberRegularMeshTopology(newMesh.kinematicEdgeCount, r2, s2, newMesh.freeEdgeCount, newMesh.edgeCount,
                            newMesh.Randnummer, edited.meshEdges, vflag, newMesh.pointCount,
                            edited.meshPoints);
  // Any mesh with more than one row loses its auxiliary points.
  if (r2 > 1) edited.auxPoints.Anzahl_Hilfspunkte = 0;

  // The variables of the new points follow their processing order, which the topology gives.
  OptimisationRecord& optimisation = edited.optimisation;
  // The outer edges and the variable list are built from the new topology; PackPointVariables is
  // not called here.
  if (BuildOuterEdgeList(edited.projectSettings, newMesh, edited.elements, edited.meshPoints,
                         edited.meshEdges, edited.outerEdges, edited.forcePolygons, edited.layers) != 0 ||
      newMesh.AutoTyp != sizes.AutoTyp ||
      ListPointVariables(edited.objectCounts, optimisation.variableCount, newMesh, edited.meshEdges,
                         edited.meshPoints, optimisation) != 0) {
    return nullptr;
  }
  return result;
}

std::unique_ptr<ModelArrays> RebuildMeshAfterSplitPositive(const ModelArrays& model,
                                                           const MeshSizes& newSizes) {
  // Rebuilds only a mesh whose vflag is 1.
  return model.meshSizes.vflag == 1 ? RebuildEditedMesh(model, newSizes) : nullptr;
}

std::unique_ptr<ModelArrays> RebuildMeshAfterSplitNegative(const ModelArrays& model,
                                                           const MeshSizes& newSizes) {
  // Rebuilds only a mesh whose vflag is -1.
  return model.meshSizes.vflag == -1 ? RebuildEditedMesh(model, newSizes) : nullptr;
}

}  // namespace zor
