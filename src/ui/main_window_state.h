// What the main window owns for the whole run: the model, the four views, the view switches, the
// dialog transfer block and the interaction state that the commands and the mouse handlers share.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "analysis/evaluation.h"
#include "graphics/plot_painter.h"
#include "graphics/plot_view.h"
#include "graphics/view_options.h"
#include "mesh/mesh_session.h"
#include "model/model_arrays.h"
#include "ui/command_ids.h"
#include "ui/dialogs/transfer_block.h"
#include "ui/window_system.h"

namespace zor::ui {

// Pending mouse commands (MouseMode).
inline constexpr int kMouseNone = 0;
inline constexpr int kMousePickToChange = 301;
inline constexpr int kMouseCreateByClicks = 302;
inline constexpr int kMouseDrag = 303;
inline constexpr int kMouseMemberPolygon = 304;
inline constexpr int kMouseLayerPolygon = 305;
inline constexpr int kMouseAuxPoints = 306;
inline constexpr int kMousePickItem = 307;
inline constexpr int kMouseMeshPoints = 308;
inline constexpr int kMouseZoomRectangle =
    static_cast<int>(CommandId::kZoomRectangle);  // the zoom command arms its own number

// What the painter draws (ViewMode).
inline constexpr int kViewNothing = gfx::kViewModeNothing;
inline constexpr int kViewGeometry = gfx::kViewModeGeometry;
inline constexpr int kViewKinematics = gfx::kViewModeKinematics;
inline constexpr int kViewForcePolygon = gfx::kViewModeForcePolygon;
inline constexpr int kViewElementForcePolygon = gfx::kViewModeElementForcePolygon;

// Slots of the polygon being entered with the mouse.
inline constexpr int kVertexBufferSize = 64;

struct MainWindowState {
  explicit MainWindowState(WindowSystem& windowSystem) : windowSystem(windowSystem), model(MakeModel()) {}
  MainWindowState(const MainWindowState&) = delete;
  MainWindowState& operator=(const MainWindowState&) = delete;

  ModelArrays& Model() { return *model; }
  const ModelArrays& Model() const { return *model; }

  WindowSystem& windowSystem;
  std::unique_ptr<ModelArrays> model;  // zero at start, never reallocated

  gfx::ViewRecord defaultView;       // template: new-project defaults and the drawing area
  gfx::ViewRecord currentView;       // painted; the mouse maps with it
  gfx::ViewRecord savedView;         // before a force-polygon picture and after every calculation
  gfx::ViewRecord fullGeometryView;  // the model rectangle after a calculation (CommandId::kFullGeometry)
  gfx::ViewOptions viewOptions;
  DialogTransferBlock transfer;

  int MouseMode = kMouseNone;
  int ViewMode = kViewNothing;
  CommandId CurrentCommandId = CommandId::kNone;  // the most recent command
  int ClickCounter = 0;                           // step of the pending mouse command; picked point or vertex
  int PickedLayer = 0;
  int PickedOwner = 0;         // which end, member, edge or element a pick found
  int FirstPickedElement = 0;  // the first of the two element picks of a selective split
  CommandId CreationCommandId =
      CommandId::kNone;   // the creation by clicks under way (another command may come between)
  int SavedViewMode = 0;  // ViewMode when the zoom command was given
  int LayerEntryCounter = 0;
  int MemberEntryCounter = 0;
  int VertexCounter = 0;
  Arr1<gfx::WorldPoint, kVertexBufferSize> VertexBuffer{};
  gfx::WorldPoint CursorPoint;
  gfx::WorldPoint PickPoint;
  gfx::WorldPoint DragPoint;
  gfx::WorldPoint ControlPoint;
  gfx::Point PickPixel;
  gfx::MouseParam LastMousePosition = 0;
  std::string ProgramTitle;
  std::string HelpFilePath;

  // Where the layer and member entries stand between their steps (CommandId::kCreateLayers and
  // CommandId::kCreateMembers with the internal commands CommandId::kNextLayerPolygon to
  // CommandId::kNextMemberPolygon).
  int LayerEntryLast = 0;       // the last layer polygon of this entry
  int LayerCountBefore = 0;     // the number of layers when the entry began
  bool LayerEntryNew = false;   // begun without layers: the soil values of all follow
  int MemberEntryLast = 0;      // the last member polygon of this entry
  bool MemberEntryNew = false;  // begun without members: their properties follow

  // The element whose force polygon view kViewElementForcePolygon shows, chosen by
  // CommandId::kElementForcePolygon (0: none). Kept apart from the transfer block, whose fields other
  // dialogs reuse.
  int forcePolygonElement = 0;
  // The displacement scale the last kinematics animation ended with; the static picture of the
  // mechanism (window, export) shows it.
  double kinematicsScale = 1.0;
  // While the animation runs: the displacement of the frame being painted.
  std::optional<double> animationFrame;

  // What the analysis keeps between evaluations, and the mesh options of the run.
  AnalysisContext analysis;
  MeshSessionState meshSession;
  // The last name chosen in the picture save box, offered again by the next export.
  std::string emfSavePath;

  // Unsaved changes: modelRevision counts the changes of what a project file of the model would
  // hold, noted after every command and mouse action; savedRevision is the revision last read
  // from or written to the project file; modelFingerprint stands for the content at
  // modelRevision. commandDepth is the nesting of the commands being dispatched.
  int modelRevision = 0;
  int savedRevision = 0;
  std::uint64_t modelFingerprint = 0;
  int commandDepth = 0;
  // The calculation that ends the entry of an individual mesh in a new project writes the project
  // file anew: it was saved before its objective was chosen.
  bool rewriteProjectFileAfterCalculation = false;
  // "Beenden" has asked about unsaved changes already; the window closes without asking again.
  bool closeConfirmed = false;

  // The command dispatcher; whoever builds the window wires it (tests may wire a recorder).
  std::function<int(MainWindowState&)> dispatch;
};

// Sends a command to the main window, as the program does with its internal commands: the call
// returns when the command and every command it sends in turn are done. CurrentCommandId becomes
// the id and stays whatever the last nested command left.
inline int SendCommand(MainWindowState& state, CommandId commandId) {
  state.CurrentCommandId = commandId;
  return state.dispatch ? state.dispatch(state) : 0;
}

}  // namespace zor::ui
