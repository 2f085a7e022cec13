// The calculation commands: loading and building the model, one calculation, the finishing step.
#include "analysis/calculation.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "analysis/optimisation.h"
#include "analysis/project_file_guard.h"
#include "analysis/text_anchors.h"
#include "datafile/data_file_reader.h"
#include "datafile/data_file_writer.h"
#include "datafile/file_names.h"
#include "datafile/number_format.h"
#include "datafile/results_file.h"
#include "datafile/text_io.h"
#include "loads/geometry_refresh.h"
#include "loads/surface_loads.h"
#include "mesh/element_polygons.h"
#include "mesh/mesh_preparation.h"
#include "mesh/point_variables.h"
#include "mesh/polyline.h"
#include "mesh/topology.h"
#include "platform/services.h"
#include "platform/string_table.h"
#include "util/picking.h"

namespace zor {
namespace {

constexpr int kBeepFrequency = 440;

// Everything after the read: segment tables, topology, variables, displacement directions.
int BuildModelAfterRead(ModelArrays& m, MeshRefusal* refusal) {
  for (int k = 1; k <= m.objectCounts.layerCount; ++k) {
    LayerRecord& layer = m.layers[k];
    ComputePolylineSegments(layer.pointCount, layer.x, layer.y, layer.segments);
  }
  if (PrepareMeshVariables(m, refusal) != 0) return -1;
  ComputeDisplacementDirections(m);
  return 0;
}

}  // namespace

int ReadAndBuildModel(LineReader& input, ModelArrays& scratch, ReadFailure* failure, MeshRefusal* refusal) {
  ReadFailure where;
  SectionsRead sections;
  int status = 0;
  ReadDataFile(input, scratch, status, &where, &sections);
  if (status == 0) {
    // Only a file with a mechanism on a ground surface and a target is a project; the fields of
    // a missing section would keep what the model held before, or nothing.
    const ReadFailure lacking = WhatTheProjectLacks(sections, scratch);
    if (!lacking.reason.empty()) {
      where = lacking;
      status = -1;
    }
  }
  // A file without DIVERS takes a new project's weights, whatever the model held before: water
  // without weight would silently change the result.
  if (status == 0 && !sections.present[static_cast<std::size_t>(Section::kDivers)]) {
    scratch.groundWater.gamma_w = kNewProjectWaterUnitWeight;
    scratch.projectSettings.ggz = kNewProjectWeightFactorY;
    scratch.projectSettings.ggx = kNewProjectWeightFactorX;
  }
  if (status == 0 && BuildModelAfterRead(scratch, refusal) != 0) {
    where = {0, {}, kReasonMeshNotBuilt};
    status = -1;
  }
  if (status != 0 && failure != nullptr) *failure = where;
  return status;
}

void ApplyFirstLoadDefaults(ModelArrays& m, ClientSize client) {
  const LayerRecord& ground = m.layers[1];
  const double groundLength =
      m.objectCounts.layerCount >= 1 && ground.pointCount >= 1
          ? ground.segments.cumulativeLength[std::min(ground.pointCount, kMaxPolylinePoints)]
          : 0.0;
  SetFirstLoadRecordDefaults(m.projectSettings, m.optimisation, groundLength);
  CapillaryRecord& capillary = m.capillary;
  if (capillary.hk <= 0.0) capillary.hk = 1.0;
  if (capillary.gammas <= 0.0) capillary.gammas = 26.5;
  if (capillary.layerNumber < 1) capillary.layerNumber = 1;

  const TextAnchors anchors = DefaultTextAnchors(m, {0, client.top, client.width, client.height});
  m.projectSettings.textX = anchors.x;
  m.projectSettings.textY = anchors.y;
}

MessageContent LoadFailureMessage(const std::string& path, const ReadFailure& failure) {
  return {LoadString(kTextIoError) + "\r\r" + path + "\r" + DescribeReadFailureInWindow(failure), 0,
          kCaptionIoError, kStyleInformation};
}

int LoadAndBuildModel(ModelArrays& model, const std::string& chosenPath, ClientSize client,
                      ReadFailure* failure) {
  ReadFailure where;
  // Every failure shows the file-error message with where and why.
  auto fail = [&](int beepMilliseconds) {
    if (failure != nullptr) *failure = where;
    Beep(kBeepFrequency, beepMilliseconds);
    ShowMessageContent(LoadFailureMessage(chosenPath, where));
    return -1;
  };
  FileOpenError openError = FileOpenError::kNone;
  std::FILE* file = OpenRegularFileForReading(chosenPath, &openError);
  if (file == nullptr) {
    where.reason = openError == FileOpenError::kTooLarge ? kReasonTooLarge : kReasonCannotOpen;
    return fail(200);
  }
  // The file is read into a copy; the model in use is replaced only after a complete success.
  auto scratch = MakeModel();
  if (model.meshSizes.elementCount > 0) {
    scratch->projectSettings = model.projectSettings;
    scratch->optimisation = model.optimisation;
  } else {
    *scratch = model;  // without a mesh the file is read over the arrays as they are
  }
  // Another extension is opened under the previous project's names, as the open box does.
  if (DeriveProjectFileNames(scratch->projectSettings, chosenPath) != 0) {
    scratch->projectSettings.path = chosenPath;
  }
  int status = 0;
  {
    LineReader reader(file);
    status = ReadAndBuildModel(reader, *scratch, &where);
  }
  std::fclose(file);
  if (status != 0) return fail(where.reason == kReasonMeshNotBuilt ? 200 : 250);
  if (!scratch->projectSettings.projectOpen) ApplyFirstLoadDefaults(*scratch, client);
  if (scratch->objectCounts.surfaceLoadCount > 0) {
    FitSurfaceLoadsToGround(scratch->objectCounts.surfaceLoadCount, scratch->surfaceLoads, scratch->layers);
  }
  scratch->projectSettings.projectOpen = true;
  model = *scratch;
  return 0;
}

int LoadProjectAsAtStart(ModelArrays& model, const std::string& chosenPath, ClientSize client,
                         ReadFailure* failure) {
  SetNewProjectRecordDefaults(model.projectSettings, model.optimisation);
  return LoadAndBuildModel(model, chosenPath, client, failure);
}

std::span<const CalculationSettingRange> CalculationSettingRanges() {
  using M = const ModelArrays&;
  static constexpr CalculationSettingRange kRanges[] = {
      {"ZielFlag", "1 or 2",
       [](M m) { return m.optimisation.ZielFlag == 1 || m.optimisation.ZielFlag == 2; }},
      {"lambda", ">= 0", [](M m) { return m.optimisation.lambda >= 0.0; }},
      {"K0", ">= 0", [](M m) { return m.projectSettings.K0 >= 0.0; }},
      {"calculationDepth", ">= 0", [](M m) { return m.projectSettings.calculationDepth >= 0.0; }},
      {"fpsi", "-1 to 1",
       [](M m) { return m.projectSettings.fpsi >= -1.0 && m.projectSettings.fpsi <= 1.0; }},
      {"dilatancyOption", "1 to 3",
       [](M m) { return m.projectSettings.dilatancyOption >= 1 && m.projectSettings.dilatancyOption <= 3; }},
      {"particleCount", "1 to 20140",
       [](M m) {
         return m.optimisation.particleCount > 0 && m.optimisation.particleCount <= kMaxParticleCount;
       }},
      {"iter", "1 to 1000000",
       [](M m) { return m.optimisation.iter > 0 && m.optimisation.iter <= kMaxIterations; }},
      {"wmin", "> 0", [](M m) { return m.optimisation.wmin > 0.0; }},
      {"wmax", "> 0", [](M m) { return m.optimisation.wmax > 0.0; }},
      {"cp", "> 0", [](M m) { return m.optimisation.cp > 0.0; }},
      {"cg", "> 0", [](M m) { return m.optimisation.cg > 0.0; }},
      {"startStep", "> 0", [](M m) { return m.optimisation.startStep > 0.0; }},
      {"abortLimit", "> 0", [](M m) { return m.optimisation.abortLimit > 0.0; }},
      {"timeLimit", "> 0 (seconds)", [](M m) { return m.optimisation.timeLimit > 0.0; }},
      {"vrmin", "> 0 and < vrmax",
       [](M m) { return m.optimisation.vrmin > 0.0 && m.optimisation.vrmin < m.optimisation.vrmax; }},
      {"vrmax", "> 0", [](M m) { return m.optimisation.vrmax > 0.0; }},
      {"minSafetyFactor", "> 0", [](M m) { return m.optimisation.minSafetyFactor > 0.0; }},
  };
  return kRanges;
}

std::string SettingRangeText(std::string_view name) {
  for (const CalculationSettingRange& range : CalculationSettingRanges()) {
    if (name == range.name) return range.range;
  }
  return {};
}

std::string InvalidCalculationSetting(const ModelArrays& m) {
  for (const CalculationSettingRange& range : CalculationSettingRanges()) {
    if (!range.valid(m)) return range.name;
  }
  return {};
}

void ApplyTargetBounds(OptimisationRecord& o) {
  if (o.ZielFlag < 1 || o.ZielFlag > 4) o.ZielFlag = 2;
  if (o.ZielFlag == 2) {
    o.lowerBound = o.minSafetyFactor;
    o.failureValue = o.failureValueSafety;
  } else if (o.ZielFlag == 1) {
    o.lowerBound = o.lowerBoundWork;
    o.failureValue = o.failureValueWork;
  }
}

namespace {

// The first evaluation of a calculation places the points from the variables packed from them.
// Where the variables do not give a point back (a free point on the far side of its two
// references), it moves there; the project as stored is the placed one, so that a calculation
// starts where the file written with its results stands.
void PlacePointsAsCalculated(ModelArrays& m) {
  MeshSizes& sizes = m.meshSizes;
  OptimisationRecord& o = m.optimisation;
  UpdateHeldPoints(m);
  if (o.variableCount <= 0) return;
  UnpackPointVariables(sizes.pointCount, m.meshPoints, o.variableCount, o.variables, sizes.vflag,
                       m.objectCounts, m.layers, m.projectSettings, sizes, sizes.columnCountCopy);
  if (sizes.AutoTyp != 0)
    PlacePointOneOnGround(sizes.pointCount, m.meshPoints, sizes.columnCountCopy, m.layers[1]);
}

}  // namespace

int TakeOverStoredProject(ModelArrays& model, ProjectFileProblem* problem) {
  if (CheckProjectReadsBack(model, problem) != 0) return -1;
  ProjectFileProblem found;
  found.kind = ProjectFileProblem::Kind::kUnreadable;
  auto refuse = [&]() {
    if (problem != nullptr) *problem = found;
    return -1;
  };
  // The file is read over a copy, which replaces the model only when every reading succeeded.
  auto taken = MakeModel();
  *taken = model;
  std::string read;
  // What the loader and the placement of the points do after reading can give a value more digits
  // than the file holds (a surface load moved onto the ground, a point placed from its variables);
  // written and read again, it keeps the file's form. A few rounds reach a text that reads back
  // into itself.
  constexpr int kMaxRounds = 8;
  for (int round = 1; round <= kMaxRounds; ++round) {
    StringTextOutput text;
    if (WriteDataFileTo(text, kProjectFileExtension, std::as_const(*taken), &found.unwritable) != 0) {
      return refuse();
    }
    if (text.text == read) break;
    LineReader reader{std::string_view(text.text)};
    if (ReadAndBuildModel(reader, *taken, &found.read, &found.refusal) != 0) return refuse();
    if (taken->objectCounts.surfaceLoadCount > 0) {
      FitSurfaceLoadsToGround(taken->objectCounts.surfaceLoadCount, taken->surfaceLoads, taken->layers);
    }
    PlacePointsAsCalculated(*taken);
    read = std::move(text.text);
  }
  model = *taken;
  return 0;
}

void EvaluateStoredProject(ModelArrays& m, AnalysisContext& context, EvaluationRole role) {
  MeshSizes& sizes = m.meshSizes;
  ApplyTargetBounds(m.optimisation);
  UpdateHeldPoints(m);
  BuildAllElementPolygons(sizes.elementCount, sizes.pointCount, m.objectCounts, m.layers, m.elements,
                          m.meshPoints);
  ComputeEdgeMidpointsAndCentroids(sizes, m.elements, m.meshEdges, m.meshPoints);
  // The points are placed from the variables packed from them, as after opening the file.
  m.optimisation.keepGeometry = false;
  context.state = EvaluationState{};
  context.solver = SafetyFactorSolverState{};
  const bool inOptimisation = context.dilatancy.inOptimisation;
  context.dilatancy.inOptimisation = false;
  EvaluateMechanism(m, context, role);
  if (role == EvaluationRole::kSilentFirst) context.dilatancy.inOptimisation = inOptimisation;
}

int CalculateOnce(ModelArrays& m, AnalysisContext& context, ProjectFileProblem* problem) {
  if (TakeOverStoredProject(m, problem) != 0) return -1;
  m.optimisation.evaluationCount = 1;
  EvaluateStoredProject(m, context, EvaluationRole::kByCount);
  return 0;
}

int OptimisationVerdictId(int status) {
  switch (status) {
    case -3:
      return 5017;
    case -2:
      return 5008;
    case -1:
      return 5010;
    case 0:
      return 5015;
    case 1:
      return 5011;
    case 2:
      return 5012;
    case 3:
      return 5013;
    case 4:
      return 9374;
    default:
      return 5014;
  }
}

std::string FormatResultBox(const ResultSummary& r) {
  const std::string fieldBlanks(5, ' ');
  std::string text;
  auto addLine = [&](const std::string& line) {
    if (!text.empty()) text += '\r';
    text += line;
  };
  if (r.showRunLines) addLine(LoadString(34) + FormatInteger(r.evaluationCount, 20));
  const bool safety = r.ZielFlag == 2;
  const double failure = safety ? kFailureValueSafety : kFailureValueWork;
  addLine(LoadString(safety ? 10 : 9) +
          (r.targetValue == failure ? LoadString(11) : FormatGeneral(r.targetValue, 20, 6) + fieldBlanks));
  if (r.tensionPenalty != 0.0) addLine(LoadString(28) + FormatGeneral(r.tensionPenalty, 20, 6) + fieldBlanks);
  if (r.showRunLines) {
    addLine(LoadString(5006) + FormatFixed(r.elapsedSeconds, 10, 2));
    addLine(LoadString(5007) + " " + LoadString(OptimisationVerdictId(r.optimisationStatus)));
  }
  if (r.storedGeometryDiffers) addLine(LoadString(kTextStoredGeometryDiffers));
  return text;
}

void ShowOptimisationResultBox(const ResultSummary& summary) {
  MessageBoxWithText(FormatResultBox(summary), kCaptionResults, kStyleOk);
}

namespace {

// The utilisation (factor of safety) or the limit load (bearing load) of the calculated mechanism.
void ComputeUtilisationOrLimitLoad(ModelArrays& m) {
  OptimisationRecord& o = m.optimisation;
  // A mechanism without a solution has no utilisation and no limit load.
  const bool failed = o.invalidGeometry || o.targetValue == o.failureValue;
  if (o.ZielFlag == 2) {
    if (failed) {
      o.utilisationPercent = 0;
    } else {
      o.utilisationPercent =
          o.targetValue > 0.1 ? static_cast<int>(std::lround(100.0 / o.targetValue)) : 1000;
    }
  } else {
    double limitLoad = 0.0;
    if (!failed) {
      for (int i = 1; i <= std::min(m.meshSizes.Anzahl_Flex_Raender, kMaxDisplacementEdges); ++i) {
        const int edge = m.meshSizes.Randnummer[i];
        if (edge >= 1 && edge <= kMaxEdges) limitLoad += m.meshEdges[edge].N_eff;
      }
    }
    o.limitLoad = limitLoad;
  }
}

void MarkResultsPresent(ModelArrays& m) {
  ProjectSettingsRecord& s = m.projectSettings;
  s.resultsPresent = true;
  s.projectOpen = true;
  int refreshStatus = 0;
  RefreshMeshGeometry(m.objectCounts, m.layers, m.meshSizes, m.meshPoints, m.optimisation, m.surfaceLoads, s,
                      refreshStatus);
}

}  // namespace

int FinishCalculation(ModelArrays& m, bool rewriteProjectFile, CalculationFiles* written) {
  ProjectSettingsRecord& s = m.projectSettings;
  OptimisationRecord& o = m.optimisation;
  CalculationFiles files;
  if (s.dilatancyOn) {
    if (s.dilatancyFailed != 0) MessageBoxFromIds(711, 712, kStyleOk);
    s.dilatancyFailed = 0;
  }
  if (!s.optimisationRan) {
    ResultSummary summary;
    summary.targetValue = o.targetValue;
    summary.tensionPenalty = o.tensionPenalty;
    summary.ZielFlag = o.ZielFlag;
    ShowOptimisationResultBox(summary);
  }
  s.optimisationRan = false;
  ComputeUtilisationOrLimitLoad(m);

  DataFileWriteReport& failure = files.failure;
  const std::filesystem::path project = DataFilePath(s, kProjectFileExtension);
  // A model that would not read back is written into no file at all: its results would belong
  // to a project that cannot be opened.
  if (CheckProjectReadsBack(m, &failure.problem) != 0) {
    failure.result = DataFileWrite::kRefused;
    failure.path = project;
  } else {
    auto note = [&](DataFileWrite result, const std::filesystem::path& path) {
      if (result == DataFileWrite::kWritten || failure.result != DataFileWrite::kWritten) return;
      failure.result = result;
      failure.path = path;
    };
    if (WriteResultsFile(m) != 0) note(DataFileWrite::kFailed, s.resultsFilePath);
    note(WriteDataFileResult(kInputFileExtension, m), DataFilePath(s, kInputFileExtension));
    std::error_code error;
    if (rewriteProjectFile || !std::filesystem::exists(project, error)) {
      const DataFileWrite result = WriteDataFileResult(kProjectFileExtension, m);
      note(result, project);
      files.projectFileWritten = result == DataFileWrite::kWritten;
    }
  }
  MarkResultsPresent(m);
  if (written != nullptr) *written = files;
  return failure.result == DataFileWrite::kWritten ? 0 : -1;
}

void CompleteCalculationResults(ModelArrays& m) {
  ComputeUtilisationOrLimitLoad(m);
  CompleteResultFields(m);
  MarkResultsPresent(m);
}

}  // namespace zor
