// Menus "Ändern" and "Verschieben": a single object's dialog at once, or a pick or drag armed for
// the mouse; equal values for all anchors; and the end of a pending mouse command
// (CMD_END_MOUSE_COMMAND).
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
    {CMD_CHANGE_MESH_POINT, kPromptPickMeshPoint, kMeshEdges, nullptr},
    {CMD_CHANGE_LAYER_POINT, kPromptPickLayerPoint, kLayers, nullptr},
    {CMD_CHANGE_WATER_POINT, kPromptPickWaterPoint, kWaterPoints, nullptr},
    {CMD_CHANGE_SURFACE_LOAD, kPromptPickLoadPoint, kSurfaceLoads, ChangeOnlySurfaceLoad},
    {CMD_CHANGE_AREA_LOAD, kPromptPickLoadPoint, kAreaLoads, ChangeOnlyObject<EditAreaLoad>},
    {CMD_CHANGE_LINE_LOAD, kPromptPickLoadPoint, kLineLoads, ChangeOnlyObject<EditLineLoad>},
    {CMD_CHANGE_ANCHOR, kPromptPickAnchorEnd, kAnchors, ChangeOnlyObject<EditAnchor>},
    {CMD_CHANGE_PILE, kPromptPickPileEnd, kPiles, ChangeOnlyObject<EditPile>},
    {CMD_CHANGE_MEMBER_POINT, kPromptPickMemberPoint, kMembers, nullptr},
};

// A pick or drag waits for the mouse; CMD_END_MOUSE_COMMAND can end it.
void ArmPointerCommand(MainWindowState& state, int mouseMode, int promptId) {
  ArmMouseMode(state, mouseMode, promptId);
  EnableCommand(state.windowSystem, CMD_END_MOUSE_COMMAND, true);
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
  int commandId;  // its help text is its prompt
  CandidateCount candidates;
};

constexpr DragCommand kDragCommands[] = {
    {CMD_MOVE_MESH_POINT, kMeshPoints},
    {CMD_MOVE_LAYER_POINT, kLayers},
    {CMD_MOVE_WATER_POINT, kWaterPoints},
    {CMD_MOVE_SURFACE_LOAD_POINT, kSurfaceLoads},
    {CMD_MOVE_AREA_LOAD_POINT, kAreaLoads},
    {CMD_MOVE_LINE_LOAD, kLineLoads},
    {CMD_MOVE_ANCHOR_POINT, kAnchors},
    {CMD_MOVE_PILE_POINT, kPiles},
    {CMD_MOVE_MEMBER, kMembers},
    {CMD_MOVE_MEMBER_POINT, kMembers},
    {CMD_MOVE_TEXT_BLOCK, kTextBlocks},
};

void DragPoint(MainWindowState& state) {
  const DragCommand* command = RunningCommandRow(state, kDragCommands);
  if (!command || command->candidates(state.Model()) < 1) return;
  ShowGeometryView(state);
  ArmPointerCommand(state, kMouseDrag, CommandHelpTextId(command->commandId));
}

void EndMouseCommand(MainWindowState& state) {
  ShowPrompt(state, CommandHelpTextId(CMD_END_MOUSE_COMMAND));
  if (state.MouseMode == kMouseNone) return;
  EndPendingMouseMode(state);
  ShowReady(state);
}

constexpr CommandHandler kHandlers[] = {
    {CMD_CHANGE_MESH_POINT, ChangeObject},
    {CMD_CHANGE_LAYER_POINT, ChangeObject},
    {CMD_CHANGE_WATER_POINT, ChangeObject},
    {CMD_CHANGE_SURFACE_LOAD, ChangeObject},
    {CMD_CHANGE_AREA_LOAD, ChangeObject},
    {CMD_CHANGE_LINE_LOAD, ChangeObject},
    {CMD_CHANGE_ANCHOR, ChangeObject},
    {CMD_CHANGE_PILE, ChangeObject},
    {CMD_CHANGE_MEMBER_POINT, ChangeObject},
    {CMD_EQUALISE_ANCHORS, EqualiseAnchors},
    {CMD_MOVE_MESH_POINT, DragPoint},
    {CMD_MOVE_LAYER_POINT, DragPoint},
    {CMD_MOVE_WATER_POINT, DragPoint},
    {CMD_MOVE_SURFACE_LOAD_POINT, DragPoint},
    {CMD_MOVE_AREA_LOAD_POINT, DragPoint},
    {CMD_MOVE_LINE_LOAD, DragPoint},
    {CMD_MOVE_ANCHOR_POINT, DragPoint},
    {CMD_MOVE_PILE_POINT, DragPoint},
    {CMD_MOVE_MEMBER, DragPoint},
    {CMD_MOVE_MEMBER_POINT, DragPoint},
    {CMD_MOVE_TEXT_BLOCK, DragPoint},
    {CMD_END_MOUSE_COMMAND, EndMouseCommand},
};

}  // namespace

CommandFamily ChangeCommands() {
  return kHandlers;
}

}  // namespace zor::ui
