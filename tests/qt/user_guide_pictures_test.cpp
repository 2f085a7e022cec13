// The pictures of the user guide: the road from an empty window to a printed result (a slope
// entered through the menus and the mouse, calculated, optimised, looked at and printed) and the
// road of an individual mesh, each window and dialog grabbed as the user sees it, into the
// folder "guide" of the picture folder. docs/ holds the chosen ones, scaled.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <cstdlib>
#include <filesystem>

#include "analysis/calculation.h"
#include "graphics/plot_view.h"
#include "qt/qt_german_texts.h"
#include "qt/qt_main_window.h"
#include "qt/qt_plot_widget.h"
#include "scripted_hand.h"
#include "support/fixture_projects.h"
#include "support/test_environment.h"
#include "support/test_platform.h"
#include "window_under_test.h"

namespace zor::qt::test {
namespace {

namespace fs = std::filesystem;

class UserGuidePictures : public WindowTest {
 protected:
  UserGuidePictures() {
    static const bool german = InstallGermanQtTexts();  // as the program does at start
    EXPECT_TRUE(german);
    fs::create_directories(Folder());
  }

  static fs::path Folder() { return fs::absolute(zor::test::PictureDir()) / "guide"; }
  static QString PathOf(const std::string& name) {
    return QString::fromStdString((Folder() / (name + ".png")).string());
  }
  // The window as the screen shows it.
  void Shoot(const std::string& name) {
    Settle();
    EXPECT_TRUE(Screenshot().save(PathOf(name))) << name;
  }
  // Answers: the modal window grabbed as it stands, then its values typed and OK pressed, or a
  // message box's button pressed.
  static ScriptedHand::Answer Type(const std::string& picture, std::vector<std::pair<int, QString>> values) {
    return [picture, values](QWidget* dialog) {
      for (const auto& [id, text] : values) SetEdit(dialog, id, text);
      if (!picture.empty()) dialog->grab().save(PathOf(picture));
      ClickControl(dialog, 1);
    };
  }
  static ScriptedHand::Answer Press(const std::string& picture, int standardButton) {
    return [picture, standardButton](QWidget* box) {
      if (!picture.empty()) box->grab().save(PathOf(picture));
      PressMessageButton(box, standardButton);
    };
  }
  // Every menu of the menu bar opened below its title.
  void ShootMenus() {
    const char* names[] = {"datei",  "ansicht", "erstellen", "aendern", "verschieben",
                           "extras", "zornetz", "rechnen",   "hilfe"};
    for (int position = 0; position <= 8; ++position) {
      QMenu* menu = window.Popup(position);
      ASSERT_NE(menu, nullptr) << position;
      menu->popup(window.mapToGlobal(QPoint(10, 30)));
      Settle();
      EXPECT_TRUE(menu->grab().save(PathOf(std::string("menu_") + names[position])));
      menu->hide();
      Settle();
    }
  }

  // The projects' folder, which the file boxes show: a scratch folder, or for the pictures of the
  // guide a folder a user would have, named by ZOR_GUIDE_PROJECT_FOLDER (user_guide_pictures.sh).
  static fs::path ProjectFolder(const zor::test::ScratchFolder& scratch) {
    const char* chosen = std::getenv("ZOR_GUIDE_PROJECT_FOLDER");
    if (chosen == nullptr || *chosen == '\0') return scratch.path();
    fs::create_directories(chosen);
    return chosen;
  }

