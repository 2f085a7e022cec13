// The tables of the menu bar, the toolbar and the accelerators.
#include "ui/command_table.h"

#include <algorithm>

#include "platform/string_table.h"

namespace zor::ui {
namespace {

// Each popup's items, top to bottom; the Qt layer builds the menus from these arrays in this
// order.
constexpr CommandId kFileMenu[] = {
    CommandId::kOpenProject, CommandId::kCloseProject, CommandId::kSaveProjectAs, CommandId::kSavePictureAs,
    CommandId::kCopyPicture, CommandId::kPrintPicture, CommandId::kExit};
constexpr CommandId kViewMenu[] = {
    CommandId::kViewResultsFile, CommandId::kViewInputFile,         CommandId::kZoomIn,
    CommandId::kZoomOut,         CommandId::kZoomRectangle,         CommandId::kFullGeometry,
    CommandId::kKinematics,      CommandId::kMechanismForcePolygon, CommandId::kChooseElementForcePolygon,
    CommandId::kViewSettings};
constexpr CommandId kCreateMenu[] = {
    CommandId::kPlotWindow,         CommandId::kCreateLayers,    CommandId::kCreateWaterTable,
    CommandId::kCreateSurfaceLoads, CommandId::kCreateAreaLoads, CommandId::kCreateLineLoads,
    CommandId::kCreateAnchors,      CommandId::kCreatePiles,     CommandId::kCreateMembers};
constexpr CommandId kChangeMenu[] = {CommandId::kChangeMeshPoint,   CommandId::kChangeLayerPoint,
                                     CommandId::kChangeWaterPoint,  CommandId::kChangeSurfaceLoad,
                                     CommandId::kChangeAreaLoad,    CommandId::kChangeLineLoad,
                                     CommandId::kChangeAnchor,      CommandId::kChangePile,
                                     CommandId::kChangeMemberPoint, CommandId::kEqualiseAnchors};
// The last item, kEndMouseCommand, also closes the toolbar, where it stands apart behind two
// separators.
constexpr CommandId kMoveMenu[] = {
    CommandId::kMoveMeshPoint,        CommandId::kMoveLayerPoint,    CommandId::kMoveWaterPoint,
    CommandId::kMoveSurfaceLoadPoint, CommandId::kMoveAreaLoadPoint, CommandId::kMoveLineLoad,
    CommandId::kMoveAnchorPoint,      CommandId::kMovePilePoint,     CommandId::kMoveMember,
    CommandId::kMoveMemberPoint,      CommandId::kMoveTextBlock,     CommandId::kEndMouseCommand};
constexpr CommandId kExtrasMenu[] = {CommandId::kEditLayerValues, CommandId::kEditEdgeValues,
                                     CommandId::kEditElementWeight, CommandId::kEditCapillaryValues};
constexpr CommandId kMeshMenu[] = {CommandId::kBearingLoadMesh,   CommandId::kSlopeMesh,
                                   CommandId::kIndividualMesh,    CommandId::kSplitAllColumns,
                                   CommandId::kSplitAllRows,      CommandId::kSplitSelectedElements,
                                   CommandId::kSplitSelectedRows, CommandId::kMergeColumns,
                                   CommandId::kMergeRows,         CommandId::kPreviousMesh};
constexpr CommandId kCalculateMenu[] = {CommandId::kCalculateOnce, CommandId::kOptimise,
                                        CommandId::kPsoParameters};
constexpr CommandId kHelpMenu[] = {CommandId::kUserGuide, CommandId::kColourSymbols,
                                   CommandId::kStandardExamples, CommandId::kAbout};

// The help-text id is 4000 + 100 x the popup's position, so the title string of "Datei" is at
// 14000 and that of the help popup at 14800.
constexpr PopupMenu kMenuBar[] = {
    {4000, kFileMenu},   {4100, kViewMenu}, {4200, kCreateMenu},    {4300, kChangeMenu}, {4400, kMoveMenu},
    {4500, kExtrasMenu}, {4600, kMeshMenu}, {4700, kCalculateMenu}, {4800, kHelpMenu},
};

using K = ToolbarEntryKind;
// A separator has no command and no image; FindToolbarButton skips kNone so that a lookup never
// lands on one.
constexpr ToolbarEntry kSeparator{CommandId::kNone, -1, K::kSeparator};

// 38 entries. Images 5, 7, 8, 9 and 14 are standard images, and each of the program's images 15 to
// 39 appears exactly once. The three kCheckButton toggles have no menu item and are set from the
// view options by SetViewOptionButtons.
constexpr ToolbarEntry kToolbar[] = {
    {CommandId::kOpenProject, 7},
    {CommandId::kCloseProject, 5},
    {CommandId::kSaveProjectAs, 8},
    {CommandId::kPrintPicture, 14},
    {CommandId::kViewResultsFile, 9},
    kSeparator,
    {CommandId::kPlotWindow, 32},
    {CommandId::kToggleSnapToGrid, 15, K::kCheckButton},
    {CommandId::kToggleNumbering, 31, K::kCheckButton},
    {CommandId::kToggleLayerColours, 38, K::kCheckButton},
    {CommandId::kViewSettings, 34},
    kSeparator,
    {CommandId::kFullGeometry, 18},
    {CommandId::kZoomRectangle, 27},
    {CommandId::kKinematics, 16},
    {CommandId::kMechanismForcePolygon, 17},
    {CommandId::kChooseElementForcePolygon, 37},
    kSeparator,
    {CommandId::kMoveMeshPoint, 19},
    {CommandId::kChangeMeshPoint, 35},
    {CommandId::kMoveLayerPoint, 20},
    {CommandId::kMoveWaterPoint, 23},
    {CommandId::kMoveSurfaceLoadPoint, 22},
    {CommandId::kMoveAnchorPoint, 21},
    {CommandId::kMoveAreaLoadPoint, 30},
    {CommandId::kMoveMember, 28},
    {CommandId::kMoveMemberPoint, 29},
    {CommandId::kNone, -1, K::kHiddenSeparator},
    kSeparator,
    {CommandId::kCalculateOnce, 24},
    {CommandId::kOptimise, 36},
    kSeparator,
    {CommandId::kMoveTextBlock, 33},
    {CommandId::kColourSymbols, 25},
    {CommandId::kUserGuide, 26},
    kSeparator,
    kSeparator,
    {CommandId::kEndMouseCommand, 39},
};

// Alt+/ and Alt+? both run kAbout; a command may have several key combinations, and each row maps
// one combination.
constexpr Accelerator kAccelerators[] = {
    {"F1", CommandId::kUserGuide}, {"Alt+/", CommandId::kAbout}, {"Alt+?", CommandId::kAbout}};

}  // namespace

std::span<const PopupMenu> MenuBarTable() {
  return kMenuBar;
}

// The title is not keyed by a command id: PopupMenu{4200, ...} gives LoadString(14200).
const std::string& PopupTitle(const PopupMenu& popup) {
  return LoadString(kMenuTextOffset + popup.helpTextId);
}

// Example: an item's text is at 10000 plus the command's numeric id, while its help text and
// tooltip use the plain id.
const std::string& MenuItemText(CommandId commandId) {
  return LoadString(kMenuTextOffset + static_cast<int>(commandId));
}

std::span<const ToolbarEntry> ToolbarTable() {
  return kToolbar;
}

const ToolbarEntry* FindToolbarButton(CommandId commandId) {
  // Without this check, kNone would match the first separator at position 6 and return a non-null
  // entry.
  if (commandId == CommandId::kNone) return nullptr;
  // A linear search that takes the first match by commandId; no command appears twice in kToolbar,
  // so the first match is the only one. Commands such as kZoomIn or kViewInputFile are menu-only
  // and give nullptr.
  const auto it = std::ranges::find(kToolbar, commandId, &ToolbarEntry::commandId);
  return it == std::end(kToolbar) ? nullptr : &*it;
}

std::span<const Accelerator> AcceleratorTable() {
  return kAccelerators;
}

// This searches all nine popups in turn. It is false for the toolbar toggles, for kNone and for
// internal commands such as kShowResults, which appear in no popup.
bool HasMenuItem(CommandId commandId) {
  return std::ranges::any_of(kMenuBar, [commandId](const PopupMenu& popup) {
    return std::ranges::find(popup.commands, commandId) != popup.commands.end();
  });
}

}  // namespace zor::ui
