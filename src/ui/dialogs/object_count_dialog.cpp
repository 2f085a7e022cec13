// The procedure of the object count dialogs.
#include "ui/dialogs/object_count_dialog.h"

#include <algorithm>

#include "model/arrays.h"
#include "ui/dialogs/dialog_fields.h"

namespace zor::ui {

std::optional<int> DlgProcObjectCount::Init(DialogControls& controls) {
  // Saved before the raise below, so Cancel restores the count the group really had, even 0.
  previous_ = count_;
  // Written through the reference at once: a count of 0 becomes 1 in the record, not only in the
  // edit.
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
  return ReadAllOrNothing(
      controls,
      [&] {
        const bool clamped = dialog_.rule == CountRule::kClamp;
        int typed = 0;
        // For kClamp any integer is taken and clamped below; for kRefuseNegative a negative text
        // fails here and the early return leaves count_ at its raised value.
        if (!ReadInteger(controls, dialog_.editId, typed, clamped ? kAnyValue : kNotNegative)) return;
        // With the layer rule, minimum 1, a typed 0 becomes 1; under either rule a count above
        // kMaxObjects is cut to kMaxObjects.
        count_ = clamped ? std::clamp(typed, dialog_.minimum, kMaxObjects) : std::min(typed, kMaxObjects);
      },
      count_);
}

}  // namespace zor::ui
