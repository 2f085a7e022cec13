// zor-calc: loads a project file, calculates it (or optimises it) and writes the results and
// data files as the program does after a calculation, without a window.
//
//   zor-calc [--optimise] [--set NAME=VALUE ...] FILE
//
// Exit status: 0 success, 1 the file cannot be loaded, 2 bad arguments.
#include <charconv>
#include <cstring>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/calculation.h"
#include "analysis/optimisation.h"
#include "platform/services.h"

namespace {

using zor::ModelArrays;

bool ParseNumber(std::string_view text, double& value) {
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

bool ParseInteger(std::string_view text, int& value) {
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

bool ParseFlag(std::string_view text, bool& value) {
  if (text == "1" || text == "true" || text == "T") {
    value = true;
    return true;
  }
  if (text == "0" || text == "false" || text == "F") {
    value = false;
    return true;
  }
  return false;
}

// The fields of the calculation settings, the PSO parameters and the dilatancy options, by
// their record field names.
using Setter = std::function<bool(ModelArrays&, std::string_view)>;

std::map<std::string, Setter> SettingFields() {
  using zor::OptimisationRecord;
  using zor::ProjectSettingsRecord;
  auto optReal = [](double OptimisationRecord::*f) -> Setter {
    return [f](ModelArrays& m, std::string_view v) { return ParseNumber(v, m.optimisation.*f); };
  };
  auto optInt = [](int OptimisationRecord::*f) -> Setter {
    return [f](ModelArrays& m, std::string_view v) { return ParseInteger(v, m.optimisation.*f); };
  };
  auto optFlag = [](bool OptimisationRecord::*f) -> Setter {
    return [f](ModelArrays& m, std::string_view v) { return ParseFlag(v, m.optimisation.*f); };
  };
  auto setReal = [](double ProjectSettingsRecord::*f) -> Setter {
    return [f](ModelArrays& m, std::string_view v) { return ParseNumber(v, m.projectSettings.*f); };
  };
  auto setInt = [](int ProjectSettingsRecord::*f) -> Setter {
    return [f](ModelArrays& m, std::string_view v) { return ParseInteger(v, m.projectSettings.*f); };
  };
  auto setFlag = [](bool ProjectSettingsRecord::*f) -> Setter {
    return [f](ModelArrays& m, std::string_view v) { return ParseFlag(v, m.projectSettings.*f); };
  };
  return {
      {"ZielFlag", optInt(&OptimisationRecord::ZielFlag)},
      {"preOptimiseAuxPoints", optFlag(&OptimisationRecord::preOptimiseAuxPoints)},
      {"usePso", optFlag(&OptimisationRecord::usePso)},
      {"reduceAnchorForces", setFlag(&ProjectSettingsRecord::reduceAnchorForces)},
      {"reducePileForces", setFlag(&ProjectSettingsRecord::reducePileForces)},
      {"reduceMemberForces", setFlag(&ProjectSettingsRecord::reduceMemberForces)},
      {"calc3D", setFlag(&ProjectSettingsRecord::calc3D)},
      {"k0FromFrictionAngle", setFlag(&ProjectSettingsRecord::k0FromFrictionAngle)},
      {"reduceFlankForces", setFlag(&ProjectSettingsRecord::reduceFlankForces)},
      {"forceWeightedFrictionAveraging", setFlag(&ProjectSettingsRecord::forceWeightedFrictionAveraging)},
      {"lambda", optReal(&OptimisationRecord::lambda)},
      {"K0", setReal(&ProjectSettingsRecord::K0)},
      {"calculationDepth", setReal(&ProjectSettingsRecord::calculationDepth)},
      {"fpsi", [](ModelArrays& m, std::string_view v) {
         if (!ParseNumber(v, m.projectSettings.fpsi)) return false;
         m.projectSettings.dilatancyOn = m.projectSettings.fpsi != 0.0;
         return true;
       }},
      {"dilatancyOption", setInt(&ProjectSettingsRecord::dilatancyOption)},
      {"Kombinationsnummer", setInt(&ProjectSettingsRecord::Kombinationsnummer)},
      {"particleCount", optInt(&OptimisationRecord::particleCount)},
      {"iter", optInt(&OptimisationRecord::iter)},
      {"wmin", optReal(&OptimisationRecord::wmin)},
      {"wmax", optReal(&OptimisationRecord::wmax)},
      {"cp", optReal(&OptimisationRecord::cp)},
      {"cg", optReal(&OptimisationRecord::cg)},
      {"startStep", optReal(&OptimisationRecord::startStep)},
      {"abortLimit", optReal(&OptimisationRecord::abortLimit)},
      {"fastShutdown", optFlag(&OptimisationRecord::fastShutdown)},
      {"timeLimit", optReal(&OptimisationRecord::timeLimit)},
      {"vrmin", optReal(&OptimisationRecord::vrmin)},
      {"vrmax", optReal(&OptimisationRecord::vrmax)},
      {"minSafetyFactor", optReal(&OptimisationRecord::minSafetyFactor)},
  };
}

std::string Shortest(double value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

int Usage() {
  std::cerr << "usage: zor-calc [--optimise] [--set NAME=VALUE ...] FILE\n"
               "       zor-calc --version\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  bool optimise = false;
  std::string file;
  std::vector<std::pair<std::string, std::string>> settings;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--version") {
      std::cout << zor::ProgramTitle() << '\n';
      return 0;
    }
    if (arg == "--optimise") {
      optimise = true;
    } else if (arg == "--set") {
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
      return Usage();
    }
  }
  if (file.empty()) return Usage();

  const auto fields = SettingFields();
  for (const auto& [name, value] : settings) {
    if (fields.find(name) == fields.end()) {
      std::cerr << "zor-calc: unknown setting " << name << '\n';
      return 2;
    }
  }

  // Messages go to standard error by their text; the result box goes to standard output.
  struct ConsolePlatform : zor::HeadlessPlatform {
    int ShowMessageText(const std::string& text, int /*captionId*/, int /*style*/) override {
      std::string shown = text;
      for (char& c : shown) {
        if (c == '\r') c = '\n';
      }
      std::cout << shown << '\n';
      messageTexts.push_back(text);
      return zor::kButtonOk;
    }
  } console;
  console.echoToStderr = true;
  zor::ScopedPlatform installed(console);

  auto model = zor::MakeModel();
  if (zor::LoadAndBuildModel(*model, file) != 0) return 1;
  for (const auto& [name, value] : settings) {
    if (!fields.at(name)(*model, value)) {
      std::cerr << "zor-calc: bad value for " << name << ": " << value << '\n';
      return 2;
    }
  }

  const std::string invalid = zor::InvalidCalculationSetting(*model);
  if (!invalid.empty()) {
    std::cerr << "zor-calc: setting out of range: " << invalid << '\n';
    return 2;
  }

  zor::AnalysisContext context;
  zor::MeshSessionState session;
  zor::CalculateOnce(*model, context);
  std::int64_t evaluations = model->optimisation.evaluationCount;
  if (optimise) evaluations += zor::Optimise(*model, context, session).evaluationCount;
  const auto& o = model->optimisation;
  const std::string machineLine = "targetValue=" + Shortest(o.targetValue) + " tensionPenalty=" +
                                  Shortest(o.tensionPenalty) + " invalidGeometry=" +
                                  (o.invalidGeometry ? "1" : "0") + " evaluations=" + std::to_string(evaluations);
  const int finished = zor::FinishCalculation(*model);
  std::cout << machineLine << '\n';
  return finished == 0 ? 0 : 1;
}
