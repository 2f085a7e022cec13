// The wizard's dialogs on the window system.
#include "ui/commands/individual_mesh_window_dialogs.h"

#include "ui/commands/command_steps.h"
#include "ui/dialogs/global_point_edge_numbers_dialog.h"
#include "ui/dialogs/individual_element_points_dialog.h"
#include "ui/dialogs/individual_mesh_start_dialog.h"

namespace zor::ui {

std::optional<CountsDialogEntry> WindowIndividualMeshDialogs::AskCounts(const IndividualMeshCounts& shown) {
  CountsDialogEntry entry;
  DlgProcIndividualMeshStart logic(shown, entry);
  // Any result but OK gives nullopt, so the wizard can stop. On OK, entry holds what the dialog
  // filled in.
  if (state_.windowSystem.RunDialog(kTemplateIndividualMeshStart, logic) != kDialogTrue) return std::nullopt;
  return entry;
}

// The element count is not used here.
int WindowIndividualMeshDialogs::AskCornerCount(int element, int /*elementCount*/, int preset) {
  // Escape leaves the count 0, which the wizard lets pass until its final test.
  int corners = 0;
  // The dialog shows preset and writes the chosen count into corners.
  DlgProcIndividualElementPoints logic(element, preset, corners);
  // The dialog's result is ignored; only corners decides.
  state_.windowSystem.RunDialog(kTemplateIndividualElementPoints, logic);
  return corners;
}

std::optional<ElementNumbersEntry> WindowIndividualMeshDialogs::AskElementNumbers(
    int element, const ElementNumbers& shown) {
  ElementNumbersEntry entry;
  DlgProcGlobalPointEdgeNumbers logic(element, shown, entry);
  if (state_.windowSystem.RunDialog(kTemplateGlobalPointEdgeNumbers, logic) != kDialogTrue)
    return std::nullopt;
  return entry;
}

void WindowIndividualMeshDialogs::ShowSurveyGrid() {
  // Only the flag is set; nothing is painted here.
  state_.viewOptions.showSurveyGrid = true;
}

void WindowIndividualMeshDialogs::DropPresentMesh() {
  // Drops the mesh and results and paints the geometry, as in every other mesh replacement.
  DropMesh(state_);
}

void WindowIndividualMeshDialogs::EndCurrentCommand() {
  // kNone means no command is running any more.
  state_.CurrentCommandId = CommandId::kNone;
}

}  // namespace zor::ui
