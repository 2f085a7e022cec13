// Menus "Ändern" and "Verschieben": a single object's dialog at once, or a pick or drag armed for
// the mouse; equal values for all anchors; and the end of a pending mouse command (5090).
#include "loads/surface_loads.h"
#include "ui/command_states.h"
#include "ui/commands/command_steps.h"
#include "ui/commands/model_entry_commands.h"
#include "ui/commands/object_editing.h"
#include "ui/dialogs/equalise_anchors_dialog.h"
#include "ui/mouse/mouse_input.h"

namespace zor::ui {
namespace {

constexpr int kPromptPickMeshPoint = 39;      // "ZOR- Punkt mit linker MT wählen"
constexpr int kPromptPickWaterPoint = 40;     // "GW- Punkt mit linker MT wählen"
constexpr int kPromptPickLayerPoint = 41;     // "Schichtpunkt- Punkt mit linker MT wählen"
constexpr int kPromptPickLoadPoint = 42;      // "Last-Punkt mit linker MT wählen"
constexpr int kPromptPickAnchorEnd = 43;      // "Anker-Endpunkt mit linker MT wählen"
constexpr int kPromptPickPileEnd = 151;       // "Pfahlendpunkt mit linker MT wählen"
constexpr int kPromptPickMemberPoint = 4916;  // "Bauteilpunkt mit linker MT wählen"

// How many candidates a pick or drag chooses from; without any the command cannot run.
using CandidateCount = int (*)(const ModelArrays& model);

constexpr CandidateCount kMeshEdges = [](const ModelArrays& m) { return m.meshSizes.edgeCount; };
constexpr CandidateCount kMeshPoints = [](const ModelArrays& m) { return m.meshSizes.pointCount; };
constexpr CandidateCount kLayers = [](const ModelArrays& m) { return m.objectCounts.layerCount; };
constexpr CandidateCount kWaterPoints = [](const ModelArrays& m) {
  return m.objectCounts.waterTablePointCount;
};
constexpr CandidateCount kSurfaceLoads = [](const ModelArrays& m) { return m.objectCounts.surfaceLoadCount; };
constexpr CandidateCount kAreaLoads = [](const ModelArrays& m) { return m.objectCounts.areaLoadCount; };
constexpr CandidateCount kLineLoads = [](const ModelArrays& m) { return m.objectCounts.lineLoadCount; };
constexpr CandidateCount kAnchors = [](const ModelArrays& m) { return m.objectCounts.anchorCount; };
constexpr CandidateCount kPiles = [](const ModelArrays& m) { return m.objectCounts.pileCount; };
constexpr CandidateCount kMembers = [](const ModelArrays& m) { return m.objectCounts.memberCount; };
constexpr CandidateCount kTextBlocks = [](const ModelArrays&) { return 3; };

// ---- Pick to change ----

// A single object was changed in its dialog: the picture follows and the command is done.
void EndSingleChange(MainWindowState& state) {
  Redraw(state);
  state.CurrentCommandId = 0;
}

void ChangeOnlySurfaceLoad(MainWindowState& state) {
  ModelArrays& model = state.Model();
  if (EditSurfaceLoad(state, 1, 1) != kDialogTrue) return;
  FitSurfaceLoadsToGround(model.objectCounts.surfaceLoadCount, model.surfaceLoads, model.layers);
  EndSingleChange(state);
}

template <int (*kEdit)(MainWindowState&, int, int)>
void ChangeOnlyObject(MainWindowState& state) {
  if (kEdit(state, 1, 1) != kDialogTrue) return;
  EndSingleChange(state);
}

struct PickToChange {
  int commandId;
  int promptId;
  CandidateCount candidates;
  void (*changeSingle)(MainWindowState& state);  // the dialog of a single object; null: always picks
};

constexpr PickToChange kPicksToChange[] = {
    {4401, kPromptPickMeshPoint, kMeshEdges, nullptr},
    {4403, kPromptPickLayerPoint, kLayers, nullptr},
    {4402, kPromptPickWaterPoint, kWaterPoints, nullptr},
    {4404, kPromptPickLoadPoint, kSurfaceLoads, ChangeOnlySurfaceLoad},
    {4909, kPromptPickLoadPoint, kAreaLoads, ChangeOnlyObject<EditAreaLoad>},
    {4910, kPromptPickLoadPoint, kLineLoads, ChangeOnlyObject<EditLineLoad>},
    {4405, kPromptPickAnchorEnd, kAnchors, ChangeOnlyObject<EditAnchor>},
    {5080, kPromptPickPileEnd, kPiles, ChangeOnlyObject<EditPile>},
    {5081, kPromptPickMemberPoint, kMembers, nullptr},
};

// A pick or drag waits for the mouse; 5090 can end it.
void ArmPointerCommand(MainWindowState& state, int mouseMode, int promptId) {
  ArmMouseMode(state, mouseMode, promptId);
  EnableCommand(state.windowSystem, kCommandEndMouseCommand, true);
}

void ChangeObject(MainWindowState& state) {
  const PickToChange* command = RunningCommandRow(state, kPicksToChange);
  const int candidates = command ? command->candidates(state.Model()) : 0;
  if (candidates < 1) return;
  ShowGeometryView(state);
  if (candidates == 1 && command->changeSingle) {
    command->changeSingle(state);
  } else {
    ArmPointerCommand(state, kMousePickToChange, command->promptId);
  }
}

void EqualiseAnchors(MainWindowState& state) {
  ModelArrays& model = state.Model();
  ShowGeometryView(state);
  if (model.objectCounts.anchorCount < 2) return;
  state.transfer.number1 = model.objectCounts.anchorCount;
  DlgProcEqualiseAnchors dialog(model.anchors, state.transfer);
  if (state.windowSystem.RunDialog(kTemplateEqualiseAnchors, dialog) == kDialogTrue) Redraw(state);
}

// ---- Drag ----

struct DragCommand {
  int commandId;  // also the id of its prompt
  CandidateCount candidates;
};

constexpr DragCommand kDragCommands[] = {
    {4501, kMeshPoints}, {4503, kLayers},    {4502, kWaterPoints}, {4504, kSurfaceLoads},
    {5053, kAreaLoads},  {5082, kLineLoads}, {4505, kAnchors},     {5083, kPiles},
    {5088, kMembers},    {5084, kMembers},   {5005, kTextBlocks},
};

void DragPoint(MainWindowState& state) {
  const DragCommand* command = RunningCommandRow(state, kDragCommands);
  if (!command || command->candidates(state.Model()) < 1) return;
  ShowGeometryView(state);
  ArmPointerCommand(state, kMouseDrag, command->commandId);
}

void EndMouseCommand(MainWindowState& state) {
  ShowPrompt(state, kCommandEndMouseCommand);
  if (state.MouseMode == kMouseNone) return;
  EndPendingMouseMode(state);
  ShowReady(state);
}

constexpr CommandHandler kHandlers[] = {
    {4401, ChangeObject}, {4403, ChangeObject},
    {4402, ChangeObject}, {4404, ChangeObject},
    {4909, ChangeObject}, {4910, ChangeObject},
    {4405, ChangeObject}, {5080, ChangeObject},
    {5081, ChangeObject}, {4406, EqualiseAnchors},
    {4501, DragPoint},    {4503, DragPoint},
    {4502, DragPoint},    {4504, DragPoint},
    {5053, DragPoint},    {5082, DragPoint},
    {4505, DragPoint},    {5083, DragPoint},
    {5088, DragPoint},    {5084, DragPoint},
    {5005, DragPoint},    {kCommandEndMouseCommand, EndMouseCommand},
};

}  // namespace

CommandFamily ChangeCommands() {
  return kHandlers;
}

}  // namespace zor::ui
