// The tables of the menu bar, the toolbar and the accelerators.
#include "ui/command_table.h"

#include <algorithm>

#include "platform/string_table.h"

namespace zor::ui {
namespace {

constexpr int kFileMenu[] = {
    CMD_OPEN_PROJECT,  CMD_CLOSE_PROJECT, CMD_SAVE_PROJECT_AS, CMD_SAVE_PICTURE_AS, CMD_COPY_PICTURE,
    CMD_PRINT_PICTURE, CMD_EXIT};
constexpr int kViewMenu[] = {
    CMD_VIEW_RESULTS_FILE, CMD_VIEW_INPUT_FILE,         CMD_ZOOM_IN,
    CMD_ZOOM_OUT,          CMD_ZOOM_RECTANGLE,          CMD_FULL_GEOMETRY,
    CMD_KINEMATICS,        CMD_MECHANISM_FORCE_POLYGON, CMD_CHOOSE_ELEMENT_FORCE_POLYGON,
    CMD_VIEW_SETTINGS};
constexpr int kCreateMenu[] = {CMD_PLOT_WINDOW,          CMD_CREATE_LAYERS,     CMD_CREATE_WATER_TABLE,
                               CMD_CREATE_SURFACE_LOADS, CMD_CREATE_AREA_LOADS, CMD_CREATE_LINE_LOADS,
                               CMD_CREATE_ANCHORS,       CMD_CREATE_PILES,      CMD_CREATE_MEMBERS};
constexpr int kChangeMenu[] = {CMD_CHANGE_MESH_POINT,   CMD_CHANGE_LAYER_POINT, CMD_CHANGE_WATER_POINT,
                               CMD_CHANGE_SURFACE_LOAD, CMD_CHANGE_AREA_LOAD,   CMD_CHANGE_LINE_LOAD,
                               CMD_CHANGE_ANCHOR,       CMD_CHANGE_PILE,        CMD_CHANGE_MEMBER_POINT,
                               CMD_EQUALISE_ANCHORS};
constexpr int kMoveMenu[] = {CMD_MOVE_MESH_POINT,         CMD_MOVE_LAYER_POINT,     CMD_MOVE_WATER_POINT,
                             CMD_MOVE_SURFACE_LOAD_POINT, CMD_MOVE_AREA_LOAD_POINT, CMD_MOVE_LINE_LOAD,
                             CMD_MOVE_ANCHOR_POINT,       CMD_MOVE_PILE_POINT,      CMD_MOVE_MEMBER,
                             CMD_MOVE_MEMBER_POINT,       CMD_MOVE_TEXT_BLOCK,      CMD_END_MOUSE_COMMAND};
constexpr int kExtrasMenu[] = {CMD_EDIT_LAYER_VALUES, CMD_EDIT_EDGE_VALUES, CMD_EDIT_ELEMENT_WEIGHT,
                               CMD_EDIT_CAPILLARY_VALUES};
constexpr int kMeshMenu[] = {CMD_BEARING_LOAD_MESH,   CMD_SLOPE_MESH,     CMD_INDIVIDUAL_MESH,
                             CMD_SPLIT_ALL_COLUMNS,   CMD_SPLIT_ALL_ROWS, CMD_SPLIT_SELECTED_ELEMENTS,
                             CMD_SPLIT_SELECTED_ROWS, CMD_MERGE_COLUMNS,  CMD_MERGE_ROWS,
                             CMD_PREVIOUS_MESH};
constexpr int kCalculateMenu[] = {CMD_CALCULATE_ONCE, CMD_OPTIMISE, CMD_PSO_PARAMETERS};
constexpr int kHelpMenu[] = {CMD_USER_GUIDE, CMD_COLOUR_SYMBOLS, CMD_STANDARD_EXAMPLES, CMD_ABOUT};

constexpr PopupMenu kMenuBar[] = {
    {4000, kFileMenu},   {4100, kViewMenu}, {4200, kCreateMenu},    {4300, kChangeMenu}, {4400, kMoveMenu},
    {4500, kExtrasMenu}, {4600, kMeshMenu}, {4700, kCalculateMenu}, {4800, kHelpMenu},
};

using K = ToolbarEntryKind;
constexpr ToolbarEntry kSeparator{0, -1, K::kSeparator};

constexpr ToolbarEntry kToolbar[] = {
    {CMD_OPEN_PROJECT, 7},
    {CMD_CLOSE_PROJECT, 5},
    {CMD_SAVE_PROJECT_AS, 8},
    {CMD_PRINT_PICTURE, 14},
    {CMD_VIEW_RESULTS_FILE, 9},
    kSeparator,
    {CMD_PLOT_WINDOW, 32},
    {CMD_TOGGLE_SNAP_TO_GRID, 15, K::kCheckButton},
    {CMD_TOGGLE_NUMBERING, 31, K::kCheckButton},
    {CMD_TOGGLE_LAYER_COLOURS, 38, K::kCheckButton},
    {CMD_VIEW_SETTINGS, 34},
    kSeparator,
    {CMD_FULL_GEOMETRY, 18},
    {CMD_ZOOM_RECTANGLE, 27},
    {CMD_KINEMATICS, 16},
    {CMD_MECHANISM_FORCE_POLYGON, 17},
    {CMD_CHOOSE_ELEMENT_FORCE_POLYGON, 37},
    kSeparator,
    {CMD_MOVE_MESH_POINT, 19},
    {CMD_CHANGE_MESH_POINT, 35},
    {CMD_MOVE_LAYER_POINT, 20},
    {CMD_MOVE_WATER_POINT, 23},
    {CMD_MOVE_SURFACE_LOAD_POINT, 22},
    {CMD_MOVE_ANCHOR_POINT, 21},
    {CMD_MOVE_AREA_LOAD_POINT, 30},
    {CMD_MOVE_MEMBER, 28},
    {CMD_MOVE_MEMBER_POINT, 29},
    {0, -1, K::kHiddenSeparator},
    kSeparator,
    {CMD_CALCULATE_ONCE, 24},
    {CMD_OPTIMISE, 36},
    kSeparator,
    {CMD_MOVE_TEXT_BLOCK, 33},
    {CMD_COLOUR_SYMBOLS, 25},
    {CMD_USER_GUIDE, 26},
    kSeparator,
    kSeparator,
    {CMD_END_MOUSE_COMMAND, 39},
};

constexpr Accelerator kAccelerators[] = {{"F1", CMD_USER_GUIDE}, {"Alt+/", CMD_ABOUT}, {"Alt+?", CMD_ABOUT}};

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
