// A window system without a window, for tests: records every call and answers dialogs and file
// boxes from a script, running the real dialog procedures against in-memory controls.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "graphics/recording_dc.h"
#include "ui/window_system.h"

namespace zor::ui {

struct DialogTemplate;

// Controls kept in maps; a test reads what a dialog showed and types what a user would. With a
// template, radio groups stay exclusive as in the window, and ids the template lacks are noted.
class FakeDialogControls : public DialogControls {
 public:
  void SetText(int id, std::string_view text) override;
  std::string Text(int id) const override;
  void SetChecked(int id, bool checked) override;
  bool IsChecked(int id) const override;
  void AddListItem(int id, std::string_view text) override;
  const DialogTemplate* Template() const override { return dialogTemplate; }
  void SelectField(int id) override { selectedFields.push_back(id); }
  // What a mouse click does: a check box toggles, a radio button becomes the checked one.
  void Click(int id);

  std::map<int, std::string> texts;
  std::map<int, bool> checks;
  std::map<int, std::vector<std::string>> lists;
  const DialogTemplate* dialogTemplate = nullptr;
  mutable std::set<int> unknownIds;  // ids used that the template does not have
  std::vector<int> selectedFields;   // edits selected for typing again, in order

 private:
  void Note(int id) const;
};

// What the user does in one dialog: change controls, then press buttons until it ends.
struct DialogAnswer {
  int templateId = 0;  // 0: any template; otherwise the test fails loudly when another one opens
  std::function<void(FakeDialogControls&)> edit;  // typing and clicking before the first press
  std::vector<int> presses{kIdOk};
};

class ScriptedWindowSystem : public WindowSystem {
 public:
  ScriptedWindowSystem();

  int RunDialog(int templateId, DialogLogic& logic) override;
  bool ChooseFile(const FileBoxRequest& request, std::string& path) override;
  void SetStatusText(int part, const std::string& text) override;
  std::string StatusText(int part) const override;
  void SetCommandEnabled(CommandId commandId, bool enabled) override;
  void SetCommandChecked(CommandId commandId, bool checked) override;
  bool IsCommandChecked(CommandId commandId) const override;
  void Invalidate() override;
  void PaintNow() override;
  gfx::DeviceContext& WindowDc() override { return windowDc; }
  void SetCapture() override { captured = true; }
  void ReleaseCapture() override { captured = false; }
  bool HasCapture() const override { return captured; }
  void SetTitle(const std::string& text) override { title = text; }
  void PostClose() override { closePosted = true; }
  void SleepDiscardingInput(int milliseconds) override { sleeps.push_back(milliseconds); }
  void BeginLongRun() override { ++longRunDepth; }
  void EndLongRun() override { --longRunDepth; }
  bool OpenDocument(const std::string& path, std::function<void()> notShown) override;
  bool SetClipboardPicture(const gfx::Picture& picture, const std::vector<std::uint8_t>& metafile) override;
  PrintChoice ChoosePrinter(int& pageWidth, int& pageHeight) override;
  bool PrintPicture(const gfx::Picture& picture, const gfx::PixelRect& target) override;

  bool IsCommandEnabled(CommandId commandId) const { return !disabled.count(commandId); }

  // Script: dialogs are answered in order; without an answer a dialog is cancelled (ESC).
  std::deque<DialogAnswer> dialogAnswers;
  // Script: file boxes return these paths in order; an empty text or no entry cancels the box.
  std::deque<std::string> fileAnswers;
  bool documentOpens = true;
  // Script: the print dialog's answer and page, whether pages print and the clipboard takes pictures.
  PrintChoice printChoice = PrintChoice::kPrinter;
  int pageWidth = 4800;
  int pageHeight = 6600;
  bool pagesPrint = true;
  bool clipboardTakesPictures = true;

  // Record.
  struct OpenedDialog {
    int templateId = 0;
    FakeDialogControls shown;  // the controls as initialised, before the user touched them
    FakeDialogControls ended;  // the controls when the dialog ended
    int result = 0;
  };
  std::vector<OpenedDialog> dialogs;
  std::vector<FileBoxRequest> fileBoxes;
  std::map<int, std::string> statusTexts;
  std::set<CommandId> disabled;
  std::set<CommandId> checked;
  int invalidations = 0;
  int paints = 0;
  bool captured = false;
  std::string title;
  bool closePosted = false;
  std::vector<int> sleeps;
  int longRunDepth = 0;
  std::vector<std::string> documentsOpened;
  std::function<void()> documentNotShown;  // what the last opened document's viewer would report
  // The pictures put on the clipboard (and the metafiles with them), the print dialogs shown and
  // the pages printed, each with its target rectangle.
  std::vector<gfx::Picture> clipboardPictures;
  std::vector<std::vector<std::uint8_t>> clipboardMetafiles;
  int printDialogs = 0;
  struct PrintedPage {
    gfx::Picture picture;
    gfx::PixelRect target;
  };
  std::vector<PrintedPage> printedPages;
  // What was drawn "into the window" since the last paint request (feedback markers, rubber figures).
  gfx::RecordingDc windowDc;
  // Called on every paint request (a test may paint the picture into a recording there).
  std::function<void()> onPaint;
};

}  // namespace zor::ui
