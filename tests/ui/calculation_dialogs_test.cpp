// The calculation-settings, PSO-parameter, dilatancy-option and kinematics-factor dialogs, run
// through the scripted window system: (record before, typing, buttons) -> (record after, result).
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <tuple>

#include "refusal_check.h"
#include "ui/dialogs/calculation_settings_dialog.h"
#include "ui/dialogs/dilatancy_options_dialog.h"
#include "ui/dialogs/kinematics_factor_dialog.h"
#include "ui/dialogs/pso_parameters_dialog.h"
#include "ui/scripted_window_system.h"

namespace zor::ui {

void PrintTo(const DialogTransferBlock& b, std::ostream* os) {
  *os << "{values " << b.value1 << ' ' << b.value2 << ' ' << b.value3 << ' ' << b.value4 << ", number1 "
      << b.number1 << ", flags";
  // The ten flags print in order flag1 to flag10, each as 0 or 1, because bool is streamed without
  // boolalpha; number2 is not among the printed fields.
  for (bool f : {b.flag1, b.flag2, b.flag3, b.flag4, b.flag5, b.flag6, b.flag7, b.flag8, b.flag9, b.flag10}) {
    *os << ' ' << f;
  }
  *os << '}';
}

namespace {

using Typing = std::function<void(FakeDialogControls&)>;
// An empty Change means "no change": the tests call before and after only when they hold a
// function.
template <class Record>
using Change = std::function<void(Record&)>;

// One row: what the user types and clicks, the buttons, the result, and how the record changes.
template <class Record>
struct DialogCase {
  // Becomes the test's parameter name through CaseName, so within one instantiation it must be
  // unique and made only of letters, digits and underscores.
  const char* name;
  // Applied to the starting record before the run, and before the expected copy is taken, so it
  // shapes both.
  Change<Record> before;
  // Queued with the presses as the scripted answer; it fills edit texts and clicks controls before
  // any button is pressed.
  Typing typing;
  // Button ids pressed in order; ids that do not end the dialog are followed by the next press, as
  // in OtherButtonsDoNotEndIt where 1356 and 1358 come before kIdOk.
  std::vector<int> presses;
  // Expected return value of RunDialog, kDialogTrue or kDialogFalse in the tables.
  int result;
  // Applied only to the expected copy, so it lists exactly the fields the dialog must write; empty
  // means the record must come out unchanged.
  Change<Record> after;
  // Zero means no refusal is expected; the value goes to ExpectRefusal unchanged.
  int refused = 0;  // the edit whose value OK refuses (one message, the edit selected)
};

template <class Record>
std::string CaseName(const testing::TestParamInfo<DialogCase<Record>>& info) {
  // Returns the name by value as a std::string, which gtest needs to outlive the parameter object.
  return info.param.name;
}
// Printing only the name keeps gtest from dumping the raw bytes of the std::function members when
// it reports a failing parameter.
template <class Record>
void PrintTo(const DialogCase<Record>& c, std::ostream* os) {
  *os << c.name;
}

// The maps are taken by value and captured by copy, so the returned Typing stays valid after the
// caller's temporaries are gone.
Typing Type(std::map<int, std::string> texts, std::vector<int> clicks = {}) {
  // Runs on the dialog's controls after the dialog has opened; every text is set before the first
  // click.
  return [texts, clicks](FakeDialogControls& controls) {
    // std::map iterates in ascending id order, so several edits are filled from the lowest id to
    // the highest.
    for (const auto& [id, text] : texts) controls.texts[id] = text;
    // Each click goes through Click, which lets checkboxes and radio buttons update the same way a
    // user's click would.
    for (int id : clicks) controls.Click(id);
  };
}

// Runs one dialog with a scripted answer; returns its result and what it showed on opening.
template <class Logic, class Record>
int RunCase(int templateId, Record& record, const DialogCase<Record>& c,
            FakeDialogControls* shown = nullptr) {
  // A new window system and platform per case, so dialogs, answers and messages from one row never
  // reach the next.
  ScriptedWindowSystem windows;
  HeadlessPlatform platform;
  // Keeps the headless platform installed until RunCase returns; ExpectRefusal below reads from
  // that platform.
  ScopedPlatform installed(platform);
  // The answer must be queued before RunDialog, which takes it up for this template id.
  windows.dialogAnswers.push_back({templateId, c.typing, c.presses});
  Logic logic(record);
  const int result = windows.RunDialog(templateId, logic);
  // at(0) is the one dialog this run opened; it throws if nothing was recorded, which fails the
  // test instead of reading past the end.
  if (shown) *shown = windows.dialogs.at(0).shown;
  // Checked on every run, so a row with refused = 0 also fails if OK refused some edit.
  ExpectRefusal(platform, windows.dialogs.at(0).ended, c.refused);
  return result;
}

// --- Calculation settings (110) ----------------------------------------------------------------

DialogTransferBlock SettingsBlock() {
  // Baseline shared by every settings row: number1 2, flags 1 to 5 and 7 set, flags 6, 8, 9 and 10
  // clear, value1 left at 0.
  DialogTransferBlock b;
  b.number1 = 2;
  b.flag1 = b.flag2 = b.flag3 = b.flag4 = b.flag5 = b.flag7 = true;
  b.value2 = 0.2;
  b.value3 = 50.0;
  return b;
}

using SettingsCase = DialogCase<DialogTransferBlock>;
class CalculationSettings : public testing::TestWithParam<SettingsCase> {};

// Flow of each row: baseline, then before, then a copy for expected, then after on that copy, then
// the dialog on the real block.
TEST_P(CalculationSettings, EditsTheTransferBlock) {
  const SettingsCase& c = GetParam();
  DialogTransferBlock block = SettingsBlock();
  if (c.before) c.before(block);
  // Taken after before, so after has to describe only what the dialog itself changes.
  DialogTransferBlock expected = block;
  if (c.after) c.after(expected);
  EXPECT_EQ(RunCase<DlgProcCalculationSettings>(kTemplateCalculationSettings, block, c), c.result);
  // Whole-block equality; on a mismatch gtest prints both blocks through the PrintTo above.
  EXPECT_EQ(block, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CalculationSettings,
    testing::Values(SettingsCase{"OkWithoutChanges", {}, {}, {kIdOk}, kDialogTrue, {}},
                    SettingsCase{"FpsiAboveOneBecomesOne",
                                 {},
                                 Type({{1323, "1.7"}}),
                                 {kIdOk},
                                 kDialogTrue,
                                 [](auto& b) { b.value4 = 1.0; }},
                    SettingsCase{"FpsiBelowMinusOneBecomesMinusOne",
                                 {},
                                 Type({{1323, "-3"}}),
                                 {kIdOk},
                                 kDialogTrue,
                                 [](auto& b) { b.value4 = -1.0; }},
                    SettingsCase{"NegativeFpsiAsTyped",
                                 {},
                                 Type({{1323, "-0.5"}}),
                                 {kIdOk},
                                 kDialogTrue,
                                 [](auto& b) { b.value4 = -0.5; }},
                    SettingsCase{"FpsiThatDoesNotReadIsRefused",
                                 [](auto& b) { b.value4 = 0.3; },
                                 Type({{1323, "x"}}),
                                 {kIdOk},
                                 kDialogFalse,
                                 {},
                                 1323},
                    SettingsCase{"NegativeLambdaRefusedFirst",
                                 {},
                                 Type({{1322, "-1"}, {1255, "-0.1"}, {1254, "-5"}}),
                                 {kIdOk},
                                 kDialogFalse,
                                 {},
                                 1322},
                    SettingsCase{"DecimalCommaAndExponent",
                                 {},
                                 Type({{1322, "2,5"}, {1254, "1e3"}}),
                                 {kIdOk},
                                 kDialogTrue,
                                 [](auto& b) {
                                   // "2,5" reads as 2.5 because a decimal comma is accepted; "1e3"
                                   // reads with its exponent as 1000.
                                   b.value1 = 2.5;
                                   b.value3 = 1000.0;
                                 }},
                    SettingsCase{"EmptyFieldIsRefusedAndNothingIsStored",
                                 {},
                                 Type({{1322, "2,5"}, {1255, ""}, {1254, "1e3"}}),
                                 {kIdOk},
                                 kDialogFalse,
                                 {},
                                 1255},
                    SettingsCase{"ZeroIsALegalLambda",
                                 [](auto& b) { b.value1 = 1.5; },
                                 Type({{1322, "0"}}),
                                 {kIdOk},
                                 kDialogTrue,
                                 [](auto& b) { b.value1 = 0.0; }},
                    SettingsCase{"TargetThreeStoresSafetyFactor",
                                 [](auto& b) { b.number1 = 3; },
                                 {},
                                 {kIdOk},
                                 kDialogTrue,
                                 [](auto& b) { b.number1 = 2; }},
                    SettingsCase{
                        "WorkStaysWork", [](auto& b) { b.number1 = 1; }, {}, {kIdOk}, kDialogTrue, {}},
                    SettingsCase{"ClickingWorkStoresOne",
                                 {},
                                 Type({}, {1044}),
                                 {kIdOk},
                                 kDialogTrue,
                                 [](auto& b) { b.number1 = 1; }},
                    SettingsCase{"EveryBoxSetsItsFlag",
                                 [](auto& b) { b.flag9 = true; },
                                 Type({}, {1355, 1356, 1224, 1225, 1226, 1222, 1223, 1221, 208}),
                                 {kIdOk},
                                 kDialogTrue,
                                 [](auto& b) {
                                   // Each of the nine clicked boxes inverts one flag, so flags set
                                   // in the baseline come out cleared and cleared ones come out
                                   // set; flag9, preset true by before, is tied to none of these
                                   // boxes and stays true.
                                   for (bool* f : {&b.flag1, &b.flag2, &b.flag3, &b.flag4, &b.flag5, &b.flag6,
                                                   &b.flag7, &b.flag8, &b.flag10}) {
                                     *f = !*f;
                                   }
                                 }},
                    SettingsCase{"CancelWritesNothing",
                                 {},
                                 Type({{1322, "1"}, {1323, "0.5"}}, {1044, 1222}),
                                 {kIdCancel},
                                 kDialogFalse,
                                 {}},
                    SettingsCase{"OtherButtonsDoNotEndIt",
                                 {},
                                 Type({{1322, "1"}}),
                                 {1356, 1358, kIdOk},
                                 kDialogTrue,
                                 [](auto& b) {
                                   // Typed "1" in 1322 becomes value1 = 1.0 once OK is finally
                                   // pressed.
                                   b.value1 = 1.0;
                                   // flag2 is already true in SettingsBlock, so the expected block
                                   // differs from the start only in value1.
                                   b.flag2 = true;
                                 }}),
    CaseName<DialogTransferBlock>);

// Captures what the dialog shows on opening, not what it stores.
TEST(CalculationSettingsShown, CaptionLineTargetChecksAndNumbers) {
  // The caption of 1358 is the only shown item that depends on flag9; the loop checks both of its
  // texts.
  for (const bool optimising : {false, true}) {
    DialogTransferBlock block = SettingsBlock();
    block.flag9 = optimising;
    // Any target other than 1 opens with 1043 checked; only number1 = 1 selects 1044, as
    // ClickingWorkStoresOne shows.
    block.number1 = 4;
    block.value4 = -0.25;
    FakeDialogControls shown;
    RunCase<DlgProcCalculationSettings>(kTemplateCalculationSettings, block,
                                        SettingsCase{"", {}, {}, {kIdOk}, 0, {}}, &shown);
    EXPECT_EQ(shown.Text(1358), optimising ? "Optimierung der Bruchgeometrie" : "1 mal rechnen");
    EXPECT_TRUE(shown.IsChecked(1043));
    EXPECT_FALSE(shown.IsChecked(1044));
    // The numbers match printf's %#g: six significant digits with trailing zeros kept, so 0 shows
    // as 0.00000, 0.2 as 0.200000, 50 as 50.0000 and -0.25 as -0.250000.
    EXPECT_EQ(shown.Text(1322), "0.00000");
    EXPECT_EQ(shown.Text(1255), "0.200000");
    EXPECT_EQ(shown.Text(1254), "50.0000");
    EXPECT_EQ(shown.Text(1323), "-0.250000");
    // Boxes 1355, 1223 and 1226 show set flags of the baseline, and 1222, 1221 and 208 show
    // cleared ones.
    EXPECT_TRUE(shown.IsChecked(1355) && shown.IsChecked(1223) && shown.IsChecked(1226));
    EXPECT_FALSE(shown.IsChecked(1222) || shown.IsChecked(1221) || shown.IsChecked(208));
  }
}

// The last argument chooses the direction: true copies the two records into the block, false
// copies the block back into them.
TEST(TransferCalcSettings, CopiesBothWaysAndSwitchesDilatancy) {
  ProjectSettingsRecord s;
  OptimisationRecord o;
  o.ZielFlag = 1;
  o.preOptimiseAuxPoints = true;
  o.lambda = 1.5;
  s.reducePileForces = s.calc3D = s.forceWeightedFrictionAveraging = true;
  s.K0 = 0.4;
  s.calculationDepth = 20.0;
  s.fpsi = 0.0;
  s.dilatancyOn = true;
  DialogTransferBlock b;
  b.flag9 = true;
  b.number2 = 7;
  TransferCalcSettings(s, o, b, true);
  // Traced: ZielFlag 1 becomes number1, lambda 1.5 becomes value1, K0 0.4 value2, calculationDepth
  // 20 value3 and fpsi 0 value4.
  EXPECT_EQ(std::tie(b.number1, b.value1, b.value2, b.value3, b.value4),
            std::make_tuple(1, 1.5, 0.4, 20.0, 0.0));
  EXPECT_EQ(
      (std::vector<bool>{b.flag1, b.flag2, b.flag3, b.flag4, b.flag5, b.flag6, b.flag7, b.flag8, b.flag10}),
      (std::vector<bool>{true, false, false, true, false, true, false, false, true}));
  // flag9 and number2 were set before the call and come out as they were, so the copy into the
  // block writes neither of them.
  EXPECT_TRUE(b.flag9);
  EXPECT_EQ(b.number2, 7);

  // Reverse direction: number1 2 becomes ZielFlag, value4 -0.5 becomes fpsi, and setting flag2 and
  // flag8 turns on usePso and reduceFlankForces.
  b.number1 = 2;
  b.value4 = -0.5;
  b.flag2 = b.flag8 = true;
  b.flag9 = false;
  TransferCalcSettings(s, o, b, false);
  EXPECT_EQ(o.ZielFlag, 2);
  EXPECT_EQ(s.fpsi, -0.5);
  // With the nonzero fpsi of -0.5, dilatancyOn stays set.
  EXPECT_TRUE(o.usePso && s.reduceFlankForces && s.dilatancyOn);
  // Copying back an fpsi of 0 clears dilatancyOn.
  b.value4 = 0.0;
  TransferCalcSettings(s, o, b, false);
  EXPECT_FALSE(s.dilatancyOn);
}

// --- PSO parameters (4320) ---------------------------------------------------------------------

// The PSO parameters of a first load of a factor-of-safety project.
OptimisationRecord PsoRecord() {
  // The project defaults are applied first and the first-load defaults on top of them; ZielFlag is
  // set to 2 before both calls so they see it.
  ProjectSettingsRecord s;
  OptimisationRecord o;
  o.ZielFlag = 2;
  SetNewProjectRecordDefaults(s, o);
  SetFirstLoadRecordDefaults(s, o, 18.5);
  return o;
}

// Only the fields the dialog edits go into the tuple; variableCount is only displayed and so is
// left out. One tuple comparison prints all of them on a mismatch.
auto PsoFields(const OptimisationRecord& o) {
  return std::make_tuple(o.startStep, o.abortLimit, o.vrmin, o.vrmax, o.minSafetyFactor, o.timeLimit, o.wmin,
                         o.wmax, o.cp, o.cg, o.iter, o.particleCount, o.fastShutdown);
}

using PsoCase = DialogCase<OptimisationRecord>;
class PsoParameters : public testing::TestWithParam<PsoCase> {};

TEST_P(PsoParameters, EditsTheOptimisationRecord) {
  const PsoCase& c = GetParam();
  OptimisationRecord o = PsoRecord();
  if (c.before) c.before(o);
  OptimisationRecord expected = o;
  if (c.after) c.after(expected);
  EXPECT_EQ(RunCase<DlgProcPsoParameters>(kTemplatePsoParameters, o, c), c.result);
  EXPECT_EQ(PsoFields(o), PsoFields(expected));
}

// Ids: 1013 startStep, 1334 abortLimit, 1312 minSafetyFactor, 1329 timeLimit, 1343 wmin, 1344
// wmax, 1345 cp, 1346 cg, 1347 iter, 1348 particleCount, 1017 vrmin, 1018 vrmax. Because OK
// re-reads the shown text, an untouched 0.1234567891 is stored as 0.123457. Counts must be whole
// and positive: "3.0", 0 and 1000001 iterations are refused, 1000000 is accepted; 20140 particles
// are accepted and 2000000000 refused. A zero time limit is refused, a zero vrmin is accepted but
// a negative vrmax is not; with several bad fields 1013 is reported before 1312 and 1346.
INSTANTIATE_TEST_SUITE_P(
    Table, PsoParameters,
    testing::Values(
        PsoCase{"OkWithoutChanges", {}, {}, {kIdOk}, kDialogTrue, {}},
        PsoCase{"ConfirmingRoundsToSixDigits",
                [](auto& o) { o.startStep = 0.1234567891; },
                {},
                {kIdOk},
                kDialogTrue,
                [](auto& o) { o.startStep = 0.123457; }},
        PsoCase{
            "CountOfZeroIsRefused", {}, Type({{1347, "0"}, {1348, "-5"}}), {kIdOk}, kDialogFalse, {}, 1347},
        PsoCase{"FractionInACountIsRefused", {}, Type({{1347, "3.0"}}), {kIdOk}, kDialogFalse, {}, 1347},
        PsoCase{"ParticlesBeyondTheSwarmBoundAreRefused",
                {},
                Type({{1348, "2000000000"}}),
                {kIdOk},
                kDialogFalse,
                {},
                1348},
        PsoCase{"IterationsBeyondTheirBoundAreRefused",
                {},
                Type({{1347, "1000001"}}),
                {kIdOk},
                kDialogFalse,
                {},
                1347},
        PsoCase{"LargestCounts",
                {},
                Type({{1347, "1000000"}, {1348, "20140"}}),
                {kIdOk},
                kDialogTrue,
                [](auto& o) {
                  // The largest iteration and particle counts this table accepts.
                  o.iter = 1000000;
                  o.particleCount = 20140;
                }},
        PsoCase{"NewCounts",
                {},
                Type({{1347, "300"}, {1348, "20"}}),
                {kIdOk},
                kDialogTrue,
                [](auto& o) {
                  o.iter = 300;
                  o.particleCount = 20;
                }},
        PsoCase{"HalfSecondTimeLimit",
                {},
                Type({{1329, "0.5"}}),
                {kIdOk},
                kDialogTrue,
                [](auto& o) { o.timeLimit = 0.5; }},
        PsoCase{"ZeroTimeLimitIsRefused", {}, Type({{1329, "0"}}), {kIdOk}, kDialogFalse, {}, 1329},
        PsoCase{"ZeroBoundOfTheRelativeDisplacement",
                {},
                Type({{1017, "0"}}),
                {kIdOk},
                kDialogTrue,
                [](auto& o) { o.vrmin = 0.0; }},
        PsoCase{"NegativeBoundOfTheRelativeDisplacementIsRefused",
                {},
                Type({{1017, "0"}, {1018, "-1"}}),
                {kIdOk},
                kDialogFalse,
                {},
                1018},
        PsoCase{"PositiveFieldsRefuseZero",
                {},
                Type({{1013, "0"}, {1312, "0"}, {1343, "0,4"}, {1346, "-1"}}),
                {kIdOk},
                kDialogFalse,
                {},
                1013},
        PsoCase{
            "DecimalComma", {}, Type({{1343, "0,4"}}), {kIdOk}, kDialogTrue, [](auto& o) { o.wmin = 0.4; }},
        PsoCase{"EveryRealField",
                {},
                Type({{1013, "2"},
                      {1334, "1e-7"},
                      {1312, "0.2"},
                      {1343, "0.4"},
                      {1344, "1"},
                      {1345, "2"},
                      {1346, "3"}}),
                {kIdOk},
                kDialogTrue,
                [](auto& o) {
                  // All seven real-valued fields typed at once, the exponent form "1e-7" among
                  // them.
                  o.startStep = 2.0;
                  o.abortLimit = 1e-7;
                  o.minSafetyFactor = 0.2;
                  o.wmin = 0.4;
                  o.wmax = 1.0;
                  o.cp = 2.0;
                  o.cg = 3.0;
                }},
        PsoCase{"FastShutdownOff",
                {},
                Type({}, {1221}),
                {kIdOk},
                kDialogTrue,
                [](auto& o) { o.fastShutdown = false; }},
        PsoCase{"CancelWritesNothing", {}, Type({{1347, "7"}}, {1221}), {kIdCancel}, kDialogFalse, {}}),
    CaseName<OptimisationRecord>);

// variableCount is set only to check that 1314 displays it.
TEST(PsoParametersShown, EveryFieldInItsFormat) {
  OptimisationRecord o = PsoRecord();
  o.variableCount = 31;
  FakeDialogControls shown;
  RunCase<DlgProcPsoParameters>(kTemplatePsoParameters, o, PsoCase{"", {}, {}, {kIdOk}, 0, {}}, &shown);
  // Values below 0.1 use a mantissa and exponent form, so 1e-6 shows as 0.100000E-05 and 1e-8 as
  // 0.100000E-07; the others follow %#g, and the counts and time limit show as integers.
  const std::map<int, std::string> expected = {
      {1013, "0.925000"}, {1334, "0.100000E-05"}, {1329, "180"},          {1343, "0.500000"},
      {1344, "0.900000"}, {1345, "1.20000"},      {1346, "1.20000"},      {1347, "200"},
      {1348, "50"},       {1017, "0.100000E-07"}, {1018, "0.100000E-05"}, {1312, "0.100000"},
      {1314, "31"}};  // "n = derzeitige Zahl der Variablen"
  EXPECT_EQ(shown.texts, expected);
  // fastShutdown is on by default; FastShutdownOff shows that clicking 1221 turns it off.
  EXPECT_TRUE(shown.IsChecked(1221));
}

// From 1 upward the integer part is shown and the fraction cut, not rounded (180.9 gives 180);
// below 1 one decimal is rounded (0.96 gives 1.0, 0 gives 0.0); a value too wide for the field is
// replaced by ten asterisks.
TEST(PsoParametersShown, TimeLimit) {
  EXPECT_EQ(FormatTimeLimit(0.5), "0.5");
  EXPECT_EQ(FormatTimeLimit(180.0), "180");
  EXPECT_EQ(FormatTimeLimit(180.9), "180");
  EXPECT_EQ(FormatTimeLimit(1.0), "1");
  EXPECT_EQ(FormatTimeLimit(0.96), "1.0");
  EXPECT_EQ(FormatTimeLimit(0.0), "0.0");
  EXPECT_EQ(FormatTimeLimit(1e12), "**********");
}

// --- Dilatancy options (700) -------------------------------------------------------------------

using DilatancyCase = DialogCase<ProjectSettingsRecord>;
// Each row starts from option 1 with combination number 5, and only those two fields are compared.
class DilatancyOptions : public testing::TestWithParam<DilatancyCase> {};

TEST_P(DilatancyOptions, EditsTheProjectSettings) {
  const DilatancyCase& c = GetParam();
  ProjectSettingsRecord s;
  s.dilatancyOption = 1;
  s.Kombinationsnummer = 5;
  if (c.before) c.before(s);
  ProjectSettingsRecord expected = s;
  if (c.after) c.after(expected);
  EXPECT_EQ(RunCase<DlgProcDilatancyOptions>(kTemplateDilatancyOptions, s, c), c.result);
  EXPECT_EQ(std::tie(s.dilatancyOption, s.Kombinationsnummer),
            std::tie(expected.dilatancyOption, expected.Kombinationsnummer));
}

// Radio 702 stores option 2 and leaves the number unread, even with 9 typed; 703 stores option 3
// and reads 704 with no range test, so -2 is stored. An empty or fractional number is refused only
// when 703 is chosen. Cancel does not end this dialog: two presses are followed by OK and a true
// result. An unknown option 0 checks no radio and is stored back unchanged.
INSTANTIATE_TEST_SUITE_P(
    Table, DilatancyOptions,
    testing::Values(
        DilatancyCase{"OkKeepsTheOption", {}, {}, {kIdOk}, kDialogTrue, {}},
        DilatancyCase{"FullCombinationDoesNotReadTheNumber",
                      {},
                      Type({{704, "9"}}, {702}),
                      {kIdOk},
                      kDialogTrue,
                      [](auto& s) { s.dilatancyOption = 2; }},
        DilatancyCase{"OneKinematicsReadsTheNumber",
                      {},
                      Type({{704, "17"}}, {703}),
                      {kIdOk},
                      kDialogTrue,
                      [](auto& s) {
                        s.dilatancyOption = 3;
                        s.Kombinationsnummer = 17;
                      }},
        DilatancyCase{"NoRangeTestOnTheNumber",
                      {},
                      Type({{704, "-2"}}, {703}),
                      {kIdOk},
                      kDialogTrue,
                      [](auto& s) {
                        s.dilatancyOption = 3;
                        s.Kombinationsnummer = -2;
                      }},
        DilatancyCase{"EmptyNumberIsRefused", {}, Type({{704, ""}}, {703}), {kIdOk}, kDialogFalse, {}, 704},
        DilatancyCase{"FractionIsRefused", {}, Type({{704, "2.5"}}, {703}), {kIdOk}, kDialogFalse, {}, 704},
        DilatancyCase{"EscapeIsIgnored",
                      {},
                      Type({}, {702}),
                      {kIdCancel, kIdCancel, kIdOk},
                      kDialogTrue,
                      [](auto& s) { s.dilatancyOption = 2; }},
        DilatancyCase{"UnknownOptionShowsNoneAndStays",
                      [](auto& s) { s.dilatancyOption = 0; },
                      {},
                      {kIdOk},
                      kDialogTrue,
                      {}}),
    CaseName<ProjectSettingsRecord>);

// Calls the procedure directly, without a window system, to see each option's radio state and the
// number.
TEST(DilatancyOptionsShown, RadioAndNumber) {
  for (const int option : {0, 1, 2, 3}) {
    ProjectSettingsRecord s;
    s.dilatancyOption = option;
    s.Kombinationsnummer = 1234;
    DlgProcDilatancyOptions logic(s);
    FakeDialogControls controls;
    EXPECT_FALSE(logic.Init(controls));
    EXPECT_EQ(controls.IsChecked(701), option == 1);
    EXPECT_EQ(controls.IsChecked(702), option == 2);
    EXPECT_EQ(controls.IsChecked(703), option == 3);
    // The number is shown whatever the option, even though only option 3 reads it back.
    EXPECT_EQ(controls.Text(704), "1234");
    // The procedure itself ignores Escape and the close box, whatever the window does.
    EXPECT_FALSE(logic.Command(kIdCancel, controls));
  }
}

// --- Kinematics factor (109) -------------------------------------------------------------------

using FactorCase = DialogCase<DialogTransferBlock>;
class KinematicsFactor : public testing::TestWithParam<FactorCase> {};

// Each row starts from a scale of 1; shown is passed so RunCase records the opening texts, but
// this test does not inspect them.
TEST_P(KinematicsFactor, ScalesValueOne) {
  const FactorCase& c = GetParam();
  DialogTransferBlock block;
  block.value1 = 1.0;
  if (c.before) c.before(block);
  DialogTransferBlock expected = block;
  if (c.after) c.after(expected);
  FakeDialogControls shown;
  EXPECT_EQ(RunCase<DlgProcKinematicsFactor>(kTemplateKinematicsFactor, block, c, &shown), c.result);
  EXPECT_EQ(block, expected);
}

// kIdLarger multiplies value1 by 2 and kIdSmaller divides it by 2, both ending the dialog with
// true and neither reading the typed text (3 typed, Larger still gives 2). OK reads 1019,
// accepting a decimal comma and refusing zero, negative numbers and words.
INSTANTIATE_TEST_SUITE_P(
    Table, KinematicsFactor,
    testing::Values(
        FactorCase{"OkKeepsTheScale", {}, {}, {kIdOk}, kDialogTrue, {}},
        FactorCase{"LargerDoubles", {}, {}, {kIdLarger}, kDialogTrue, [](auto& b) { b.value1 = 2.0; }},
        FactorCase{"SmallerHalves",
                   [](auto& b) { b.value1 = 2.0; },
                   {},
                   {kIdSmaller},
                   kDialogTrue,
                   [](auto& b) { b.value1 = 1.0; }},
        FactorCase{
            "TypedFactor", {}, Type({{1019, "3"}}), {kIdOk}, kDialogTrue, [](auto& b) { b.value1 = 3.0; }},
        FactorCase{"NegativeFactorIsRefused", {}, Type({{1019, "-3"}}), {kIdOk}, kDialogFalse, {}, 1019},
        FactorCase{"ZeroFactorIsRefused", {}, Type({{1019, "0"}}), {kIdOk}, kDialogFalse, {}, 1019},
        FactorCase{"WordIsRefused", {}, Type({{1019, "groß"}}), {kIdOk}, kDialogFalse, {}, 1019},
        FactorCase{
            "DecimalComma", {}, Type({{1019, "2,5"}}), {kIdOk}, kDialogTrue, [](auto& b) { b.value1 = 2.5; }},
        FactorCase{"LargerDoesNotReadTheText",
                   {},
                   Type({{1019, "3"}}),
                   {kIdLarger},
                   kDialogTrue,
                   [](auto& b) { b.value1 = 2.0; }},
        FactorCase{"CancelWritesNothing", {}, Type({{1019, "3"}}), {kIdCancel}, kDialogFalse, {}}),
    CaseName<DialogTransferBlock>);

TEST(KinematicsFactorShown, TheScaleInTheGeneralFormat) {
  DialogTransferBlock block;
  block.value1 = 0.125;
  DlgProcKinematicsFactor logic(block);
  FakeDialogControls controls;
  EXPECT_FALSE(logic.Init(controls));
  // 0.125 shown with six significant digits, as in %#g.
  EXPECT_EQ(controls.Text(1019), "0.125000");
  // Command returns false for a click on the edit field, so the dialog stays open.
  EXPECT_FALSE(logic.Command(1019, controls));  // a click on the edit field does not end it
}

}  // namespace
}  // namespace zor::ui
