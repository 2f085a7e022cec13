// One point of a structural member's polygon with the member's properties (template 4335),
// opened for a picked member point.
#pragma once

#include "ui/dialogs/member_properties_dialog.h"

namespace zor::ui {

inline constexpr int kTemplateMemberPoint = 4335;

// The record is the member number1; number2 is the point, taken as typed: the polygon is not
// checked here (the calculation does).
class DlgProcMemberPoint : public DlgProcMemberProperties {
 public:
  using DlgProcMemberProperties::DlgProcMemberProperties;

 protected:
  void ShowPoint(DialogControls& controls) override;
  void ReadPoint(const DialogControls& controls) override;
};

}  // namespace zor::ui
