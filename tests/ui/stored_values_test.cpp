// Values with more digits than the data file holds, read from a file or typed into a dialog: the
// calculation takes them as the file written beside its results holds them, so that calculating
// that file again gives the results file to the last digit, and the dialogs then show the file's
// form.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>

#include "analysis/calculation.h"
#include "datafile/data_file_writer.h"
#include "datafile/number_format.h"
#include "dialog_rows.h"
#include "support/file_round_trip.h"
#include "support/project_reopen.h"
#include "support/table_rows.h"
#include "ui/commands/object_editing.h"
#include "ui/dialogs/dialog_fields.h"
#include "window_fixture.h"

namespace zor::ui::test {
namespace {

struct StoredRow {
  const char* name;
  const char* example;
  // Where the file holds the value: the section, its data line (the count line is 1), the value's
  // place on the line (the object's number is 0).
  const char* section;
  int dataLine;
  int token;
  const char* value;  // as the file and the dialog get it, with more digits than the file holds
  int digits;         // the significant digits of the file's field
  double (*field)(const ModelArrays&);
  // The dialog that edits it, opened for the object.
  std::function<void(MainWindowState&)> open;
  int templateId;
  int editId;
};
ZOR_PRINT_ROW_NAME(StoredRow)

const StoredRow kRows[] = {
    {"LayerCohesion", "slope.zor0", "SCHICHTPARAMETER", 2, 4, "5.1234567", kRealDigits,
     [](const ModelArrays& m) { return m.layers[1].c; }, [](MainWindowState& s) { EditLayerValues(s, 1); },
     121, 1034},
    {"LayerFrictionAngle", "slope.zor0", "SCHICHTPARAMETER", 2, 3, "30.123456789", kRealDigits,
     [](const ModelArrays& m) { return m.layers[1].phi; }, [](MainWindowState& s) { EditLayerValues(s, 1); },
     121, 1033},
    {"WaterUnitWeight", "slope.zor0", "DIVERS", 1, 0, "10.0000004", kRealDigits,
     [](const ModelArrays& m) { return m.groundWater.gamma_w; },
     [](MainWindowState& s) { EditLayerValues(s, 1); }, 121, 1168},
    {"SurfaceLoadNormalStress", "slope.zor0", "OBERFLAECHENLAST", 2, 7, "20.0000049", kRealDigits,
     [](const ModelArrays& m) { return m.surfaceLoads[1].Fn_Anf; },
     [](MainWindowState& s) { EditSurfaceLoad(s, 1, 1); }, 156, 229},
    {"ElementLoadPx", "wa1ao.zor0", "ZORELEMENT", 2, 4, "2147483647", kRealDigits,
     [](const ModelArrays& m) { return m.elements[1].Px; },
     [](MainWindowState& s) { EditElementWeight(s, 1); }, 123, 1036},
    {"AnchorSteelForce", "fb4sko.zor0", "ANKER", 2, 6, "150.1234567", kRealDigits,
     [](const ModelArrays& m) { return m.anchors[1].AS_Kraft; },
     [](MainWindowState& s) { EditAnchor(s, 1, 2); }, 118, 1026},
    {"MeshPointCoordinate", "slope.zor0", "ZORKNOTEN", 14, 1, "-0.57000000012345", kCoordinateDigits,
     [](const ModelArrays& m) { return m.meshPoints[13].x; },
     [](MainWindowState& s) { EditMeshPoints(s, 13); }, 116, 1003},
};

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// The file with the value in its place.
std::string WithValue(const std::string& file, const StoredRow& row) {
  std::istringstream lines(file);
  std::string out;
  bool inSection = false;
  int dataLine = 0;
  for (std::string line; std::getline(lines, line);) {
    const std::string text = line.substr(0, line.find('\r'));
    if (text == row.section) {
      inSection = true;
    } else if (inSection && !text.empty() && static_cast<unsigned char>(text[0]) >= '+' &&
               ++dataLine == row.dataLine) {
      std::istringstream tokens(text);
      std::string token, rebuilt;
      for (int i = 0; tokens >> token; ++i)
        rebuilt += (i > 0 ? " " : "") + (i == row.token ? row.value : token);
      line = rebuilt + "\r";
      inSection = false;
    }
    out += line + "\n";
  }
  return out;
}

class StoredValue : public WindowFixture, public ::testing::WithParamInterface<StoredRow> {
 protected:
  // The value as the file holds it.
  double FileForm() const {
    const StoredRow& row = GetParam();
    double typed = 0.0;
    EXPECT_TRUE(ReadDialogReal(row.value, typed));
    const std::string field = FormatGeneral(typed, row.digits == kRealDigits ? 13 : 18, row.digits);
    double stored = 0.0;
    EXPECT_TRUE(ReadDialogReal(field, stored));
    EXPECT_NE(stored, typed) << "the value has more digits than the file holds";
    return stored;
  }

