// The Qt dialog host: every template builds with its controls, buttons, Escape and the close box
// end a dialog as its template and procedure say, controls carry the procedure's values, the
// window is centred over its owner; pictures of the calculation dialogs for looking at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <ostream>

#include "qt/qt_dialog_host.h"
#include "qt/qt_resources.h"
#include "support/test_environment.h"
#include "ui/dialog_placement.h"
#include "ui/dialogs/about_dialog.h"
#include "ui/dialogs/calculation_settings_dialog.h"
#include "ui/dialogs/colour_legend_dialog.h"
#include "ui/dialogs/dilatancy_options_dialog.h"
#include "ui/dialogs/file_view_dialog.h"
#include "ui/dialogs/kinematics_factor_dialog.h"
#include "ui/dialogs/pso_parameters_dialog.h"
#include "ui/dialogs/scaling_dialog.h"
#include "ui/dialogs/standard_examples_dialog.h"
#include "ui/dialogs/view_settings_dialog.h"

namespace zor::qt {
namespace {

using ui::ControlKind;
using ui::ControlTemplate;
using ui::DialogTemplate;

// Test templates for the rules no calculation dialog has: an information dialog (Escape and
// the close box end it with 1), an editor without Cancel, and two radio pairs in one group box.
constexpr ControlTemplate kInfoControls[] = {
    ui::Icon(10, ":/icons/none.png", {ui::kDialogBox, 0, 0}),
    ui::Label("Hinweis", {ui::kDialogBox, 0, 1}),
    ui::ListBox(11, {ui::kDialogBox, 1, 0, 2}),
    ui::Picture(12, ":/pictures/none.png", {ui::kDialogBox, 2, 0}),
    ui::DefaultButton(ui::kIdOk, "OK", {ui::kButtonBar, 0, 0}),
};
// Id 9001 is how the ending table and the initialisation test reach this template through
// RunTemplateDialog; ui::kDialogPlain is its window style as given.
constexpr DialogTemplate kInfoTemplate{9001, "Information", ui::kDialogPlain, kInfoControls};
// Registering it as a namespace-scope object puts it among RegisteredDialogTemplates before any
// test runs, so the every-template test also checks the icon, list box and picture kinds it uses.
const ui::DialogTemplateRegistration kInfoRegistration(kInfoTemplate);

// Radios 20 and 21 form radio group 1 and radios 22 and 23 form radio group 2, all placed with the
// group box's id 1 as their first placement field, with edit 24 in the row below them; the only
// button is OK, so there is no Cancel.
constexpr ControlTemplate kCountControls[] = {
    ui::GroupBox(1, "Anzahl", {ui::kDialogBox, 0, 0}),
    ui::RadioButton(20, "rechts", 1, {1, 0, 0}),
    ui::RadioButton(21, "links", 1, {1, 0, 1}),
    ui::RadioButton(22, "gegen Boden", 2, {1, 1, 0}),
    ui::RadioButton(23, "vom Boden", 2, {1, 1, 1}),
    ui::EditField(24, {1, 2, 0}),
    ui::DefaultButton(ui::kIdOk, "OK", {ui::kButtonBar, 0, 0}),
};
// Id 9002 is used by the table rows in which Escape and the close box end an editor that has no
// Cancel button.
constexpr DialogTemplate kCountTemplate{9002, "Anzahl", ui::kDialogPlain, kCountControls};
const ui::DialogTemplateRegistration kCountRegistration(kCountTemplate);

// Ends with `closing` on OK and Cancel; may end during initialisation.
class EndingLogic : public ui::DialogLogic {
 public:
  // `closing` is what Cancel answers and also picks what OK answers; `atInit`, when set, ends the
  // dialog from Init with that value.
  explicit EndingLogic(int closing, std::optional<int> atInit = std::nullopt)
      : closing_(closing), atInit_(atInit) {}
  // A value here ends the dialog before it is shown (7 in the initialisation test); nullopt lets
  // it open.
  std::optional<int> Init(ui::DialogControls&) override { return atInit_; }
  // OK answers kDialogInfo for an information logic and kDialogTrue otherwise, so
  // EndingLogic(kDialogFalse) gives kDialogTrue on OK and kDialogFalse on Cancel; any other id
  // gives nullopt and leaves the dialog open.
  std::optional<int> Command(int id, ui::DialogControls&) override {
    if (id == ui::kIdOk) return closing_ == ui::kDialogInfo ? ui::kDialogInfo : ui::kDialogTrue;
    if (id == ui::kIdCancel) return closing_;
    return std::nullopt;
  }

