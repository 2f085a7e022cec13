// Qt's German translation and the German texts of the message and file boxes.
#include "qt/qt_german_texts.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QTranslator>

#include "platform/string_table.h"

namespace zor::qt {
namespace {

// Converts the string-table text for `id` with QString::fromStdString, so the stored bytes are
// read as UTF-8.
QString Text(int id) {
  return QString::fromStdString(LoadString(id));
}

}  // namespace

bool InstallGermanQtTexts() {
  // The static initialiser runs on the first call only, so the locale and translator are set up at
  // most once and every later call returns the first outcome, including a failed load, which is
  // never retried.
  static const bool loaded = [] {
    // The default locale is switched to German before loading, so it stays German even when the
    // translation file is missing.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The translator is parented to the application object; when loading fails it is deleted at
    // once and never installed.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
      delete translator;
      return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
  }();
  return loaded;
}

void SetGermanButtonTexts(QMessageBox& box) {
  // Only these four standard buttons get a text; button() returns nullptr for any button the box
  // lacks, and that button is skipped.
  const std::pair<QMessageBox::StandardButton, int> texts[] = {{QMessageBox::Ok, kTextButtonOk},
                                                               {QMessageBox::Cancel, kTextButtonCancel},
                                                               {QMessageBox::Yes, kTextButtonYes},
                                                               {QMessageBox::No, kTextButtonNo}};
  for (const auto& [which, id] : texts) {
    if (QAbstractButton* button = box.button(which)) button->setText(Text(id));
  }
}

void SetGermanFileBoxLabels(QFileDialog& box) {
  box.setLabelText(QFileDialog::LookIn, Text(kTextFileBoxLookIn));
  box.setLabelText(QFileDialog::FileName, Text(kTextFileBoxFileName));
  box.setLabelText(QFileDialog::FileType, Text(kTextFileBoxFileType));
  // The accept label follows the box's accept mode at the time of the call, so the mode must be
  // set before these labels.
  box.setLabelText(QFileDialog::Accept,
                   Text(box.acceptMode() == QFileDialog::AcceptSave ? kTextFileBoxSave : kTextFileBoxOpen));
  box.setLabelText(QFileDialog::Reject, Text(kTextButtonCancel));
}

}  // namespace zor::qt
