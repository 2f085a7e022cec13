// The mesh-point dialog (template 116): coordinates, degree of freedom and dependency of one point,
// and a point number the user may type to edit another point instead.
#pragma once

#include "model/records.h"
#include "ui/dialogs/dialog.h"
#include "ui/dialogs/transfer_block.h"

namespace zor::ui {

inline constexpr int kTemplateMeshPoint = 116;

// The record is the point number1; number3 is the number of mesh points, number4 that of the
// layers. When OK leaves number1 changed the point is as before and the opener asks again for
// the new number.
class DlgProcMeshPoint : public DialogLogic {
 public:
  DlgProcMeshPoint(MeshPointRecord& point, DialogTransferBlock& block) : point_(point), block_(block) {}
  std::optional<int> Init(DialogControls& controls) override;
  std::optional<int> Command(int id, DialogControls& controls) override;

 private:
  MeshPointRecord& point_;
  DialogTransferBlock& block_;
  MeshPointRecord opened_;  // the point as the dialog opened
  int openedNumber_ = 0;
};

}  // namespace zor::ui
