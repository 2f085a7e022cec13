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

void OpenUserGuide(MainWindowState& state) {
  if (state.windowSystem.OpenDocument(state.HelpFilePath)) return;
  MessageBoxWithText(LoadString(kTextUserGuideMissing) + "\r" + state.HelpFilePath, kCaptionUserGuide,
                     kStyleInformation);
}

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
  return (std::filesystem::path(programDirectory) / "docs" / "benutzerhandbuch.html").string();
}

CommandFamily HelpCommands() {
  return kHandlers;
}

}  // namespace zor::ui
