// "Bauteil(e)" (CommandId::kCreateMembers): how many members, or what to do with the existing ones; then
// one polygon per member with the mouse (CommandId::kNextMemberPolygon) and, for new members, their
// properties (CommandId::kMemberProperties).
#include <algorithm>

#include "loads/members.h"
#include "ui/commands/command_steps.h"
#include "ui/commands/model_entry_commands.h"
#include "ui/dialogs/layer_or_member_choice_dialog.h"
#include "ui/dialogs/member_properties_dialog.h"
#include "ui/dialogs/object_count_dialog.h"
#include "ui/message_boxes.h"

namespace zor::ui {
namespace {

// Properties a new member starts with in its dialog.
constexpr double kDefaultMemberWeight = 25.0;
constexpr double kDefaultMemberTau = 100.0;

// The choice of the dialog carried out; false when the command ends here.
bool CarryOutMemberChoice(MainWindowState& state) {
  ModelArrays& model = state.Model();
  int& count = model.objectCounts.memberCount;
  const int number1 = state.transfer.number1;
  switch (model.projectSettings.layerDialogChoice) {
    case kChoiceReplaceOne: {
      const int k = model.projectSettings.layerDialogNumber;
      count = number1;
      ClearMemberRecord(model.members[k]);
      state.MemberEntryLast = k;
      state.MemberEntryCounter = k - 1;
      return true;
    }
    case kChoiceDeleteLast:
      count = number1;
      if (count > 0) {
        ClearMemberRecord(model.members[count]);
        --count;
      }
      Redraw(state);
      return false;
    case kChoiceAddOne:
      state.MemberEntryLast = number1 + 1;
      count = number1 + 1;
      state.MemberEntryCounter = number1;
      return true;
    case kChoiceRenewAll:
      count = state.transfer.newCount;
      ClearMemberRecords(state.transfer.previousCount, model.members);
      state.MemberEntryCounter = 0;
      state.MemberEntryLast = count;
      return true;
    default:
      count = number1;
      return true;
  }
}

void Members(MainWindowState& state) {
  ModelArrays& model = state.Model();
  state.ViewMode = kViewGeometry;
  const int count = model.objectCounts.memberCount;
  if (count < 1) {
    DlgProcMemberCount dialog(model.objectCounts);
    // Escape puts the count back and ends the command.
    if (state.windowSystem.RunDialog(kMemberCountDialog.templateId, dialog) != kDialogTrue) return;
    state.MemberEntryCounter = 0;
    state.MemberEntryLast = model.objectCounts.memberCount;
    state.MemberEntryNew = true;
    SendCommand(state, CommandId::kNextMemberPolygon);
    return;
  }
  state.transfer.number1 = count;
  state.transfer.previousCount = count;
  // A number of new members that does not read keeps the one shown, which is the present count.
  state.transfer.newCount = count;
  state.MemberEntryNew = false;
  DlgProcLayerOrMemberChoice choice(model.projectSettings, state.transfer);
  if (state.windowSystem.RunDialog(kTemplateMemberChoice, choice) != kDialogTrue) return;
  if (!CarryOutMemberChoice(state)) return;
  state.windowSystem.PaintNow();
  SendCommand(state, CommandId::kNextMemberPolygon);
}

// CommandId::kNextMemberPolygon: the polygon of member MemberEntryCounter has been clicked in (or the
// entry starts); the next member is armed or the entry ends.
void NextMemberPolygon(MainWindowState& state) {
  ModelArrays& model = state.Model();
  ShowPrompt(state, kPromptMemberPolygon);
  int& counter = state.MemberEntryCounter;
  if (counter > state.MemberEntryLast) return;
  if (counter == state.MemberEntryLast) {
    PrepareMemberPolygons(model.objectCounts.memberCount, model.members);
    state.MouseMode = kMouseNone;
    ShowReady(state);
    Redraw(state);
    if (state.MemberEntryNew) SendCommand(state, CommandId::kMemberProperties);
    return;
  }
  ++counter;
  ShowMemberInputHint(counter);
  state.VertexCounter = 0;
  state.MouseMode = kMouseMemberPolygon;
}

// The properties a new member's dialog offers.
void SetDefaultMemberProperties(MemberRecord& member) {
  member.AktivFlag = 1;
  member.Wichte = kDefaultMemberWeight;
  member.Tau = kDefaultMemberTau;
}

// CommandId::kMemberProperties: the unit weight and shear stress of every member.
void MemberProperties(MainWindowState& state) {
  ModelArrays& model = state.Model();
  for (state.MemberEntryCounter = 1; state.MemberEntryCounter <= model.objectCounts.memberCount;
       ++state.MemberEntryCounter) {
    const int k = state.MemberEntryCounter;
    MemberRecord& member = model.members[k];
    SetDefaultMemberProperties(member);
    state.transfer.number1 = k;
    DlgProcMemberProperties dialog(member, state.transfer);
    state.windowSystem.RunDialog(kTemplateMemberProperties, dialog);
  }
  state.ViewMode = kViewGeometry;
  state.MouseMode = kMouseNone;
  state.CurrentCommandId = CommandId::kNone;
  ShowReady(state);
  PrepareMemberPolygons(model.objectCounts.memberCount, model.members);
  Redraw(state);
}

}  // namespace

void EndMemberEntryEarly(MainWindowState& state) {
  ModelArrays& model = state.Model();
  int& count = model.objectCounts.memberCount;
  const int before = std::clamp(count, 0, kMaxObjects);
  // The member being entered has no polygon yet: it and those after it in the entry go.
  for (int k = std::max(state.MemberEntryCounter, 1); k <= std::min(state.MemberEntryLast, before); ++k) {
    ClearMemberRecord(model.members[k]);
  }
  if (state.MemberEntryNew) {
    for (int k = 1; k < state.MemberEntryCounter && k <= before; ++k)
      SetDefaultMemberProperties(model.members[k]);
  }
  PrepareMemberPolygons(count, model.members);
  for (int k = count + 1; k <= before; ++k) ClearMemberRecord(model.members[k]);
  state.MemberEntryCounter = 0;
  state.MemberEntryLast = 0;
  state.VertexCounter = 0;
  Redraw(state);
}

namespace {

constexpr CommandHandler kHandlers[] = {
    {CommandId::kCreateMembers, Members},
    {CommandId::kNextMemberPolygon, NextMemberPolygon},
    {CommandId::kMemberProperties, MemberProperties},
};

}  // namespace

CommandFamily MemberEntryCommands() {
  return kHandlers;
}

}  // namespace zor::ui