  zor::test::ScratchFolder scratch{"guide"};
  const fs::path projects = ProjectFolder(scratch);
};

TEST_F(UserGuidePictures, FromAnEmptyWindowToAPrintedResult) {
  const fs::path project = projects / "hang.zor0";
  Shoot("01_start");

  hand.Expect("dialog_108",
              Type("02_plotfenster", {{1006, "-15"}, {1007, "-12"}, {1004, "30"}, {1005, "12"}}));
  Menu(ui::CommandId::kPlotWindow);
  ExpectScriptDone();

  // Two layers: the ground from the toe over the crest, then the top of the second layer.
  hand.Expect("dialog_127", Type("03_schichtanzahl", {{1040, "2"}}));
  hand.Expect("message:Schicht- Polygon", Press("", QMessageBox::Ok));
  Menu(ui::CommandId::kCreateLayers);
  ExpectScriptDone();
  hand.Expect("message:Polygonzug", Press("", QMessageBox::Yes));
  hand.Expect("message:Schicht- Polygon", Press("", QMessageBox::Ok));
  Click({0.0, 0.0});
  Click({10.0, 6.0});
  Click({29.0, 6.0}, Qt::RightButton);
  ExpectScriptDone();
  hand.Expect("message:Polygonzug", Press("", QMessageBox::Yes));
  hand.Expect("dialog_121", Type("05_schichtwerte", {{1031, "19"}, {1032, "20"}, {1033, "30"}, {1034, "5"}}));
  hand.Expect("dialog_121", Type("", {{1031, "20"}, {1032, "21"}, {1033, "32.5"}, {1034, "10"}}));
  Click({0.0, -3.0});
  Click({29.0, -3.0}, Qt::RightButton);
  ExpectScriptDone();
  ASSERT_EQ(Model().objectCounts.layerCount, 2);
  Shoot("06_schichten");

  // A horizontal water table by one right click; a load on the crest by two clicks.
  hand.Expect("message:GW- Polygon", Press("", QMessageBox::Ok));
  Menu(ui::CommandId::kCreateWaterTable);
  ExpectScriptDone();
  Click({20.0, -1.0}, Qt::RightButton);
  ExpectScriptDone();
  hand.Expect("dialog_128", Type("", {{1041, "1"}}));
  hand.Expect("message:Last-Nr.", Press("", QMessageBox::Ok));
  Menu(ui::CommandId::kCreateSurfaceLoads);
  ExpectScriptDone();
  hand.Expect("dialog_156", Type("07_oberflaechenlast", {{229, "20"}, {231, "20"}}));
  Click({14.0, 6.5});
  Click({24.0, 6.5});
  ExpectScriptDone();
  Shoot("08_wasser_und_last");

  // ZorNetz > Böschung: eight elements, P1 at the toe, P2 and P3 on the crest, P4 dragged.
  hand.Expect("dialog_131", Type("09_boeschungsnetz", {{1045, "8"}}));
  const QPoint control = ClickSlopeAuxPointsAndHoldP4();
  Shoot("10_hilfspunkte");
  hand.Expect("dialog_162", Type("11_verschiebungsrand", {}));
  hand.Expect("file", [project](QWidget* box) {
    qobject_cast<QFileDialog*>(box)->setDirectory(QString::fromStdString(project.parent_path().string()));
    if (auto* name = box->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
      name->setText(QStringLiteral("hang"));
    Settle();
    box->grab().save(PathOf("12_speichern"));
    ChooseFile(box, QString::fromStdString(project.string()));
  });
  hand.Expect("dialog_110", Type("13_berechnungseinstellungen", {}));
  hand.Expect("message:Standsicherheit", Press("14_ergebnis", QMessageBox::Ok));
  QTest::mouseRelease(Plot(), Qt::LeftButton, Qt::NoModifier, control);
  Settle();
  ExpectScriptDone();
  ASSERT_TRUE(Model().projectSettings.resultsPresent);
  Shoot("15_gerechnet");

  // Rechnen > PSO- Parameter, then the optimisation, and a second one from its mechanism.
  hand.Expect("dialog_4320", Type("16_pso_parameter", {}));
  Menu(ui::CommandId::kPsoParameters);
  ExpectScriptDone();
  hand.Expect("dialog_110", Type("17_optimierung_einstellungen", {}));
  hand.Expect("message:", Press("18_optimierungsergebnis", QMessageBox::Ok));
  Menu(ui::CommandId::kOptimise);
  ExpectScriptDone();
  const double first = Model().optimisation.targetValue;
  hand.Expect("dialog_110", Type("", {}));
  hand.Expect("message:", Press("19_zweite_optimierung", QMessageBox::Ok));
  Menu(ui::CommandId::kOptimise);
  ExpectScriptDone();
  EXPECT_LE(Model().optimisation.targetValue, first + 1e-9);
  // Verschieben > Ergebnistext, Schichtlegende oder Schema: the layer legend dragged to the left,
  // out of the scheme box's way.
  Menu(ui::CommandId::kMoveTextBlock);
  const ProjectSettingsRecord& s = Model().projectSettings;
  const QPoint legend(s.textX[2], s.textY[2] - Plot()->ClientTop());
  const QPoint left(20, legend.y());
  PressAndDrag(legend, left);
  QTest::mouseRelease(Plot(), Qt::LeftButton, Qt::NoModifier, left);
  Settle();
  EXPECT_EQ(s.textX[2], 20);
  Menu(ui::CommandId::kEndMouseCommand);  // offene Mausbefehle beenden
  Shoot("20_optimiert");
  ShootMenus();

  // The results, the displaced mechanism and the force polygons.
  hand.Expect("dialog_155", [](QWidget* d) {
    d->grab().save(PathOf("21_ergebnisdatei"));
    ClickControl(d, 1);
  });
  Menu(ui::CommandId::kViewResultsFile);
  ExpectScriptDone();
  hand.Expect("dialog_109", Type("", {}));
  Menu(ui::CommandId::kKinematics);
  ExpectScriptDone();
  Shoot("22_kinematik");
  Menu(ui::CommandId::kMechanismForcePolygon);
  Shoot("23_krafteck");
  Menu(ui::CommandId::kChooseElementForcePolygon);
  const ElementRecord& element = Model().elements[4];
  Click({element.centroidX, element.centroidY});
  Shoot("24_krafteck_element");
  Menu(ui::CommandId::kFullGeometry);

  // Datei > Grafik drucken, into a PDF file beside the pictures.
  const fs::path pdf = Folder() / "25_druck.pdf";
  fs::remove(pdf);
  hand.Expect("print", [pdf](QWidget* box) {
    box->grab().save(PathOf("25_druckdialog"));
    for (QLineEdit* field : box->findChildren<QLineEdit*>()) {
      if (field->text().startsWith(QLatin1Char('/'))) field->setText(QString::fromStdString(pdf.string()));
    }
    qobject_cast<QDialog*>(box)->accept();
  });
  Menu(ui::CommandId::kPrintPicture);
  ExpectScriptDone();
  EXPECT_TRUE(fs::exists(pdf));

  // The help dialogs.
  hand.Expect("dialog_138", Type("26_farbsymbole", {}));
  Menu(ui::CommandId::kColourSymbols);
  ExpectScriptDone();
  hand.Expect("dialog_154", Type("27_standard_beispiele", {}));
  Menu(ui::CommandId::kStandardExamples);
  ExpectScriptDone();
}

// The individual mesh of the wizard's presets over flat ground: three elements, six points, the
// footing between points 5 and 6; its dialogs and the calculated mesh with its numbers.
TEST_F(UserGuidePictures, IndividualMesh) {
  const fs::path project = projects / "individuell.zor0";
  hand.Expect("dialog_108", Type("", {{1006, "-8"}, {1007, "-6"}, {1004, "8"}, {1005, "3"}}));
  Menu(ui::CommandId::kPlotWindow);
  ExpectScriptDone();
  hand.Expect("dialog_127", Type("", {{1040, "1"}}));
  hand.Expect("message:Schicht- Polygon", Press("", QMessageBox::Ok));
  Menu(ui::CommandId::kCreateLayers);
  ExpectScriptDone();
  hand.Expect("message:Polygonzug", Press("", QMessageBox::Yes));
  hand.Expect("dialog_121", Type("", {{1031, "19"}, {1032, "19"}, {1033, "0"}, {1034, "40"}}));
  Click({-7.0, 0.0});
  Click({7.0, 0.0}, Qt::RightButton);
  ExpectScriptDone();

  hand.Expect("dialog_163", Type("30_individuell_start", {}));
  for (int element = 1; element <= 3; ++element) {
    hand.Expect("dialog_165", Type(element == 2 ? "31_individuell_eckenzahl" : "", {}));
    hand.Expect("dialog_168", Type(element == 2 ? "32_individuell_nummern" : "", {}));
  }
  Menu(ui::CommandId::kIndividualMesh);
  ExpectScriptDone();
  // The points in the order of their numbers; 1, 3 and 5 land on the ground.
  for (const gfx::WorldPoint p :
       {gfx::WorldPoint{-6.0, 0.0}, gfx::WorldPoint{-3.0, -3.0}, gfx::WorldPoint{-2.0, 0.0},
        gfx::WorldPoint{2.0, -3.0}, gfx::WorldPoint{1.0, 0.0}}) {
    Click(p);
  }
  Shoot("33_individuell_punkte");
  hand.Expect("file", [project](QWidget* box) { ChooseFile(box, QString::fromStdString(project.string())); });
  // A footing: the target is the external work ("Arbeit").
  hand.Expect("dialog_110", [](QWidget* d) {
    SetChecked(d, 1044, true);
    ClickControl(d, 1);
  });
  hand.Expect("message:", Press("", QMessageBox::Ok));
  Click({4.0, 0.0});
  ExpectScriptDone();
  ASSERT_TRUE(Model().projectSettings.resultsPresent);
  EXPECT_EQ(Model().meshSizes.elementCount, 3);
  Shoot("34_individuell_gerechnet");
}

}  // namespace
}  // namespace zor::qt::test
