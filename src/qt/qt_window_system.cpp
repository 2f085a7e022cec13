// The window-system seam on the Qt main window.
#include "qt/qt_window_system.h"

#include <QAction>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include "qt/qt_dialog_host.h"
#include "qt/qt_file_names.h"
#include "qt/qt_german_texts.h"
#include "qt/qt_main_window.h"
#include "qt/qt_plot_widget.h"
#include "qt/qt_status_strip.h"
#include "ui/text_limits.h"

namespace zor::qt {
namespace {

// The longest window title kept, in characters; longer titles are cut by CutToCharacters before
// they are shown.
constexpr std::size_t kTitleCharacters = 100;

// "Datei (*.zor0)"; the platform's "*.*" means every file here.
QString NameFilter(const ui::FileFilter& filter) {
  // Qt's file box takes "*" for every file. Example: description "Datei" with pattern "*.zor0"
  // gives "Datei (*.zor0)".
  const QString pattern =
      filter.pattern == "*.*" ? QStringLiteral("*") : QString::fromStdString(filter.pattern);
  const QString description = QString::fromStdString(filter.description);
  // A description that already holds a bracket is used as it stands, so its pattern is not added a
  // second time.
  if (description.contains(QLatin1Char('('))) return description;
  return QStringLiteral("%1 (%2)").arg(description, pattern);
}

}  // namespace

int QtWindowSystem::RunDialog(int templateId, ui::DialogLogic& logic) {
  return RunTemplateDialog(&window_, templateId, logic);
}

// Returns false and leaves path untouched when the box is cancelled or nothing was selected.
// Otherwise it writes the first selected file, converted through NativeFileName, and returns true.
bool QtWindowSystem::ChooseFile(const ui::FileBoxRequest& request, std::string& path) {
  QFileDialog box(&window_, QString::fromStdString(request.title));
  QStringList filters;
  for (const ui::FileFilter& filter : request.filters) filters << NameFilter(filter);
  if (!filters.isEmpty()) box.setNameFilters(filters);
  if (request.save) {
    box.setAcceptMode(QFileDialog::AcceptSave);
    box.setFileMode(QFileDialog::AnyFile);
    // Overwrite confirmation is on by default and is switched off only when the request asks for
    // no prompt.
    if (!request.overwritePrompt) box.setOption(QFileDialog::DontConfirmOverwrite);
  } else {
    box.setFileMode(QFileDialog::ExistingFile);
  }
  SetGermanFileBoxLabels(box);
  std::string suffix = request.defaultSuffix;
  // A suffix given as a pattern such as "*.zor0" becomes "zor0", the bare form setDefaultSuffix
  // takes. An empty result sets no default suffix.
  if (suffix.rfind("*.", 0) == 0) suffix.erase(0, 2);
  if (!suffix.empty()) box.setDefaultSuffix(QString::fromStdString(suffix));
  // Preselects the starting file only when the request names one.
  if (!request.initialPath.empty()) box.selectFile(ShownFileName(request.initialPath));
  if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty()) return false;
  path = NativeFileName(box.selectedFiles().constFirst(), request.initialPath);
  return true;
}

void QtWindowSystem::SetStatusText(int part, const std::string& text) {
  // Parts outside 0..kStatusPartCoordinates are ignored. The text is kept in statusTexts_ so
  // StatusText returns it as given, before the label's line-break replacement.
  if (part < 0 || part > ui::kStatusPartCoordinates) return;
  statusTexts_[part] = text;
  window_.Status()->SetText(part, text);
}

std::string QtWindowSystem::StatusText(int part) const {
  // A part out of range gives an empty text.
  return part >= 0 && part <= ui::kStatusPartCoordinates ? statusTexts_[part] : std::string();
}

void QtWindowSystem::SetCommandEnabled(ui::CommandId commandId, bool enabled) {
  // A command may have a menu item, a toolbar button, both or neither; each missing one is
  // skipped.
  if (QAction* item = window_.MenuAction(commandId)) item->setEnabled(enabled);
  if (QAction* button = window_.ToolbarAction(commandId)) {
    button->setEnabled(enabled);
    // A disabled toolbar button is also hidden, while a disabled menu item stays visible.
    button->setVisible(enabled);
  }
}

void QtWindowSystem::SetCommandChecked(ui::CommandId commandId, bool checked) {
  // Only toolbar buttons carry a checked state, so a command without a button is never reported
  // checked by IsCommandChecked.
  if (QAction* button = window_.ToolbarAction(commandId)) button->setChecked(checked);
}

