// The data-file writer: byte-exact layout, conditional lines and safe replacement of the file.
#include "datafile/data_file_writer.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <clocale>
#include <cmath>
#include <csignal>
#include <limits>

#include "datafile/file_names.h"
#include "datafile/model_builders.h"
#include "platform/services.h"
#include "platform/string_table.h"
#include "support/scratch_folder.h"
#include "support/table_rows.h"
#include "support/test_platform.h"
#include "util/text_encoding.h"

namespace zor {
namespace {

namespace fs = std::filesystem;

// A fresh folder for the files of one test.
class WriterFiles : public ::testing::Test {
 protected:
  // Files in the folder other than `keep`.
  int OtherFiles(const fs::path& keep) const {
    int count = 0;
    // Each directory entry whose path differs from `keep` adds one through the bool-to-int
    // conversion; only the folder's top level is listed, so a file inside a subfolder would not be
    // counted.
    for (const auto& entry : fs::directory_iterator(folder_)) count += entry.path() != keep;
    return count;
  }
  test::ScratchFolder scratch_{"writer"};
  // This relies on `scratch_` being declared first: members are initialised in declaration order,
  // so the scratch folder exists before its path is copied here.
  fs::path folder_ = scratch_.path();
};

// The first line carries the program title; the reference files hold a fixed one.
std::string WithReferenceTitle(std::string bytes) {
  // The expected first line is string 590 followed by the current program title, both in
  // Windows-1252 and ending in CR LF; the check only reports a mismatch and does not stop the
  // test.
  const std::string expected = LoadStringWindows1252(590) + Utf8ToWindows1252(ProgramTitle()) + "\r\n";
  EXPECT_EQ(bytes.substr(0, expected.size()), expected);
  // Everything after the first LF is kept, and the first line is rebuilt with the fixed title, so
  // the reference files do not change when the program title does.
  return LoadStringWindows1252(590) + "ZOR 9.1\r\n" + bytes.substr(bytes.find('\n') + 1);
}

// The lines of one section, from its keyword to its separator (both included).
std::string SectionText(const std::string& file, const std::string& keyword) {
  // The keyword must fill a whole line with CR LF on both sides, so the same word inside a comment
  // line does not match; `start` points at the CR before the keyword.
  const std::size_t start = file.find("\r\n" + keyword + "\r\n");
  if (start == std::string::npos) return "(missing)";
  // The separator is a line holding one blank; the search begins at the keyword itself. With the
  // keyword at index 10 and the separator's CR at 30, the substring runs from 10 up to index 34,
  // which includes " \r\n".
  const std::size_t end = file.find("\r\n \r\n", start + 2);
  return file.substr(start + 2, end + 5 - start - 2);
}

// The file is written to memory rather than to disk; a non-zero status is reported, but the text
// is still returned.
std::string WriteToString(ModelArrays& model, std::string_view extension = kProjectFileExtension) {
  StringTextOutput output;
  EXPECT_EQ(WriteDataFileTo(output, extension, model), 0);
  return output.text;
}

TEST_F(WriterFiles, SlopeMeshModelMatchesTheReferenceFile) {
  test::TestPlatform platform;
  auto model = MakeModel();
  test::BuildSlopeMeshModel(*model);
  model->projectSettings.basePath = (folder_ / "Hang1").string();
  // The file is written to the base path plus the project extension; the check below shows that no
  // temporary file remains next to it.
  ASSERT_EQ(WriteDataFile(kProjectFileExtension, *model), 0);
  const fs::path written = folder_ / "Hang1.zor0";
  EXPECT_EQ(WithReferenceTitle(test::ReadFileBytes(written)),
            test::ReadFileBytes(test::TestDataPath("slope_mesh.zor0")));
  EXPECT_EQ(OtherFiles(written), 0);  // no temporary file left
  // The two changes the writer makes in memory.
  EXPECT_EQ(model->layers[1].AktivFlag, 1);
  EXPECT_EQ(model->meshPoints[3].OptTyp, 1);
  EXPECT_EQ(model->meshPoints[5].OptTyp, 1);
  EXPECT_EQ(model->meshPoints[5].AbhaengigkeitsFlag, 0);
}

TEST_F(WriterFiles, IndividualMeshModelMatchesTheReferenceFile) {
  test::TestPlatform platform;
  platform.date = [] { return DateStamp{5, 3, 2027}; };  // a day and month below 10
  auto model = MakeModel();
  test::BuildIndividualMeshModel(*model);
  model->projectSettings.basePath = (folder_ / "Einzel   ").string();  // trailing blanks dropped
  // The input extension gives `Einzel.zor`: trailing blanks are removed from both the base path
  // and the extension.
  ASSERT_EQ(WriteDataFile(kInputFileExtension, *model), 0);
  EXPECT_EQ(WithReferenceTitle(test::ReadFileBytes(folder_ / "Einzel.zor")),
            test::ReadFileBytes(test::TestDataPath("individual_mesh.zor")));
}

TEST_F(WriterFiles, SameOutputUnderAGermanNumericLocale) {
  test::TestPlatform platform;
  // The locale name is copied, because the pointer that setlocale returns may be overwritten by
  // later calls.
  const std::string previous = std::setlocale(LC_ALL, nullptr);
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "no German locale";
  auto model = MakeModel();
  test::BuildSlopeMeshModel(*model);
  // The same model is written under each locale; with a German numeric locale, locale-aware
  // formatting would print commas, so the byte comparison shows that the writer uses '.' either
  // way.
  const std::string german = WriteToString(*model);
  std::setlocale(LC_ALL, "C");
  const std::string classic = WriteToString(*model);
  std::setlocale(LC_ALL, previous.c_str());
  EXPECT_EQ(german, classic);
  EXPECT_NE(german.find("-10.0000      -5.50000"), std::string::npos);
}

TEST(DataFileWriter, WritingTwiceGivesTheSameBytes) {
  test::TestPlatform platform;
  auto model = MakeModel();
  test::BuildSlopeMeshModel(*model);
  // The second write sees the model after the first write has already changed it, so equal output
  // also shows that those in-memory changes do not alter the bytes.
  EXPECT_EQ(WriteToString(*model), WriteToString(*model));
}

TEST(DataFileWriter, FileNameFromBasePathAndExtension) {
  ProjectSettingsRecord settings;
  settings.basePath = "/data/Hang1  ";
  // Trailing blanks are trimmed from both the base path and the extension; an empty base path
  // leaves only the extension, as `.zor`.
  EXPECT_EQ(DataFilePath(settings, "zor "), fs::path("/data/Hang1.zor"));
  EXPECT_EQ(DataFilePath(settings, "zor0"), fs::path("/data/Hang1.zor0"));
  settings.basePath.clear();
  EXPECT_EQ(DataFilePath(settings, "zor "), fs::path(".zor"));
  // Derived names win: the chosen file keeps its spelling.
  ASSERT_EQ(DeriveProjectFileNames(settings, "/data/UPPER.ZOR0"), 0);
  // After names are derived from a chosen file, the project path keeps that file's upper-case
  // extension, while the input path reuses its stem with the lower-case `zor`.
  EXPECT_EQ(DataFilePath(settings, kProjectFileExtension), fs::path("/data/UPPER.ZOR0"));
  EXPECT_EQ(DataFilePath(settings, kInputFileExtension), fs::path("/data/UPPER.zor"));
}

struct ConditionalCase {
  const char* name;
  void (*change)(ModelArrays&);
  const char* keyword;
  const char* expected;  // the section's lines, CR LF added
};
ZOR_PRINT_ROW_NAME(ConditionalCase)

std::string WithCrLf(const char* lines) {
  // A CR is put before each LF to match the file's line ends, and the text is then converted from
  // UTF-8 to Windows-1252, because expected lines contain "ö".
  std::string text;
  for (const char* p = lines; *p != '\0'; ++p) {
    if (*p == '\n') text += '\r';
    text += *p;
  }
  return Utf8ToWindows1252(text);
}

class ConditionalLines : public ::testing::TestWithParam<ConditionalCase> {};

TEST_P(ConditionalLines, WrittenAsTheModelAsks) {
  test::TestPlatform platform;
  auto model = MakeModel();
  test::BuildSlopeMeshModel(*model);
  // Each case changes one part of the slope-mesh model, and only the section named by its keyword
  // is compared.
  GetParam().change(*model);
  EXPECT_EQ(SectionText(WriteToString(*model), GetParam().keyword), WithCrLf(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    DataFileWriter, ConditionalLines,
    ::testing::Values(
        ConditionalCase{
            "NoAnchors", [](ModelArrays& m) { m.objectCounts.anchorCount = 0; }, "ANKER",
            "ANKER\n! AktivFlag x-Kopf y-Kopf x-Ende y-Ende AS-Kraft VP-Laenge t = Verbundspannung\n0\n \n"},
        ConditionalCase{"NoPiles", [](ModelArrays& m) { m.objectCounts.pileCount = 0; }, "PFAHL",
                        "PFAHL\n! Anzahl-Pfaehle\n0\n \n"},
        ConditionalCase{"WaterTableWithoutPoints",
                        [](ModelArrays& m) { m.objectCounts.waterTablePointCount = 0; }, "GRUNDWASSER1",
                        "GRUNDWASSER1\n! AktivFlag Anzahl-innerer-GW1-Punkte-n\n1  0\n \n"},
        ConditionalCase{"WaterTableOfTwoPoints",
                        [](ModelArrays& m) { m.objectCounts.waterTablePointCount = 2; }, "GRUNDWASSER1",
                        "GRUNDWASSER1\n! AktivFlag Anzahl-innerer-GW1-Punkte-n\n1  0\n \n"},
        ConditionalCase{
            "WaterTableOfFivePoints",
            [](ModelArrays& m) {
              // With five points, three inner points are written (two and zero points both give
              // 0); the last of them is index 4, whose coordinates are set here to (7, 0.125).
              m.objectCounts.waterTablePointCount = 5;
              m.groundWater.x[4] = 7;
              m.groundWater.y[4] = 0.125;
            },
            "GRUNDWASSER1",
            "GRUNDWASSER1\n! AktivFlag Anzahl-innerer-GW1-Punkte-n\n1  3\n! x1 y1 ... xn yn\n"
            "-5.00000      0.500000       5.00000      0.250000       7.00000      0.125000\n \n"},
        ConditionalCase{"CapillaryZoneNotActive", [](ModelArrays& m) { m.capillary.aktiv_flag = false; },
                        "KAPILLARSAUM",
                        "KAPILLARSAUM\n! KPS: aktiv_flag/oberhalb KPS: 0, 1=linear, 2=konst, 3=linear mit "
                        "v_sog/F: us=uw*S**alfa, T: us=n*uw*S\nF 3 F\n \n"},
        ConditionalCase{"CapillaryZoneInModeTwo",
                        [](ModelArrays& m) {
                          // In mode 2 with the formula flag set, the line reads "T 2 T" and a
                          // parameter line follows; when the zone is inactive, only "F 3 F" is
                          // written.
                          m.capillary.suctionMode = 2;
                          m.capillary.formulaFlag = true;
                        },
                        "KAPILLARSAUM",
                        "KAPILLARSAUM\n! KPS: aktiv_flag/oberhalb KPS: 0, 1=linear, 2=konst, 3=linear mit "
                        "v_sog/F: us=uw*S**alfa, T: us=n*uw*S\nT 2 T\n! hk,hAzuhk,gammas,alpha\n"
                        "1.50000      0.800000       26.5000       1.20000\n \n"},
        ConditionalCase{
            "SlopeMeshAfterARowSplitHasNoAuxPoints",
            [](ModelArrays& m) {
              // Even with the point count 4 written, no auxiliary point lines appear in this case,
              // or in the AutoTyp 3 case below.
              m.meshSizes.Anzahl_Flex_Raender = 2;
              m.meshSizes.Randnummer[2] = 7;
            },
            "AUTOTYP",
            "AUTOTYP\n! AutoFlag,Anzahl-Hilfspunkte\n2  4\n* Kommentar: AutoTyp: 0 = individuelles "
            "Netz\n* Kommentar: AutoTyp: 1 = Traglastnetz\n* Kommentar: AutoTyp: 2 = Böschungsnetz\n \n"},
        ConditionalCase{
            "BearingLoadMeshWithTwoAuxPoints",
            [](ModelArrays& m) {
              // With AutoTyp 1, the two auxiliary points are written as one line of coordinate
              // pairs, after the heading and an empty line.
              m.meshSizes.AutoTyp = 1;
              m.auxPoints.Anzahl_Hilfspunkte = 2;
            },
            "AUTOTYP",
            "AUTOTYP\n! AutoFlag,Anzahl-Hilfspunkte\n1  2\n! x1- Hilfspunkt y1- Hilfspunkt ... "
            "xn-Hilfspunkt yn-Hilfspunkt\n\n-8.00000       2.00000      -4.00000       2.00000\n"
            "* Kommentar: AutoTyp: 0 = individuelles Netz\n* Kommentar: AutoTyp: 1 = Traglastnetz\n"
            "* Kommentar: AutoTyp: 2 = Böschungsnetz\n \n"},
        ConditionalCase{
            "AutoTypThreeHasNoAuxPoints", [](ModelArrays& m) { m.meshSizes.AutoTyp = 3; }, "AUTOTYP",
            "AUTOTYP\n! AutoFlag,Anzahl-Hilfspunkte\n3  4\n* Kommentar: AutoTyp: 0 = individuelles "
            "Netz\n* Kommentar: AutoTyp: 1 = Traglastnetz\n* Kommentar: AutoTyp: 2 = Böschungsnetz\n \n"}),
    test::RowName());

TEST(DataFileWriter, ThreeDigitPointNumbersFitTheirFields) {
  test::TestPlatform platform;
  auto model = MakeModel();
  test::BuildSlopeMeshModel(*model);
  // 832 points are written as a bare count line, and point 1 uses the three-digit number 452 in
  // the last column of its line.
  model->meshSizes.pointCount = 832;
  test::SetPoint(model->meshPoints[1], -4, 2, 4, 452);
  const std::string points = SectionText(WriteToString(*model), "ZORKNOTEN");
  EXPECT_NE(points.find("\r\n832\r\n"), std::string::npos);
  EXPECT_NE(points.find("\r\n1   -4.000000000        2.000000000      4 452\r\n"), std::string::npos);
}

// Values the file cannot carry must not replace a good file with an unreadable one.
TEST_F(WriterFiles, UnwritableValuesLeaveTheOldFile) {
  test::TestPlatform platform;
  // Each case breaks exactly one value of an otherwise writable model; the limits tested are the
  // ones named here, for example 25 layers or 853 mesh points.
  const std::vector<std::pair<const char*, void (*)(ModelArrays&)>> cases = {
      {"infinite coordinate",
       [](ModelArrays& m) { m.meshPoints[2].x = std::numeric_limits<double>::infinity(); }},
      {"NaN load", [](ModelArrays& m) { m.lineLoads[1].Kraft_Fy = std::nan(""); }},
      {"integer wider than its field", [](ModelArrays& m) { m.anchors[1].AktivFlag = 100; }},
      {"layer count above 24", [](ModelArrays& m) { m.objectCounts.layerCount = 25; }},
      {"63 inner layer points", [](ModelArrays& m) { m.layers[2].Anzahl_innerer_Punkte_n = 63; }},
      {"water table of 65 points", [](ModelArrays& m) { m.objectCounts.waterTablePointCount = 65; }},
      {"member of 65 points", [](ModelArrays& m) { m.members[1].Anzahl_Punkte_n = 65; }},
      {"element of 9 corners", [](ModelArrays& m) { m.elements[1].Punkt_Anzahl = 9; }},
      {"17 displacement edges", [](ModelArrays& m) { m.meshSizes.Anzahl_Flex_Raender = 17; }},
      {"5 auxiliary points", [](ModelArrays& m) { m.auxPoints.Anzahl_Hilfspunkte = 5; }},
      {"853 mesh points", [](ModelArrays& m) { m.meshSizes.pointCount = 853; }},
  };
  const fs::path target = folder_ / "Hang1.zor0";
  for (const auto& [name, change] : cases) {
    {
      // The inner block closes the stream, so "old project" is on disk before each write attempt.
      std::ofstream old(target, std::ios::binary);
      old << "old project";
    }
    auto model = MakeModel();
    test::BuildSlopeMeshModel(*model);
    model->projectSettings.basePath = (folder_ / "Hang1").string();
    change(*model);
    // Each failure must return -1, leave the old bytes untouched and leave no other file in the
    // folder.
    EXPECT_EQ(WriteDataFile(kProjectFileExtension, *model), -1) << name;
    EXPECT_EQ(test::ReadFileBytes(target), "old project") << name;
    EXPECT_EQ(OtherFiles(target), 0) << name;
  }
}

TEST_F(WriterFiles, MissingFolderIsAFailureWithoutChanges) {
  test::TestPlatform platform;
  auto model = MakeModel();
  test::BuildSlopeMeshModel(*model);
  // The parent folder does not exist, so the file cannot be created.
  model->projectSettings.basePath = (folder_ / "missing" / "Hang1").string();
  EXPECT_EQ(WriteDataFile(kProjectFileExtension, *model), -1);
  // The in-memory changes that a successful write makes (see the first test) must not happen here,
  // and no messages may be issued through the platform.
  EXPECT_EQ(model->layers[1].AktivFlag, 0);  // the model is unchanged
  EXPECT_EQ(model->meshPoints[3].OptTyp, 0);
  EXPECT_TRUE(platform.messages.empty());
}

// A full disk after part of the file was written keeps the previous project intact.
TEST_F(WriterFiles, FailedWriteKeepsThePreviousFile) {
  test::TestPlatform platform;
  const fs::path target = folder_ / "Hang1.zor0";
  {
    std::ofstream old(target, std::ios::binary);
    old << "old project";
  }
  auto model = MakeModel();
  test::BuildSlopeMeshModel(*model);
  model->projectSettings.basePath = (folder_ / "Hang1").string();

  rlimit previous{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
  // SIGXFSZ is ignored, so exceeding the size limit makes the write call fail with an error
  // instead of ending the process.
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = previous;
  // A 1000-byte limit lets the writer start the file and then fail partway through it.
  small.rlim_cur = 1000;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const int status = WriteDataFile(kProjectFileExtension, *model);
  ::setrlimit(RLIMIT_FSIZE, &previous);
  std::signal(SIGXFSZ, previousHandler);

  EXPECT_EQ(status, -1);
  EXPECT_EQ(test::ReadFileBytes(target), "old project");
  EXPECT_EQ(OtherFiles(target), 0);
}

TEST_F(WriterFiles, ReplacedFileKeepsItsPermissions) {
  test::TestPlatform platform;
  const fs::path target = folder_ / "Hang1.zor0";
  { std::ofstream old(target); }
  // Owner read and write plus group read are set; after the file is replaced, exactly these bits
  // must be in place.
  fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  auto model = MakeModel();
  test::BuildSlopeMeshModel(*model);
  model->projectSettings.basePath = (folder_ / "Hang1").string();
  ASSERT_EQ(WriteDataFile(kProjectFileExtension, *model), 0);
  EXPECT_EQ(fs::status(target).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

}  // namespace
}  // namespace zor
