// The main window without a window, with a fixture project open and its model rectangle shown,
// driven by mouse messages at world points; internal commands sent by the handlers are recorded
// before the dispatcher gets them.
#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "graphics/plot_view.h"
#include "support/fixture_projects.h"
#include "ui/commands/command_steps.h"
#include "ui/mouse/mouse_input.h"
#include "window_fixture.h"

namespace zor::ui::test {

// Templates of the dialogs that follow picks and clicks.
inline constexpr int kMeshPointDialog = 116;
inline constexpr int kLayerValuesDialog = 121;
inline constexpr int kMeshEdgeDialog = 122;
inline constexpr int kElementDialog = 123;
inline constexpr int kEdgeDisplacementDialog = 132;
inline constexpr int kSurfaceLoadDialog = 156;
inline constexpr int kAreaLoadDialog = 4301;
inline constexpr int kLineLoadDialog = 4304;

struct SentCommand {
  CommandId id = CommandId::kNone;
  MeshEditRequest request;
  int number1 = 0;
};

class MouseFixture : public WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    state.dispatch = [this](MainWindowState& s) {
      sent.push_back({s.CurrentCommandId, s.Model().meshEditRequest, s.transfer.number1});
      return DispatchMenuCommand(s);
    };
  }

  // Makes the model the window's, showing its model rectangle in the geometry view.
  void Show(std::unique_ptr<ModelArrays> model) {
    ASSERT_NE(model, nullptr);
    state.model = std::move(model);
    const ProjectSettingsRecord& s = Model().projectSettings;
    gfx::ViewRecord& view = state.currentView;
    view.x0 = s.xmin;
    view.y0 = s.ymin;
    view.x1 = s.xmax;
    view.y1 = s.ymax;
    RescaleCurrentView(state);
    state.fullGeometryView = view;
    state.ViewMode = kViewGeometry;
  }
  void ShowSmallSlope() { Show(zor::test::OpenSmallSlopeProject(folder / "fixture")); }
  // After a calculation: edge midpoints, centroids and layer labels are known.
  void ShowCalculatedSmallSlope() { Show(zor::test::CalculatedSmallSlopeProject(folder / "fixture")); }

  // A pending mouse command as its arming command leaves it.
  void Arm(int mouseMode, CommandId commandId) {
    state.MouseMode = mouseMode;
    state.CurrentCommandId = commandId;
    state.ClickCounter = 0;
    state.PickedOwner = 0;
  }

  gfx::MouseParam At(gfx::WorldPoint p) const {
    gfx::Point pixel;
    EXPECT_TRUE(gfx::WorldToScreen(state.currentView, p, pixel));
    return gfx::PackMouseParam(pixel.x, pixel.y);
  }
  void Press(gfx::WorldPoint p) { HandleMouseMessage(state, MouseMessage::kLeftDown, At(p)); }
  void Move(gfx::WorldPoint p) { HandleMouseMessage(state, MouseMessage::kMove, At(p)); }
  void Release(gfx::WorldPoint p) { HandleMouseMessage(state, MouseMessage::kLeftUp, At(p)); }
  void Click(gfx::WorldPoint p) {
    Press(p);
    Release(p);
  }
  // Left clicks at every vertex but the last, which the right button sets.
  void Polyline(std::initializer_list<gfx::WorldPoint> vertices) {
    const gfx::WorldPoint* last = vertices.end() - 1;
    for (const gfx::WorldPoint* v = vertices.begin(); v != last; ++v) Click(*v);
    HandleMouseMessage(state, MouseMessage::kRightDown, At(*last));
  }
  // A press, moves on the way and the release at the end.
  void Drag(gfx::WorldPoint from, gfx::WorldPoint to) {
    Press(from);
    Move({(from.x + to.x) / 2.0, (from.y + to.y) / 2.0});
    Move(to);
    Release(to);
  }

  // The world point a click at p arrives as (the pixel's corner).
  gfx::WorldPoint Arrives(gfx::WorldPoint p) const {
    gfx::WorldPoint world;
    gfx::ScreenToWorldFromLParam(state.currentView, At(p), world);
    return world;
  }

  // Where a click at p places a point: snapped to the grid while snapping is on.
  gfx::WorldPoint Lands(gfx::WorldPoint p) const { return SnappedPoint(state, Arrives(p)); }

  // Dialogs answered in order: OK unless presses are given.
  void Answer(int templateId, std::function<void(FakeDialogControls&)> edit = {},
              std::vector<int> presses = {kIdOk}) {
    ws.dialogAnswers.push_back({templateId, std::move(edit), std::move(presses)});
  }
  std::vector<int> DialogsOpened() const {
    std::vector<int> ids;
    for (const auto& d : ws.dialogs) ids.push_back(d.templateId);
    return ids;
  }

  std::vector<SentCommand> sent;
};

}  // namespace zor::ui::test
