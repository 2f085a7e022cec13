// Menu "Extras": the soil values of a layer, the shear strength of an element edge, the unit
// weight and loads of an element, and the values of the partially saturated zone.
#include "loads/capillary_zone.h"
#include "ui/commands/command_steps.h"
#include "ui/commands/model_entry_commands.h"
#include "ui/commands/object_editing.h"
#include "ui/dialogs/capillary_fringe_dialog.h"

namespace zor::ui {
namespace {

constexpr int kPromptPickLayer = 44;    // "Schicht(nummer) mit linker MT wählen"
constexpr int kPromptPickEdge = 45;     // "ZOR-Kante mit linker MT wählen"
constexpr int kPromptPickElement = 46;  // "Element mit linker MT wählen"

bool MeshExists(const ModelArrays& model) {
  return model.meshSizes.elementCount > 0;
}

// The geometry painted at once, unless it is shown already or there is no mesh to show with it.
void ShowGeometryUnlessEmpty(MainWindowState& state) {
  if (state.ViewMode == kViewGeometry && !MeshExists(state.Model())) return;
  state.ViewMode = kViewGeometry;
  state.windowSystem.PaintNow();
}

void LayerSoilValues(MainWindowState& state) {
  ModelArrays& model = state.Model();
  const int layers = model.objectCounts.layerCount;
  if (layers < 1) return;
  if (state.ViewMode != kViewGeometry && MeshExists(model)) {
    state.ViewMode = kViewGeometry;
    state.windowSystem.PaintNow();
  }
  if (layers == 1) {
    state.PickedLayer = 1;
    // The legend shows the values.
    if (EditLayerValues(state, 1) == kDialogTrue) Redraw(state);
  } else {
    ArmMouseMode(state, kMousePickItem, kPromptPickLayer);
  }
}

void EdgeValues(MainWindowState& state) {
  if (state.Model().meshSizes.edgeCount < 1) return;
  ShowGeometryUnlessEmpty(state);
  ArmMouseMode(state, kMousePickItem, kPromptPickEdge);
}

void ElementWeights(MainWindowState& state) {
  ModelArrays& model = state.Model();
  if (!MeshExists(model)) return;
  ShowGeometryView(state);
  if (model.meshSizes.elementCount == 1) {
    state.PickedOwner = 1;
    EditElementWeight(state, 1);
  } else {
    ArmMouseMode(state, kMousePickItem, kPromptPickElement);
  }
}

void CapillaryValues(MainWindowState& state) {
  ModelArrays& model = state.Model();
  if (model.objectCounts.waterTablePointCount < 2) return;
  ShowGeometryUnlessEmpty(state);
  state.transfer.number1 = model.objectCounts.waterTablePointCount;
  DlgProcCapillaryFringe dialog(model.capillary);
  if (state.windowSystem.RunDialog(kTemplateCapillaryFringe, dialog) != kDialogTrue) return;
  ComputePartialSaturationZone(model.objectCounts, model.groundWater, model.capillary, model.layers);
  Redraw(state);
}

constexpr CommandHandler kHandlers[] = {
    {CommandId::kEditLayerValues, LayerSoilValues},
    {CommandId::kEditEdgeValues, EdgeValues},
    {CommandId::kEditElementWeight, ElementWeights},
    {CommandId::kEditCapillaryValues, CapillaryValues},
};

}  // namespace

CommandFamily ExtrasCommands() {
  return kHandlers;
}

}  // namespace zor::ui
