// The window-system seam on the Qt main window: dialogs from templates, file boxes, the status
// bar, command states on the menu and the toolbar, painting, the overlay, mouse capture, long
// runs, the desktop's document viewer, the clipboard and the printer.
#pragma once

#include <array>
#include <string>

#include "qt/qt_long_run_input_filter.h"
#include "qt/qt_picture_output.h"
#include "ui/window_system.h"

namespace zor::qt {

class QtMainWindow;

class QtWindowSystem : public ui::WindowSystem {
 public:
  explicit QtWindowSystem(QtMainWindow& window) : window_(window) {}

  // The input filter of long runs: the platform's, whose ESC the core's cancel poll reads
  // (until it is set, one of its own).
  void SetLongRunInput(LongRunInputFilter& filter) { longRunInput_ = &filter; }

  int RunDialog(int templateId, ui::DialogLogic& logic) override;
  bool ChooseFile(const ui::FileBoxRequest& request, std::string& path) override;
  void SetStatusText(int part, const std::string& text) override;
  std::string StatusText(int part) const override;
  void SetCommandEnabled(ui::CommandId commandId, bool enabled) override;
  void SetCommandChecked(ui::CommandId commandId, bool checked) override;
  bool IsCommandChecked(ui::CommandId commandId) const override;
  void Invalidate() override;
  void PaintNow() override;
  gfx::DeviceContext& WindowDc() override;
  void SetCapture() override;
  void ReleaseCapture() override;
  bool HasCapture() const override { return captured_; }
  void SetTitle(const std::string& title) override;
  void PostClose() override;
  void SleepDiscardingInput(int milliseconds) override;
  void BeginLongRun() override;
  void EndLongRun() override;
  bool OpenDocument(const std::string& path, std::function<void()> notShown) override;
  bool SetClipboardPicture(const gfx::Picture& picture, const std::vector<std::uint8_t>& metafile) override;
  ui::PrintChoice ChoosePrinter(int& pageWidth, int& pageHeight) override;
  bool PrintPicture(const gfx::Picture& picture, const gfx::PixelRect& target) override;

 private:
  QtMainWindow& window_;
  LongRunInputFilter ownLongRunInput_;
  LongRunInputFilter* longRunInput_ = &ownLongRunInput_;
  bool captured_ = false;
  QtPicturePrinter printer_;  // the printer and its settings stay for the run
  std::array<std::string, 3> statusTexts_;
};

}  // namespace zor::qt
