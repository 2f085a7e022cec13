// The road through the window as a user walks it: a new project entered from nothing through the
// menus and the mouse (plot window, two layers, a water table, a surface load, a slope mesh by
// P1..P4), saved, calculated, optimised, looked at (kinematics with its animation, the force
// polygons of the mechanism and of one element), exported, copied and printed. Every modal window
// is answered by a scripted hand; the files written are checked and the project is read back.
// On a display server (QT_QPA_PLATFORM=xcb under xvfb-run) the screenshots after each step show
// the real window.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QScreen>
#include <QTest>
#include <cstdlib>
#include <filesystem>

#include "analysis/calculation.h"
#include "graphics/plot_view.h"
#include "qt/qt_plot_widget.h"
#include "support/fixture_projects.h"
#include "support/project_reopen.h"
#include "support/test_environment.h"
#include "support/test_platform.h"
#include "ui/commands/project_changes.h"
#include "window_under_test.h"

namespace zor::qt::test {
namespace {

namespace fs = std::filesystem;

class RoadThroughTheWindow : public ::testing::Test {
 protected:
  ui::MainWindowState& State() { return w.window.State(); }
  ModelArrays& Model() { return State().Model(); }
  PlotWidget* Plot() { return w.window.Plot(); }

  // Chooses a command from its menu, as a click on the item does.
  void Menu(int commandId) {
    QAction* item = w.window.MenuAction(commandId);
    ASSERT_NE(item, nullptr) << commandId;
    ASSERT_TRUE(item->isEnabled()) << "command " << commandId << " is greyed";
    item->trigger();
    WindowUnderTest::Settle();
  }
  QPoint At(gfx::WorldPoint p) {
    gfx::Point pixel;
    EXPECT_TRUE(gfx::WorldToScreen(State().currentView, p, pixel));
    return QPoint(pixel.x, pixel.y - Plot()->ClientTop());
  }
  void Click(gfx::WorldPoint p, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(Plot(), button, Qt::NoModifier, At(p));
    WindowUnderTest::Settle();
  }
  // Waits until the hand has answered everything it was told to expect.
  void Answered() {
    for (int i = 0; i < 500 && w.hand.Pending() > 0; ++i) QTest::qWait(10);
    EXPECT_EQ(w.hand.Pending(), 0) << "windows expected but not shown";
    EXPECT_TRUE(w.hand.Unexpected().isEmpty())
        << w.hand.Unexpected().join(QStringLiteral("; ")).toStdString()
        << "\nanswered so far: " << w.hand.History().join(QStringLiteral(" | ")).toStdString();
  }
  // What the screen shows after a step: read back from a display server, or rendered offscreen.
  void Shoot(const std::string& name) {
    WindowUnderTest::Settle();
    QImage shown = QGuiApplication::platformName() == QStringLiteral("offscreen")
                       ? w.window.grab().toImage()
                       : w.window.screen()->grabWindow(w.window.winId()).toImage();
    shown.save(QString::fromStdString(zor::test::PictureDir() + "/road_" + name + ".png"));
  }
  // A dialog answered with typed values and OK.
  static ScriptedHand::Answer Type(std::vector<std::pair<int, QString>> values) {
    return [values](QWidget* dialog) {
      for (const auto& [id, text] : values) SetEdit(dialog, id, text);
      ClickControl(dialog, 1);
    };
  }
  static ScriptedHand::Answer Press(int standardButton) {
    return [standardButton](QWidget* box) { PressMessageButton(box, standardButton); };
  }

