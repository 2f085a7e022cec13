// Sending commands: nested, synchronous, each overwriting the current command id.
#include "ui/main_window_state.h"

#include <gtest/gtest.h>

#include <type_traits>
#include <utility>
#include <vector>

#include "ui/scripted_window_system.h"

namespace zor::ui {
namespace {

TEST(SendCommand, NestedCommandsReturnInOrderAndLeaveTheLastId) {
  ScriptedWindowSystem ws;
  MainWindowState state(ws);
  std::vector<std::pair<CommandId, bool>> seen;  // each command when it starts (true) and ends
  state.dispatch = [&seen](MainWindowState& s) {
    const CommandId id = s.CurrentCommandId;
    seen.emplace_back(id, true);
    if (id == CommandId::kCalculateOnce)
      SendCommand(s, CommandId::kShowResults);  // a chain is one nested call
    seen.emplace_back(id, false);
    return 0;
  };
  SendCommand(state, CommandId::kCalculateOnce);
  EXPECT_EQ(seen, (std::vector<std::pair<CommandId, bool>>{{CommandId::kCalculateOnce, true},
                                                           {CommandId::kShowResults, true},
                                                           {CommandId::kShowResults, false},
                                                           {CommandId::kCalculateOnce, false}}));
  EXPECT_EQ(state.CurrentCommandId, CommandId::kShowResults);
}

// A command is a command id and nothing else: a number, a string id or a control id is refused
// where a command is meant.
static_assert(!std::is_convertible_v<int, CommandId>);
static_assert(!std::is_convertible_v<CommandId, int>);
static_assert(!std::is_invocable_v<decltype(&SendCommand), MainWindowState&, int>);
static_assert(!std::is_invocable_v<decltype(&CommandHelpTextId), int>);

}  // namespace
}  // namespace zor::ui
