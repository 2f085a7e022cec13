// Menu "ZorNetz": the generated meshes from four auxiliary points, the individual mesh, the
// refinements and merges of a generated mesh with their application (CommandId::kApplyMeshEdit), and
// the return to the geometry of the last calculation.
#include "analysis/mesh_edit_command.h"
#include "mesh/element_polygons.h"
#include "mesh/point_variables.h"
#include "mesh/slope_mesh.h"
#include "ui/commands/command_steps.h"
#include "ui/commands/individual_mesh_window_dialogs.h"
#include "ui/commands/model_entry_commands.h"
#include "ui/dialogs/bearing_load_mesh_dialog.h"
#include "ui/dialogs/slope_mesh_dialog.h"
#include "ui/message_boxes.h"
#include "ui/mouse/mouse_mesh_points.h"
#include "ui/mouse/mouse_modes.h"
#include "util/picking.h"

namespace zor::ui {
namespace {

constexpr int kPromptAuxPointP1 = 35;          // "freien GOK-Punkt P1 mit  linker MT picken"
constexpr int kPromptPickTwoElements = 47;     // "1.Element und dann 2. Element mit linker MT wählen"
constexpr int kPromptPickColumn = 48;          // "Spalte mit linker MT wählen"
constexpr int kPromptPickHorizontalEdge = 49;  // "innere Horizontalkante mit linker MT wählen"
constexpr int kElementsOffered = 3;            // the element count the mesh dialogs offer first

// Every mesh is built on the ground surface, the first layer.
bool HasGroundSurface(const ModelArrays& model) {
  return model.objectCounts.layerCount >= 1;
}

void GeneratedMesh(MainWindowState& state, GeneratedMeshKind kind) {
  ModelArrays& model = state.Model();
  if (!HasGroundSurface(model)) return;
  if (!MayReplaceMesh(state)) return;
  // The dialog works on copies: the present mesh stays until its count is confirmed, and Escape
  // leaves the project as it was.
  MeshSizes offered{};
  offered.elementCount = kElementsOffered;
  MeshSessionState session = state.meshSession;
  int answer = kDialogFalse;
  if (kind == GeneratedMeshKind::kBearingLoad) {
    DlgProcBearingLoadMesh dialog(offered);
    answer = state.windowSystem.RunDialog(kTemplateBearingLoadMesh, dialog);
  } else {
    DlgProcSlopeMesh dialog(offered, session);
    answer = state.windowSystem.RunDialog(kTemplateSlopeMesh, dialog);
  }
  if (answer != kDialogTrue) return;
  state.meshSession = session;
  DropMesh(state);
  PresetGeneratedMesh(model, kind, offered.elementCount);
  // A point entry broken off earlier starts again with P1.
  state.ClickCounter = 0;
  ArmMouseMode(state, kMouseAuxPoints, kPromptAuxPointP1);
}

void BearingLoadMesh(MainWindowState& state) {
  GeneratedMesh(state, GeneratedMeshKind::kBearingLoad);
}

void SlopeMesh(MainWindowState& state) {
  GeneratedMesh(state, GeneratedMeshKind::kSlope);
}

void IndividualMesh(MainWindowState& state) {
  ModelArrays& model = state.Model();
  if (!HasGroundSurface(model)) return;
  if (!MayReplaceMesh(state)) return;
  // The present mesh is dropped once the wizard's counts are confirmed.
  WindowIndividualMeshDialogs dialogs(state);
  if (RunIndividualMeshWizard(dialogs, model, state.meshSession) != WizardResult::kCompleted) return;
  model.meshSizes.AutoTyp = 0;
  model.projectSettings.resultsPresent = false;
  Redraw(state);
  state.VertexCounter = 0;
  state.MouseMode = kMouseMeshPoints;
  state.windowSystem.SetStatusText(kStatusPartText, MeshPointPrompt(1));
}

// ---- Refinements and merges ----

// The smallest edit of the command's kind: what it needs of the capacity before anything is picked.
MeshEditRequest SmallestEdit(int operation, const MeshSizes& sizes) {
  MeshEditRequest edit = RequestSplitAll(operation, sizes);
  if (operation == kSplitColumns) {
    edit.firstColumn = edit.lastColumn = 1;
  } else if (operation == kSplitRows) {
    edit.firstRow = edit.lastRow = 1;
  }
  return edit;
}

// The command's request begins; false (after message 51 where the capacity is the reason) when
// the mesh allows no such edit.
bool BeginMeshEdit(MainWindowState& state, int operation) {
  ModelArrays& model = state.Model();
  const MeshSizes& sizes = model.meshSizes;
  if (sizes.elementCount < 1 || !MeshEditAvailable(operation, sizes)) return false;
  const MeshEditRequest edit = SmallestEdit(operation, sizes);
  if (CheckMeshSizeLimit(sizes.Anzahl_Flex_Raender, sizes.Anzahl_Spalten, edit.firstColumn, edit.lastColumn,
                         edit.firstRow, edit.lastRow, edit.operation) != 0) {
    MessageBoxFromIds(kTextTooManyElements, kCaptionRefinementStopped, kStyleOk);
    return false;
  }
  model.meshEditRequest = MeshEditRequest{};
  model.meshEditRequest.operation = operation;
  return true;
}

template <int kOperation>
void SplitAll(MainWindowState& state) {
  if (!BeginMeshEdit(state, kOperation)) return;
  state.Model().meshEditRequest = RequestSplitAll(kOperation, state.Model().meshSizes);
  SendCommand(state, CommandId::kApplyMeshEdit);
}

// The two elements of a selective split are picked with the mouse.
template <int kOperation>
void SplitSelected(MainWindowState& state) {
  if (!BeginMeshEdit(state, kOperation)) return;
  ArmMouseMode(state, kMouseCreateByClicks, kPromptPickTwoElements);
  state.ClickCounter = 0;
  state.PickedOwner = 0;
}

// The column or row of a merge is picked by a mesh point.
template <int kOperation, int kPromptId>
void Merge(MainWindowState& state) {
  if (!BeginMeshEdit(state, kOperation)) return;
  ArmMouseMode(state, kMousePickItem, kPromptId);
  state.ClickCounter = 0;
}

// CommandId::kApplyMeshEdit: the request is carried out (a picked edit after a confirmation), written
// as the calculation input, which is loaded and calculated.
void ApplyMeshEditCommand(MainWindowState& state) {
  // A mesh whose points are still to be entered has nothing to refine yet.
  if (!RequireBuiltMesh(state)) return;
  DataFileWriteReport written;
  switch (ApplyMeshEdit(state.Model(), &written)) {
    case MeshEditOutcome::kReload:
      SendCommand(state, CommandId::kLoadModel);
      return;
    case MeshEditOutcome::kWriteFailed:
      // A mesh that could not be rebuilt has no file to blame: the file error without the beep.
      if (written.result == DataFileWrite::kWritten) {
        MessageBoxFromIds(kTextIoError, kCaptionIoError, kStyleInformation);
      } else {
        ReportDataFileWrite(written);
      }
      return;
    default:
      return;
  }
}

// CommandId::kPreviousMesh: every point back where the last calculation's first evaluation found it.
void PreviousMesh(MainWindowState& state) {
  ModelArrays& model = state.Model();
  MeshSizes& sizes = model.meshSizes;
  // A mesh still being entered has no calculated points to go back to.
  if (!MeshIsBuilt(model)) return;
  for (int i = 1; i <= sizes.pointCount; ++i) {
    MeshPointRecord& point = model.meshPoints[i];
    point.x = point.oldX;
    point.y = point.oldY;
    point.layerValue = point.oldLayerValue;
  }
  BuildAllElementPolygons(sizes.elementCount, sizes.pointCount, model.objectCounts, model.layers,
                          model.elements, model.meshPoints);
  OptimisationRecord& optimisation = model.optimisation;
  PackPointVariables(sizes.pointCount, model.meshPoints, optimisation.variableCount, optimisation.variables,
                     sizes.vflag, sizes, sizes.columnCountCopy, model.objectCounts, model.layers,
                     model.projectSettings);
  ComputeEdgeMidpointsAndCentroids(sizes, model.elements, model.meshEdges, model.meshPoints);
  SendCommand(state, CommandId::kCalculateOnce);
}

constexpr CommandHandler kHandlers[] = {
    {CommandId::kBearingLoadMesh, BearingLoadMesh},
    {CommandId::kSlopeMesh, SlopeMesh},
    {CommandId::kIndividualMesh, IndividualMesh},
    {CommandId::kSplitAllColumns, SplitAll<kSplitAllColumns>},
    {CommandId::kSplitAllRows, SplitAll<kSplitAllRows>},
    {CommandId::kSplitSelectedElements, SplitSelected<kSplitColumns>},
    {CommandId::kSplitSelectedRows, SplitSelected<kSplitRows>},
    {CommandId::kMergeColumns, Merge<kMergeColumns, kPromptPickColumn>},
    {CommandId::kMergeRows, Merge<kMergeRows, kPromptPickHorizontalEdge>},
    {CommandId::kApplyMeshEdit, ApplyMeshEditCommand},
    {CommandId::kPreviousMesh, PreviousMesh},
};

}  // namespace

CommandFamily MeshCommands() {
  return kHandlers;
}

}  // namespace zor::ui
