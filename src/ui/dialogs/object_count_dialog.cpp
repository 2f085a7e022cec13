// The procedure of the object count dialogs.
#include "ui/dialogs/object_count_dialog.h"

#include <algorithm>

#include "model/arrays.h"
#include "ui/dialogs/dialog_fields.h"

namespace zor::ui {

std::optional<int> DlgProcObjectCount::Init(DialogControls& controls) {
  previous_ = count_;
  count_ = std::max(count_, 1);
  ShowInteger(controls, dialog_.editId, count_, 4);
  return std::nullopt;
}

std::optional<int> DlgProcObjectCount::Command(int id, DialogControls& controls) {
  if (id == kIdCancel) {
    count_ = previous_;
    return kDialogFalse;
  }
  if (id != kIdOk) return std::nullopt;
  int typed = 0;
  if (ReadInteger(controls, dialog_.editId, typed)) {
    if (dialog_.rule == CountRule::kClamp) {
      count_ = std::clamp(typed, dialog_.minimum, kMaxObjects);
    } else if (typed >= 0) {
      count_ = std::min(typed, kMaxObjects);
    }
  }
  return kDialogTrue;
}

}  // namespace zor::ui
