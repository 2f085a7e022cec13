// Qt message boxes and the rest of the core's platform services.
#include "qt/qt_platform_services.h"

#include <QApplication>
#include <QDate>
#include <QPushButton>
#include <chrono>

#include "platform/string_table.h"
#include "ui/text_limits.h"

namespace zor::qt {
namespace {

std::string Limited(int id) {
  return ui::CutToCharacters(LoadString(id), ui::kMessageTextCharacters);
}

QString BoxText(const std::string& text) {
  QString shown = QString::fromStdString(text);
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return shown;
}

// The buttons of a question say what they do in the program's language.
constexpr int kTextButtonYes = 9177;     // "&Ja"
constexpr int kTextButtonNo = 9178;      // "&Nein"
constexpr int kTextButtonCancel = 9179;  // "Abbrechen"

void LabelButtons(QMessageBox& box) {
  for (const auto& [button, textId] : {std::pair{QMessageBox::Yes, kTextButtonYes},
                                       std::pair{QMessageBox::No, kTextButtonNo},
                                       std::pair{QMessageBox::Cancel, kTextButtonCancel}}) {
    if (QAbstractButton* shown = box.button(button)) shown->setText(QString::fromStdString(LoadString(textId)));
  }
}

int ResultOf(QMessageBox::StandardButton button) {
  switch (button) {
    case QMessageBox::Ok:
      return kButtonOk;
    case QMessageBox::Cancel:
      return 2;
    case QMessageBox::Yes:
      return kButtonYes;
    case QMessageBox::No:
      return kButtonNo;
    default:
      return 0;
  }
}

}  // namespace

MessageBoxLook MessageBoxLookOfStyle(int style) {
  MessageBoxLook look;
  switch (style & 0x0F) {
    case 1:
      look.buttons = QMessageBox::Ok | QMessageBox::Cancel;
      break;
    case 3:
      look.buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
      break;
    case 4:
      look.buttons = QMessageBox::Yes | QMessageBox::No;
      break;
    default:
      look.buttons = QMessageBox::Ok;
      break;
  }
  switch (style & 0xF0) {
    case 16:
      look.icon = QMessageBox::Critical;
      break;
    case 32:
      look.icon = QMessageBox::Question;
      break;
    case 48:
      look.icon = QMessageBox::Warning;
      break;
    case 64:
      look.icon = QMessageBox::Information;
      break;
    default:
      break;
  }
  return look;
}

int ShowMessageBox(QWidget* parent, const std::string& text, const std::string& caption, int style) {
  const MessageBoxLook look = MessageBoxLookOfStyle(style);
  QMessageBox box(look.icon, QString::fromStdString(caption), BoxText(text), look.buttons, parent);
  box.setTextFormat(Qt::PlainText);
  LabelButtons(box);
  // Escape (and the close box) answer Cancel where there is one, else No, else OK.
  const QMessageBox::StandardButton escape = look.buttons.testFlag(QMessageBox::Cancel) ? QMessageBox::Cancel
                                             : look.buttons.testFlag(QMessageBox::No)   ? QMessageBox::No
                                                                                        : QMessageBox::Ok;
  box.setEscapeButton(escape);
  box.setDefaultButton(look.buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok);
  box.exec();
  const int result = ResultOf(box.standardButton(box.clickedButton()));
  return result != 0 ? result : ResultOf(escape);
}

int QtPlatformServices::ShowMessage(int textId, int captionId, int style) {
  return ShowMessageBox(parent_, Limited(textId), Limited(captionId), style);
}

int QtPlatformServices::ShowMessageText(const std::string& text, int captionId, int style) {
  return ShowMessageBox(parent_, text, Limited(captionId), style);
}

int QtPlatformServices::ShowMessageWithCaption(const std::string& text, const std::string& caption,
                                               int style) {
  return ShowMessageBox(parent_, text, caption, style);
}

void QtPlatformServices::Beep(int /*frequencyHz*/, int /*durationMs*/) {
  QApplication::beep();
}

void QtPlatformServices::ShowStatusText(const std::string& text) {
  if (statusHandler_) statusHandler_(text);
}

double QtPlatformServices::ClockSeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

DateStamp QtPlatformServices::Today() {
  const QDate today = QDate::currentDate();
  return {today.day(), today.month(), today.year()};
}

}  // namespace zor::qt
