// "Schicht(en)" (CommandId::kCreateLayers): how many layers, or what to do with the existing ones; then
// one polyline per layer with the mouse (CommandId::kNextLayerPolygon) and, in a new project, the soil
// values of all layers (CommandId::kLayerValues).
#include <cmath>

#include "loads/geometry_refresh.h"
#include "loads/layer_polygons.h"
#include "ui/command_states.h"
#include "ui/commands/command_steps.h"
#include "ui/commands/layer_entry.h"
#include "ui/commands/model_entry_commands.h"
#include "ui/commands/object_editing.h"
#include "ui/dialogs/layer_or_member_choice_dialog.h"
#include "ui/dialogs/object_count_dialog.h"
#include "ui/message_boxes.h"

namespace zor::ui {
namespace {

// What entering the soil values of a new project makes available.
constexpr CommandId kCommandsAfterLayerValues[] = {
    CommandId::kCreateWaterTable, CommandId::kCreateSurfaceLoads, CommandId::kCreateAreaLoads,
    CommandId::kCreateLineLoads,  CommandId::kCreateAnchors,      CommandId::kCreatePiles,
    CommandId::kCreateMembers,    CommandId::kBearingLoadMesh,    CommandId::kSlopeMesh,
    CommandId::kIndividualMesh};

// Soil values a new project's layer k starts with in its dialog.
constexpr double kDefaultGammaF = 18.0;
constexpr double kDefaultGammaR = 20.0;
constexpr double kDefaultPhiBase = 24.0;
constexpr double kDefaultCohesionBase = 4.0;

void LayersAnew(MainWindowState& state) {
  ObjectCounts& counts = state.Model().objectCounts;
  DlgProcLayerCount dialog(counts);
  // Escape puts the count back and ends the command.
  if (state.windowSystem.RunDialog(kLayerCountDialog.templateId, dialog) != kDialogTrue) return;
  state.LayerEntryCounter = 0;
  state.LayerEntryLast = counts.layerCount;
  state.LayerCountBefore = counts.layerCount;
  state.LayerEntryNew = true;
  SendCommand(state, CommandId::kNextLayerPolygon);
}

// The choice of the dialog carried out; false when the command ends here.
bool CarryOutLayerChoice(MainWindowState& state) {
  ModelArrays& model = state.Model();
  int& count = model.objectCounts.layerCount;
  const int number1 = state.transfer.number1;
  switch (model.projectSettings.layerDialogChoice) {
    case kChoiceReplaceOne: {
      const int k = model.projectSettings.layerDialogNumber;
      count = number1;
      ClearLayerRecord(model.layers[k]);
      state.LayerEntryLast = k;
      state.LayerEntryCounter = k - 1;
      return true;
    }
    case kChoiceDeleteLast:
      count = number1;
      // The ground surface is never deleted.
      if (count > 1) {
        ClearLayerRecord(model.layers[count]);
        --count;
      }
      Redraw(state);
      return false;
    case kChoiceAddOne:
      state.LayerEntryLast = number1 + 1;
      count = number1 + 1;
      state.LayerEntryCounter = number1;
      return true;
    case kChoiceRenewAll:
      count = number1;
      ClearAllLayers(count, model.layers);
      state.LayerEntryCounter = 0;
      state.LayerEntryLast = count;
      return true;
    default:
      count = number1;
      return true;
  }
}

void Layers(MainWindowState& state) {
  ModelArrays& model = state.Model();
  state.ViewMode = kViewGeometry;
  const int count = model.objectCounts.layerCount;
  if (count < 1) {
    LayersAnew(state);
    return;
  }
  state.LayerCountBefore = count;
  state.transfer.number1 = count;
  // A new project's entry broken off (ESC, another command, a right click) is still on the new
  // project's road: the soil values and the commands after them follow this entry.
  state.LayerEntryNew = state.LayerEntryNew && !model.projectSettings.layerValuesEntered;
  DlgProcLayerOrMemberChoice choice(model.projectSettings, state.transfer);
  if (state.windowSystem.RunDialog(kTemplateLayerChoice, choice) != kDialogTrue) return;
  if (!CarryOutLayerChoice(state)) return;
  state.windowSystem.PaintNow();
  SendCommand(state, CommandId::kNextLayerPolygon);
}

// Layers added below the existing ones take the soil of the lowest of those, with a cohesion
// that tells them apart.
void InheritSoilValues(ModelArrays& model, int before) {
  if (before < 1) return;
  const LayerRecord& source = model.layers[before];
  for (int k = before + 1; k <= model.objectCounts.layerCount; ++k) {
    LayerRecord& layer = model.layers[k];
    layer.gamma_f = source.gamma_f;
    layer.gamma_r = source.gamma_r;
    layer.phi = source.phi;
    layer.tanPhi = source.tanPhi;
    layer.c = source.c + k;
  }
}

void FinishLayerEntry(MainWindowState& state) {
  ModelArrays& model = state.Model();
  const ProjectSettingsRecord& s = model.projectSettings;
  InheritSoilValues(model, state.LayerCountBefore);
  BuildLayerPolygons(model.objectCounts.layerCount, model.layers, s.xmin, s.ymin, s.xmax, s.ymax);
  PlaceLayerLabels(model.objectCounts, model.layers, s);
  state.MouseMode = kMouseNone;
  ShowReady(state);
  Redraw(state);
  if (state.LayerEntryNew) SendCommand(state, CommandId::kLayerValues);
}

// CommandId::kNextLayerPolygon: the polyline of layer LayerEntryCounter has been clicked in (or the entry
// starts); it is tested, then the next layer is armed or the entry ends.
void NextLayerPolygon(MainWindowState& state) {
  int& counter = state.LayerEntryCounter;
  if (counter > state.LayerEntryLast) return;
  const int choice = state.Model().projectSettings.layerDialogChoice;
  // A replaced layer is taken as clicked; an added one is tested once it has been clicked.
  const bool polylineEntered = counter != 0 && choice != kChoiceReplaceOne &&
                               !(choice == kChoiceAddOne && counter < state.LayerEntryLast);
  if (polylineEntered) AcceptLayerPolygon(state, counter);
  if (counter == state.LayerEntryLast) {
    FinishLayerEntry(state);
    return;
  }
  ++counter;
  ShowLayerPolygonHint(counter);
  state.VertexCounter = 0;
  state.MouseMode = kMouseLayerPolygon;
  ShowPrompt(state, kPromptLayerPolygon);
}

// CommandId::kLayerValues: the soil values of every layer of a new project, with the values that hold for
// all weights.
void LayerValues(MainWindowState& state) {
  ModelArrays& model = state.Model();
  for (state.LayerEntryCounter = 1; state.LayerEntryCounter <= model.objectCounts.layerCount;
       ++state.LayerEntryCounter) {
    const int k = state.LayerEntryCounter;
    LayerRecord& layer = model.layers[k];
    layer.gamma_f = kDefaultGammaF;
    layer.gamma_r = kDefaultGammaR;
    layer.phi = kDefaultPhiBase + k;
    // The tangent goes with the angle even when the dialog is cancelled: the surface loads' transfer
    // check reads it before the project is saved and read back.
    layer.tanPhi = std::tan(layer.phi * kDegreesToRadians);
    layer.c = kDefaultCohesionBase + k;
    EditLayerValues(state, k);
  }
  PlaceLegendAnchor(state);
  state.ViewMode = kViewGeometry;
  Redraw(state);
  model.projectSettings.layerValuesEntered = true;
  EnableCommand(state.windowSystem, CommandId::kCreateLayers, false);
  for (CommandId id : kCommandsAfterLayerValues) EnableCommand(state.windowSystem, id, true);
}

constexpr CommandHandler kHandlers[] = {
    {CommandId::kCreateLayers, Layers},
    {CommandId::kNextLayerPolygon, NextLayerPolygon},
    {CommandId::kLayerValues, LayerValues},
};

}  // namespace

CommandFamily LayerEntryCommands() {
  return kHandlers;
}

}  // namespace zor::ui
