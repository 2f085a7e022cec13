// Generated and edited meshes through the data file: written, read back and loaded as regular
// meshes; the edit command's refusals and a failed write leave model and files as they were.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "analysis/mesh_edit_command.h"
#include "datafile/data_file_reader.h"
#include "datafile/data_file_writer.h"
#include "mesh/mesh_edit.h"
#include "mesh/slope_mesh.h"
#include "mesh_invariants.h"
#include "support/file_round_trip.h"
#include "support/mesh_builder.h"
#include "support/scratch_folder.h"
#include "support/test_platform.h"

namespace zor {
namespace {

namespace fs = std::filesystem;
using test::ExpectSameMesh;
using test::GroundModel;

// Ground lines for the generated meshes: the first falls from y = 10 to 0 between x = 10 and 20,
// the second is its mirror about x = 20 and rises between x = 20 and 30, and the flat line serves
// the bearing-load meshes.
const std::vector<XY> kSlopeRight = {{0, 10}, {10, 10}, {20, 0}, {40, 0}};
const std::vector<XY> kSlopeLeft = {{0, 0}, {20, 0}, {30, 10}, {40, 10}};
const std::vector<XY> kFlat = {{-20, 0}, {20, 0}};

// One generated-mesh case: the mesh kind, the ground line it is built on and the four auxiliary
// points handed to GenerateMeshFromAuxPoints.
struct Generated {
  const char* name;
  GeneratedMeshKind kind;
  std::vector<XY> ground;
  std::array<XY, 4> aux;
};

// Each left case mirrors its right case: slope points map x to 40 - x, so (4, 10) becomes (36,
// 10), and bearing-load points map x to -x, so (-6, 0) becomes (6, 0).
const std::vector<Generated> kMeshes = {
    {"slope, P2 right", GeneratedMeshKind::kSlope, kSlopeRight, {{{4, 10}, {20, 0}, {17, 3}, {14, -4}}}},
    {"slope, P2 left", GeneratedMeshKind::kSlope, kSlopeLeft, {{{36, 10}, {20, 0}, {23, 3}, {26, -4}}}},
    {"bearing load, P2 right", GeneratedMeshKind::kBearingLoad, kFlat, {{{-6, 0}, {2, 0}, {0, 0}, {-2, -4}}}},
    {"bearing load, P2 left", GeneratedMeshKind::kBearingLoad, kFlat, {{{6, 0}, {-2, 0}, {0, 0}, {2, -4}}}},
};

// Builds the ground model with one deeper layer at y = -30 across the ground's x range, gives
// layer 1 its weight and friction angle, and generates the mesh; a non-zero generator status is
// recorded as a failure, but the model is still returned.
std::unique_ptr<ModelArrays> GeneratedModel(const Generated& mesh, int n, bool vertical = false) {
  auto model = GroundModel(mesh.ground, {{{mesh.ground.front().x, -30}, {mesh.ground.back().x, -30}}});
  model->layers[1].gamma_f = 19.0;
  model->layers[1].phi = 30.0;
  MeshSessionState session;
  session.innerEdgesVertical = vertical;
  EXPECT_EQ(GenerateMeshFromAuxPoints(*model, session, mesh.kind, n, mesh.aux), 0);
  return model;
}

// Writes the whole model into a string with the given file extension; a failed write is recorded,
// and the text written so far is still returned.
std::string Write(ModelArrays& model, std::string_view extension) {
  StringTextOutput output;
  EXPECT_EQ(WriteDataFileTo(output, extension, model), 0);
  return output.text;
}

// The status starts non-zero, so a reader that never sets it cannot pass the check.
std::unique_ptr<ModelArrays> Read(const std::string& text) {
  auto model = MakeModel();
  LineReader input(text);
  int status = 99;
  ReadDataFile(input, *model, status);
  EXPECT_EQ(status, 0);
  return model;
}

// Reads a data file from disk; the file is closed only if it was opened, and only after the whole
// read.
std::unique_ptr<ModelArrays> ReadFile(const fs::path& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  EXPECT_NE(file, nullptr) << path;
  auto model = MakeModel();
  LineReader input(file);
  int status = 99;
  ReadDataFile(input, *model, status);
  EXPECT_EQ(status, 0);
  if (file != nullptr) std::fclose(file);
  return model;
}

// Every generated mesh is checked with n = 1, 4 and 104, and only n = 4 with vertical inner edges,
// so both edge settings pass through the file.
TEST(GeneratedMeshFiles, SurviveWriteAndReadAndLoadAsRegularMeshes) {
  for (const Generated& mesh : kMeshes) {
    for (int n : {1, 4, 104}) {
      SCOPED_TRACE(testing::Message() << mesh.name << ", n = " << n);
      auto model = GeneratedModel(mesh, n, n == 4);
      const std::string text = Write(*model, kProjectFileExtension);
      auto read = Read(text);
      ExpectSameMesh(*read, *model);
      // Writing the read model again must give the same text, byte for byte: the reader restores
      // everything the writer puts out.
      EXPECT_EQ(Write(*read, kProjectFileExtension), text);
      ASSERT_EQ(test::PrepareMesh(*read), 0);
      // The mesh kind survives the file as AutoTyp, so the reloaded mesh is still known as
      // generated.
      EXPECT_EQ(read->meshSizes.AutoTyp, static_cast<int>(mesh.kind));
      // One element on flat ground has its chord along the ground: no area to be sound with.
      if (n > 1) test::ExpectSoundMesh(*read);
    }
  }
}

// A project in a folder of its own; the folder is removed afterwards.
class MeshEditFiles : public testing::Test {
 protected:
  // The project path gets ".zor0" after the base name, while InputFile uses ".zor"; a successful
  // edit moves the path to the ".zor" file, and a refused one leaves ".zor0".
  void Name(ModelArrays& model, const fs::path& base) {
    model.projectSettings.basePath = base.string();
    model.projectSettings.path = (base.string() + ".zor0");
  }
  fs::path InputFile() const { return folder_ / "hang.zor"; }

