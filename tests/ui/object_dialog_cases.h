// Table tests of the object dialogs: a row names what the user types and clicks and the buttons
// pressed; the dialog runs its real procedure through the scripted window system on a scene of
// its record and the transfer block.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/services.h"
#include "refusal_check.h"
#include "support/table_rows.h"
#include "ui/dialogs/transfer_block.h"
#include "ui/scripted_window_system.h"

namespace zor::ui {

using Typing = std::function<void(FakeDialogControls&)>;

// Texts typed into edits, then clicks on check boxes and radio buttons.
inline Typing Type(std::map<int, std::string> texts, std::vector<int> clicks = {}) {
  return [texts, clicks](FakeDialogControls& controls) {
    for (const auto& [id, text] : texts) controls.texts[id] = text;
    for (int id : clicks) controls.Click(id);
  };
}
inline Typing Click(std::vector<int> clicks) {
  return Type({}, std::move(clicks));
}

// What a dialog edits: its record and the transfer block.
template <class Record>
struct Scene {
  Record record{};
  DialogTransferBlock block;
};

template <class Record>
struct DialogRow {
  // Every field has a default, so that a row names only what it needs.
  const char* name = "";
  std::function<void(Scene<Record>&)> before = {};  // changes to the fixture's scene before opening
  std::map<int, std::string> shows = {};            // texts of controls as the dialog opens
  Typing typing = {};
  std::vector<int> presses{kIdOk};
  int result = kDialogTrue;
  std::function<void(const Scene<Record>&)> check = {};  // the scene after the dialog
  // The edit whose typed value OK refuses: one message, that edit selected, the dialog left open
  // (the script then cancels it). 0: OK takes everything without a message.
  int refused = 0;
};
template <class Record>
void PrintTo(const DialogRow<Record>& row, std::ostream* out) {
  *out << row.name;
}

// Opens the procedure `make(scene)` in template `templateId` on the fixture's scene changed as
// the row says, answers as the row says, and checks what it showed, its result and the scene.
template <class Record, class Make>
void CheckDialogRow(int templateId, Scene<Record> scene, const DialogRow<Record>& row, Make make) {
  if (row.before) row.before(scene);
  ScriptedWindowSystem windows;
  HeadlessPlatform platform;
  ScopedPlatform installed(platform);
  windows.dialogAnswers.push_back({templateId, row.typing, row.presses});
  auto logic = make(scene);
  EXPECT_EQ(windows.RunDialog(templateId, logic), row.result);
  const FakeDialogControls& shown = windows.dialogs.at(0).shown;
  for (const auto& [id, text] : row.shows) EXPECT_EQ(shown.Text(id), text) << "control " << id;
  ExpectRefusal(platform, windows.dialogs.at(0).ended, row.refused);
  if (row.check) row.check(scene);
}

}  // namespace zor::ui
