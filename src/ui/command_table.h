// The main window's commands as data: the nine popups of the menu bar with their items, the
// toolbar's 38 entries and the accelerators. The Qt layer builds its menus, toolbar and shortcuts
// from these tables; the command id is the key everywhere.
#pragma once

#include <span>
#include <string>

#include "ui/command_ids.h"

namespace zor::ui {

// The help text and tooltip of a command is the string whose id is the command id. The menu's
// own texts (item and popup titles) have no string id of their own; they are kept at this offset
// from the id of the command, or of the popup's help text, that they label.
inline constexpr int kMenuTextOffset = 10000;

struct PopupMenu {
  int helpTextId = 0;                   // 4000 + 100 x the popup's position
  std::span<const CommandId> commands;  // the items, top to bottom
};

// The menu bar, left to right.
std::span<const PopupMenu> MenuBarTable();
// The title of a popup and the text of a command's menu item ("&" marks the mnemonic).
const std::string& PopupTitle(const PopupMenu& popup);
const std::string& MenuItemText(CommandId commandId);

enum class ToolbarEntryKind { kButton, kCheckButton, kSeparator, kHiddenSeparator };

// Toolbar images 0 to 14 are the platform's standard small images (5 delete, 7 open, 8 save,
// 9 print preview, 14 print); 15 to 39 are the program's own, in the order of its image strip.
inline constexpr int kFirstProgramImage = 15;
inline constexpr int kProgramImageCount = 25;

struct ToolbarEntry {
  CommandId commandId = CommandId::kNone;  // kNone for a separator
  int image = -1;                          // -1 for a separator
  ToolbarEntryKind kind = ToolbarEntryKind::kButton;
};

// The toolbar, left to right.
std::span<const ToolbarEntry> ToolbarTable();
// The button of a command, or nullptr when it has none.
const ToolbarEntry* FindToolbarButton(CommandId commandId);

// A key combination in the portable notation of key sequences ("F1", "Alt+/").
struct Accelerator {
  const char* keys = "";
  CommandId commandId = CommandId::kNone;
};
std::span<const Accelerator> AcceleratorTable();

// Whether the command has an item in the menu bar.
bool HasMenuItem(CommandId commandId);

}  // namespace zor::ui
