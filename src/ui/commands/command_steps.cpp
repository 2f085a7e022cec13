// The shared steps of the command families.
#include "ui/commands/command_steps.h"

#include "analysis/project_file_guard.h"
#include "platform/services.h"
#include "ui/commands/project_changes.h"
#include "ui/message_boxes.h"
#include "util/picking.h"

namespace zor::ui {

// Returns before any paint when the geometry is already shown. Otherwise the paint happens before
// the function returns, so the next step of the command draws onto the geometry picture.
void ShowGeometryView(MainWindowState& state) {
  if (state.ViewMode == kViewGeometry) return;
  state.ViewMode = kViewGeometry;
  state.windowSystem.PaintNow();
}

void Redraw(MainWindowState& state) {
  state.windowSystem.Invalidate();
}

void ShowReady(MainWindowState& state) {
  SetStatusTextFromId(state.windowSystem, kTextReady);
}

void ShowPrompt(MainWindowState& state, int textId) {
  SetStatusTextFromId(state.windowSystem, textId);
}

void ArmMouseMode(MainWindowState& state, int mouseMode, int promptId) {
  ShowPrompt(state, promptId);
  state.MouseMode = mouseMode;
}

bool AskAnew(MainWindowState& state, int captionId, bool groupExists,
             const std::function<void()>& clearGroup) {
  // With no objects in the group there is nothing to ask and nothing to clear, and the command
  // goes on.
  if (!groupExists) return true;
  if (MessageBoxFromIds(kTextReplaceGroup, captionId, kStyleQuestionYesNo) != kButtonYes) return false;
  // clearGroup runs only after Yes, so the group stays whole on every other answer.
  clearGroup();
  // Redrawn after clearing so that the removed objects leave the picture.
  Redraw(state);
  return true;
}

bool EndsPendingMouseMode(CommandId commandId) {
  return commandId == CommandId::kToggleLayerColours || commandId == CommandId::kShowResults ||
         commandId == CommandId::kColourSymbols || commandId == CommandId::kAbout;
}

void RescaleCurrentView(MainWindowState& state) {
  gfx::ComputeGridSpacing(state.currentView);
  gfx::UpdateViewScale(state.currentView);
}

void ShowStoredView(MainWindowState& state, const gfx::ViewRecord& stored) {
  // A view stored before the window was resized still names the old drawing area.
  const std::array<int, 4> area = state.currentView.clientRect;
  state.currentView = stored;
  gfx::SetClientRect(state.currentView, area[gfx::kClientLeft], area[gfx::kClientTop],
                     area[gfx::kClientRight], area[gfx::kClientBottom]);
  // Grid spacing and scale depend on the drawing area, so they are recomputed only after
  // SetClientRect.
  RescaleCurrentView(state);
}

void ErrorBeep() {
  Beep(kBeepFrequency, kBeepMilliseconds);
}

void ReportDataFileWrite(const DataFileWriteReport& report, int refusedTextId) {
  if (report.result == DataFileWrite::kWritten) return;
  ErrorBeep();
  ShowMessageContent(DataFileWriteMessage(report, refusedTextId));
}

bool MeshIsBuilt(const ModelArrays& model) {
  const int n = model.meshSizes.elementCount;
  // Elements are numbered from 1. A count of 0 or one beyond kMaxElements is not built, which also
  // keeps the loop inside the array. Example: n = 2 with 4 and 2 corners fails at k = 2.
  if (n < 1 || n > kMaxElements) return false;
  for (int k = 1; k <= n; ++k) {
    const int corners = model.elements[k].Punkt_Anzahl;
    if (corners < 3 || corners > kMaxCorners) return false;
  }
  return true;
}

void DropMesh(MainWindowState& state) {
  ModelArrays& model = state.Model();
  // Paints only when something changes. Example: geometry already shown with elementCount 0 gives
  // no paint, and only the arrays are cleared.
  if (state.ViewMode != kViewGeometry || model.meshSizes.elementCount > 0) {
    // Set to 0 before PaintNow so the immediate paint shows no mesh and no results.
    model.meshSizes.elementCount = 0;
    state.ViewMode = kViewGeometry;
    model.projectSettings.resultsPresent = false;
    state.windowSystem.PaintNow();
  }
  // The mesh arrays are cleared in every case, painted or not.
  ClearMeshArrays(model);
}

bool MayReplaceMesh(MainWindowState& state) {
  // Short-circuit: the save question is asked only when a built mesh would be lost.
  return !MeshIsBuilt(state.Model()) || ConfirmDiscardChanges(state);
}

bool RequireBuiltMesh(MainWindowState& state) {
  if (MeshIsBuilt(state.Model())) return true;
  ErrorBeep();
  MessageBoxFromIds(kTextMeshNotBuilt, kCaptionMesh, kStyleExclamation);
  return false;
}

bool RequireSaveableProject(MainWindowState& state) {
  DataFileWriteReport refused;
  // Preset to refused so that ReportDataFileWrite shows the refusal with the problem
  // CheckProjectReadsBack fills in. A return of 0 means the model reads back.
  refused.result = DataFileWrite::kRefused;
  if (CheckProjectReadsBack(state.Model(), &refused.problem) == 0) return true;
  ReportDataFileWrite(refused);
  return false;
}

}  // namespace zor::ui
