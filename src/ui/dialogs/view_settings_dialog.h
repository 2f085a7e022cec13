// The dialog "Einstellungen" (template 171): the seven view switches of the plot window.
#pragma once

#include "graphics/view_options.h"
#include "ui/dialogs/dialog.h"

namespace zor::ui {

inline constexpr int kTemplateViewSettings = 171;

class DlgProcViewSettings : public DialogLogic {
 public:
  explicit DlgProcViewSettings(gfx::ViewOptions& options) : options_(options) {}
  std::optional<int> Init(DialogControls& controls) override;
  std::optional<int> Command(int id, DialogControls& controls) override;

 private:
  gfx::ViewOptions& options_;
};

}  // namespace zor::ui
