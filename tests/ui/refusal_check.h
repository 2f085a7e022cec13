// What the table tests of the dialogs check after OK: a refused typed value is said once and its
// edit selected for typing again; without a refusal nothing is said.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "platform/services.h"
#include "ui/scripted_window_system.h"

namespace zor::ui {

// A refused value is said once and its edit selected; without a refusal nothing is said.
inline void ExpectRefusal(const HeadlessPlatform& platform, const FakeDialogControls& ended, int refused) {
  if (refused == 0) {
    EXPECT_TRUE(platform.messageTexts.empty()) << platform.messageTexts.front();
    EXPECT_TRUE(ended.selectedFields.empty());
    return;
  }
  // Once per refused OK: a dialog without Cancel that ignores ESC refuses the script's OK again.
  EXPECT_FALSE(platform.messageTexts.empty());
  EXPECT_EQ(ended.selectedFields, std::vector<int>(platform.messageTexts.size(), refused));
}

}  // namespace zor::ui
