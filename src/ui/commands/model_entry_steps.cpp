// The text blocks' places, which the plot window and the layer values set as the first load does.
#include "analysis/text_anchors.h"
#include "graphics/label_placement.h"
#include "ui/commands/model_entry_commands.h"

namespace zor::ui {
namespace {

TextAnchors DefaultAnchorsInView(MainWindowState& state) {
  return DefaultTextAnchors(state.Model(), gfx::DrawingArea(state.currentView));
}

}  // namespace

void PlaceTextAnchors(MainWindowState& state) {
  const TextAnchors anchors = DefaultAnchorsInView(state);
  ProjectSettingsRecord& s = state.Model().projectSettings;
  s.textX = anchors.x;
  s.textY = anchors.y;
}

void PlaceLegendAnchor(MainWindowState& state) {
  const TextAnchors anchors = DefaultAnchorsInView(state);
  ProjectSettingsRecord& s = state.Model().projectSettings;
  s.textX[2] = anchors.x[2];
  s.textY[2] = anchors.y[2];
}

}  // namespace zor::ui
