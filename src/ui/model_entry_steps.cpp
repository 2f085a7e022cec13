// The dialog steps and texts the model-entry commands share with the mouse handlers.
#include <cmath>

#include "datafile/number_format.h"
#include "platform/string_table.h"
#include "ui/dialogs/layer_values_dialog.h"
#include "ui/dialogs/surface_load_dialog.h"
#include "ui/model_entry_commands.h"

namespace zor::ui {

int RunSurfaceLoadDialog(MainWindowState& state, int load, int count) {
  auto& loads = state.Model().surfaceLoads;
  state.transfer.flag1 = loads[load].Kontrolle_aktiv;
  const int result =
      RunObjectDialog<DlgProcSurfaceLoad>(state, kTemplateSurfaceLoad, loads[load], load, count);
  if (loads[load].Kontrolle_aktiv != state.transfer.flag1) {
    const bool check = loads[load].Kontrolle_aktiv;
    for (int i = 1; i <= kMaxObjects; ++i) loads[i].Kontrolle_aktiv = check;
  }
  return result;
}

int RunLayerValuesDialog(MainWindowState& state, int layer) {
  ModelArrays& model = state.Model();
  ProjectSettingsRecord& s = model.projectSettings;
  DialogTransferBlock& block = state.transfer;
  block.number1 = layer;
  block.value1 = model.groundWater.gamma_w;
  block.value2 = s.ggx;
  block.value3 = s.ggz;
  DlgProcLayerValues dialog(model.layers[layer], block);
  const int result = state.windowSystem.RunDialog(kTemplateLayerValues, dialog);
  s.ggz = block.value3;
  model.groundWater.gamma_w = block.value1;
  s.ggx = block.value2;
  return result;
}

void PlaceLegendAnchor(MainWindowState& state) {
  ProjectSettingsRecord& s = state.Model().projectSettings;
  const double right = state.currentView.clientRect[gfx::kClientRight];
  const double bottom = state.currentView.clientRect[gfx::kClientBottom];
  const int layers = state.Model().objectCounts.layerCount;
  s.textX[2] = static_cast<int>(std::trunc(0.5 * right));
  s.textY[2] = static_cast<int>(std::trunc(0.95 * bottom - (20 * layers + 60)));
}

std::string MeshPointPrompt(int pointNumber) {
  std::string text = LoadString(kTextPlacePoint);
  constexpr std::size_t kNumberColumn = 6;  // columns 7 to 9, counted from 1
  constexpr int kNumberWidth = 3;
  if (text.size() < kNumberColumn + kNumberWidth) text.resize(kNumberColumn + kNumberWidth, ' ');
  text.replace(kNumberColumn, kNumberWidth, FormatInteger(pointNumber, kNumberWidth));
  return text;
}

}  // namespace zor::ui
