// The layer legend's place and the prompt of the individual mesh's points, which the model-entry
// commands share with the mouse handlers.
#include <cmath>

#include "datafile/number_format.h"
#include "platform/string_table.h"
#include "ui/model_entry_commands.h"

namespace zor::ui {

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
