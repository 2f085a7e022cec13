// The individual-mesh wizard in the window: its three dialogs built by the Qt host, driven by
// typing into their controls, enter the same mesh as the wizard's logic with its presets.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <array>
#include <functional>
#include <map>

#include "graphics/device_context.h"
#include "qt/qt_dialog_host.h"
#include "support/individual_mesh_entry.h"
#include "support/test_environment.h"
#include "support/test_platform.h"
#include "ui/commands/individual_mesh_window_dialogs.h"
#include "ui/dialogs/global_point_edge_numbers_dialog.h"
#include "ui/dialogs/individual_element_points_dialog.h"
#include "ui/dialogs/individual_mesh_start_dialog.h"

namespace zor::qt {
namespace {

// Only the dialogs of the window system: they open as modal Qt dialogs from their templates.
class DialogsOnlyWindowSystem : public ui::WindowSystem {
 public:
  int RunDialog(int templateId, ui::DialogLogic& logic) override {
    return RunTemplateDialog(nullptr, templateId, logic);
  }
  bool ChooseFile(const ui::FileBoxRequest&, std::string&) override { return false; }
  void SetStatusText(int, const std::string&) override {}
  void SetCommandEnabled(ui::CommandId, bool) override {}
  void SetCommandChecked(ui::CommandId, bool) override {}
  bool IsCommandChecked(ui::CommandId) const override { return false; }
  void Invalidate() override {}
  void PaintNow() override {}
  gfx::DeviceContext& WindowDc() override { return dc_; }
  void SetCapture() override {}
  void ReleaseCapture() override {}
  bool HasCapture() const override { return false; }
  void SetTitle(const std::string&) override {}
  void PostClose() override {}
  void SleepDiscardingInput(int) override {}
  void BeginLongRun() override {}
  void EndLongRun() override {}
  bool OpenDocument(const std::string&, std::function<void()>) override { return false; }

 private:
  gfx::NullDc dc_;
};

// The template of an open dialog, found by its title.
int TemplateOf(const QWidget& dialog) {
  for (const ui::DialogTemplate* t : ui::RegisteredDialogTemplates()) {
    if (dialog.windowTitle() == QString::fromUtf8(t->title.data(), static_cast<qsizetype>(t->title.size()))) {
      return t->id;
    }
  }
  return 0;
}

// Acts on every modal dialog that opens while it lives. Each action must end its dialog; after
// too many the driver cancels whatever opens, so that a broken run cannot hang.
class ModalDialogDriver {
 public:
  using Action = std::function<void(QtDialogHost& dialog, int templateId)>;
  explicit ModalDialogDriver(Action action) : action_(std::move(action)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
    timer_.start(5);
  }

  std::vector<int> opened;  // the templates in the order they were acted on

 private:
  static constexpr std::size_t kMaxDialogs = 40;

  void Tick() {
    auto* dialog = dynamic_cast<QtDialogHost*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible()) return;
    const int id = TemplateOf(*dialog);
    opened.push_back(id);
    if (opened.size() > kMaxDialogs) {
      ADD_FAILURE() << "too many dialogs";
      dialog->reject();
      dialog->done(ui::kDialogFalse);
      return;
    }
    action_(*dialog, id);
  }