  // scratch_ is declared before folder_, so it is built first and folder_ can take its path.
  test::ScratchFolder scratch_{"mesh-edit"};
  fs::path folder_ = scratch_.path();
};

// Each edit of a three-column mesh must write a file that reloads as a sound generated mesh with
// the same variable count as the edited model.
TEST_F(MeshEditFiles, EveryWrittenEditReloadsAsARegularMeshWithTheSameArea) {
  struct Case {
    int operation, first, last;
  };
  // first and last are read by operation: a row range for row splits, only first as the merge
  // column, and a column range otherwise.
  const std::vector<Case> cases = {
      {kSplitAllColumns, 1, 3}, {kSplitColumns, 2, 2}, {kSplitAllRows, 1, 1}, {kMergeColumns, 2, 0}};
  for (const Generated& mesh : kMeshes) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << mesh.name << ", operation " << c.operation);
      test::TestPlatform platform;
      auto model = GeneratedModel(mesh, 3);
      Name(*model, folder_ / "hang");
      // The area is taken before the edit and compared after the reload, except for merges.
      const double area = test::TotalPolygonArea(*model);
      MeshEditRequest& request = model->meshEditRequest;
      request.operation = c.operation;
      if (c.operation == kSplitAllRows) {
        request.firstRow = c.first;
        request.lastRow = c.last;
      } else if (c.operation == kMergeColumns) {
        request.mergeColumn = c.first;
      } else {
        request.firstColumn = c.first;
        request.lastColumn = c.last;
      }
      // A successful edit asks for a reload, moves the project path to the written input file and
      // clears mergeColumn to 0.
      ASSERT_EQ(ApplyMeshEdit(*model), MeshEditOutcome::kReload);
      EXPECT_EQ(model->projectSettings.path, InputFile().string());
      EXPECT_EQ(request.mergeColumn, 0);
      // The check relies on the numeric order of the operation constants: those at or above
      // kSplitColumns expect exactly one kTextAcceptEdit message, the rest none.
      const std::vector<int> expectedMessages =
          c.operation >= kSplitColumns ? std::vector<int>{kTextAcceptEdit} : std::vector<int>{};
      EXPECT_EQ(platform.MessageIds(), expectedMessages);

      auto reloaded = ReadFile(InputFile());
      ASSERT_EQ(test::PrepareMesh(*reloaded), 0);
      EXPECT_EQ(reloaded->meshSizes.AutoTyp, static_cast<int>(mesh.kind));
      test::ExpectSoundMesh(*reloaded);
      EXPECT_EQ(model->optimisation.variableCount, reloaded->optimisation.variableCount);
      if (c.operation != kMergeColumns) {
        EXPECT_NEAR(test::TotalPolygonArea(*reloaded), area, 1e-9 * area);
      }
      // One row keeps the auxiliary points in the file; two rows carry none.
      const int auxCount = c.operation == kSplitAllRows ? 0 : 4;
      EXPECT_EQ(reloaded->auxPoints.Anzahl_Hilfspunkte, auxCount);
      EXPECT_EQ(model->auxPoints.Anzahl_Hilfspunkte, auxCount);
    }
  }
}

// State compared before and after a refused edit; coordinates hold x and y of each point in order.
struct Snapshot {
  MeshSizes sizes;
  int variableCount;
  int auxCount;
  std::string path;
  std::vector<double> coordinates;
};

