// Menu "Ansicht": the file views, zoom, full geometry, kinematics, force polygons and the view
// settings; the three toolbar toggles; an element's force polygon (CommandId::kElementForcePolygon).
#include <cstdio>
#include <string>

#include "datafile/data_file_reader.h"
#include "datafile/text_io.h"
#include "graphics/force_polygons.h"
#include "platform/services.h"
#include "platform/string_table.h"
#include "ui/command_states.h"
#include "ui/commands/command_dispatcher.h"
#include "ui/commands/command_steps.h"
#include "ui/dialogs/file_view_dialog.h"
#include "ui/dialogs/view_settings_dialog.h"
#include "ui/kinematics_animation.h"
#include "ui/message_boxes.h"
#include "ui/text_limits.h"

namespace zor::ui {
namespace {

// String ids: two captions of the file view put before the file's name, and the prompts shown
// while the mouse is armed.
constexpr int kTextResultsCaption = 9111;  // "Ergebnis Datei: "
constexpr int kTextInputCaption = 9112;    // "aktuelle Datei: "
constexpr int kPromptZoomRectangle = 52;   // "mit linker MT Rechteck aufziehen"
constexpr int kPromptPickElement = 46;     // "Element mit linker MT wählen"

bool ProjectOpen(const MainWindowState& state) {
  return state.Model().projectSettings.projectOpen;
}

// The view dialog sets flag1 when it cannot show the file. The flag is cleared first, so a true
// left over from an earlier dialog is not taken as a failure.
void ShowFile(MainWindowState& state, const std::string& path, int captionId, const std::string& name) {
  DialogTransferBlock& block = state.transfer;
  block.fileViewPath = path;
  block.flag1 = false;
  block.fileViewCaption = CutToCharacters(LoadString(captionId) + name, kFileViewCaptionCharacters);
  DlgProcFileView fileView(block);
  state.windowSystem.RunDialog(kTemplateFileView, fileView);
  if (!block.flag1) return;
  // A file that is there but too large is not called missing.
  FileOpenError error = FileOpenError::kNone;
  // The file is opened again only to learn why showing it failed; it is closed at once.
  if (std::FILE* file = OpenRegularFileForReading(path, &error)) std::fclose(file);
  if (error == FileOpenError::kTooLarge) {
    MessageBoxWithText(DescribeReadFailureInWindow({0, {}, kReasonTooLarge}), kCaptionFileError,
                       kStyleInformation);
    return;
  }
  // Every other failure, a missing file among them, gets the not-found message.
  MessageBoxFromIds(kTextFileNotFound, kCaptionFileError, kStyleInformation);
}

void ShowResultsFile(MainWindowState& state) {
  const ProjectSettingsRecord& s = state.Model().projectSettings;
  ShowFile(state, s.resultsFilePath, kTextResultsCaption, s.resultsFileName);
}

void ShowInputFile(MainWindowState& state) {
  const ProjectSettingsRecord& s = state.Model().projectSettings;
  ShowFile(state, s.inputFilePath, kTextInputCaption, s.inputFileName);
}

// ZoomView changes currentView, and RescaleCurrentView applies it before the repaint. Without a
// project, nothing changes.
void Zoom(MainWindowState& state, bool enlarge) {
  if (!ProjectOpen(state)) return;
  gfx::ZoomView(state.currentView, enlarge);
  RescaleCurrentView(state);
  Redraw(state);
}

void Enlarge(MainWindowState& state) {
  Zoom(state, true);
}

void Shrink(MainWindowState& state) {
  Zoom(state, false);
}

void ZoomRectangle(MainWindowState& state) {
  // Without a project the mouse mode is reset, so no earlier pick stays armed.
  if (!ProjectOpen(state)) {
    state.MouseMode = kMouseNone;
    return;
  }
  // The present view mode is kept before the mouse is armed for the rectangle.
  state.SavedViewMode = state.ViewMode;
  ArmMouseMode(state, kMouseZoomRectangle, kPromptZoomRectangle);
}

void FullGeometry(MainWindowState& state) {
  if (!ProjectOpen(state)) return;
  ShowStoredView(state, state.fullGeometryView);
  state.ViewMode = kViewGeometry;
  // With zoomedView cleared, a later Kinematics falls back to the full geometry view.
  state.Model().projectSettings.zoomedView = false;
  Redraw(state);
}

void Kinematics(MainWindowState& state) {
  if (!ProjectOpen(state)) return;
  // A zoomed view is kept for the animation; otherwise the full geometry view is shown.
  if (!state.Model().projectSettings.zoomedView) ShowStoredView(state, state.fullGeometryView);
  // kViewNothing with PaintNow clears the window before the frames are drawn.
  state.ViewMode = kViewNothing;
  state.windowSystem.PaintNow();
  // The frames are drawn outside painting; the paint that follows shows the static picture.
  state.ViewMode = kViewKinematics;
  RunKinematicsAnimation(state);
  Redraw(state);
}

// Both force pictures: the computing pass leaves the box, which the view shows; the present view
// is kept in savedView.
void ShowForcePolygon(MainWindowState& state, gfx::ForcePicture picture, int element) {
  ProjectSettingsRecord& s = state.Model().projectSettings;
  // forcePolygonReady is false while the view is fitted and true after it. savedView keeps the
  // view that the fitted one replaces.
  s.forcePolygonReady = false;
  state.savedView = state.currentView;
  gfx::FitViewToForcePolygon(state.Model(), picture, element, state.currentView);
  s.zoomedView = false;
  s.forcePolygonReady = true;
  // Clearing the mouse mode also ends a pick armed by ElementForcePolygon.
  state.MouseMode = kMouseNone;
}

void MechanismForcePolygon(MainWindowState& state) {
  if (!ProjectOpen(state)) return;
  state.ViewMode = kViewForcePolygon;
  ShowForcePolygon(state, gfx::ForcePicture::kMechanism, 0);
  Redraw(state);
}

void ElementForcePolygon(MainWindowState& state) {
  if (!ProjectOpen(state)) return;
  // The element is picked on the geometry picture, so any other view first switches to full
  // geometry and is painted at once.
  if (state.ViewMode != kViewGeometry) {
    state.ViewMode = kViewGeometry;
    ShowStoredView(state, state.fullGeometryView);
    state.windowSystem.PaintNow();
  }
  // With a single element there is nothing to pick: number1 is set to 1 and kElementForcePolygon
  // is sent directly.
  if (state.Model().meshSizes.elementCount == 1) {
    state.transfer.number1 = 1;
    Redraw(state);
    SendCommand(state, CommandId::kElementForcePolygon);
  } else {
    ArmMouseMode(state, kMousePickItem, kPromptPickElement);
  }
}

// The sender has already invalidated the window.
void ForcePolygonOfElement(MainWindowState& state) {
  const int k = state.transfer.number1;
  // A number outside 1..elementCount leaves view and element unchanged. For example, 0 or 6 with 5
  // elements returns at once.
  if (k < 1 || k > state.Model().meshSizes.elementCount) return;
  state.forcePolygonElement = k;
  state.ViewMode = kViewElementForcePolygon;
  ShowForcePolygon(state, gfx::ForcePicture::kElement, k);
}

void ViewSettings(MainWindowState& state) {
  DlgProcViewSettings settings(state.viewOptions);
  // Any result but kDialogTrue returns before the toolbar buttons and the picture are updated.
  if (state.windowSystem.RunDialog(kTemplateViewSettings, settings) != kDialogTrue) return;
  SetViewOptionButtons(state.windowSystem, state.viewOptions);
  // Options may change without a project, but a repaint is done only with one.
  if (ProjectOpen(state)) Redraw(state);
}

void ToggleSnap(MainWindowState& state) {
  // The toggles read the check state of their command rather than flipping the option, so the
  // option and the check mark agree. Snapping changes no picture, so there is no repaint here.
  state.viewOptions.snapToGrid = state.windowSystem.IsCommandChecked(CommandId::kToggleSnapToGrid);
}

void ToggleNumbering(MainWindowState& state) {
  state.viewOptions.showNumbering = state.windowSystem.IsCommandChecked(CommandId::kToggleNumbering);
  Redraw(state);
}

void ToggleLayerColours(MainWindowState& state) {
  state.viewOptions.layersColoured = state.windowSystem.IsCommandChecked(CommandId::kToggleLayerColours);
  Redraw(state);
}

// kChooseElementForcePolygon only starts the choice; kElementForcePolygon draws the polygon of the
// element in number1.
constexpr CommandHandler kHandlers[] = {
    {CommandId::kViewResultsFile, ShowResultsFile},
    {CommandId::kViewInputFile, ShowInputFile},
    {CommandId::kZoomIn, Enlarge},
    {CommandId::kZoomOut, Shrink},
    {CommandId::kZoomRectangle, ZoomRectangle},
    {CommandId::kFullGeometry, FullGeometry},
    {CommandId::kKinematics, Kinematics},
    {CommandId::kMechanismForcePolygon, MechanismForcePolygon},
    {CommandId::kChooseElementForcePolygon, ElementForcePolygon},
    {CommandId::kElementForcePolygon, ForcePolygonOfElement},
    {CommandId::kViewSettings, ViewSettings},
    {CommandId::kToggleSnapToGrid, ToggleSnap},
    {CommandId::kToggleNumbering, ToggleNumbering},
    {CommandId::kToggleLayerColours, ToggleLayerColours},
};

}  // namespace

// The table has static storage, so the returned family stays valid for the whole run.
CommandFamily ViewCommands() {
  return kHandlers;
}

}  // namespace zor::ui
