// The individual-mesh wizard's dialogs in the window: templates 163, 165 and 168 run through the
// window system, the survey grid switched on in the main window's view options.
#pragma once

#include "mesh/individual_mesh_wizard.h"
#include "ui/main_window_state.h"

namespace zor::ui {

// CommandId::kIndividualMesh runs the wizard with it:
//   WindowIndividualMeshDialogs dialogs(state);
//   RunIndividualMeshWizard(dialogs, state.Model(), state.meshSession);
class WindowIndividualMeshDialogs : public IndividualMeshDialogs {
 public:
  explicit WindowIndividualMeshDialogs(MainWindowState& state) : state_(state) {}

  std::optional<CountsDialogEntry> AskCounts(const IndividualMeshCounts& shown) override;
  int AskCornerCount(int element, int elementCount, int preset) override;
  std::optional<ElementNumbersEntry> AskElementNumbers(int element, const ElementNumbers& shown) override;
  void ShowSurveyGrid() override;
  void EndCurrentCommand() override;
  void DropPresentMesh() override;

 private:
  MainWindowState& state_;
};

}  // namespace zor::ui
