// The unit weight and shear stress Tau of one structural member (template 4312); the member-point
// dialog (template 4335) adds one point of its polygon.
#pragma once

#include "model/records.h"
#include "ui/dialogs/dialog.h"
#include "ui/dialogs/transfer_block.h"

namespace zor::ui {

inline constexpr int kTemplateMemberProperties = 4312;

// Controls both member dialogs share.
inline constexpr int kIdMemberWeight = 1317;
inline constexpr int kIdMemberTau = 1318;
inline constexpr int kIdMemberNumber = 1319;

// The record is the member number1. Wichte and Tau are taken when >= 0.
class DlgProcMemberProperties : public DialogLogic {
 public:
  DlgProcMemberProperties(MemberRecord& member, const DialogTransferBlock& block)
      : member_(member), block_(block) {}
  std::optional<int> Init(DialogControls& controls) override;
  std::optional<int> Command(int id, DialogControls& controls) override;

 protected:
  // The member's polygon point number2 (1 to 64), which the point dialog edits first.
  int Point() const;
  virtual void ShowPoint(DialogControls&) {}
  virtual void ReadPoint(const DialogControls&) {}

  MemberRecord& member_;
  const DialogTransferBlock& block_;
};

}  // namespace zor::ui
