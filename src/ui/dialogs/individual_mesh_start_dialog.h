// The counts of an individual mesh (template 163): elements, points, displacement and free
// edges, the side of the displacement edge and its direction.
#pragma once

#include "mesh/individual_mesh_wizard.h"
#include "ui/dialogs/dialog.h"

namespace zor::ui {

inline constexpr int kTemplateIndividualMeshStart = 163;

// Shows `shown`; OK hands the four typed texts and the two radio choices to `entry`, which the
// wizard reads and clamps. Cancel ends the wizard.
class DlgProcIndividualMeshStart : public DialogLogic {
 public:
  DlgProcIndividualMeshStart(const IndividualMeshCounts& shown, CountsDialogEntry& entry)
      : shown_(shown), entry_(entry) {}
  std::optional<int> Init(DialogControls& controls) override;
  std::optional<int> Command(int id, DialogControls& controls) override;

 private:
  const IndividualMeshCounts& shown_;
  CountsDialogEntry& entry_;
};

}  // namespace zor::ui
