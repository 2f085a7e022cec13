// The calculation-settings dialog (template 110) and the copies between the records and the
// transfer block that the calculation commands make around it.
#pragma once

#include "model/settings.h"
#include "ui/command_ids.h"
#include "ui/dialogs/dialog.h"
#include "ui/dialogs/transfer_block.h"

namespace zor::ui {

inline constexpr int kTemplateCalculationSettings = 110;
// Captions of the dialog's calculation line, a single calculation ("1 mal rechnen") or an
// optimisation ("Optimierung der Bruchgeometrie"): the help texts of the two commands.
inline constexpr int kTextCalculateOnce = CommandHelpTextId(CommandId::kCalculateOnce);
inline constexpr int kTextOptimise = CommandHelpTextId(CommandId::kOptimise);

// Copies the settings the dialog edits into the block (toBlock) or back into the records; the
// way back also switches the dilatancy on exactly when fpsi is not 0. flag9 is not copied.
void TransferCalcSettings(ProjectSettingsRecord& settings, OptimisationRecord& optimisation,
                          DialogTransferBlock& block, bool toBlock);

// Target, optimisation methods, lambda, dilatancy factor, reductions and the pseudo-3D values,
// all in the transfer block.
class DlgProcCalculationSettings : public DialogLogic {
 public:
  explicit DlgProcCalculationSettings(DialogTransferBlock& block) : block_(block) {}
  std::optional<int> Init(DialogControls& controls) override;
  std::optional<int> Command(int id, DialogControls& controls) override;

 private:
  DialogTransferBlock& block_;
};

}  // namespace zor::ui