bool QtWindowSystem::IsCommandChecked(ui::CommandId commandId) const {
  const QAction* button = window_.ToolbarAction(commandId);
  return button != nullptr && button->isChecked();
}

void QtWindowSystem::Invalidate() {
  window_.Plot()->Invalidate();
}

void QtWindowSystem::PaintNow() {
  window_.Plot()->PaintNow();
}

gfx::DeviceContext& QtWindowSystem::WindowDc() {
  return window_.Plot()->Overlay();
}

void QtWindowSystem::SetCapture() {
  // captured_ is set even while the plot is hidden, so HasCapture reports true, but the mouse is
  // only grabbed when the widget is visible.
  captured_ = true;
  if (window_.Plot()->isVisible()) window_.Plot()->grabMouse();
}

void QtWindowSystem::ReleaseCapture() {
  // The grab is released only if one may have been taken; captured_ is cleared in every case.
  if (captured_ && window_.Plot()->isVisible()) window_.Plot()->releaseMouse();
  captured_ = false;
}

void QtWindowSystem::SetTitle(const std::string& title) {
  window_.setWindowTitle(ShownText(ui::CutToCharacters(title, kTitleCharacters)));
}

void QtWindowSystem::PostClose() {
  // Queued, so the window closes after the current event handler has returned, not inside it.
  QMetaObject::invokeMethod(&window_, &QWidget::close, Qt::QueuedConnection);
}

void QtWindowSystem::SleepDiscardingInput(int milliseconds) {
  // Shows the partly painted picture first, so the current animation frame is on screen during the
  // pause.
  window_.Plot()->ShowPictureSoFar();
  BeginLongRun();
  QEventLoop loop;
  // The single-shot timer quits the local loop after the given milliseconds; until then the loop
  // keeps processing events with the long-run filter active.
  QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
  loop.exec();
  EndLongRun();
}

void QtWindowSystem::BeginLongRun() {
  longRunInput_->Begin();
}

void QtWindowSystem::EndLongRun() {
  longRunInput_->End();
}

bool QtWindowSystem::OpenDocument(const std::string& path, std::function<void()> notShown) {
  const QString file = ShownFileName(path);
  // Returns false, starting nothing, when the path is not an existing file.
  if (!QFileInfo(file).isFile()) return false;
  // The desktop's opener reports by its exit code whether a viewer took the document; Qt's own
  // call only tells whether the opener started.
  const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  // Without xdg-open the call falls back to Qt's opener, whose result only says whether it
  // started; notShown is never called on this path.
  if (opener.isEmpty()) return QDesktopServices::openUrl(QUrl::fromLocalFile(file));
  // Parented to the window, so the process is destroyed with it at the latest; the handlers below
  // delete it earlier with deleteLater.
  auto* process = new QProcess(&window_);
  process->setProgram(opener);
  process->setArguments({file});
  QObject::connect(process, &QProcess::finished, process,
                   [process, notShown](int exitCode, QProcess::ExitStatus status) {
                     process->deleteLater();
                     // A crash or a nonzero exit code counts as the document not being shown.
                     if (status != QProcess::NormalExit || exitCode != 0) notShown();
                   });
  QObject::connect(process, &QProcess::errorOccurred, process,
                   [process, notShown](QProcess::ProcessError error) {
                     // Only FailedToStart is handled here, since no finished signal follows it;
                     // the process is then deleted and notShown is called here.
                     if (error != QProcess::FailedToStart) return;
                     process->deleteLater();
                     notShown();
                   });
  process->start();
  // True means only that the opener was started; a failure is reported later through notShown.
  return true;
}

bool QtWindowSystem::SetClipboardPicture(const gfx::Picture& picture,
                                         const std::vector<std::uint8_t>& metafile) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  // Gives false when the application has no clipboard.
  return clipboard != nullptr && PutPictureOnClipboard(*clipboard, picture, metafile);
}

ui::PrintChoice QtWindowSystem::ChoosePrinter(int& pageWidth, int& pageHeight) {
  // printer_ keeps the chosen printer and its settings, so a later PrintPicture uses this choice.
  return printer_.ChoosePrinter(&window_, pageWidth, pageHeight);
}

bool QtWindowSystem::PrintPicture(const gfx::Picture& picture, const gfx::PixelRect& target) {
  return printer_.PrintPage(picture, target);
}

}  // namespace zor::qt
