// Qt message boxes and the rest of the core's platform services.
#include "qt/qt_platform_services.h"

#include <QApplication>
#include <QDate>
#include <QFontMetrics>
#include <QGridLayout>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <algorithm>
#include <chrono>

#include "platform/string_table.h"
#include "qt/qt_file_names.h"
#include "qt/qt_german_texts.h"
#include "ui/text_limits.h"

namespace zor::qt {
namespace {

// Beside the caption a title bar holds the window's icon and its buttons.
constexpr int kTitleBarAllowance = 120;

std::string Limited(int id) {
  return ui::CutToCharacters(LoadString(id), ui::kMessageTextCharacters);
}

QString BoxText(const std::string& text) {
  QString shown = ShownText(text);
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return shown;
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

int CaptionRoom(const QString& caption) {
  QFont titleFont = QApplication::font();
  titleFont.setBold(true);  // title bars mostly show their caption in bold
  return QFontMetrics(titleFont).horizontalAdvance(caption) + kTitleBarAllowance;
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
  const QString title = QString::fromStdString(caption);
  QMessageBox box(look.icon, title, BoxText(text), look.buttons, parent);
  box.setTextFormat(Qt::PlainText);
  SetGermanButtonTexts(box);
  // A box narrower than its caption gets it cut by the window manager ("Oberflac… rstellen"): a
  // row of that width keeps it whole, as far as the screen allows. The box sizes itself from its
  // layout's minimum when shown.
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const int room = std::min(CaptionRoom(title), screen ? screen->availableGeometry().width() - 40 : 1000);
    grid->addItem(new QSpacerItem(room, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
  }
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
