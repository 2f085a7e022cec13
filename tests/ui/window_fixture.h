// A main window without a window: the scripted window system, the headless platform, the state
// set up as the window's creation and first resize leave it, the dispatcher installed, and a
// temporary folder with a copy of the slope example.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/scratch_folder.h"
#include "support/test_platform.h"
#include "ui/command_states.h"
#include "ui/commands/command_dispatcher.h"
#include "ui/main_window.h"
#include "ui/scripted_window_system.h"

namespace zor::ui::test {

namespace fs = std::filesystem;

inline const fs::path kExamples = fs::path(ZOR_TEST_DATA_DIR) / ".." / ".." / "examples";

class WindowFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallCommandDispatcher(state);
    // Window creation and the first resize: a drawing area from (0, 30) to (1000, 700).
    CreateMainWindow(state, folder.string());
    ResizeMainWindow(state, {1000, 723, 30, 22});
    ws.statusTexts.clear();  // the tests look at what the commands show
  }

  // A copy of an example in the temporary folder, under the given name.
  fs::path CopyExample(const std::string& example, const fs::path& name) {
    const fs::path target = folder / name;
    fs::create_directories(target.parent_path());
    fs::copy_file(kExamples / example, target, fs::copy_options::overwrite_existing);
    return target;
  }

  // Opens the file through the menu; every dialog of the chain is cancelled unless scripted.
  void Open(const fs::path& file) {
    ws.fileAnswers.push_back(file.string());
    SendCommand(state, CommandId::kOpenProject);
  }

  ModelArrays& Model() { return state.Model(); }

  zor::test::TestPlatform platform;
  ScriptedWindowSystem ws;
  MainWindowState state{ws};
  zor::test::ScratchFolder scratch{"ui"};
  fs::path folder = scratch.path();
};

}  // namespace zor::ui::test
