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
#include "support/zor_calc_value.h"
#include "ui/commands/project_changes.h"
#include "window_under_test.h"

namespace zor::qt::test {
namespace {

namespace fs = std::filesystem;

class RoadThroughTheWindow : public WindowTest {
 protected:
  zor::test::ScratchFolder folder{"road"};
};

TEST_F(RoadThroughTheWindow, NewProjectToPrintedPicture) {
  const fs::path project = folder.path() / "hang.zor0";
  ASSERT_FALSE(Model().projectSettings.projectOpen);
  Shoot("road_00_start.png");

  // Erstellen > Plotfenster: the model rectangle; the survey grid is drawn at once.
  hand.Expect("dialog_108", TypeAndOk({{1006, "-15"}, {1007, "-12"}, {1004, "30"}, {1005, "12"}}));
  Menu(ui::CommandId::kPlotWindow);
  ExpectScriptDone();
  Shoot("road_01_plot_window.png");

  // Erstellen > Schicht(en): two layers. The ground: vertex 1 at the left edge at the toe's
  // height, the toe, the crest, a right click at the right edge.
  hand.Expect("dialog_127", TypeAndOk({{1040, "2"}}));
  hand.Expect("message:Schicht- Polygon", PressButton(QMessageBox::Ok));
  Menu(ui::CommandId::kCreateLayers);
  ExpectScriptDone();
  hand.Expect("message:Polygonzug", PressButton(QMessageBox::Yes));
  hand.Expect("message:Schicht- Polygon", PressButton(QMessageBox::Ok));
  Click({0.0, 0.0});
  Click({10.0, 6.0});
  Click({29.0, 6.0}, Qt::RightButton);
  ExpectScriptDone();
  Shoot("road_02_ground.png");
  // The second layer's top; then the values of both layers.
  hand.Expect("message:Polygonzug", PressButton(QMessageBox::Yes));
  hand.Expect("dialog_121", TypeAndOk({{1031, "19"}, {1032, "20"}, {1033, "30"}, {1034, "5"}}));
  hand.Expect("dialog_121", TypeAndOk({{1031, "20"}, {1032, "21"}, {1033, "32.5"}, {1034, "10"}}));
  Click({0.0, -3.0});
  Click({29.0, -2.0}, Qt::RightButton);
  ExpectScriptDone();
  ASSERT_EQ(Model().objectCounts.layerCount, 2);
  EXPECT_DOUBLE_EQ(Model().layers[1].phi, 30.0);
  Shoot("road_03_layers.png");

  // Erstellen > Wasserspiegel: a horizontal water table by a single right click.
  hand.Expect("message:GW- Polygon", PressButton(QMessageBox::Ok));
  Menu(ui::CommandId::kCreateWaterTable);
  ExpectScriptDone();
  Click({20.0, -1.0}, Qt::RightButton);
  ExpectScriptDone();
  EXPECT_GE(Model().objectCounts.waterTablePointCount, 3);
  Shoot("road_04_water_table.png");

  // Erstellen > Oberflächenlast(en): one load on the crest by two clicks, 20 kN/m².
  hand.Expect("dialog_128", TypeAndOk({{1041, "1"}}));
  hand.Expect("message:Last-Nr.", PressButton(QMessageBox::Ok));
  Menu(ui::CommandId::kCreateSurfaceLoads);
  ExpectScriptDone();
  hand.Expect("dialog_156", TypeAndOk({{229, "20"}, {231, "20"}}));
  Click({14.0, 6.5});
  Click({24.0, 6.5});
  ExpectScriptDone();
  ASSERT_EQ(Model().objectCounts.surfaceLoadCount, 1);
  Shoot("road_05_surface_load.png");

  // ZorNetz > Böschung: eight elements; P1 above the toe, P2 and P3 on the crest, P4 dragged
  // below the slope with the rubber curve in view.
  hand.Expect("dialog_131", TypeAndOk({{1045, "8"}}));
  const QPoint control = ClickSlopeAuxPointsAndHoldP4();
  Shoot("road_06_rubber_curve.png");
  // On release: the displacement edge, the new project's name, then loaded and calculated once.
  hand.Expect("dialog_162", [](QWidget* d) { ClickControl(d, 1); });
  hand.Expect("file", [project](QWidget* box) { ChooseFile(box, QString::fromStdString(project.string())); });
  hand.Expect("dialog_110", [](QWidget* d) { ClickControl(d, 1); });
  hand.Expect("message:Standsicherheit", PressButton(QMessageBox::Ok));
  QTest::mouseRelease(Plot(), Qt::LeftButton, Qt::NoModifier, control);
  Settle();
  ExpectScriptDone();
  ASSERT_TRUE(Model().projectSettings.projectOpen);
  ASSERT_TRUE(Model().projectSettings.resultsPresent);
  EXPECT_EQ(Model().meshSizes.elementCount, 8);
  // Saved: the project file reopens and calculates as the project in the window.
  EXPECT_FALSE(ui::HasUnsavedChanges(State()));
  EXPECT_TRUE(zor::test::ReopensAsSaved(project, Model()));
  // The batch program calculates the saved file to the same factor of safety, to the last bit.
  const double once = Model().optimisation.targetValue;
  const fs::path batch = folder.path() / "batch" / project.filename();
  fs::create_directories(batch.parent_path());
  fs::copy_file(project, batch);
  double calculated = 0.0;
  ASSERT_TRUE(zor::test::ZorCalcTargetValue(batch, calculated));
  EXPECT_EQ(once, calculated);
  Shoot("road_07_calculated.png");

  // Rechnen > PSO- Parameter: a short swarm that ends by its count, whatever the machine's speed;
  // Rechnen > PSO- Optimierung.
  hand.Expect("dialog_4320", TypeAndOk({{1347, "20"}, {1348, "10"}, {1329, "1000"}}));
  Menu(ui::CommandId::kPsoParameters);
  ExpectScriptDone();
  EXPECT_EQ(Model().optimisation.iter, 20);
  EXPECT_EQ(Model().optimisation.particleCount, 10);
  hand.Expect("dialog_110", [](QWidget* d) { ClickControl(d, 1); });
  hand.Expect("message:", PressButton(QMessageBox::Ok));
  Menu(ui::CommandId::kOptimise);
  ExpectScriptDone();
  const double optimised = Model().optimisation.targetValue;
  EXPECT_LE(optimised, once + 1e-9);
  Shoot("road_08_optimised.png");

  // Ansicht > Kinematik: the animation, then the still picture; the factor dialog answered.
  hand.Expect("dialog_109", [](QWidget* d) { ClickControl(d, 1); });
  Menu(ui::CommandId::kKinematics);
  ExpectScriptDone();
  Shoot("road_09_kinematics.png");

  // Ansicht > Vollbild Krafteck, then Krafteck für Element (element 3).
  Menu(ui::CommandId::kMechanismForcePolygon);
  ExpectScriptDone();
  Shoot("road_10_force_polygon.png");
  Menu(ui::CommandId::kChooseElementForcePolygon);
  const ElementRecord& third = Model().elements[3];
  Click({third.centroidX, third.centroidY});
  ExpectScriptDone();
  EXPECT_EQ(State().forcePolygonElement, 3);
  Shoot("road_11_element_force_polygon.png");

  // Datei > Grafik speichern als, in die Zwischenablage, drucken (to a PDF file).
  const fs::path emf = folder.path() / "hang.emf";
  hand.Expect("file", [emf](QWidget* box) { ChooseFile(box, QString::fromStdString(emf.string())); });
  Menu(ui::CommandId::kSavePictureAs);
  ExpectScriptDone();
  EXPECT_TRUE(fs::exists(emf));
  Menu(ui::CommandId::kCopyPicture);
  const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(copied, nullptr);
  EXPECT_TRUE(copied->hasFormat(QStringLiteral("image/emf")));
  const fs::path pdf = folder.path() / "hang.pdf";
  hand.Expect("print", [pdf](QWidget* box) {
    // Without a printer the dialog offers a PDF file; its name field is the one showing a path.
    for (QLineEdit* field : box->findChildren<QLineEdit*>()) {
      if (field->text().startsWith(QLatin1Char('/'))) field->setText(QString::fromStdString(pdf.string()));
    }
    qobject_cast<QDialog*>(box)->accept();
  });
  Menu(ui::CommandId::kPrintPicture);
  ExpectScriptDone();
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
