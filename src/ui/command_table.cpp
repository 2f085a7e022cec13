// The tables of the menu bar, the toolbar and the accelerators.
#include "ui/command_table.h"

#include <algorithm>

#include "platform/string_table.h"

namespace zor::ui {
namespace {

constexpr int kFileMenu[] = {4001, 5085, 4003, 4004, 4103, 4005, 4006};
constexpr int kViewMenu[] = {4201, 4202, 4203, 4204, 4205, 4206, 4207, 4208, 4209, 4302};
constexpr int kCreateMenu[] = {4301, 4303, 4305, 4304, 4906, 4907, 4306, 4307, 4905};
constexpr int kChangeMenu[] = {4401, 4403, 4402, 4404, 4909, 4910, 4405, 5080, 5081, 4406};
constexpr int kMoveMenu[] = {4501, 4503, 4502, 4504, 5053, 5082, 4505, 5083, 5088, 5084, 5005, 5090};
constexpr int kExtrasMenu[] = {4601, 4602, 4603, 4604};
constexpr int kMeshMenu[] = {4701, 4702, 4704, 4705, 4706, 4707, 4708, 4709, 4710, 4711};
constexpr int kCalculateMenu[] = {4801, 4809, 4810};
constexpr int kHelpMenu[] = {4901, 5078, 5079, 4904};

constexpr PopupMenu kMenuBar[] = {
    {4000, kFileMenu},   {4100, kViewMenu}, {4200, kCreateMenu},    {4300, kChangeMenu}, {4400, kMoveMenu},
    {4500, kExtrasMenu}, {4600, kMeshMenu}, {4700, kCalculateMenu}, {4800, kHelpMenu},
};

using K = ToolbarEntryKind;
constexpr ToolbarEntry kSeparator{0, -1, K::kSeparator};

constexpr ToolbarEntry kToolbar[] = {
    {4001, 7},
    {5085, 5},
    {4003, 8},
    {4005, 14},
    {4201, 9},
    kSeparator,
    {4301, 32},
    {kToggleSnapToGrid, 15, K::kCheckButton},
    {kToggleNumbering, 31, K::kCheckButton},
    {kToggleLayerColours, 38, K::kCheckButton},
    {4302, 34},
    kSeparator,
    {4206, 18},
    {4205, 27},
    {4207, 16},
    {4208, 17},
    {4209, 37},
    kSeparator,
    {4501, 19},
    {4401, 35},
    {4503, 20},
    {4502, 23},
    {4504, 22},
    {4505, 21},
    {5053, 30},
    {5088, 28},
    {5084, 29},
    {0, -1, K::kHiddenSeparator},
    kSeparator,
    {4801, 24},
    {4809, 36},
    kSeparator,
    {5005, 33},
    {5078, 25},
    {4901, 26},
    kSeparator,
    kSeparator,
    {5090, 39},
};

constexpr Accelerator kAccelerators[] = {{"F1", 4901}, {"Alt+/", 4904}, {"Alt+?", 4904}};

}  // namespace

std::span<const PopupMenu> MenuBarTable() {
  return kMenuBar;
}

const std::string& PopupTitle(const PopupMenu& popup) {
  return LoadString(kMenuTextOffset + popup.helpTextId);
}

const std::string& MenuItemText(int commandId) {
  return LoadString(kMenuTextOffset + commandId);
}

std::span<const ToolbarEntry> ToolbarTable() {
  return kToolbar;
}

const ToolbarEntry* FindToolbarButton(int commandId) {
  if (commandId == 0) return nullptr;
  const auto it = std::ranges::find(kToolbar, commandId, &ToolbarEntry::commandId);
  return it == std::end(kToolbar) ? nullptr : &*it;
}

std::span<const Accelerator> AcceleratorTable() {
  return kAccelerators;
}

bool HasMenuItem(int commandId) {
  return std::ranges::any_of(kMenuBar, [commandId](const PopupMenu& popup) {
    return std::ranges::find(popup.commands, commandId) != popup.commands.end();
  });
}

}  // namespace zor::ui
