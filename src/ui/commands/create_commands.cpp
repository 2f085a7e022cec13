// Menu "Erstellen" apart from the layer and member entries: the plot window, the water table with
// its end (CommandId::kWaterPolygonDone), and the loads, anchors and piles placed by clicks.
#include "graphics/grid_and_axes.h"
#include "loads/anchors.h"
#include "loads/layer_polygons.h"
#include "loads/piles.h"
#include "ui/command_states.h"
#include "ui/commands/command_steps.h"
#include "ui/commands/model_entry_commands.h"
#include "ui/dialogs/object_count_dialog.h"
#include "ui/dialogs/scaling_dialog.h"
#include "ui/message_boxes.h"

namespace zor::ui {
namespace {

// String ids of the status-bar prompts used by kClickCreations. Surface and area loads share the
// first.
constexpr int kPromptTwoLoadPoints = 55;  // "zwei mal linke MT klicken: ..."
constexpr int kPromptLineLoad = 4919;     // "Linienlast mit linker MT erstellen"
constexpr int kPromptAnchorPoints = 57;   // "linke MT zwei mal drücken: ... AnkerKopf ..."
constexpr int kPromptPilePoints = 152;    // "linke MT zwei mal drücken: ... PfahlKopf ..."

void PlotWindow(MainWindowState& state) {
  ProjectSettingsRecord& s = state.Model().projectSettings;
  // Neither zoomed nor open: the default view is shown and becomes the full geometry. Zoomed: the
  // saved view is shown. Open and not zoomed: the current view stays.
  if (!s.zoomedView && !s.projectOpen) {
    ShowStoredView(state, state.defaultView);
    state.fullGeometryView = state.currentView;
  } else if (s.zoomedView) {
    ShowStoredView(state, state.savedView);
  }
  DlgProcScaling scaling(state.currentView);
  // Only OK takes the dialog's values into the views and the project's world rectangle. Any other
  // result just ends with Ready.
  if (state.windowSystem.RunDialog(kTemplateScaling, scaling) == kDialogTrue) {
    // Rescaled before the copies are taken, so savedView and fullGeometryView carry the new grid
    // and scale.
    RescaleCurrentView(state);
    state.savedView = state.currentView;
    state.fullGeometryView = state.currentView;
    s.xmin = state.currentView.x0;
    s.ymin = state.currentView.y0;
    s.xmax = state.currentView.x1;
    s.ymax = state.currentView.y1;
    PlaceTextAnchors(state);
    // Layers can be created once a plot window has been set.
    EnableCommand(state.windowSystem, CommandId::kCreateLayers, true);
    if (s.projectOpen) {
      Redraw(state);
    } else {
      // The picture of the previous plot window goes first, so that two grids never overlap;
      // the new grid is drawn into the window at once.
      state.windowSystem.PaintNow();
      if (state.viewOptions.showSurveyGrid)
        gfx::DrawGridAndAxes(state.windowSystem.WindowDc(), state.currentView);
    }
  }
  ShowReady(state);
}

// ---- Water table ----

void ClearWaterTable(ModelArrays& model) {
  // gamma_w survives the reset. Every other water-table value and both point counts go back to
  // their defaults.
  const double gammaW = model.groundWater.gamma_w;
  model.groundWater = GroundWaterRecord{};
  model.groundWater.gamma_w = gammaW;
  model.objectCounts.waterTablePointCount = 0;
  model.objectCounts.fringePointCount = 0;
  model.capillary = CapillaryRecord{};
  // The capillary record is reset first, then given its defaults.
  SetCapillaryDefaults(model.capillary);
}

void WaterTable(MainWindowState& state) {
  ModelArrays& model = state.Model();
  ShowGeometryView(state);
  // Asks only when water-table points exist. Yes runs ClearWaterTable.
  if (!AskAnew(state, kCaptionWaterPolygon, model.objectCounts.waterTablePointCount > 0,
               [&model] { ClearWaterTable(model); })) {
    return;
  }
  MessageBoxFromIds(kTextWaterPolygon, kCaptionWaterPolygon, kStyleInformation);
  // The vertex counter restarts so the first click is the polyline's first point. The water table
  // reuses the layer-polygon mouse mode and prompt.
  state.VertexCounter = 0;
  state.MouseMode = kMouseLayerPolygon;
  model.groundWater.AktivFlag = 1;
  ShowPrompt(state, kPromptLayerPolygon);
}

// CommandId::kWaterPolygonDone: the right button has stored the water table's polyline.
void WaterPolygonDone(MainWindowState& state) {
  ModelArrays& model = state.Model();
  // With fewer than two points no polygon is prepared, but the mouse mode still ends and the
  // picture is redrawn.
  if (model.groundWater.pointCount >= 2) {
    PrepareWaterTablePolygon(model.projectSettings, model.objectCounts, model.groundWater);
  }
  state.MouseMode = kMouseNone;
  ShowReady(state);
  Redraw(state);
}

// ---- Creation by clicks ----

// One group of objects placed by clicks: what its command asks, prepares and announces.
struct ClickCreation {
  CommandId commandId;
  int captionId;  // of question 153 and of the announcements
  // Runs the group's count dialog and returns its result. The dialog itself writes the new count
  // into objectCounts.
  int (*askCount)(MainWindowState& state);
  // Member pointer into ObjectCounts, so the single function CreateByClicks serves every row
  // through it.
  int ObjectCounts::*count;
  void (*clearGroup)(ModelArrays& model);
  // Receives the count the dialog has just set.
  void (*prepare)(MainWindowState& state, int n);
  int promptId;
  int announcementId;
  int mouseMode;
};

template <class Procedure, const CountDialog& kDialog>
int AskCount(MainWindowState& state) {
  // The procedure works on objectCounts, so the chosen count lands in the field the row names. The
  // return value is the dialog's result code.
  Procedure procedure(state.Model().objectCounts);
  return state.windowSystem.RunDialog(kDialog.templateId, procedure);
}

void ClearSurfaceLoads(ModelArrays& model) {
  model.surfaceLoads = {};
  model.objectCounts.surfaceLoadCount = 0;
  model.objectCounts.surfaceLoadPointCount = 0;
}
void ClearAreaLoads(ModelArrays& model) {
  model.areaLoads = {};
  model.objectCounts.areaLoadCount = 0;
}
void ClearLineLoads(ModelArrays& model) {
  model.lineLoads = {};
  model.objectCounts.lineLoadCount = 0;
}
void ClearAnchors(ModelArrays& model) {
  model.anchors = {};
  model.objectCounts.anchorCount = 0;
}
void ClearPiles(ModelArrays& model) {
  model.piles = {};
  model.objectCounts.pileCount = 0;
}

void PrepareSurfaceLoads(MainWindowState& state, int n) {
  // Each surface load takes two clicked points. Example: n = 3 gives surfaceLoadPointCount 6.
  state.Model().objectCounts.surfaceLoadPointCount = 2 * n;
}
void PrepareNothing(MainWindowState&, int) {}
void PrepareAnchors(MainWindowState& state, int n) {
  SetAnchorDefaults(n, state.Model().anchors);
  // PickedOwner restarts at 0 before the anchors are placed by clicks.
  state.PickedOwner = 0;
}
void PreparePiles(MainWindowState& state, int n) {
  SetPileDefaults(n, state.Model().piles);
  state.PickedOwner = 0;
}

// Line loads use kMousePickItem; the other rows create by clicks.
constexpr ClickCreation kClickCreations[] = {
    {CommandId::kCreateSurfaceLoads, kCaptionSurfaceLoads,
     AskCount<DlgProcSurfaceLoadCount, kSurfaceLoadCountDialog>, &ObjectCounts::surfaceLoadCount,
     ClearSurfaceLoads, PrepareSurfaceLoads, kPromptTwoLoadPoints, kTextLoadNumber, kMouseCreateByClicks},
    {CommandId::kCreateAreaLoads, kCaptionAreaLoad, AskCount<DlgProcAreaLoadCount, kAreaLoadCountDialog>,
     &ObjectCounts::areaLoadCount, ClearAreaLoads, PrepareNothing, kPromptTwoLoadPoints, kTextLoadNumber,
     kMouseCreateByClicks},
    {CommandId::kCreateLineLoads, kCaptionLineLoad, AskCount<DlgProcCreateLineLoads, kLineLoadCountDialog>,
     &ObjectCounts::lineLoadCount, ClearLineLoads, PrepareNothing, kPromptLineLoad, kTextLineLoadNumber,
     kMousePickItem},
    {CommandId::kCreateAnchors, kCaptionAnchors, AskCount<DlgProcQuickAnchors, kQuickAnchorsDialog>,
     &ObjectCounts::anchorCount, ClearAnchors, PrepareAnchors, kPromptAnchorPoints, kTextAnchorNumber,
     kMouseCreateByClicks},
    {CommandId::kCreatePiles, kCaptionPiles, AskCount<DlgProcQuickPiles, kQuickPilesDialog>,
     &ObjectCounts::pileCount, ClearPiles, PreparePiles, kPromptPilePoints, kTextPileNumber,
     kMouseCreateByClicks},
};

void CreateByClicks(MainWindowState& state) {
  // No row for the running command means nothing is done.
  const ClickCreation* group = RunningCommandRow(state, kClickCreations);
  if (!group) return;
  ModelArrays& model = state.Model();
  // A reference, so after askCount it already holds the count the dialog wrote.
  int& count = model.objectCounts.*group->count;
  ShowGeometryView(state);
  // The lambda captures group and model by reference and runs only inside AskAnew after Yes.
  if (!AskAnew(state, group->captionId, count > 0, [&] { group->clearGroup(model); })) return;
  // Escape in the count dialog puts the count back and creates nothing.
  if (group->askCount(state) != kDialogTrue || count < 1) return;
  group->prepare(state, count);
  ShowPrompt(state, group->promptId);
  // MessageBoxWithNumber takes a named int, so the first object number 1 is held in a variable.
  int first = 1;
  MessageBoxWithNumber(first, group->announcementId, group->captionId);
  // ClickCounter restarts at 0 so the next click is the first point. CreationCommandId records
  // which group the coming clicks belong to.
  state.ClickCounter = 0;
  state.MouseMode = group->mouseMode;
  state.CreationCommandId = state.CurrentCommandId;
}

// The five click-creation commands share one handler, which tells them apart through
// kClickCreations.
constexpr CommandHandler kHandlers[] = {
    {CommandId::kPlotWindow, PlotWindow},
    {CommandId::kCreateWaterTable, WaterTable},
    {CommandId::kWaterPolygonDone, WaterPolygonDone},
    {CommandId::kCreateSurfaceLoads, CreateByClicks},
    {CommandId::kCreateAreaLoads, CreateByClicks},
    {CommandId::kCreateLineLoads, CreateByClicks},
    {CommandId::kCreateAnchors, CreateByClicks},
    {CommandId::kCreatePiles, CreateByClicks},
};

}  // namespace

CommandFamily CreateCommands() {
  return kHandlers;
}

}  // namespace zor::ui
