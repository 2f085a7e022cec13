// The project file read back and compared with the model it was saved from.
#include "support/project_reopen.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>

#include "analysis/calculation.h"
#include "datafile/data_file_writer.h"
#include "support/test_platform.h"

namespace zor::test {
namespace {

// Mesh-point coordinates are written with ten significant digits.
bool SameCoordinate(double a, double b) {
  // The tolerance is relative with a floor of 1: for a = 1000 it is 1e-5, and near zero it is an
  // absolute 1e-8.
  return std::abs(a - b) <= 1e-8 * std::max({1.0, std::abs(a), std::abs(b)});
}

// A data file read over a model that has the window's settings, as the program loads a file while a
// project with a mesh is open.
std::unique_ptr<ModelArrays> ReadOverWindow(LineReader& input, const ModelArrays& window,
                                            ReadFailure& failure) {
  // The window's settings and optimisation record are copied in before reading, so the reader
  // starts from them.
  auto model = MakeModel();
  model->projectSettings = window.projectSettings;
  model->optimisation = window.optimisation;
  // On failure, nullptr is returned and `failure` holds the line, section and reason.
  if (ReadAndBuildModel(input, *model, &failure) != 0) return nullptr;
  return model;
}

}  // namespace

::testing::AssertionResult ReopensAsSaved(const std::filesystem::path& projectFile,
                                          const ModelArrays& saved) {
  TestPlatform quiet;
  ReadFailure failure;
  std::unique_ptr<ModelArrays> reopened;
  if (std::FILE* file = std::fopen(projectFile.c_str(), "rb")) {
    LineReader input(file);
    reopened = ReadOverWindow(input, saved, failure);
    std::fclose(file);
  } else {
    // Only the reason is set when the file cannot be opened; line and section keep their defaults.
    failure.reason = kReasonCannotOpen;
  }
  if (reopened == nullptr) {
    return ::testing::AssertionFailure()
           << projectFile.filename() << " does not reopen: line " << failure.line << " (" << failure.section
           << "), " << failure.reason;
  }
  const ModelArrays& r = *reopened;
  std::ostringstream differences;
  // The generic lambda compares any two values with ==, including vn and vt exactly. A number of 0
  // leaves the index out of the message.
  auto differ = [&](const char* what, int number, auto read, auto kept) {
    if (read == kept) return;
    differences << "\n  " << what;
    if (number > 0) differences << ' ' << number;
    differences << ": reopened " << read << ", saved " << kept;
  };
  differ("ZielFlag", 0, r.optimisation.ZielFlag, saved.optimisation.ZielFlag);
  const MeshSizes& a = r.meshSizes;
  const MeshSizes& b = saved.meshSizes;
  differ("AutoTyp", 0, a.AutoTyp, b.AutoTyp);
  differ("vflag", 0, a.vflag, b.vflag);
  differ("elements", 0, a.elementCount, b.elementCount);
  differ("edges", 0, a.edgeCount, b.edgeCount);
  differ("points", 0, a.pointCount, b.pointCount);
  differ("displacement edges", 0, a.Anzahl_Flex_Raender, b.Anzahl_Flex_Raender);
  differ("free edges", 0, a.freeEdgeCount, b.freeEdgeCount);
  // Counts are checked first with an early return, because the record loops below index both
  // models by the same k. Differing counts would pair unrelated records.
  if (!differences.str().empty()) {
    return ::testing::AssertionFailure()
           << projectFile.filename() << " reopens otherwise:" << differences.str();
  }
  // The loops are capped at the array capacities, and the corner loop clamps the saved count to
  // 0..kMaxCorners, so no index runs past the records.
  for (int k = 1; k <= std::min(a.elementCount, kMaxElements); ++k) {
    const ElementRecord& e = r.elements[k];
    const ElementRecord& f = saved.elements[k];
    differ("corners of element", k, e.Punkt_Anzahl, f.Punkt_Anzahl);
    for (int i = 1; i <= std::clamp(f.Punkt_Anzahl, 0, kMaxCorners); ++i) {
      differ("corner point of element", k, e.cornerPoints[i], f.cornerPoints[i]);
      differ("edge number of element", k, e.edgeNumbers[i], f.edgeNumbers[i]);
    }
  }
  for (int k = 1; k <= std::min(a.edgeCount, kMaxEdges); ++k) {
    const MeshEdgeRecord& e = r.meshEdges[k];
    const MeshEdgeRecord& f = saved.meshEdges[k];
    differ("Rand-Typ of edge", k, e.Rand_Typ, f.Rand_Typ);
    differ("P1 of edge", k, e.P1, f.P1);
    differ("P2 of edge", k, e.P2, f.P2);
    differ("E1 of edge", k, e.E1, f.E1);
    differ("E2 of edge", k, e.E2, f.E2);
  }
  for (int p = 1; p <= std::min(a.pointCount, kMaxPointSlots); ++p) {
    const MeshPointRecord& e = r.meshPoints[p];
    const MeshPointRecord& f = saved.meshPoints[p];
    differ("OptTyp of point", p, e.OptTyp, f.OptTyp);
    differ("dependency of point", p, e.AbhaengigkeitsFlag, f.AbhaengigkeitsFlag);
  }
  for (int i = 1; i <= std::min(a.Anzahl_Flex_Raender, kMaxDisplacementEdges); ++i) {
    differ("edge of displacement edge", i, a.Randnummer[i], b.Randnummer[i]);
    differ("vn of displacement edge", i, r.displacementEdges[i].vn, saved.displacementEdges[i].vn);
    differ("vt of displacement edge", i, r.displacementEdges[i].vt, saved.displacementEdges[i].vt);
  }
  if (!differences.str().empty()) {
    return ::testing::AssertionFailure()
           << projectFile.filename() << " reopens otherwise:" << differences.str();
  }

  // Both calculated once: the project in the window as its own file would hold it, and the file.
  StringTextOutput text;
  // `saved` is written to text and read back through the same reader. Reader defaults then apply
  // to both models, and only real differences remain.
  if (WriteDataFileTo(text, kProjectFileExtension, saved) != 0) {
    return ::testing::AssertionFailure() << "the project in the window cannot be written";
  }
  // `failure` is reused, so its reason now belongs to this second read.
  LineReader own{std::string_view(text.text)};
  std::unique_ptr<ModelArrays> expected = ReadOverWindow(own, saved, failure);
  if (expected == nullptr) {
    return ::testing::AssertionFailure()
           << "the project in the window does not read back: " << failure.reason;
  }
  AnalysisContext reopenedContext;
  AnalysisContext expectedContext;
  // The return values are not checked here; the comparison below works on the points and target
  // each run leaves.
  CalculateOnce(*reopened, reopenedContext);
  CalculateOnce(*expected, expectedContext);
  const OptimisationRecord& o = reopened->optimisation;
  const OptimisationRecord& q = expected->optimisation;
  // A calculation that finds no admissible mechanism may stop placing the points part way (a
  // circle intersection that does not exist ends the placement), so the places it leaves are no
  // result: where both end so, only that is compared.
  auto noMechanism = [](const OptimisationRecord& r) {
    return r.invalidGeometry || r.targetValue == r.failureValue;
  };
  // Places are compared unless both runs found no mechanism. One invalid run against one valid run
  // is still compared and reported.
  const bool placesCompared = !noMechanism(o) || !noMechanism(q);
  for (int p = 1; placesCompared && p <= std::min(a.pointCount, kMaxPointSlots); ++p) {
    const MeshPointRecord& e = reopened->meshPoints[p];
    const MeshPointRecord& f = expected->meshPoints[p];
    if (!SameCoordinate(e.x, f.x) || !SameCoordinate(e.y, f.y)) {
      differences << "\n  calculated place of point " << p << ": reopened (" << e.x << ", " << e.y
                  << "), saved (" << f.x << ", " << f.y << ")";
    }
  }
  // The targets must agree within 1e-6, relative to the expected target with a floor of 1.
  if (o.invalidGeometry != q.invalidGeometry ||
      std::abs(o.targetValue - q.targetValue) > 1e-6 * std::max(1.0, std::abs(q.targetValue))) {
    differences << "\n  target: reopened " << o.targetValue << (o.invalidGeometry ? " (invalid)" : "")
                << ", saved " << q.targetValue << (q.invalidGeometry ? " (invalid)" : "");
  }
  if (!differences.str().empty()) {
    return ::testing::AssertionFailure()
           << projectFile.filename() << " calculates otherwise:" << differences.str();
  }
  return ::testing::AssertionSuccess();
}

std::unique_ptr<ModelArrays> CalculateWrittenFile(const std::filesystem::path& file,
                                                  const ModelArrays& window) {
  TestPlatform quiet;
  auto model = MakeModel();
  model->projectSettings = window.projectSettings;
  model->optimisation = window.optimisation;
  // Setting projectOpen before loading makes the load behave as over an open project.
  model->projectSettings.projectOpen = true;  // over a project in the window: its settings stay
  if (LoadAndBuildModel(*model, file.string()) != 0) return nullptr;
  AnalysisContext context;
  // Null is returned both when loading fails and when the single calculation returns nonzero.
  if (CalculateOnce(*model, context) != 0) return nullptr;
  return model;
}

std::unique_ptr<ModelArrays> CalculateAsWritten(const ModelArrays& model,
                                                const std::filesystem::path& folder) {
  // A copy is written so that the caller's model keeps its paths. Only basePath, under `folder`,
  // stays set; the project and input paths are cleared.
  auto copy = MakeModel();
  *copy = model;
  ProjectSettingsRecord& s = copy->projectSettings;
  s.basePath = (folder / "written").string();
  s.projectFilePath.clear();
  s.inputFilePath.clear();
  if (WriteDataFile(kInputFileExtension, *copy) != 0) return nullptr;
  // The original `model`, not the copy, supplies the window's settings for the reload.
  return CalculateWrittenFile(DataFilePath(copy->projectSettings, kInputFileExtension), model);
}

}  // namespace zor::test