  zor::test::ScratchFolder folder{"road"};
  WindowUnderTest w;
};

TEST_F(RoadThroughTheWindow, NewProjectToPrintedPicture) {
  const fs::path project = folder.path() / "hang.zor0";
  ASSERT_FALSE(Model().projectSettings.projectOpen);
  Shoot("00_start");

  // Erstellen > Plotfenster: the model rectangle; the survey grid is drawn at once.
  w.hand.Expect("dialog_108", Type({{1006, "-15"}, {1007, "-12"}, {1004, "30"}, {1005, "12"}}));
  Menu(4301);
  Answered();
  Shoot("01_plot_window");

  // Erstellen > Schicht(en): two layers. The ground: vertex 1 at the left edge at the toe's
  // height, the toe, the crest, a right click at the right edge.
  w.hand.Expect("dialog_127", Type({{1040, "2"}}));
  w.hand.Expect("message:Schicht- Polygon", Press(QMessageBox::Ok));
  Menu(4303);
  Answered();
  w.hand.Expect("message:Polygonzug", Press(QMessageBox::Yes));
  w.hand.Expect("message:Schicht- Polygon", Press(QMessageBox::Ok));
  Click({0.0, 0.0});
  Click({10.0, 6.0});
  Click({29.0, 6.0}, Qt::RightButton);
  Answered();
  Shoot("02_ground");
  // The second layer's top; then the values of both layers.
  w.hand.Expect("message:Polygonzug", Press(QMessageBox::Yes));
  w.hand.Expect("dialog_121", Type({{1031, "19"}, {1032, "20"}, {1033, "30"}, {1034, "5"}}));
  w.hand.Expect("dialog_121", Type({{1031, "20"}, {1032, "21"}, {1033, "32.5"}, {1034, "10"}}));
  Click({0.0, -3.0});
  Click({29.0, -2.0}, Qt::RightButton);
  Answered();
  ASSERT_EQ(Model().objectCounts.layerCount, 2);
  EXPECT_DOUBLE_EQ(Model().layers[1].phi, 30.0);
  Shoot("03_layers");

  // Erstellen > Wasserspiegel: a horizontal water table by a single right click.
  w.hand.Expect("message:GW- Polygon", Press(QMessageBox::Ok));
  Menu(4305);
  Answered();
  Click({20.0, -1.0}, Qt::RightButton);
  Answered();
  EXPECT_GE(Model().objectCounts.waterTablePointCount, 3);
  Shoot("04_water_table");

  // Erstellen > Oberflächenlast(en): one load on the crest by two clicks, 20 kN/m².
  w.hand.Expect("dialog_128", Type({{1041, "1"}}));
  w.hand.Expect("message:Last-Nr.", Press(QMessageBox::Ok));
  Menu(4304);
  Answered();
  w.hand.Expect("dialog_156", Type({{229, "20"}, {231, "20"}}));
  Click({14.0, 6.5});
  Click({24.0, 6.5});
  Answered();
  ASSERT_EQ(Model().objectCounts.surfaceLoadCount, 1);
  Shoot("05_surface_load");

  // ZorNetz > Böschung: eight elements; P1 above the toe, P2 and P3 on the crest, P4 dragged
  // below the slope with the rubber curve in view.
  w.hand.Expect("dialog_131", Type({{1045, "8"}}));
  Menu(4702);
  Answered();
  Click({-3.0, 1.0});
  Click({16.0, 5.0});
  Click({13.0, 6.0});
  const QPoint press = At({4.0, -1.0});
  const QPoint control = At({4.0, -5.0});
  QTest::mousePress(Plot(), Qt::LeftButton, Qt::NoModifier, press);
  QTest::mouseMove(Plot(), (press + control) / 2);
  QTest::mouseMove(Plot(), control);
  Shoot("06_rubber_curve");
  // On release: the displacement edge, the new project's name, then loaded and calculated once.
  w.hand.Expect("dialog_162", [](QWidget* d) { ClickControl(d, 1); });
  w.hand.Expect("file",
                [project](QWidget* box) { ChooseFile(box, QString::fromStdString(project.string())); });
  w.hand.Expect("dialog_110", [](QWidget* d) { ClickControl(d, 1); });
  w.hand.Expect("message:Standsicherheit", Press(QMessageBox::Ok));
  QTest::mouseRelease(Plot(), Qt::LeftButton, Qt::NoModifier, control);
  WindowUnderTest::Settle();
  Answered();
  ASSERT_TRUE(Model().projectSettings.projectOpen);
  ASSERT_TRUE(Model().projectSettings.resultsPresent);
  EXPECT_EQ(Model().meshSizes.elementCount, 8);
  // Saved: the project file reopens and calculates as the project in the window.
  EXPECT_FALSE(ui::HasUnsavedChanges(State()));
  EXPECT_TRUE(zor::test::ReopensAsSaved(project, Model()));
  const double once = Model().optimisation.targetValue;
  EXPECT_GT(once, 0.5);
  EXPECT_LT(once, 10.0);
  Shoot("07_calculated");

  // Rechnen > PSO- Parameter: a short time limit; Rechnen > PSO- Optimierung.
  w.hand.Expect("dialog_4320", Type({{1329, "3"}}));
  Menu(4810);
  Answered();
  EXPECT_DOUBLE_EQ(Model().optimisation.timeLimit, 3.0);
  w.hand.Expect("dialog_110", [](QWidget* d) { ClickControl(d, 1); });
  w.hand.Expect("message:", Press(QMessageBox::Ok));
  Menu(4809);
  Answered();
  const double optimised = Model().optimisation.targetValue;
  EXPECT_LE(optimised, once + 1e-9);
  Shoot("08_optimised");

  // Ansicht > Kinematik: the animation, then the still picture; the factor dialog answered.
  w.hand.Expect("dialog_109", [](QWidget* d) { ClickControl(d, 1); });
  Menu(4207);
  Answered();
  Shoot("09_kinematics");

  // Ansicht > Vollbild Krafteck, then Krafteck für Element (element 3).
  Menu(4208);
  Answered();
  Shoot("10_force_polygon");
  Menu(4209);
  const ElementRecord& third = Model().elements[3];
  Click({third.centroidX, third.centroidY});
  Answered();
  EXPECT_EQ(State().forcePolygonElement, 3);
  Shoot("11_element_force_polygon");

  // Datei > Grafik speichern als, in die Zwischenablage, drucken (to a PDF file).
  const fs::path emf = folder.path() / "hang.emf";
  w.hand.Expect("file", [emf](QWidget* box) { ChooseFile(box, QString::fromStdString(emf.string())); });
  Menu(4004);
  Answered();
  EXPECT_TRUE(fs::exists(emf));
  Menu(4103);
  const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(copied, nullptr);
  EXPECT_TRUE(copied->hasFormat(QStringLiteral("image/emf")));
  const fs::path pdf = folder.path() / "hang.pdf";
  w.hand.Expect("print", [pdf](QWidget* box) {
    // Without a printer the dialog offers a PDF file; its name field is the one showing a path.
    for (QLineEdit* field : box->findChildren<QLineEdit*>()) {
      if (field->text().startsWith(QLatin1Char('/'))) field->setText(QString::fromStdString(pdf.string()));
    }
    qobject_cast<QDialog*>(box)->accept();
  });
  Menu(4005);
  Answered();
  EXPECT_TRUE(fs::exists(pdf));

  // The files of the project, and the project read back as it was entered.
  for (const char* extension : {".zor0", ".zor", ".out", ".emf", ".pdf"}) {
    EXPECT_TRUE(fs::exists(folder.path() / (std::string("hang") + extension))) << extension;
  }
  zor::test::TestPlatform quiet;
  ModelArrays readBack;
  ASSERT_EQ(LoadAndBuildModel(readBack, project.string()), 0);
  EXPECT_EQ(readBack.objectCounts.layerCount, 2);
  EXPECT_EQ(readBack.objectCounts.surfaceLoadCount, 1);
  EXPECT_EQ(readBack.meshSizes.elementCount, 8);
  EXPECT_DOUBLE_EQ(readBack.layers[2].phi, 32.5);
  EXPECT_DOUBLE_EQ(readBack.surfaceLoads[1].Fn_Anf, 20.0);
}

}  // namespace
}  // namespace zor::qt::test