  Action action_;
  QTimer timer_;
};

void Type(QtDialogHost& dialog, int id, const QString& text) {
  auto* edit = qobject_cast<QLineEdit*>(dialog.Control(id));
  ASSERT_NE(edit, nullptr) << id;
  edit->selectAll();
  QTest::keyClicks(edit, text);
  EXPECT_EQ(edit->text(), text) << id;
}

void Click(QtDialogHost& dialog, int id) {
  auto* button = qobject_cast<QAbstractButton*>(dialog.Control(id));
  ASSERT_NE(button, nullptr) << id;
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

// The example mesh of three elements as a user types it into dialog 168, row by row:
// corner points, their degrees of freedom, edge numbers, edge types; slots 1..4. A new project's
// objective reads as a bearing load: the footing's ends 5 and 6 are fixed.
using ElementRows = std::array<std::array<const char*, 4>, 4>;
constexpr std::array<ElementRows, 3> kTypedElements = {{
    {{{"1", "2", "3", "0"}, {"3", "2", "3", "0"}, {"1", "2", "7", "0"}, {"0", "2", "-1", "0"}}},
    {{{"3", "2", "4", "5"}, {"3", "2", "2", "1"}, {"2", "3", "4", "8"}, {"2", "0", "2", "-1"}}},
    {{{"5", "4", "6", "0"}, {"1", "2", "1", "0"}, {"4", "5", "6", "0"}, {"2", "0", "1", "0"}}},
}};
constexpr std::array<std::array<int, 4>, 4> kNumberIds = {
    {{1227, 1228, 1229, 1230}, {1245, 1246, 1247, 1248}, {1244, 1234, 1235, 1236}, {1233, 1239, 1240, 1241}}};

TEST(IndividualMeshWizardWindow, TypedThroughItsDialogsEntersTheMeshOfTheLogic) {
  test::TestPlatform platform;
  DialogsOnlyWindowSystem windows;
  ui::MainWindowState state(windows);
  state.viewOptions.showSurveyGrid = false;
  const QString folder = QString::fromStdString(test::PictureDir());

  int numbersDialogs = 0;
  std::map<int, QString> pictures;  // the first of each template, as it opened
  ModalDialogDriver driver([&](QtDialogHost& dialog, int templateId) {
    if (!pictures.count(templateId)) {
      pictures[templateId] = folder + QStringLiteral("/dialog_%1.png").arg(templateId);
      EXPECT_TRUE(dialog.grab().save(pictures[templateId]));
    }
    const int element = QString::fromStdString(dialog.Text(1187)).toInt();
    switch (templateId) {
      case ui::kTemplateIndividualMeshStart:
        Type(dialog, 1176, "3");
        Type(dialog, 1177, "6");
        Type(dialog, 1178, "1");
        Type(dialog, 1204, "2");
        Click(dialog, 220);
        Click(dialog, 1172);
        break;
      case ui::kTemplateIndividualElementPoints:
        Click(dialog, element == 2 ? 1156 : 1155);
        break;
      case ui::kTemplateGlobalPointEdgeNumbers: {
        ++numbersDialogs;
        const ElementRows& rows = kTypedElements.at(element - 1);
        for (int row = 0; row < 4; ++row) {
          for (int k = 0; k < 4; ++k) Type(dialog, kNumberIds[row][k], rows[row][k]);
        }
        // The first try of element 2 names a seventh point in a mesh of six: it is repeated.
        if (numbersDialogs == 3) Type(dialog, 1229, "7");
        break;
      }
      default:
        ADD_FAILURE() << "dialog " << templateId;
        dialog.done(ui::kDialogFalse);
        return;
    }
    // Enter presses the default button OK.
    QTest::keyClick(dialog.Control(ui::kIdOk), Qt::Key_Return);
  });

  ui::WindowIndividualMeshDialogs dialogs(state);
  MeshSessionState session{true, true};
  ASSERT_EQ(RunIndividualMeshWizard(dialogs, state.Model(), session), WizardResult::kCompleted);
  EXPECT_EQ(driver.opened, (std::vector<int>{163, 165, 168, 165, 168, 165, 168, 165, 168}));
  EXPECT_EQ(platform.MessageIds(), std::vector<int>{kTextRepeatElement});
  EXPECT_TRUE(state.viewOptions.showSurveyGrid);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

  auto logicModel = MakeModel();
  test::PresetMeshDialogs presets;
  ASSERT_EQ(RunIndividualMeshWizard(presets, *logicModel, session), WizardResult::kCompleted);
  test::ExpectSameEnteredMesh(state.Model(), *logicModel);
}

TEST(IndividualMeshWizardWindow, EscapeInTheCountsCancelsWithoutAWord) {
  test::TestPlatform platform;
  DialogsOnlyWindowSystem windows;
  ui::MainWindowState state(windows);
  state.CurrentCommandId = ui::CommandId::kIndividualMesh;
  ModalDialogDriver driver([](QtDialogHost& dialog, int) { QTest::keyClick(&dialog, Qt::Key_Escape); });
  ui::WindowIndividualMeshDialogs dialogs(state);
  MeshSessionState session;
  EXPECT_EQ(RunIndividualMeshWizard(dialogs, state.Model(), session), WizardResult::kCancelled);
  EXPECT_EQ(driver.opened, std::vector<int>{ui::kTemplateIndividualMeshStart});
  EXPECT_EQ(state.CurrentCommandId, ui::CommandId::kNone);
  EXPECT_TRUE(platform.MessageIds().empty());
}

}  // namespace
}  // namespace zor::qt
