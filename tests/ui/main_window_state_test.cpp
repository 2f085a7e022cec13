// Sending commands: nested, synchronous, each overwriting the current command id.
#include "ui/main_window_state.h"

#include <gtest/gtest.h>

#include <vector>

#include "ui/scripted_window_system.h"

namespace zor::ui {
namespace {

TEST(SendCommand, NestedCommandsReturnInOrderAndLeaveTheLastId) {
  ScriptedWindowSystem ws;
  MainWindowState state(ws);
  std::vector<int> seen;
  state.dispatch = [&seen](MainWindowState& s) {
    const int id = s.CurrentCommandId;
    seen.push_back(id);
    if (id == 4801) SendCommand(s, 404);  // a chain is one nested call
    seen.push_back(-id);
    return 0;
  };
  SendCommand(state, 4801);
  EXPECT_EQ(seen, (std::vector<int>{4801, 404, -404, -4801}));
  EXPECT_EQ(state.CurrentCommandId, 404);
  SendCommand(state, 0x18000);  // ids arrive as signed 16-bit values
  EXPECT_EQ(state.CurrentCommandId, static_cast<std::int16_t>(0x8000));
}

}  // namespace
}  // namespace zor::ui
