// The layer legend's place, which the plot window and the layer values set alike.
#include <cmath>

#include "ui/commands/model_entry_commands.h"

namespace zor::ui {

void PlaceLegendAnchor(MainWindowState& state) {
  ProjectSettingsRecord& s = state.Model().projectSettings;
  const double right = state.currentView.clientRect[gfx::kClientRight];
  const double bottom = state.currentView.clientRect[gfx::kClientBottom];
  const int layers = state.Model().objectCounts.layerCount;
  s.textX[2] = static_cast<int>(std::trunc(0.5 * right));
  s.textY[2] = static_cast<int>(std::trunc(0.95 * bottom - (20 * layers + 60)));
}

}  // namespace zor::ui
