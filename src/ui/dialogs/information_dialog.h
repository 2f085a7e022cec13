// What the three information dialogs share: they change nothing, and OK, Escape or the close box
// end them with 1.
#pragma once

#include "ui/dialogs/dialog.h"

namespace zor::ui {

class InformationDialog : public DialogLogic {
 public:
  std::optional<int> Init(DialogControls& /*controls*/) override { return std::nullopt; }
  std::optional<int> Command(int id, DialogControls& /*controls*/) override {
    if (id == kIdOk || id == kIdCancel) return kDialogInfo;
    return std::nullopt;
  }
};

}  // namespace zor::ui
