// Menus "Ändern" and "Verschieben": a single object's dialog at once, or a pick or drag armed for
// the mouse; equal values for all anchors; and the end of a pending mouse command
// (CommandId::kEndMouseCommand).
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
  state.CurrentCommandId = CommandId::kNone;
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
  CommandId commandId;
  int promptId;
  CandidateCount candidates;
  void (*changeSingle)(MainWindowState& state);  // the dialog of a single object; null: always picks
};

constexpr PickToChange kPicksToChange[] = {
    {CommandId::kChangeMeshPoint, kPromptPickMeshPoint, kMeshEdges, nullptr},
    {CommandId::kChangeLayerPoint, kPromptPickLayerPoint, kLayers, nullptr},
    {CommandId::kChangeWaterPoint, kPromptPickWaterPoint, kWaterPoints, nullptr},
    {CommandId::kChangeSurfaceLoad, kPromptPickLoadPoint, kSurfaceLoads, ChangeOnlySurfaceLoad},
    {CommandId::kChangeAreaLoad, kPromptPickLoadPoint, kAreaLoads, ChangeOnlyObject<EditAreaLoad>},
    {CommandId::kChangeLineLoad, kPromptPickLoadPoint, kLineLoads, ChangeOnlyObject<EditLineLoad>},
    {CommandId::kChangeAnchor, kPromptPickAnchorEnd, kAnchors, ChangeOnlyObject<EditAnchor>},
    {CommandId::kChangePile, kPromptPickPileEnd, kPiles, ChangeOnlyObject<EditPile>},
    {CommandId::kChangeMemberPoint, kPromptPickMemberPoint, kMembers, nullptr},
};

// A pick or drag waits for the mouse; CommandId::kEndMouseCommand can end it.
void ArmPointerCommand(MainWindowState& state, int mouseMode, int promptId) {
  ArmMouseMode(state, mouseMode, promptId);
  EnableCommand(state.windowSystem, CommandId::kEndMouseCommand, true);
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
  CommandId commandId;  // its help text is its prompt
  CandidateCount candidates;
};

constexpr DragCommand kDragCommands[] = {
    {CommandId::kMoveMeshPoint, kMeshPoints},    {CommandId::kMoveLayerPoint, kLayers},
    {CommandId::kMoveWaterPoint, kWaterPoints},  {CommandId::kMoveSurfaceLoadPoint, kSurfaceLoads},
    {CommandId::kMoveAreaLoadPoint, kAreaLoads}, {CommandId::kMoveLineLoad, kLineLoads},
    {CommandId::kMoveAnchorPoint, kAnchors},     {CommandId::kMovePilePoint, kPiles},
    {CommandId::kMoveMember, kMembers},          {CommandId::kMoveMemberPoint, kMembers},
    {CommandId::kMoveTextBlock, kTextBlocks},
};

void DragPoint(MainWindowState& state) {
  const DragCommand* command = RunningCommandRow(state, kDragCommands);
  if (!command || command->candidates(state.Model()) < 1) return;
  ShowGeometryView(state);
  ArmPointerCommand(state, kMouseDrag, CommandHelpTextId(command->commandId));
}

void EndMouseCommand(MainWindowState& state) {
  ShowPrompt(state, CommandHelpTextId(CommandId::kEndMouseCommand));
  if (state.MouseMode == kMouseNone) return;
  EndPendingMouseMode(state);
  ShowReady(state);
}

constexpr CommandHandler kHandlers[] = {
    {CommandId::kChangeMeshPoint, ChangeObject},   {CommandId::kChangeLayerPoint, ChangeObject},
    {CommandId::kChangeWaterPoint, ChangeObject},  {CommandId::kChangeSurfaceLoad, ChangeObject},
    {CommandId::kChangeAreaLoad, ChangeObject},    {CommandId::kChangeLineLoad, ChangeObject},
    {CommandId::kChangeAnchor, ChangeObject},      {CommandId::kChangePile, ChangeObject},
    {CommandId::kChangeMemberPoint, ChangeObject}, {CommandId::kEqualiseAnchors, EqualiseAnchors},
    {CommandId::kMoveMeshPoint, DragPoint},        {CommandId::kMoveLayerPoint, DragPoint},
    {CommandId::kMoveWaterPoint, DragPoint},       {CommandId::kMoveSurfaceLoadPoint, DragPoint},
    {CommandId::kMoveAreaLoadPoint, DragPoint},    {CommandId::kMoveLineLoad, DragPoint},
    {CommandId::kMoveAnchorPoint, DragPoint},      {CommandId::kMovePilePoint, DragPoint},
    {CommandId::kMoveMember, DragPoint},           {CommandId::kMoveMemberPoint, DragPoint},
    {CommandId::kMoveTextBlock, DragPoint},        {CommandId::kEndMouseCommand, EndMouseCommand},
};

}  // namespace

CommandFamily ChangeCommands() {
  return kHandlers;
}

}  // namespace zor::ui
