// Stands in for the command dispatcher until the program has its command set: the internal load
// command opens the project named in the settings and shows its model rectangle; every other
// command shows its help text in the status bar.
#pragma once

#include "ui/main_window_state.h"

namespace zor::ui {

int InterimDispatch(MainWindowState& state);

}  // namespace zor::ui
