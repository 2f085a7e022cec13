// Table rows for dialog tests: what the user types and clicks, the buttons pressed, the result,
// and how the state the dialog edits changes; run through the scripted window system.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "platform/services.h"
#include "refusal_check.h"
#include "support/table_rows.h"
#include "ui/scripted_window_system.h"

namespace zor::ui::test {

using zor::test::RowName;

using Typing = std::function<void(FakeDialogControls&)>;

// Texts typed into edits, then clicks on check boxes and radio buttons.
inline Typing Type(std::map<int, std::string> texts, std::vector<int> clicks = {}) {
  return [texts, clicks](FakeDialogControls& controls) {
    for (const auto& [id, text] : texts) controls.texts[id] = text;
    for (int id : clicks) controls.Click(id);
  };
}

template <class State>
struct DialogRow {
  const char* name;
  std::function<void(State&)> before;  // the state the dialog opens on, from the table's start
  Typing typing;
  std::vector<int> presses;
  int result;
  std::function<void(State&)> after;  // what the dialog changes
  // The edit whose typed value OK refuses (one message, the edit selected, the script then
  // cancels); 0: nothing is refused.
  int refused = 0;
};

template <class State>
void PrintTo(const DialogRow<State>& row, std::ostream* out) {
  *out << row.name;
}

// Runs `logic` as dialog `templateId` with the row's answer; `shown` gets the controls as opened.
template <class State>
int RunRow(int templateId, DialogLogic& logic, const DialogRow<State>& row,
           FakeDialogControls* shown = nullptr) {
  ScriptedWindowSystem windows;
  HeadlessPlatform platform;
  ScopedPlatform installed(platform);
  windows.dialogAnswers.push_back({templateId, row.typing, row.presses});
  const int result = windows.RunDialog(templateId, logic);
  if (shown) *shown = windows.dialogs.at(0).shown;
  ExpectRefusal(platform, windows.dialogs.at(0).ended, row.refused);
  return result;
}

// Opens the dialog that `makeLogic` builds over the row's state and compares the fields that
// `fields` picks with the row's expectation.
template <class State, class MakeLogic, class Fields>
void ExpectRow(int templateId, State start, const DialogRow<State>& row, MakeLogic makeLogic, Fields fields) {
  if (row.before) row.before(start);
  State expected = start;
  if (row.after) row.after(expected);
  auto logic = makeLogic(start);
  EXPECT_EQ(RunRow(templateId, logic, row), row.result);
  EXPECT_EQ(fields(start), fields(expected));
}

}  // namespace zor::ui::test
