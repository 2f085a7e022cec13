// The help commands.
#include "ui/commands/help_commands.h"

#include <filesystem>

#include "platform/services.h"
#include "platform/string_table.h"
#include "ui/commands/command_dispatcher.h"
#include "ui/dialogs/about_dialog.h"
#include "ui/dialogs/colour_legend_dialog.h"
#include "ui/dialogs/standard_examples_dialog.h"

namespace zor::ui {
namespace {

// The guide cannot be shown: say so, and where it is.
void ReportUserGuideNotShown(const std::string& path) {
  // The text is the loaded string, a carriage return, then the path, so the path stands on its own
  // line.
  MessageBoxWithText(LoadString(kTextUserGuideMissing) + "\r" + path, kCaptionUserGuide, kStyleInformation);
}

void OpenUserGuide(MainWindowState& state) {
  const std::string path = state.HelpFilePath;
  // The path is captured by value so the callback keeps its own copy. The same report also runs
  // when OpenDocument returns false.
  if (!state.windowSystem.OpenDocument(path, [path] { ReportUserGuideNotShown(path); })) {
    ReportUserGuideNotShown(path);
  }
}

// The dialog's result is ignored, because these dialogs only show information.
template <class Procedure, int kTemplateId>
void ShowInformation(MainWindowState& state) {
  Procedure procedure;
  state.windowSystem.RunDialog(kTemplateId, procedure);
}

constexpr CommandHandler kHandlers[] = {
    {CommandId::kUserGuide, OpenUserGuide},
    {CommandId::kColourSymbols, ShowInformation<DlgProcColourLegend, kTemplateColourLegend>},
    {CommandId::kStandardExamples, ShowInformation<DlgProcStandardExamples, kTemplateStandardExamples>},
    {CommandId::kAbout, ShowInformation<DlgProcAbout, kTemplateAbout>},
};

}  // namespace

std::string UserGuidePath(const std::string& programDirectory) {
  // Example: program directory "/opt/zor" gives "/opt/zor/docs/benutzerhandbuch.html".
  return (std::filesystem::path(programDirectory) / "docs" / "benutzerhandbuch.html").string();
}

CommandFamily HelpCommands() {
  return kHandlers;
}

}  // namespace zor::ui
