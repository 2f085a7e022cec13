// The dialog "Skalieren" (template 108): the corners of the plot window and the grid intervals.
#pragma once

#include "graphics/plot_view.h"
#include "ui/dialogs/dialog.h"

namespace zor::ui {

inline constexpr int kTemplateScaling = 108;

// Corners are taken as typed and put in order (x0 <= x1, y0 <= y1); an interval only when > 0.
// Corners beyond the mapping's range, or a rectangle narrower or lower than its least side, are
// refused with the field named.
class DlgProcScaling : public DialogLogic {
 public:
  explicit DlgProcScaling(gfx::ViewRecord& view) : view_(view) {}
  std::optional<int> Init(DialogControls& controls) override;
  std::optional<int> Command(int id, DialogControls& controls) override;

 private:
  gfx::ViewRecord& view_;
};

}  // namespace zor::ui
