// The element count of a generated bearing-load mesh (template 164), asked before its four
// auxiliary points are clicked.
#pragma once

#include "model/records.h"
#include "ui/dialogs/dialog.h"

namespace zor::ui {

inline constexpr int kTemplateBearingLoadMesh = 164;

// Shows the count raised to at least 1 (and keeps it so); OK takes 1..104. No Cancel button:
// Escape ends the dialog with false.
class DlgProcBearingLoadMesh : public DialogLogic {
 public:
  explicit DlgProcBearingLoadMesh(MeshSizes& sizes) : sizes_(sizes) {}
  std::optional<int> Init(DialogControls& controls) override;
  std::optional<int> Command(int id, DialogControls& controls) override;

 private:
  MeshSizes& sizes_;
};

}  // namespace zor::ui
