// The window in German throughout and readable: Qt's own texts in German whatever the system's
// locale, message boxes with "Ja", "Nein", "Abbrechen" and their captions whole, German file boxes,
// and the text view of a results file large enough to read, growing with its window and ended by
// OK, Escape or the close box.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <fstream>
#include <string>

#include "platform/string_table.h"
#include "qt/qt_dialog_host.h"
#include "qt/qt_german_texts.h"
#include "qt/qt_platform_services.h"
#include "scripted_hand.h"
#include "support/fixture_projects.h"
#include "ui/dialogs/file_view_dialog.h"
#include "window_under_test.h"

namespace zor::qt {
namespace {

using test::ScriptedHand;

// ---- Qt's own texts ----

TEST(GermanQtTexts, QtsTranslationIsLoadedWhateverTheSystemLocale) {
  ASSERT_TRUE(InstallGermanQtTexts()) << "Qt's German translation is missing: install qt6-translations-l10n";
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
  EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Suchen in:"));
  EXPECT_EQ(QLocale().language(), QLocale::German);
}

struct BoxRow {
  int style;
  std::vector<std::pair<QMessageBox::StandardButton, QString>> buttons;
};

// Message 153 asks to confirm with 'Ja'; the boxes of every style say what the texts ask for.
TEST(GermanQtTexts, MessageBoxButtonsReadJaNeinAbbrechen) {
  const BoxRow rows[] = {
      {36, {{QMessageBox::Yes, QStringLiteral("&Ja")}, {QMessageBox::No, QStringLiteral("&Nein")}}},
      {3,
       {{QMessageBox::Yes, QStringLiteral("&Ja")},
        {QMessageBox::No, QStringLiteral("&Nein")},
        {QMessageBox::Cancel, QStringLiteral("Abbrechen")}}},
      {1, {{QMessageBox::Ok, QStringLiteral("OK")}, {QMessageBox::Cancel, QStringLiteral("Abbrechen")}}},
      {0, {{QMessageBox::Ok, QStringLiteral("OK")}}},
  };
  for (const BoxRow& row : rows) {
    SCOPED_TRACE(row.style);
    ScriptedHand hand;
    hand.Expect(QStringLiteral("message:Wenn Sie"), [&row](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(box->buttons().size(), static_cast<qsizetype>(row.buttons.size()));
      for (const auto& [which, text] : row.buttons) {
        ASSERT_NE(box->button(which), nullptr);
        EXPECT_EQ(box->button(which)->text(), text);
      }
      QTest::keyClick(modal, Qt::Key_Escape);
    });
    ShowMessageBox(nullptr, LoadString(153), LoadString(20), row.style);
    test::ExpectScriptDone(hand);
  }
}

// The window manager cuts a caption wider than its box in the middle ("Oberflac… rstellen").
TEST(GermanQtTexts, MessageBoxIsWideEnoughForItsCaption) {
  for (const int caption : {18, 20, 4906, 4907, 22, 150}) {
    const QString title = QString::fromStdString(LoadString(caption));
    SCOPED_TRACE(title.toStdString());
    ScriptedHand hand;
    hand.Expect(QStringLiteral("message:"), [&title](QWidget* modal) {
      QFont bold = QApplication::font();
      bold.setBold(true);
      // The caption, and room for the title bar's icon and its three buttons.
      EXPECT_GE(modal->width(), QFontMetrics(bold).horizontalAdvance(title) + 100);
      EXPECT_EQ(modal->windowTitle(), title);
      QTest::keyClick(modal, Qt::Key_Escape);
    });
    ShowMessageBox(nullptr, "Ja?", title.toStdString(), 36);
    test::ExpectScriptDone(hand);
  }
}

TEST(GermanQtTexts, OpenBoxIsGerman) {
  test::WindowUnderTest w;
  w.hand.Expect(QStringLiteral("file"), [](QWidget* modal) {
    auto* box = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->labelText(QFileDialog::LookIn), QStringLiteral("Suchen in:"));
    EXPECT_EQ(box->labelText(QFileDialog::FileName), QStringLiteral("Dateiname:"));
    EXPECT_EQ(box->labelText(QFileDialog::FileType), QStringLiteral("Dateityp:"));
    EXPECT_EQ(box->labelText(QFileDialog::Accept), QStringLiteral("&Öffnen"));
    EXPECT_EQ(box->labelText(QFileDialog::Reject), QStringLiteral("Abbrechen"));
    box->reject();
  });
  w.hand.Expect(QStringLiteral("message:Lese oder Schreibfehler"),
                [](QWidget* box) { test::PressMessageButton(box, QMessageBox::Ok); });
  w.window.MenuAction(ui::CommandId::kOpenProject)->trigger();
  test::ExpectScriptDone(w.hand);
}

// ---- The text view of a results file ----

class TextView : public ::testing::Test {
 protected:
  void SetUp() override {
    // A results file as long and as wide as a calculation writes them.
    std::ofstream out(folder.path() / "slope.out", std::ios::binary);
    for (int i = 1; i <= 476; ++i) {
      out << "  " << i << std::string(3, ' ') << std::string(110, i % 10 == 0 ? '-' : '7') << "\r\n";
    }
    block.fileViewPath = (folder.path() / "slope.out").string();
    block.fileViewCaption = "Ergebnis Datei: slope.out";
  }

  zor::test::ScratchFolder folder{"text_view"};
  ui::DialogTransferBlock block;
};

TEST_F(TextView, OpensForHundredColumnsAndThirtyLinesAndGrowsWithItsWindow) {
  ScriptedHand hand;
  hand.Expect(QStringLiteral("dialog_155"), [](QWidget* dialog) {
    auto* list = dialog->findChild<QListWidget*>(QStringLiteral("control_1062"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count(), 476);
    EXPECT_TRUE(QFontInfo(list->font()).fixedPitch());
    const QFontMetrics metrics(list->font());
    EXPECT_GE(list->viewport()->width(), metrics.horizontalAdvance(QString(100, QLatin1Char('0'))));
    EXPECT_GE(list->viewport()->height(), 30 * list->sizeHintForRow(0));
    const QRect screen = dialog->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(dialog->frameGeometry())) << dialog->width() << "x" << dialog->height();
    // Resizable, and the list takes what the window gains.
    EXPECT_LT(dialog->minimumWidth(), dialog->width());
    EXPECT_LT(dialog->minimumHeight(), dialog->height());
    const QSize before = list->size();
    dialog->resize(dialog->size() - QSize(200, 150));
    QApplication::processEvents();
    EXPECT_EQ(list->size(), before - QSize(200, 150));
    QTest::keyClick(dialog, Qt::Key_Escape);
  });
  ui::DlgProcFileView fileView(block);
  EXPECT_EQ(RunTemplateDialog(nullptr, ui::kTemplateFileView, fileView), ui::kDialogTrue);
  test::ExpectScriptDone(hand);
  EXPECT_FALSE(block.flag1);
}

TEST_F(TextView, TheCloseBoxEndsItLikeOk) {
  ScriptedHand hand;
  hand.Expect(QStringLiteral("dialog_155"), [](QWidget* dialog) { dialog->close(); });
  ui::DlgProcFileView fileView(block);
  EXPECT_EQ(RunTemplateDialog(nullptr, ui::kTemplateFileView, fileView), ui::kDialogTrue);
  test::ExpectScriptDone(hand);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace zor::qt
