// The global point and edge numbers of one element of an individual mesh (template 168), with
// the degree of freedom of every corner point and the type of every edge.
#pragma once

#include "mesh/individual_mesh_wizard.h"
#include "ui/dialogs/dialog.h"

namespace zor::ui {

inline constexpr int kTemplateGlobalPointEdgeNumbers = 168;

// Shows the element's number and `shown` in four columns (all four also for a triangle); OK hands
// the sixteen typed texts to `entry`, which the wizard reads and tests. Cancel ends the wizard.
class DlgProcGlobalPointEdgeNumbers : public DialogLogic {
 public:
  DlgProcGlobalPointEdgeNumbers(int element, const ElementNumbers& shown, ElementNumbersEntry& entry)
      : element_(element), shown_(shown), entry_(entry) {}
  std::optional<int> Init(DialogControls& controls) override;
  std::optional<int> Command(int id, DialogControls& controls) override;

 private:
  int element_;
  const ElementNumbers& shown_;
  ElementNumbersEntry& entry_;
};

}  // namespace zor::ui