// Points are numbered from 1, so three points give six values: x1, y1, x2, y2, x3, y3.
Snapshot Take(const ModelArrays& model) {
  Snapshot s{model.meshSizes,
             model.optimisation.variableCount,
             model.auxPoints.Anzahl_Hilfspunkte,
             model.projectSettings.path,
             {}};
  for (int p = 1; p <= model.meshSizes.pointCount; ++p) {
    s.coordinates.push_back(model.meshPoints[p].x);
    s.coordinates.push_back(model.meshPoints[p].y);
  }
  return s;
}

// Besides sizes, path and coordinates, the request operation must be back to 0, so even a refused
// edit clears the request.
void ExpectUnchanged(const ModelArrays& model, const Snapshot& before) {
  const Snapshot after = Take(model);
  EXPECT_EQ(after.sizes.elementCount, before.sizes.elementCount);
  EXPECT_EQ(after.sizes.Anzahl_Flex_Raender, before.sizes.Anzahl_Flex_Raender);
  EXPECT_EQ(after.sizes.Anzahl_Spalten, before.sizes.Anzahl_Spalten);
  EXPECT_EQ(after.sizes.pointCount, before.sizes.pointCount);
  EXPECT_EQ(after.variableCount, before.variableCount);
  EXPECT_EQ(after.auxCount, before.auxCount);
  EXPECT_EQ(after.path, before.path);
  EXPECT_EQ(after.coordinates, before.coordinates);
  EXPECT_EQ(model.meshEditRequest.operation, 0);
}

// Covers three ways an edit can end without a change: too many columns refused outright, a No to
// the confirmation, and a write into a folder that does not exist.
TEST_F(MeshEditFiles, RefusedDeclinedAndUnwritableEditsChangeNothing) {
  const Generated& mesh = kMeshes[0];
  struct Case {
    const char* name;
    int columns;
    MeshEditRequest request;
    int answer;  // to the confirmation
    bool writable;
    MeshEditOutcome outcome;
    std::vector<HeadlessPlatform::Message> messages;
    DataFileWrite written;  // what the caller is told to report
  };
  const std::vector<Case> cases = {
      {"53 columns split",
       53,
       {kSplitAllColumns, 1, 53},
       kButtonYes,
       true,
       MeshEditOutcome::kRefused,
       {{kTextTooManyElements, kCaptionEditAborted, kStyleOk}},
       DataFileWrite::kWritten},
      {"No to a merge",
       4,
       {kMergeColumns, 0, 0, 0, 0, 2},
       kButtonNo,
       true,
       MeshEditOutcome::kDeclined,
       {{kTextAcceptEdit, kCaptionAcceptEdit, kStyleYesNo}},
       DataFileWrite::kWritten},
      {"folder missing",
       4,
       {kSplitAllRows, 0, 0, 1, 1},
       kButtonYes,
       false,
       MeshEditOutcome::kWriteFailed,
       {},  // the window reports the file error
       DataFileWrite::kFailed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TestPlatform platform;
    // Each case gets a fresh platform, so an answer left unused by the refused case, which asks
    // nothing, cannot reach the next case.
    platform.scriptedAnswers.push_back(c.answer);
    auto model = GeneratedModel(mesh, c.columns);
    // The unwritable case points into a "missing" subfolder that is never created, so the write
    // fails.
    Name(*model, c.writable ? folder_ / "hang" : folder_ / "missing" / "hang");
    model->meshEditRequest = c.request;
    const Snapshot before = Take(*model);
    DataFileWriteReport written;
    EXPECT_EQ(ApplyMeshEdit(*model, &written), c.outcome);
    EXPECT_EQ(written.result, c.written);
    ExpectUnchanged(*model, before);
    ASSERT_EQ(platform.messages.size(), c.messages.size());
    for (std::size_t i = 0; i < c.messages.size(); ++i) {
      EXPECT_EQ(platform.messages[i].textId, c.messages[i].textId);
      EXPECT_EQ(platform.messages[i].captionId, c.messages[i].captionId);
      EXPECT_EQ(platform.messages[i].style, c.messages[i].style);
    }
    // After every case the scratch folder must be empty: no file and no subfolder was made, not
    // even by the failed write.
    EXPECT_TRUE(fs::is_empty(folder_));
  }
}

// On a bearing-load mesh, a call with the default request and a call with a request but AutoTyp
// set to 0 both do nothing: no message and no file.
TEST_F(MeshEditFiles, IndividualMeshAndEmptyRequestDoNothing) {
  test::TestPlatform platform;
  auto model = GeneratedModel(kMeshes[2], 3);
  Name(*model, folder_ / "hang");
  EXPECT_EQ(ApplyMeshEdit(*model), MeshEditOutcome::kNothing);
  model->meshEditRequest = {kSplitAllColumns, 1, 3};
  model->meshSizes.AutoTyp = 0;
  EXPECT_EQ(ApplyMeshEdit(*model), MeshEditOutcome::kNothing);
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_TRUE(fs::is_empty(folder_));
}

}  // namespace
}  // namespace zor
