// The scripted window system of the tests.
#include "ui/scripted_window_system.h"

#include <cstdio>
#include <cstdlib>

#include "ui/dialogs/dialog_template.h"

namespace zor::ui {

void FakeDialogControls::Note(int id) const {
  // Ids are noted only when a template is set, so controls without a template accept any id; the
  // set is mutable so that the const readers can note as well.
  if (dialogTemplate && !dialogTemplate->Find(id)) unknownIds.insert(id);
}

void FakeDialogControls::SetText(int id, std::string_view text) {
  Note(id);
  texts[id] = std::string(text);
}

std::string FakeDialogControls::Text(int id) const {
  Note(id);
  const auto it = texts.find(id);
  // A text never set reads as empty.
  return it == texts.end() ? std::string() : it->second;
}

void FakeDialogControls::SetChecked(int id, bool checked) {
  Note(id);
  const ControlTemplate* control = dialogTemplate ? dialogTemplate->Find(id) : nullptr;
  // Checking a radio button first unchecks every radio of its group, itself included, then checks
  // it; unchecking touches no other button.
  if (checked && control && control->kind == ControlKind::kRadio) {
    for (const ControlTemplate& other : dialogTemplate->controls) {
      if (other.kind == ControlKind::kRadio && other.radioGroup == control->radioGroup) {
        checks[other.id] = false;
      }
    }
  }
  checks[id] = checked;
}

bool FakeDialogControls::IsChecked(int id) const {
  Note(id);
  const auto it = checks.find(id);
  // A control never set reads as unchecked.
  return it != checks.end() && it->second;
}

void FakeDialogControls::AddListItem(int id, std::string_view text) {
  Note(id);
  lists[id].emplace_back(text);
}

void FakeDialogControls::Click(int id) {
  const ControlTemplate* control = dialogTemplate ? dialogTemplate->Find(id) : nullptr;
  // A radio button always ends up checked; any other control toggles, and without a template every
  // control toggles.
  SetChecked(id, (control && control->kind == ControlKind::kRadio) || !IsChecked(id));
}

ScriptedWindowSystem::ScriptedWindowSystem() = default;

int ScriptedWindowSystem::RunDialog(int templateId, DialogLogic& logic) {
  OpenedDialog opened;
  opened.templateId = templateId;
  FakeDialogControls controls;
  const DialogTemplate* dialogTemplate = FindDialogTemplate(templateId);
  controls.dialogTemplate = dialogTemplate;
  // Without a Cancel button a press of id 2 stands for Escape, which the template may ignore.
  const auto press = [&](int id) -> std::optional<int> {
    if (id == kIdCancel && dialogTemplate && !dialogTemplate->HasCancel() &&
        dialogTemplate->EscapeIgnored()) {
      return std::nullopt;
    }
    return logic.Command(id, controls);
  };
  // When Init already ends the dialog, no scripted answer is consumed and no button is pressed.
  std::optional<int> result = logic.Init(controls);
  // The copy after Init is what the dialog showed before the script touched it.
  opened.shown = controls;
  if (!result) {
    // With the script empty the dialog gets a single Cancel press.
    DialogAnswer answer;
    answer.presses = {kIdCancel};
    if (!dialogAnswers.empty()) {
      answer = std::move(dialogAnswers.front());
      dialogAnswers.pop_front();
      // Template id 0 matches any dialog; a mismatch aborts the test run.
      if (answer.templateId != 0 && answer.templateId != templateId) {
        std::fprintf(stderr, "scripted dialog answer for %d, but dialog %d opened\n", answer.templateId,
                     templateId);
        std::abort();
      }
    }
    if (answer.edit) answer.edit(controls);
    // Presses run in order until one ends the dialog; the rest are ignored.
    for (int id : answer.presses) {
      result = press(id);
      if (result) break;
    }
    // A dialog that ignores the script's last button (ESC where ESC is ignored) ends with OK.
    if (!result) result = press(kIdCancel);
    // If Cancel is ignored too, OK is tried, and a dialog that neither ends returns kDialogFalse.
    if (!result) result = press(kIdOk);
    if (!result) result = kDialogFalse;
  }
  // Checked after the dialog, so ids touched in Init, Command or the script's edit all count; the
  // report names the smallest such id.
  if (!controls.unknownIds.empty()) {
    std::fprintf(stderr, "dialog %d used control %d, which its template does not have\n", templateId,
                 *controls.unknownIds.begin());
    std::abort();
  }
  // Each dialog is recorded with its result and its controls at the end.
  opened.result = *result;
  opened.ended = controls;
  dialogs.push_back(std::move(opened));
  return *result;
}

std::string ScriptedWindowSystem::StatusText(int part) const {
  const auto it = statusTexts.find(part);
  return it == statusTexts.end() ? std::string() : it->second;
}

bool ScriptedWindowSystem::ChooseFile(const FileBoxRequest& request, std::string& path) {
  fileBoxes.push_back(request);
  // An empty queue cancels the box without touching path; the request is recorded either way.
  if (fileAnswers.empty()) return false;
  std::string answer = std::move(fileAnswers.front());
  fileAnswers.pop_front();
  // An empty entry is consumed and cancels the box.
  if (answer.empty()) return false;
  path = std::move(answer);
  return true;
}

void ScriptedWindowSystem::SetStatusText(int part, const std::string& text) {
  statusTexts[part] = text;
}

void ScriptedWindowSystem::SetCommandEnabled(CommandId commandId, bool enabled) {
  if (enabled) {
    // Commands start enabled; only those disabled since are kept, which IsCommandEnabled reads.
    disabled.erase(commandId);
  } else {
    disabled.insert(commandId);
  }
}

void ScriptedWindowSystem::SetCommandChecked(CommandId commandId, bool on) {
  if (on) {
    checked.insert(commandId);
  } else {
    checked.erase(commandId);
  }
}

bool ScriptedWindowSystem::IsCommandChecked(CommandId commandId) const {
  return checked.count(commandId) > 0;
}

void ScriptedWindowSystem::Invalidate() {
  ++invalidations;
  // Here Invalidate and PaintNow behave alike: the window recording is cleared and onPaint runs
  // before the call returns.
  windowDc.Clear();
  if (onPaint) onPaint();
}

void ScriptedWindowSystem::PaintNow() {
  ++paints;
  windowDc.Clear();
  if (onPaint) onPaint();
}

bool ScriptedWindowSystem::OpenDocument(const std::string& path, std::function<void()> notShown) {
  documentsOpened.push_back(path);
  documentNotShown = std::move(notShown);
  // The callback is only stored; a test calls documentNotShown to act as the viewer reporting
  // failure.
  return documentOpens;
}

bool ScriptedWindowSystem::SetClipboardPicture(const gfx::Picture& picture,
                                               const std::vector<std::uint8_t>& metafile) {
  // A refused picture is not recorded.
  if (!clipboardTakesPictures) return false;
  clipboardPictures.push_back(picture);
  clipboardMetafiles.push_back(metafile);
  return true;
}

PrintChoice ScriptedWindowSystem::ChoosePrinter(int& width, int& height) {
  ++printDialogs;
  // Only with kPrinter are width and height written; other answers leave them unchanged.
  if (printChoice == PrintChoice::kPrinter) {
    width = pageWidth;
    height = pageHeight;
  }
  return printChoice;
}

bool ScriptedWindowSystem::PrintPicture(const gfx::Picture& picture, const gfx::PixelRect& target) {
  // The page is recorded even when pagesPrint makes the print fail.
  printedPages.push_back({picture, target});
  return pagesPrint;
}

}  // namespace zor::ui
