// The element count and the inner-edge options of a generated slope mesh (template 131), asked
// before its four auxiliary points are clicked.
#pragma once

#include "mesh/mesh_session.h"
#include "model/records.h"
#include "ui/dialogs/bearing_load_mesh_dialog.h"

namespace zor::ui {

inline constexpr int kTemplateSlopeMesh = 131;

// The count as in the bearing-load dialog; OK also stores "alle vertikal" and "phi=0 und c=0".
class DlgProcSlopeMesh : public DialogLogic {
 public:
  DlgProcSlopeMesh(MeshSizes& sizes, MeshSessionState& session) : count_(sizes), session_(session) {}
  std::optional<int> Init(DialogControls& controls) override;
  std::optional<int> Command(int id, DialogControls& controls) override;

 private:
  DlgProcBearingLoadMesh count_;  // the element count, in the same control
  MeshSessionState& session_;
};

}  // namespace zor::ui