  // The window's calculation wrote its results and its calculation input: calculating that file
  // again, as the window opens it, gives the same results file but its date.
  void ExpectTheWrittenFileCalculatesAlike() {
    const ProjectSettingsRecord& s = Model().projectSettings;
    const std::string results = ReadBytes(s.resultsFilePath);
    const fs::path again = folder / "again";
    fs::create_directories(again);
    const fs::path input = again / DataFilePath(s, kInputFileExtension).filename();
    fs::copy_file(DataFilePath(s, kInputFileExtension), input);
    auto recalculated = zor::test::CalculateWrittenFile(input, Model());
    ASSERT_NE(recalculated, nullptr);
    EXPECT_EQ(recalculated->optimisation.targetValue, Model().optimisation.targetValue);
    ASSERT_EQ(FinishCalculation(*recalculated), 0);
    EXPECT_EQ(zor::test::WithoutDates(ReadBytes(recalculated->projectSettings.resultsFilePath)),
              zor::test::WithoutDates(results));
  }

  // The value in the model and in its dialog, opened once more, is the file's.
  void ExpectTheFileFormShown() {
    const StoredRow& row = GetParam();
    const double stored = FileForm();
    EXPECT_EQ(row.field(Model()), stored);
    ws.dialogAnswers.push_back({row.templateId, {}, {kIdCancel}});
    row.open(state);
    ASSERT_FALSE(ws.dialogs.empty());
    EXPECT_EQ(ws.dialogs.back().shown.texts.at(row.editId),
              row.digits == kRealDigits ? FormatDialogReal(stored) : FormatDialogCoordinate(stored));
  }
};

TEST_P(StoredValue, ReadFromAFileIsCalculatedAsTheWrittenFileHoldsIt) {
  const StoredRow& row = GetParam();
  const fs::path project = CopyExample(row.example, row.example);
  WriteBytes(project, WithValue(ReadBytes(project), row));
  Open(project);
  ASSERT_TRUE(Model().projectSettings.resultsPresent);
  ExpectTheWrittenFileCalculatesAlike();
  ExpectTheFileFormShown();
}

TEST_P(StoredValue, TypedIntoItsDialogIsCalculatedAsTheWrittenFileHoldsIt) {
  const StoredRow& row = GetParam();
  Open(CopyExample(row.example, row.example));
  std::string typed = row.value;
  for (char& c : typed) {
    if (c == '.') c = ',';  // as a German engineer types it
  }
  ws.dialogAnswers.push_back({row.templateId, Type({{row.editId, typed}})});
  row.open(state);
  double value = 0.0;
  ASSERT_TRUE(ReadDialogReal(row.value, value));
  ASSERT_EQ(row.field(Model()), value);  // kept as typed until the calculation
  SendCommand(state, CommandId::kCalculateOnce);
  ExpectTheWrittenFileCalculatesAlike();
  ExpectTheFileFormShown();
}

INSTANTIATE_TEST_SUITE_P(Table, StoredValue, ::testing::ValuesIn(kRows), zor::test::RowName());

}  // namespace
}  // namespace zor::ui::test
