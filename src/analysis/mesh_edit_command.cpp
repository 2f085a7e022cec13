// The mesh edit command: the edited mesh goes through the calculation input file.
#include "analysis/mesh_edit_command.h"

#include <memory>

#include "datafile/data_file_writer.h"
#include "platform/services.h"

namespace zor {

int ChangeMeshRowsColumns(ModelArrays& model, DataFileWriteReport* written) {
  // The report is emptied first, so a caller sees an empty report when the rebuild fails before
  // any write.
  if (written != nullptr) *written = DataFileWriteReport{};
  const MeshSizes newSizes = EditedMeshSizes(model.meshSizes, model.meshEditRequest);
  // vflag 1 selects the rebuild after a positive split, any other value the negative one.
  std::unique_ptr<ModelArrays> edited = model.meshSizes.vflag == 1
                                            ? RebuildMeshAfterSplitPositive(model, newSizes)
                                            : RebuildMeshAfterSplitNegative(model, newSizes);
  // Nothing is written when the rebuild gives no model.
  if (edited == nullptr) return -1;
  // Only the rebuilt copy is written; the loaded model keeps its mesh.
  const DataFileWriteReport result = WriteCheckedDataFile(kInputFileExtension, *edited);
  if (written != nullptr) *written = result;
  if (result.result != DataFileWrite::kWritten) return -1;
  OptimisationRecord& optimisation = model.optimisation;
  // After a successful write only the variable count, the variable point and the auxiliary-point
  // count are carried back into the loaded model.
  optimisation.variableCount = edited->optimisation.variableCount;
  optimisation.variablePoint = edited->optimisation.variablePoint;
  model.auxPoints.Anzahl_Hilfspunkte = edited->auxPoints.Anzahl_Hilfspunkte;
  return 0;
}

MeshEditOutcome ApplyMeshEdit(ModelArrays& model, DataFileWriteReport* written) {
  const MeshSizes& sizes = model.meshSizes;
  MeshEditRequest& request = model.meshEditRequest;
  // An AutoTyp of 0 or an operation outside kSplitAllColumns..kMergeRows clears the request and
  // changes nothing else.
  if (sizes.AutoTyp == 0 || request.operation < kSplitAllColumns || request.operation > kMergeRows) {
    request = MeshEditRequest{};
    return MeshEditOutcome::kNothing;
  }
  if (CheckMeshSizeLimit(sizes.Anzahl_Flex_Raender, sizes.Anzahl_Spalten, request.firstColumn,
                         request.lastColumn, request.firstRow, request.lastRow, request.operation) != 0) {
    MessageBoxFromIds(kTextTooManyElements, kCaptionEditAborted, kStyleOk);
    request = MeshEditRequest{};
    return MeshEditOutcome::kRefused;
  }
  // Operations at or above kSplitColumns need a Yes from the user; the lower ones go ahead without
  // asking.
  if (request.operation >= kSplitColumns &&
      MessageBoxFromIds(kTextAcceptEdit, kCaptionAcceptEdit, kStyleYesNo) != kButtonYes) {
    request = MeshEditRequest{};
    return MeshEditOutcome::kDeclined;
  }
  if (ChangeMeshRowsColumns(model, written) != 0) {
    request = MeshEditRequest{};
    return MeshEditOutcome::kWriteFailed;
  }
  // On success the operation and the column range stay in the request; the row range and the merge
  // indices are cleared.
  request.firstRow = 0;
  request.lastRow = 0;
  request.mergeColumn = 0;
  request.mergeRow = 0;
  // The project path becomes the path of the input file just written, which matches the kReload
  // outcome.
  model.projectSettings.path = DataFilePath(model.projectSettings, kInputFileExtension).string();
  return MeshEditOutcome::kReload;
}

}  // namespace zor
