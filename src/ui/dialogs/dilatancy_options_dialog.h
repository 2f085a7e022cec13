// The dilatancy-options dialog (template 700): edits the project settings in place. It has no
// Cancel button and ignores Escape: only OK ends it.
#pragma once

#include "model/settings.h"
#include "ui/dialogs/dialog.h"

namespace zor::ui {

inline constexpr int kTemplateDilatancyOptions = 700;

class DlgProcDilatancyOptions : public DialogLogic {
 public:
  explicit DlgProcDilatancyOptions(ProjectSettingsRecord& settings) : settings_(settings) {}
  std::optional<int> Init(DialogControls& controls) override;
  std::optional<int> Command(int id, DialogControls& controls) override;

 private:
  ProjectSettingsRecord& settings_;
};

}  // namespace zor::ui
