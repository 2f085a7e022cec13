// zor-calc: loads a project file, calculates it (or optimises it) and writes the results and
// data files as the program does after a calculation, without a window.
//
//   zor-calc [--optimise] [--set NAME=VALUE ...] FILE
//   zor-calc --help | --version
//
// Exit status: 0 usable result, 1 a file cannot be read or written, 2 bad arguments,
// 3 unusable result.
#include <charconv>
#include <iostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analysis/calculation.h"
#include "analysis/optimisation.h"
#include "app/console.h"
#include "app/settings_table.h"
#include "datafile/file_names.h"
#include "datafile/results_file.h"

namespace {

// The same codes the help text lists under "Exit status".
constexpr int kExitUsable = 0;
constexpr int kExitFileError = 1;
constexpr int kExitBadArguments = 2;
constexpr int kExitUnusable = 3;

// Shared by Usage, on standard error, and PrintHelp, on standard output.
constexpr const char* kUsage =
    "usage: zor-calc [--optimise] [--set NAME=VALUE ...] FILE\n"
    "       zor-calc --help | --version\n";

// Returns the bad-argument status, so a caller can return it straight from main.
int Usage() {
  std::cerr << kUsage;
  return kExitBadArguments;
}

void PrintHelp() {
  std::cout << kUsage
            << "\n"
               "Calculates the project file (.zor0) or calculation input (.zor) FILE once, as the\n"
               "window's calculation does, or with --optimise searches the critical mechanism\n"
               "(pre-optimisation of a one-row slope mesh, then the particle swarm). The extension\n"
               "may be written in any case. Files written beside FILE (NAME is FILE without its\n"
               "extension), in Windows-1252 with CR LF line ends:\n"
               "  NAME.out    the results file\n"
               "  NAME.zor    the calculation input with the mechanism calculated (always rewritten;\n"
               "              FILE itself when FILE is the calculation input)\n"
               "  NAME.zor0   the project file, only when it does not exist yet\n"
               "\n"
               "Standard output shows the result box and then one line\n"
               "  targetValue=X tensionPenalty=X invalidGeometry=0|1 evaluations=N usable=0|1\n"
               "evaluations is the result box's \"Funktionsaufrufe\" after --optimise, else 1 (the one\n"
               "calculation). usable is 0 when the results file marks the result unusable or wrong:\n"
               "no admissible solution, a failed evaluation, tension, or a factor of safety of 0.1 or\n"
               "less. Messages go to standard error.\n"
               "\n"
               "Options:\n"
               "  --optimise        optimise the mechanism after the first calculation\n"
               "  --set NAME=VALUE  change a calculation setting after loading (repeatable)\n"
               "  --help            show this text\n"
               "  --version         show the program title\n"
               "\n"
               "Settings (name, accepted values, default of a loaded project):\n";
  // The settings table is printed in the middle of the help, under its heading.
  zor::app::PrintSettings(std::cout);
  std::cout << "Flags take 0 or 1, true or false, T or F. particleCount is bounded so that each of\n"
               "the swarm's three tables (particleCount x (variables + 2) x 8 bytes) stays within\n"
               "256 MB with the most variables a mesh can have ("
            << zor::kMaxVariables << "): at most " << zor::kMaxParticleCount
            << " particles.\n"
               "\n"
               "While optimising, standard error shows the progress line when it is a terminal.\n"
               "Ctrl-C then ends the optimisation as ESC does in the window: the best mechanism\n"
               "found is evaluated and written. A second Ctrl-C ends the program at once.\n"
               "\n"
               "Exit status:\n"
               "  0  the result is usable\n"
               "  1  a file cannot be read or written\n"
               "  2  bad arguments (FILE without the extension .zor0 or .zor included)\n"
               "  3  the result is unusable (usable=0)\n";
}

// The shortest text that reads back to the same double, as the machine line needs.
std::string Shortest(double value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

// "zor-calc: FILE: line N (SECTION): reason", without the parts that are not known.
void ReportLoadFailure(const std::string& file, const zor::ReadFailure& failure) {
  std::cerr << "zor-calc: " << file << ": " << zor::DescribeReadFailure(failure) << '\n';
}

}  // namespace

int main(int argc, char** argv) {
  bool optimise = false;
  std::string file;
  std::vector<std::pair<std::string, std::string>> settings;
  // Arguments are read left to right: "--help" after a file still prints the help, but an unknown
  // option before it returns status 2 first.
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help") {
      PrintHelp();
      return kExitUsable;
    }
    if (arg == "--version") {
      std::cout << zor::ProgramTitle() << '\n';
      return kExitUsable;
    }
    if (arg == "--optimise") {
      optimise = true;
    } else if (arg == "--set") {
      // --set consumes the next argument; the split at the first '=' turns "a=b=c" into name "a"
      // and value "b=c".
      if (i + 1 >= argc) return Usage();
      const std::string assignment = argv[++i];
      const std::size_t equals = assignment.find('=');
      if (equals == std::string::npos) return Usage();
      settings.emplace_back(assignment.substr(0, equals), assignment.substr(equals + 1));
    } else if (!arg.empty() && arg[0] == '-') {
      return Usage();
    } else if (file.empty()) {
      file = arg;
    } else {
      // Only one FILE is accepted.
      return Usage();
    }
  }
  if (file.empty()) return Usage();

  // Names are checked before anything is loaded; values can only be checked once the model exists,
  // below.
  for (const auto& [name, value] : settings) {
    if (!zor::app::IsSettingName(name)) {
      std::cerr << "zor-calc: unknown setting " << name << " (zor-calc --help lists them)\n";
      return kExitBadArguments;
    }
  }
  // Another extension would leave every derived name empty: refused before anything is touched.
  if (!zor::HasDataFileExtension(file)) {
    std::cerr << "zor-calc: " << file << ": not a project file (.zor0) or calculation input (.zor)\n";
    return kExitBadArguments;
  }

  zor::app::ConsolePlatform console;
  // The console stays installed for the rest of main, so messages from the load onward go through
  // it.
  zor::ScopedPlatform installed(console);

  auto model = zor::MakeModel();
  zor::ReadFailure failure;
  if (zor::LoadProjectAsAtStart(*model, file, {}, &failure) != 0) {
    ReportLoadFailure(file, failure);
    return kExitFileError;
  }
  for (const auto& [name, value] : settings) {
    // Settings apply in command-line order, so a later --set of the same name overrides an earlier
    // one.
    if (!zor::app::ApplySetting(*model, name, value)) {
      std::cerr << "zor-calc: bad value for " << name << ": " << value << '\n';
      return kExitBadArguments;
    }
  }
  // The range check follows all settings, so their combined values are checked.
  const std::string invalid = zor::InvalidCalculationSetting(*model);
  if (!invalid.empty()) {
    std::cerr << "zor-calc: setting out of range: " << invalid << " accepts "
              << zor::SettingRangeText(invalid) << " (zor-calc --help lists the ranges)\n";
    return kExitBadArguments;
  }

  zor::AnalysisContext context;
  zor::MeshSessionState session;
  // A project that would not read back from its file is not calculated: no result is shown.
  zor::DataFileWriteReport refused;
  // The report is marked refused in advance; CalculateOnce and Optimise fill in only its problem.
  refused.result = zor::DataFileWrite::kRefused;
  if (zor::CalculateOnce(*model, context, &refused.problem) != 0) {
    zor::ShowMessageContent(zor::DataFileWriteMessage(refused));
    return kExitFileError;
  }
  // Without --optimise the count is the model's evaluationCount after the one calculation.
  std::int64_t evaluations = model->optimisation.evaluationCount;
  if (optimise) {
    // SIGINT only requests a cancel during Optimise; afterwards it ends the process again.
    zor::app::CancelOnInterrupt();
    const zor::ResultSummary summary = zor::Optimise(*model, context, session, &refused.problem);
    zor::app::RestoreInterrupt();
    if (summary.refused) {
      // The progress line is cleared so the message starts on a clean line.
      console.EndProgress();
      zor::ShowMessageContent(zor::DataFileWriteMessage(refused));
      return kExitFileError;
    }
    evaluations = summary.evaluationCount;
  }
  console.EndProgress();
  const auto& o = model->optimisation;
  const bool usable = zor::ResultUsable(o);
  // The machine line is taken from the values as they stand before the files are written.
  const std::string machineLine =
      "targetValue=" + Shortest(o.targetValue) + " tensionPenalty=" + Shortest(o.tensionPenalty) +
      " invalidGeometry=" + (o.invalidGeometry ? "1" : "0") + " evaluations=" + std::to_string(evaluations) +
      " usable=" + (usable ? "1" : "0");
  zor::CalculationFiles written;
  const int finished = zor::FinishCalculation(*model, false, &written);
  // The result has been shown: the message says only that no file is written.
  if (finished != 0)
    zor::ShowMessageContent(zor::DataFileWriteMessage(written.failure, zor::kTextFilesNotWritten));
  // The machine line is printed even when writing fails, after that message.
  std::cout << machineLine << '\n';
  // A write failure takes precedence over the result's usability in the exit status.
  if (finished != 0) return kExitFileError;
  return usable ? kExitUsable : kExitUnusable;
}
