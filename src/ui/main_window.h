// The main window's own rules, apart from any toolkit: what happens when it is created and
// resized, the layout of the status bar, and the help texts of the menu and the toolbar.
#pragma once

#include <array>
#include <string>

#include "ui/main_window_state.h"

namespace zor::ui {

// The status bar's part 1: "Koordinaten".
inline constexpr int kTextCoordinatesCaption = 10205;

// Right edges of the three status-bar parts for a client width w: 2w/3, 2w/3 + 100, w.
std::array<int, 3> StatusPartRightEdges(int clientWidth);

// The string shown while a menu entry is selected: for a popup (its position 0 to 8) 4000 + 100 x
// position, for a command its id. 0 also stands for the end of the menu selection.
int MenuSelectHelpId(int itemId);
// Puts that help text into status part 0; the first popup and the end of the selection blank it.
void ShowMenuSelectHelp(WindowSystem& windowSystem, int itemId);
// The tooltip of a toolbar button: the command's help text (at most 120 characters).
std::string CommandTooltip(CommandId commandId);

// The window is created: the user guide's path beside the programs, the project commands off with
// the check buttons set from the view switches, "Bereit", and the new-project defaults in all
// four views.
void CreateMainWindow(MainWindowState& state, const std::string& programDirectory);

// The client area in pixels: everything below the menu bar, toolbar and status bar included.
struct ClientArea {
  int width = 0;
  int height = 0;
  int toolbarHeight = 0;  // the drawing area starts below it
  int statusHeight = 0;   // and ends above this
};

// A size change: "Koordinaten" in status part 1; every view gets the new drawing area and is
// rescaled with its world rectangle kept. The new-project defaults are not applied again.
void ResizeMainWindow(MainWindowState& state, const ClientArea& area);

// Opens the project file named on the command line as the open command opens the file chosen in
// its box.
void OpenProjectAtStart(MainWindowState& state, const std::string& path);

}  // namespace zor::ui
