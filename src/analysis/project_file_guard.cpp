// The guard before a data file is replaced, and the messages of a write that did not happen.
#include "analysis/project_file_guard.h"

#include <memory>

#include "analysis/calculation.h"
#include "datafile/data_file_writer.h"
#include "datafile/number_format.h"
#include "datafile/text_io.h"
#include "platform/string_table.h"

namespace zor {
namespace {

// Names of the objects and the reasons in the problem line.
constexpr int kTextEdge = 9163;               // "ZOR- Rand"
constexpr int kTextElement = 9164;            // "ZOR- Element"
constexpr int kTextPoint = 9165;              // "ZOR- Punkt"
constexpr int kTextEdgeTypeThree = 9166;      // Rand-Typ 3 cannot be stored
constexpr int kTextEdgeDoesNotFit = 9167;     // the edge's type does not fit its elements
constexpr int kTextElementDoesNotFit = 9168;  // the element's points or edges do not fit the mesh
constexpr int kTextPointDoesNotFit = 9169;    // the point's degree of freedom does not fit the mesh
constexpr int kTextMeshDoesNotFit = 9170;     // the mesh does not fit its counts
constexpr int kTextValueDoesNotFit = 9173;    // a value does not fit the file (section follows)
constexpr int kTextNoMesh = 9131;             // "Das Projekt hat noch kein ZorNetz ..."
constexpr int kTextNumber = 9191;             // "Nr."

std::string ObjectLine(int objectTextId, int number, int reasonId) {
  return LoadString(objectTextId) + " " + FormatInteger(number, 3) + ": " + LoadString(reasonId);
}

}  // namespace

int CheckProjectReadsBack(const ModelArrays& model, ProjectFileProblem* problem) {
  using Kind = ProjectFileProblem::Kind;
  ProjectFileProblem found;
  auto refuse = [&](Kind kind) {
    found.kind = kind;
    if (problem != nullptr) *problem = found;
    return -1;
  };
  // The reader refuses an edge of type 3 before any mesh check could name it.
  const MeshSizes& sizes = model.meshSizes;
  for (int e = 1; e <= std::min(sizes.edgeCount, kMaxEdges); ++e) {
    if (model.meshEdges[e].Rand_Typ == 3) {
      found.refusal = {MeshRefusal::Object::kEdge, e};
      return refuse(Kind::kEdgeTypeThree);
    }
  }
  if (sizes.elementCount < 1) return refuse(Kind::kNoMesh);

  StringTextOutput text;
  if (WriteDataFileTo(text, kProjectFileExtension, model, &found.unwritable) != 0) {
    found.read.reason = kReasonTooWide;
    if (!found.unwritable.value.empty()) found.read.section = SectionKeyword(found.unwritable.section);
    return refuse(Kind::kUnreadable);
  }
  // Read as a load with a mesh in the window reads: the settings and the optimisation kept.
  auto scratch = MakeModel();
  scratch->projectSettings = model.projectSettings;
  scratch->optimisation = model.optimisation;
  LineReader reader{std::string_view(text.text)};
  if (ReadAndBuildModel(reader, *scratch, &found.read, &found.refusal) != 0) {
    if (found.read.reason == kReasonMeshNotBuilt) return refuse(Kind::kMeshRefused);
    if (found.read.reason == kReasonNoMesh) return refuse(Kind::kNoMesh);
    return refuse(Kind::kUnreadable);
  }
  if (problem != nullptr) *problem = ProjectFileProblem{};
  return 0;
}

std::string DescribeProjectFileProblem(const ProjectFileProblem& problem) {
  using Kind = ProjectFileProblem::Kind;
  using Object = MeshRefusal::Object;
  const MeshRefusal& r = problem.refusal;
  switch (problem.kind) {
    case Kind::kNone:
      return {};
    case Kind::kEdgeTypeThree:
      return ObjectLine(kTextEdge, r.number, kTextEdgeTypeThree);
    case Kind::kMeshRefused:
      switch (r.object) {
        case Object::kEdge:
          return ObjectLine(kTextEdge, r.number, kTextEdgeDoesNotFit);
        case Object::kElement:
          return ObjectLine(kTextElement, r.number, kTextElementDoesNotFit);
        case Object::kPoint:
          return ObjectLine(kTextPoint, r.number, kTextPointDoesNotFit);
        case Object::kMesh:
          break;
      }
      return LoadString(kTextMeshDoesNotFit);
    case Kind::kNoMesh:
      return LoadString(kTextNoMesh);
    case Kind::kUnreadable: {
      // "Ein Wert passt nicht in die Datei, Abschnitt ZORKNOTEN, Nr.  14: -1e+308"
      std::string line = LoadString(kTextValueDoesNotFit);
      if (!problem.read.section.empty()) {
        line += ' ';
        line += problem.read.section;
      }
      const UnwritableValue& value = problem.unwritable;
      if (!value.value.empty()) {
        if (value.object > 0) line += ", " + LoadString(kTextNumber) + " " + std::to_string(value.object);
        line += ": " + value.value;
      }
      return line;
    }
  }
  return {};
}

DataFileWrite WriteDataFileResult(std::string_view extension, ModelArrays& model) {
  FileWriteError error = FileWriteError::kNone;
  if (WriteDataFile(extension, model, &error) == 0) return DataFileWrite::kWritten;
  return error == FileWriteError::kReadOnly ? DataFileWrite::kReadOnly : DataFileWrite::kFailed;
}

DataFileWriteReport WriteCheckedDataFile(std::string_view extension, ModelArrays& model) {
  DataFileWriteReport report;
  report.path = DataFilePath(model.projectSettings, extension);
  if (CheckProjectReadsBack(model, &report.problem) != 0) {
    report.result = DataFileWrite::kRefused;
    return report;
  }
  report.result = WriteDataFileResult(extension, model);
  return report;
}

MessageContent DataFileWriteMessage(const DataFileWriteReport& report, int textId) {
  switch (report.result) {
    case DataFileWrite::kRefused:
      return {LoadString(textId) + "\r\r" + DescribeProjectFileProblem(report.problem), 0,
              kCaptionNotSaveable, kStyleExclamation};
    case DataFileWrite::kReadOnly:
      return {LoadString(kTextReadOnlyFile) + "\r" + report.path.string(), 0, kCaptionReadOnlyFile,
              kStyleExclamation};
    case DataFileWrite::kWritten:
    case DataFileWrite::kFailed:
      break;
  }
  return {{}, kTextIoError, kCaptionIoError, kStyleInformation};
}

}  // namespace zor
