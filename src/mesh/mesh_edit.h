// Refining and coarsening a generated mesh by columns and rows: the edit request, the capacity
// test, and the rebuild of the whole mesh for the new counts.
//
// Rows are the displacement edges (Anzahl-Flex-Ränder), columns Anzahl-Spalten; element e lies
// in row (e - 1) / s + 1 and column (e - 1) % s + 1; point p on line (p - 1) / (s + 1) at
// position (p - 1) % (s + 1) + 1 (line 0 along the ground, position 1 the free side).
#pragma once

#include <memory>

#include "mesh/mesh_types.h"
#include "model/model_arrays.h"

namespace zor {

// Operations of a MeshEditRequest.
inline constexpr int kSplitAllColumns = 1;
inline constexpr int kSplitAllRows = 2;
inline constexpr int kSplitColumns = 3;
inline constexpr int kSplitRows = 4;
inline constexpr int kMergeColumns = 5;
inline constexpr int kMergeRows = 6;

// Whether the edit command `operation` does anything for this mesh: never for an individual mesh,
// row operations 4 and 6 need two rows, the column merge two columns.
bool MeshEditAvailable(int operation, const MeshSizes& sizes);

// The request of operations 1 and 2 (all columns, all rows).
MeshEditRequest RequestSplitAll(int operation, const MeshSizes& sizes);

// The request of operations 3 and 4 from two picked elements (the columns of both, the smaller
// first; the rows of the smaller and of the larger element number).
MeshEditRequest RequestFromElementPicks(int operation, int element1, int element2, const MeshSizes& sizes);

// The request of operations 5 and 6 from one picked mesh point: the column or row before the
// point's vertical or horizontal point line (an outer line merges the nearest pair).
MeshEditRequest RequestFromPointPick(int operation, int point, const MeshSizes& sizes);

// Rows and columns after the edit of the operation and ranges given.
void EditedRowsColumns(int rows, int columns, int firstColumn, int lastColumn, int firstRow, int lastRow,
                       int operation, int& newRows, int& newColumns);

// 0, or -1 when the edited mesh would have more than 104 elements or more than 16 rows.
int CheckMeshSizeLimit(int rows, int columns, int firstColumn, int lastColumn, int firstRow, int lastRow,
                       int operation);

// The counts of the edited mesh in fresh sizes (every other field 0, copiedCoordinateCount
// copied from the current mesh).
MeshSizes EditedMeshSizes(const MeshSizes& sizes, const MeshEditRequest& request);

// The edited mesh in a copy of the model: new elements, points, edges, displacement-edge rows
// and sizes for newSizes, the model's other arrays unchanged, variables listed for the new
// points, and no auxiliary points when it has more than one row. nullptr when the model's mesh
// does not have the regular layout of its counts, the request does not fit it or the new counts
// exceed the capacities. The model is not changed.
std::unique_ptr<ModelArrays> RebuildEditedMesh(const ModelArrays& model, const MeshSizes& newSizes);

// The two sides of the displacement edges; nullptr when the mesh's vflag is the other one.
std::unique_ptr<ModelArrays> RebuildMeshAfterSplitPositive(const ModelArrays& model,
                                                           const MeshSizes& newSizes);
std::unique_ptr<ModelArrays> RebuildMeshAfterSplitNegative(const ModelArrays& model,
                                                           const MeshSizes& newSizes);

}  // namespace zor
