// The calculation commands without their dialogs: load and build the model, calculate once,
// finish a calculation (result box, results file, data files), and the result box's text.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "analysis/evaluation.h"
#include "analysis/project_file_guard.h"
#include "datafile/data_file_reader.h"
#include "mesh/mesh_types.h"
#include "model/model_arrays.h"

namespace zor {

// String ids of the result box.
inline constexpr int kCaptionResults = 14;               // "Ergebnisse"
inline constexpr int kTextStoredGeometryDiffers = 9193;  // the stored geometry evaluates otherwise

// The picture area the text anchors of a first load are placed in: its right and bottom edges and
// its top (below the toolbar), in pixels; it starts at the left edge.
struct ClientSize {
  int width = 1000;
  int height = 700;
  int top = 0;
};

// Reads a data file from `input` into `scratch` (which holds what the read starts from) and builds
// the mesh topology, the point variables and the displacement directions, as the loader does. A
// file that lacks what a calculation needs (WhatTheProjectLacks: a mesh, a ground surface, the
// target, ...) holds no project and is refused. Returns 0, or -1 with `failure` (when
// given) telling where and why, and `refusal` (when given) naming what the mesh check refused.
int ReadAndBuildModel(LineReader& input, ModelArrays& scratch, ReadFailure* failure = nullptr,
                      MeshRefusal* refusal = nullptr);

// The file-error message of a file that is not opened: the file, and a line that says where in it
// and why.
MessageContent LoadFailureMessage(const std::string& path, const ReadFailure& failure);

// Reads the data file at chosenPath and builds the mesh topology, the point variables and the
// displacement directions; applies the first-load defaults while no project is open and fits
// the surface loads to the ground. The file is read into a scratch model, with the file names
// derived from chosenPath (a path without a data-file extension keeps the previous names), that
// replaces `model` only when everything succeeded; on failure the model (names included) is left
// as it was, the program beeps and shows LoadFailureMessage, `failure` (when given) tells where
// and why, and the result is -1.
int LoadAndBuildModel(ModelArrays& model, const std::string& chosenPath, ClientSize client = {},
                      ReadFailure* failure = nullptr);

// The first-load defaults of both records, the capillary repairs and the text anchors.
void ApplyFirstLoadDefaults(ModelArrays& model, ClientSize client);

// Opens a project into a model that holds nothing yet, as a freshly started window opens it: the
// new-project defaults of both records first (the reductions of anchor, pile and member forces
// among them), then LoadAndBuildModel. The batch programs open their project only through here,
// so that they calculate what the window calculates.
int LoadProjectAsAtStart(ModelArrays& model, const std::string& chosenPath, ClientSize client = {},
                         ReadFailure* failure = nullptr);

// A range the calculation-settings, PSO-parameter and dilatancy dialogs accept: the record field
// name, the range as a reader sees it, and the test.
struct CalculationSettingRange {
  const char* name;
  const char* range;
  bool (*valid)(const ModelArrays& model);
};
std::span<const CalculationSettingRange> CalculationSettingRanges();

// The accepted values of a setting by its name ("1 or 2"), or an empty text when it has no range.
std::string SettingRangeText(std::string_view name);
// The ranges applied to settings that come from elsewhere: the record field name of the first
// value out of range, or an empty text. vrmin must lie strictly between 0 and vrmax.
std::string InvalidCalculationSetting(const ModelArrays& model);

// lowerBound and failureValue for the target (ZielFlag outside 1..4 becomes 2 first).
void ApplyTargetBounds(OptimisationRecord& optimisation);

// Takes over the project as its data file holds it, so that a calculation calculates what the
// file written beside its results holds: the model is written into a data file in memory, which
// must read back as a project (CheckProjectReadsBack), and read over the model itself as the
// loader reads a file. Every value the file holds then has the file's form (six significant
// digits, ten for mesh-point coordinates), and what the loader derives from those values is
// derived anew (tangents, layer and water polygons, counts, the mesh topology, the point
// variables, the displacement directions, the surface loads fitted to the ground); everything the
// file does not hold stays as it was (run state, settings, views, text anchors, file names). The
// reading is repeated until the text written stays the same, so that the project taken over
// writes the very file it was read from. Returns 0, or -1 with `problem` (when given) telling
// why the file would not read back; the model is then unchanged.
int TakeOverStoredProject(ModelArrays& model, ProjectFileProblem* problem = nullptr);

// The evaluation that calculates a project taken over: the target bounds, the held points, the
// element polygons, and the first evaluation of a run from the start every calculation has
// (the factor-of-safety search from 1, no dilatancy deadline), so that the same project always
// gives the same numbers. `role` kByCount shows the messages of a first evaluation
// (evaluationCount must be 1), kSilentFirst none.
void EvaluateStoredProject(ModelArrays& model, AnalysisContext& context, EvaluationRole role);

// One calculation of the project as its file holds it: TakeOverStoredProject, then one
// evaluation as the first of a run (its messages are shown). Returns 0; -1 when the project would
// not read back from its file, with `problem` (when given) telling why: then nothing is
// evaluated and the model is unchanged.
int CalculateOnce(ModelArrays& model, AnalysisContext& context, ProjectFileProblem* problem = nullptr);

// What FinishCalculation wrote besides the results, and what it could not write.
struct CalculationFiles {
  bool projectFileWritten = false;  // the project file (".zor0")
  // The first file not written, with why (kRefused: none was, the model would not read back);
  // the caller shows its message (DataFileWriteMessage).
  DataFileWriteReport failure;
};

// Finishes a calculation: message 711 after a failed dilatancy search, the result box unless an
// optimisation showed its summary, the utilisation or the limit load, the results file, the
// calculation input (always) and the project file (only when missing, or always with
// `rewriteProjectFile`). No file is written when the model would not read back as a project. A
// failed write does not stop the other files; `written` tells the first one, once. Returns 0,
// or -1 when a file could not be written.
int FinishCalculation(ModelArrays& model, bool rewriteProjectFile = false,
                      CalculationFiles* written = nullptr);

// What FinishCalculation leaves in the model, without messages and without writing a file: the
// utilisation or the limit load, the edges' force components (the force polygons read them),
// results present, project open, and the mesh geometry refreshed.
void CompleteCalculationResults(ModelArrays& model);

// What the result and summary box shows, lines separated by "\r" (Windows-1252 is not applied:
// the text is UTF-8).
struct ResultSummary {
  bool showRunLines = false;
  double targetValue = 0.0;
  double tensionPenalty = 0.0;
  int ZielFlag = 1;
  double elapsedSeconds = 0.0;
  std::int64_t evaluationCount = 0;
  int optimisationStatus = 0;
  bool storedGeometryDiffers = false;  // a last line says that the stored geometry evaluates otherwise
  bool refused = false;                // the project would not read back: nothing was calculated
};
std::string FormatResultBox(const ResultSummary& summary);

// Shows the result box (caption "Ergebnisse", OK only).
void ShowOptimisationResultBox(const ResultSummary& summary);

// The string id of the verdict of an optimisation status.
int OptimisationVerdictId(int status);

}  // namespace zor
