// Template 155 "Datei Anzeige" and its procedure.
#include "ui/dialogs/file_view_dialog.h"

#include <cstdio>
#include <string>

#include "datafile/text_io.h"
#include "ui/dialogs/dialog_template.h"
#include "ui/text_limits.h"
#include "util/text_encoding.h"

namespace zor::ui {
namespace {

constexpr ControlTemplate kControls[] = {
    ListBox(kIdFileLines, {kDialogBox, 0, 0}),
    StaticText(kIdFileCaption, "Projekt", {kDialogBox, 1, 0}),
    DefaultButton(kIdOk, "OK", {kButtonBar, 0, 0}),
};

constexpr DialogTemplate kTemplate{kTemplateFileView, "Datei Anzeige", kTextView, kControls};
const DialogTemplateRegistration kRegistration(kTemplate);

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The line as the list shows it: the file's Windows-1252 bytes as text, 150 characters wide.
std::string ListedLine(std::string bytes) {
  if (bytes.size() > kFileViewLineCharacters) bytes.resize(kFileViewLineCharacters);
  bytes.append(kFileViewLineCharacters - bytes.size(), ' ');
  return Windows1252ToUtf8(bytes);
}

}  // namespace

std::optional<int> DlgProcFileView::Init(DialogControls& controls) {
  block_.flag1 = false;
  // Only a regular file of the size a data or results file may have: a device or a named pipe
  // would never end or never open.
  std::FILE* file = OpenRegularFileForReading(block_.fileViewPath);
  if (file == nullptr) {
    block_.flag1 = true;
    return kDialogTrue;
  }
  controls.SetText(kIdFileCaption, Trimmed(block_.fileViewCaption));
  LineReader reader(file);
  std::string line;
  bool readable = true;
  while (readable && !reader.AtEnd()) {
    readable = reader.ReadLine(line);
    if (readable) controls.AddListItem(kIdFileLines, ListedLine(line));
  }
  std::fclose(file);
  if (!readable) {
    block_.flag1 = true;
    return kDialogTrue;
  }
  return std::nullopt;
}

std::optional<int> DlgProcFileView::Command(int id, DialogControls& /*controls*/) {
  // Escape and the close box end it like OK: it only shows a file.
  if (id == kIdOk || id == kIdCancel) return kDialogTrue;
  return std::nullopt;
}

}  // namespace zor::ui