 private:
  // The answer to Cancel; when it equals kDialogInfo, OK answers it as well.
  int closing_;
  // Returned unchanged by Init.
  std::optional<int> atInit_;
};

// Runs `steps` one after the other on the open modal dialog, each once the event loop runs.
void DriveModal(std::vector<std::function<void(QWidget*)>> steps) {
  // Stops the chain once every step has run; taking front() of an empty vector is undefined.
  if (steps.empty()) return;
  // A zero timer fires only once the modal dialog's event loop is running, so callers set up the
  // steps before RunTemplateDialog blocks; the lambda keeps its own copy of `steps` and is mutable
  // so it can remove the step it runs.
  QTimer::singleShot(0, [steps]() mutable {
    // ASSERT_NE here only leaves the lambda, so with no modal widget the remaining steps are
    // dropped and the dialog is not ended by them.
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    // The step is copied and removed before it runs, so the vector passed on holds only the steps
    // still to come.
    const auto step = steps.front();
    steps.erase(steps.begin());
    step(dialog);
    // For {kEscape, kOk}, Escape runs first, the dialog must still be visible, and OK runs on a
    // later turn of the loop after Escape's events have been handled.
    if (!steps.empty()) {
      EXPECT_TRUE(dialog->isVisible()) << "the dialog ended too early";
      DriveModal(std::move(steps));
    }
  });
}

// Buttons are looked up by the object name "control_<id>" that the host gives each control, which
// the first test checks against Control(id).
void Press(QWidget* dialog, int id) {
  auto* button = dialog->findChild<QPushButton*>(QStringLiteral("control_%1").arg(id));
  ASSERT_NE(button, nullptr) << id;
  // click() emits clicked just as a mouse press would, so the procedure's Command sees the
  // button's id.
  button->click();
}
const auto kOk = [](QWidget* d) { Press(d, ui::kIdOk); };
const auto kCancel = [](QWidget* d) { Press(d, ui::kIdCancel); };
const auto kEscape = [](QWidget* d) { QTest::keyClick(d, Qt::Key_Escape); };
// close() sends the same close event as the title bar's close box.
const auto kCloseBox = [](QWidget* d) { d->close(); };

// Covers the test templates 9001 and 9002 as well, since they are registered above.
TEST(DialogHost, EveryTemplateBuildsWithItsControls) {
  for (const DialogTemplate* t : ui::RegisteredDialogTemplates()) {
    SCOPED_TRACE(t->id);
    // Only constructing the host is tested here, and constructing it builds the widgets without
    // running the dialog, so the logic's answers are not used.
    EndingLogic logic(ui::kDialogFalse);
    QtDialogHost host(*t, logic);
    EXPECT_EQ(host.windowTitle().toStdString(), t->title);
    // Group boxes carry no control id, so they are checked by title against every group box the
    // host built.
    QStringList boxTitles;
    for (const QGroupBox* box : host.findChildren<QGroupBox*>()) boxTitles << box->title();
    // Maps each radio group number to the QButtonGroup of the first radio seen with it; later
    // radios of that number must share it.
    std::map<int, QButtonGroup*> groups;
    for (const ControlTemplate& c : t->controls) {
      if (c.kind == ControlKind::kGroupBox) {
        EXPECT_TRUE(boxTitles.contains(QString::fromUtf8(c.text.data(), c.text.size()))) << c.text;
        continue;
      }
      // Controls without an id, such as the information dialog's label, cannot be looked up and
      // are skipped.
      if (c.id == ui::kNoControlId) continue;
      QWidget* widget = host.Control(c.id);
      ASSERT_NE(widget, nullptr) << c.id;
      // The object name must lead to the same widget as Control(id), since Press and the scripted
      // tests find controls by that name.
      EXPECT_EQ(host.findChild<QWidget*>(QStringLiteral("control_%1").arg(c.id)), widget);
      const QString text = QString::fromUtf8(c.text.data(), c.text.size());
      switch (c.kind) {
        case ControlKind::kDefaultButton:
        case ControlKind::kButton: {
          auto* button = qobject_cast<QPushButton*>(widget);
          ASSERT_NE(button, nullptr) << c.id;
          EXPECT_EQ(button->text(), text);
          // Only the template's default button may be the dialog's default, which is what Return
          // in an edit field presses.
          EXPECT_EQ(button->isDefault(), c.kind == ControlKind::kDefaultButton) << c.id;
          break;
        }
        case ControlKind::kRadio: {
          auto* radio = qobject_cast<QRadioButton*>(widget);
          ASSERT_NE(radio, nullptr) << c.id;
          EXPECT_EQ(radio->text(), text);
          // Each radio must sit in an exclusive QButtonGroup; with no group, radios in one box
          // would all behave as a single set.
          ASSERT_NE(radio->group(), nullptr);
          EXPECT_TRUE(radio->group()->exclusive());
          QButtonGroup*& group = groups[c.radioGroup];
          if (!group) group = radio->group();
          EXPECT_EQ(radio->group(), group) << c.id;
          break;
        }
        case ControlKind::kCheck:
          ASSERT_NE(qobject_cast<QCheckBox*>(widget), nullptr) << c.id;
          EXPECT_EQ(qobject_cast<QCheckBox*>(widget)->text(), text);
          break;
        case ControlKind::kEdit:
          EXPECT_NE(qobject_cast<QLineEdit*>(widget), nullptr) << c.id;
          break;
        case ControlKind::kText:
          ASSERT_NE(qobject_cast<QLabel*>(widget), nullptr) << c.id;
          // A static text must give back its template text through Text(id), not only show it.
          EXPECT_EQ(host.Text(c.id), c.text);
          break;
        case ControlKind::kListBox:
          EXPECT_NE(qobject_cast<QListWidget*>(widget), nullptr) << c.id;
          break;
        case ControlKind::kPicture:
        case ControlKind::kIcon:
          // Pictures and icons are both shown as labels.
          EXPECT_NE(qobject_cast<QLabel*>(widget), nullptr) << c.id;
          break;
        // Already handled before the id check; listed so the switch names every kind.
        case ControlKind::kGroupBox:
          break;
      }
    }
    // Radio groups of one box stay apart.
    std::set<QButtonGroup*> distinct;
    // If two radio group numbers shared a QButtonGroup, the set would be smaller than the map; in
    // kCountTemplate, groups 1 and 2 must give two distinct groups.
    for (const auto& [number, group] : groups) distinct.insert(group);
    EXPECT_EQ(distinct.size(), groups.size());
  }
}

TEST(DialogHost, TwoRadioGroupsInOneBoxAreExclusiveEachOnItsOwn) {
  EndingLogic logic(ui::kDialogFalse);
  QtDialogHost host(kCountTemplate, logic);
  // Checking 20 and 22 leaves both checked because they belong to different groups.
  host.SetChecked(20, true);
  host.SetChecked(22, true);
  EXPECT_TRUE(host.IsChecked(20) && host.IsChecked(22));
  // A real click on 21 unchecks 20 in its own pair and leaves 22 untouched.
  qobject_cast<QRadioButton*>(host.Control(21))->click();
  EXPECT_TRUE(host.IsChecked(21) && host.IsChecked(22));
  EXPECT_FALSE(host.IsChecked(20));
  // SetChecked(false) can leave an exclusive pair with nothing checked, which a click on an
  // exclusive Qt group cannot do.
  host.SetChecked(22, false);  // none checked in the second pair
  EXPECT_FALSE(host.IsChecked(22) || host.IsChecked(23));
  EXPECT_TRUE(host.IsChecked(21));
}

struct EndingCase {
  // Used as the generated test name and by PrintTo.
  const char* name;
  int templateId;
  int closing;  // what the procedure answers to Cancel
  std::vector<std::function<void(QWidget*)>> steps;
  // The value RunTemplateDialog must return.
  int result;
};
// Prints only the name because the steps are std::function objects, which have no readable form.
void PrintTo(const EndingCase& c, std::ostream* os) {
  *os << c.name;
}

class DialogEnding : public testing::TestWithParam<EndingCase> {};

TEST_P(DialogEnding, ByButtonEscapeOrCloseBox) {
  const EndingCase& c = GetParam();
  std::unique_ptr<ui::DialogLogic> logic;
  ProjectSettingsRecord settings;
  // The dilatancy options dialog runs with its real procedure and a default settings record,
  // because that procedure decides how Escape and the close box are treated.
  if (c.templateId == ui::kTemplateDilatancyOptions) {
    logic = std::make_unique<ui::DlgProcDilatancyOptions>(settings);
  } else {
    logic = std::make_unique<EndingLogic>(c.closing);
  }
  // Scheduled before RunTemplateDialog, which blocks in the dialog's loop until the steps end it.
  DriveModal(c.steps);
  EXPECT_EQ(RunTemplateDialog(nullptr, c.templateId, *logic), c.result);
  // After the call returns, no modal dialog may be left open.
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// Editors with Cancel (110, 4320, 109), the dilatancy options (no Cancel, Escape and close box
// ignored), an editor without Cancel, an information dialog.
INSTANTIATE_TEST_SUITE_P(
    Table, DialogEnding,
    testing::Values(EndingCase{"EditorOk", 110, ui::kDialogFalse, {kOk}, ui::kDialogTrue},
                    EndingCase{"EditorCancel", 110, ui::kDialogFalse, {kCancel}, ui::kDialogFalse},
                    EndingCase{"EditorEscape", 4320, ui::kDialogFalse, {kEscape}, ui::kDialogFalse},
                    EndingCase{"EditorCloseBox", 109, ui::kDialogFalse, {kCloseBox}, ui::kDialogFalse},
                    EndingCase{"NoCancelEscapeIgnored", 700, 0, {kEscape, kOk}, ui::kDialogTrue},
                    EndingCase{"NoCancelCloseBoxIgnored", 700, 0, {kCloseBox, kEscape, kOk}, ui::kDialogTrue},
                    EndingCase{"NoCancelOk", 700, 0, {kOk}, ui::kDialogTrue},
                    EndingCase{"NoCancelEscapeEnds", 9002, ui::kDialogFalse, {kEscape}, ui::kDialogFalse},
                    EndingCase{"NoCancelCloseBoxEnds", 9002, ui::kDialogFalse, {kCloseBox}, ui::kDialogFalse},
                    EndingCase{"InformationOk", 9001, ui::kDialogInfo, {kOk}, ui::kDialogInfo},
                    EndingCase{"InformationEscape", 9001, ui::kDialogInfo, {kEscape}, ui::kDialogInfo},
                    EndingCase{"InformationCloseBox", 9001, ui::kDialogInfo, {kCloseBox}, ui::kDialogInfo}),
    [](const testing::TestParamInfo<EndingCase>& info) { return info.param.name; });

TEST(DialogHost, EndingDuringInitialisationShowsNothing) {
  EndingLogic logic(ui::kDialogFalse, 7);
  bool shown = false;
  // Records whether a modal widget exists when the event loop first runs.
  QTimer::singleShot(0, [&] { shown = QApplication::activeModalWidget() != nullptr; });
  EXPECT_EQ(RunTemplateDialog(nullptr, 9001, logic), 7);
  // Runs the timer if RunTemplateDialog returned without spinning an event loop, so `shown` is
  // always set before it is checked.
  QCoreApplication::processEvents();
  EXPECT_FALSE(shown);
}

TEST(DialogHost, UnknownTemplateCancels) {
  EndingLogic logic(ui::kDialogTrue);
  // With an id no template has, the logic is never asked, so its kDialogTrue answer cannot appear
  // and kDialogFalse comes back.
  EXPECT_EQ(RunTemplateDialog(nullptr, 123456, logic), ui::kDialogFalse);
}

TEST(DialogHost, CalculationSettingsShowAndTakeTheValues) {
  ui::DialogTransferBlock block;
  // number1 2 and flag2 true are the inputs that the clicks below turn into number1 1 and flag2
  // false.
  block.number1 = 2;
  block.value1 = 0.5;
  block.value3 = 50.0;
  block.flag2 = true;
  block.flag9 = true;
  ui::DlgProcCalculationSettings logic(block);
  DriveModal({[](QWidget* d) {
                auto* host = dynamic_cast<QtDialogHost*>(d);
                ASSERT_NE(host, nullptr);
                // Control 1322 carries value1, as its new text "1,5" becomes value1 after OK.
                EXPECT_EQ(qobject_cast<QLineEdit*>(host->Control(1322))->text(), "0.500000");
                EXPECT_EQ(qobject_cast<QLineEdit*>(host->Control(1254))->text(), "50.0000");
                EXPECT_EQ(qobject_cast<QLabel*>(host->Control(1358))->text(),
                          "Optimierung der Bruchgeometrie");
                EXPECT_TRUE(host->IsChecked(1043) && host->IsChecked(1356));
                auto* lambda = qobject_cast<QLineEdit*>(host->Control(1322));
                // The field is cleared first, because keyClicks adds to the text already there.
                lambda->clear();
                QTest::keyClicks(lambda, "1,5");
                // Clicks on the buttons' indicators, at their left ends.
                for (const int id : {1044, 1356}) {
                  QWidget* box = host->Control(id);
                  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
                }
                // Clicking 1044 unchecks 1043, so the two share a radio group.
                EXPECT_FALSE(host->IsChecked(1043));
              },
              [](QWidget* d) {
                // Return in edit 1323 ends the dialog through its default button, giving
                // kDialogTrue; it is a second step so the clicks of the first are handled first.
                QTest::keyClick(d->findChild<QLineEdit*>(QStringLiteral("control_1323")), Qt::Key_Return);
              }});
  EXPECT_EQ(RunTemplateDialog(nullptr, ui::kTemplateCalculationSettings, logic), ui::kDialogTrue);
  EXPECT_EQ(block.value1, 1.5);  // a German decimal comma
  EXPECT_EQ(block.number1, 1);
  EXPECT_FALSE(block.flag2);
}

TEST(DialogHost, CentredOverItsOwner) {
  QWidget owner;
  const QRect screen = owner.screen()->geometry();
  // With the owner 100 pixels wide at the screen's right edge, a wider dialog centred over it
  // would reach past the screen.
  owner.setGeometry(screen.right() - 100, screen.top() + 100, 100, 80);  // at the right edge
  owner.show();
  ui::DialogTransferBlock block;
  ui::DlgProcKinematicsFactor logic(block);
  QRect placed;
  DriveModal({[&](QWidget* d) {
    // The frame geometry includes the title bar and borders, which is what the placement function
    // positions.
    placed = d->frameGeometry();
    d->close();
  }});
  EXPECT_EQ(RunTemplateDialog(&owner, ui::kTemplateKinematicsFactor, logic), ui::kDialogFalse);
  // CenterWindowOverOwner works in coordinates whose origin is the screen's top left, so the
  // owner's frame is shifted into them and the result shifted back.
  const QRect o = owner.frameGeometry().translated(-screen.topLeft());
  const ui::WindowPosition p =
      ui::CenterWindowOverOwner(placed.width(), placed.height(), {o.left(), o.top(), o.width(), o.height()},
                                screen.width(), screen.height());
  // The host must place the dialog exactly where the shared placement function puts it.
  EXPECT_EQ(placed.topLeft(), screen.topLeft() + QPoint(p.x, p.y));
  EXPECT_LT(placed.left(), owner.frameGeometry().left());  // shifted left to stay on the screen
  // Clamping keeps the frame's right edge on the screen's last column.
  EXPECT_EQ(placed.right(), screen.right());
}

// Pictures of the calculation dialogs, as they open, for looking at.
TEST(DialogHost, PicturesOfTheCalculationDialogs) {
  const QString folder = QString::fromStdString(test::PictureDir());
  // The settings of a first load of a factor-of-safety project.
  ProjectSettingsRecord s;
  OptimisationRecord o;
  // Set before the defaults are applied, since both default functions take this record.
  o.ZielFlag = 2;
  SetNewProjectRecordDefaults(s, o);
  SetFirstLoadRecordDefaults(s, o, 18.5);
  o.variableCount = 30;  // the slope example's
  ui::DialogTransferBlock block;
  // The dialog shows what the transfer step writes into the block from the settings and
  // optimisation records.
  ui::TransferCalcSettings(s, o, block, true);
  ui::DlgProcCalculationSettings settings(block);
  ui::DlgProcPsoParameters pso(o);
  ui::DlgProcDilatancyOptions dilatancy(s);
  ui::DialogTransferBlock factorBlock;
  factorBlock.value1 = 1.0;
  ui::DlgProcKinematicsFactor factor(factorBlock);
  // Each template id is run with its own procedure.
  const std::pair<int, ui::DialogLogic*> dialogs[] = {
      {110, &settings}, {4320, &pso}, {700, &dilatancy}, {109, &factor}};
  for (const auto& [id, logic] : dialogs) {
    const QString file = folder + QStringLiteral("/dialog_%1.png").arg(id);
    DriveModal({[file](QWidget* d) {
      // grab() renders the widget without a screen capture, so the picture does not depend on the
      // window being uncovered.
      EXPECT_TRUE(d->grab().save(file));
      // Every text fits: no widget is smaller than it asks to be.
      for (const QWidget* w : d->findChildren<QWidget*>()) {
        if (w->isVisible() && !w->inherits("QLineEdit")) {
          // A widget narrower than its minimum size hint would cut its text; line edits are left
          // out of this check.
          EXPECT_GE(w->width(), w->minimumSizeHint().width()) << w->metaObject()->className();
        }
      }
      // Pressing OK ends each dialog so the loop goes on to the next; the return value is not
      // checked.
      Press(d, ui::kIdOk);
    }});
    RunTemplateDialog(nullptr, id, *logic);
  }
}

// Pictures of the view and information dialogs; every legend icon and the program's picture load.
TEST(DialogHost, PicturesOfTheViewAndInformationDialogs) {
  // Loads the resources so that the ":/" paths in the icon controls can be found.
  InitResources();
  for (const DialogTemplate* t : {ui::FindDialogTemplate(138), ui::FindDialogTemplate(4332)}) {
    ASSERT_NE(t, nullptr);
    for (const ControlTemplate& c : t->controls) {
      if (c.kind != ControlKind::kIcon) continue;
      // A null pixmap means the icon's path does not load.
      EXPECT_FALSE(QPixmap(QString::fromUtf8(c.text.data(), c.text.size())).isNull()) << c.text;
    }
  }
  const QString folder = QString::fromStdString(test::PictureDir());
  const QString listed = QDir(folder).filePath(QStringLiteral("listed.out"));
  {
    // The file is closed at the end of this scope, so its bytes are written before the file view
    // reads it; the lines end in CR LF and include a byte that is not valid UTF-8.
    QFile file(listed);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        "  Ergebnisse\r\n\r\n  Standsicherheit =          1.23456    \r\n  Schicht \xe4  1   19.0000\r\n");
  }
  gfx::ViewRecord view;
  // A view rectangle with a 5-unit grid, for the scaling dialog to show.
  view.x0 = -15.0;
  view.y0 = -15.0;
  view.x1 = 30.0;
  view.y1 = 10.0;
  view.gridDx = view.gridDy = 5.0;
  gfx::ViewOptions options;
  ui::DialogTransferBlock block;
  // The file view reads its lines from this path and shows the caption above them.
  block.fileViewPath = listed.toStdString();
  block.fileViewCaption = "Ergebnis Datei: listed.out";
  ui::DlgProcScaling scaling(view);
  ui::DlgProcViewSettings settings(options);
  ui::DlgProcFileView fileView(block);
  ui::DlgProcAbout about;
  ui::DlgProcColourLegend legend;
  ui::DlgProcStandardExamples examples;
  // Each template id is run with the procedure that fills it.
  const std::pair<int, ui::DialogLogic*> dialogs[] = {{108, &scaling}, {171, &settings}, {155, &fileView},
                                                      {4332, &about},  {138, &legend},   {154, &examples}};
  for (const auto& [id, logic] : dialogs) {
    const QString file = folder + QStringLiteral("/dialog_%1.png").arg(id);
    DriveModal({[file](QWidget* d) {
      EXPECT_TRUE(d->grab().save(file));
      for (const QWidget* w : d->findChildren<QWidget*>()) {
        // Scroll areas such as the file view's list are also left out of the width check.
        if (w->isVisible() && !w->inherits("QLineEdit") && !w->inherits("QAbstractScrollArea")) {
          EXPECT_GE(w->width(), w->minimumSizeHint().width()) << w->metaObject()->className();
        }
      }
      Press(d, ui::kIdOk);
    }});
    RunTemplateDialog(nullptr, id, *logic);
  }
  // After OK ends the file view, flag1 must still be false.
  EXPECT_FALSE(block.flag1);
}

}  // namespace
}  // namespace zor::qt
