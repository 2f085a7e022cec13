// Menu "Rechnen": calculate once, optimise, the swarm's parameters; and the finishing of every
// calculation (CommandId::kShowResults): result box, files, the views of the model rectangle.
#include "analysis/calculation.h"
#include "analysis/optimisation.h"
#include "ui/command_states.h"
#include "ui/commands/command_dispatcher.h"
#include "ui/commands/command_steps.h"
#include "ui/commands/project_changes.h"
#include "ui/dialogs/calculation_settings_dialog.h"
#include "ui/dialogs/dilatancy_options_dialog.h"
#include "ui/dialogs/pso_parameters_dialog.h"
#include "ui/window_start_picture.h"

namespace zor::ui {
namespace {

// The settings dialog over the transfer block; true when it was confirmed, and then the records
// have the new settings. The dilatancy options follow when a dilatancy factor is set.
bool AskCalculationSettings(MainWindowState& state) {
  ModelArrays& model = state.Model();
  TransferCalcSettings(model.projectSettings, model.optimisation, state.transfer, true);
  DlgProcCalculationSettings settings(state.transfer);
  if (state.windowSystem.RunDialog(kTemplateCalculationSettings, settings) != kDialogTrue) return false;
  TransferCalcSettings(model.projectSettings, model.optimisation, state.transfer, false);
  return true;
}

// Whether the calculation ran on the project as its file holds it; otherwise the file message
// says why it did not run (nothing was calculated, nothing is written).
bool CalculatesAsStored(bool calculated, DataFileWriteReport& refused) {
  if (calculated) return true;
  refused.result = DataFileWrite::kRefused;
  ReportDataFileWrite(refused);
  return false;
}

void AskDilatancyOptions(MainWindowState& state) {
  DlgProcDilatancyOptions options(state.Model().projectSettings);
  state.windowSystem.RunDialog(kTemplateDilatancyOptions, options);
}

void CalculateOnceCommand(MainWindowState& state) {
  if (!RequireBuiltMesh(state) || !RequireSaveableProject(state)) return;
  ModelArrays& model = state.Model();
  DataFileWriteReport refused;
  state.transfer.flag9 = false;
  // Cancel keeps the previous settings; the calculation runs either way.
  AskCalculationSettings(state);
  if (model.projectSettings.dilatancyOn) AskDilatancyOptions(state);
  // The objective chosen, and whatever came before, may be a change; the calculation is none.
  NoteModelRevision(state);
  // The calculation takes over the project as its file holds it; a project that would not read
  // back is not calculated.
  if (!CalculatesAsStored(CalculateOnce(model, state.analysis, &refused.problem) == 0, refused)) return;
  model.projectSettings.optimisationRan = false;
  state.ViewMode = kViewGeometry;
  SendCommand(state, CommandId::kShowResults);
  AcceptCalculatedModel(state);
  state.MouseMode = kMouseNone;
}

void OptimiseCommand(MainWindowState& state) {
  if (!RequireBuiltMesh(state) || !RequireSaveableProject(state)) return;
  ModelArrays& model = state.Model();
  state.transfer.flag9 = true;
  if (!AskCalculationSettings(state)) return;
  if (model.projectSettings.fpsi != 0.0) AskDilatancyOptions(state);
  NoteModelRevision(state);
  // While the swarm runs, input is thrown away but ESC, and the window still paints.
  state.windowSystem.BeginLongRun();
  DataFileWriteReport refused;
  const ResultSummary summary = Optimise(model, state.analysis, state.meshSession, &refused.problem);
  state.windowSystem.EndLongRun();
  if (!CalculatesAsStored(!summary.refused, refused)) return;
  // A mechanism the optimisation moved is not in the project file.
  NoteModelRevision(state);
  SendCommand(state, CommandId::kShowResults);
  AcceptCalculatedModel(state);
}

void PsoParameters(MainWindowState& state) {
  DlgProcPsoParameters parameters(state.Model().optimisation);
  state.windowSystem.RunDialog(kTemplatePsoParameters, parameters);
}

// The painted view shows the model rectangle; it is also the saved and the full-geometry view.
void ShowModelRectangle(MainWindowState& state) {
  ShowModelRectangleIn(state.currentView, state.Model().projectSettings);
  state.savedView = state.currentView;
  state.fullGeometryView = state.currentView;
}

void AfterCalculation(MainWindowState& state) {
  ModelArrays& model = state.Model();
  // The entry of an individual mesh in a new project saved its project file before the
  // objective was chosen: it is written anew with what was calculated.
  const bool rewrite = state.rewriteProjectFileAfterCalculation;
  state.rewriteProjectFileAfterCalculation = false;
  CalculationFiles written;
  FinishCalculation(model, rewrite, &written);
  // The result has been shown: the message says only that no file is written.
  ReportDataFileWrite(written.failure, kTextFilesNotWritten);
  if (written.projectFileWritten) MarkModelSaved(state);
  ShowModelRectangle(state);
  state.ViewMode = kViewGeometry;
  SetViewOptionButtons(state.windowSystem, state.viewOptions);
  Redraw(state);
  EnableProjectCommands(state.windowSystem, model.objectCounts, model.meshSizes, state.viewOptions);
}

constexpr CommandHandler kHandlers[] = {
    {CommandId::kCalculateOnce, CalculateOnceCommand},
    {CommandId::kOptimise, OptimiseCommand},
    {CommandId::kPsoParameters, PsoParameters},
    {CommandId::kShowResults, AfterCalculation},
};

}  // namespace

CommandFamily CalculationCommands() {
  return kHandlers;
}

}  // namespace zor::ui
