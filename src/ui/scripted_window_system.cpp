// The scripted window system of the tests.
#include "ui/scripted_window_system.h"

#include <cstdio>
#include <cstdlib>

namespace zor::ui {

std::string FakeDialogControls::Text(int id) const {
  const auto it = texts.find(id);
  return it == texts.end() ? std::string() : it->second;
}

bool FakeDialogControls::IsChecked(int id) const {
  const auto it = checks.find(id);
  return it != checks.end() && it->second;
}

bool FakeDialogControls::IsEnabled(int id) const {
  const auto it = enabled_.find(id);
  return it == enabled_.end() || it->second;
}

ScriptedWindowSystem::ScriptedWindowSystem() = default;

int ScriptedWindowSystem::RunDialog(int templateId, DialogLogic& logic) {
  OpenedDialog opened;
  opened.templateId = templateId;
  FakeDialogControls controls;
  std::optional<int> result = logic.Init(controls);
  opened.shown = controls;
  if (!result) {
    DialogAnswer answer;
    answer.presses = {kIdCancel};
    if (!dialogAnswers.empty()) {
      answer = std::move(dialogAnswers.front());
      dialogAnswers.pop_front();
      if (answer.templateId != 0 && answer.templateId != templateId) {
        std::fprintf(stderr, "scripted dialog answer for %d, but dialog %d opened\n", answer.templateId,
                     templateId);
        std::abort();
      }
    }
    if (answer.edit) answer.edit(controls);
    for (int id : answer.presses) {
      result = logic.Command(id, controls);
      if (result) break;
    }
    // A dialog that ignores the script's last button (ESC where ESC is ignored) ends with OK.
    if (!result) result = logic.Command(kIdCancel, controls);
    if (!result) result = logic.Command(kIdOk, controls);
    if (!result) result = kDialogFalse;
  }
  opened.result = *result;
  dialogs.push_back(std::move(opened));
  return *result;
}

bool ScriptedWindowSystem::ChooseFile(const FileBoxRequest& request, std::string& path) {
  fileBoxes.push_back(request);
  if (fileAnswers.empty()) return false;
  std::string answer = std::move(fileAnswers.front());
  fileAnswers.pop_front();
  if (answer.empty()) return false;
  path = std::move(answer);
  return true;
}

void ScriptedWindowSystem::SetStatusText(int part, const std::string& text) { statusTexts[part] = text; }

void ScriptedWindowSystem::SetCommandEnabled(int commandId, bool enabled) {
  if (enabled) {
    disabled.erase(commandId);
  } else {
    disabled.insert(commandId);
  }
}

void ScriptedWindowSystem::SetCommandChecked(int commandId, bool on) {
  if (on) {
    checked.insert(commandId);
  } else {
    checked.erase(commandId);
  }
}

bool ScriptedWindowSystem::IsCommandChecked(int commandId) const { return checked.count(commandId) > 0; }

void ScriptedWindowSystem::Invalidate() {
  ++invalidations;
  windowDc.Clear();
  if (onPaint) onPaint();
}

void ScriptedWindowSystem::PaintNow() {
  ++paints;
  windowDc.Clear();
  if (onPaint) onPaint();
}

bool ScriptedWindowSystem::OpenDocument(const std::string& path) {
  documentsOpened.push_back(path);
  return documentOpens;
}

}  // namespace zor::ui
