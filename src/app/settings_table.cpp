// The settings table of zor-calc: parsing, the ranges of the dialogs and the first-load defaults.
#include "app/settings_table.h"

#include <algorithm>
#include <charconv>
#include <iomanip>
#include <string>
#include <type_traits>
#include <variant>

#include "analysis/calculation.h"

namespace zor::app {
namespace {

using Field = std::variant<int OptimisationRecord::*, double OptimisationRecord::*,
                           bool OptimisationRecord::*, int ProjectSettingsRecord::*,
                           double ProjectSettingsRecord::*, bool ProjectSettingsRecord::*>;

// A settings name maps to a member pointer of one of the two records, and the pointer's type picks
// the parser, the printed text and the kind range.
struct Setting {
  const char* name;
  Field field;
  const char* defaultNote;  // the default, where it depends on the project; null: the first-load value
};

using O = OptimisationRecord;
using P = ProjectSettingsRecord;

// The order here is the order of the --help listing; Find returns the first entry with a matching
// name.
const Setting kSettings[] = {
    {"ZielFlag", &O::ZielFlag, "from the file (1 Traglast, 2 Standsicherheit)"},
    {"preOptimiseAuxPoints", &O::preOptimiseAuxPoints, nullptr},
    {"usePso", &O::usePso, nullptr},
    {"reduceAnchorForces", &P::reduceAnchorForces, nullptr},
    {"reducePileForces", &P::reducePileForces, nullptr},
    {"reduceMemberForces", &P::reduceMemberForces, nullptr},
    {"calc3D", &P::calc3D, nullptr},
    {"k0FromFrictionAngle", &P::k0FromFrictionAngle, nullptr},
    {"reduceFlankForces", &P::reduceFlankForces, nullptr},
    {"forceWeightedFrictionAveraging", &P::forceWeightedFrictionAveraging, nullptr},
    {"lambda", &O::lambda, nullptr},
    {"K0", &P::K0, nullptr},
    {"calculationDepth", &P::calculationDepth, nullptr},
    {"fpsi", &P::fpsi, nullptr},
    {"dilatancyOption", &P::dilatancyOption, nullptr},
    {"Kombinationsnummer", &P::Kombinationsnummer, nullptr},
    {"particleCount", &O::particleCount, nullptr},
    {"iter", &O::iter, nullptr},
    {"wmin", &O::wmin, nullptr},
    {"wmax", &O::wmax, nullptr},
    {"cp", &O::cp, nullptr},
    {"cg", &O::cg, nullptr},
    {"startStep", &O::startStep, "ground-line length / 20 / sqrt(number of variables)"},
    {"abortLimit", &O::abortLimit, "1e-06 for ZielFlag 2, else 1e-05"},
    {"fastShutdown", &O::fastShutdown, nullptr},
    {"timeLimit", &O::timeLimit, nullptr},
    {"vrmin", &O::vrmin, nullptr},
    {"vrmax", &O::vrmax, nullptr},
    {"minSafetyFactor", &O::minSafetyFactor, nullptr},
};

// Exact, case-sensitive match on the name; nullptr for an unknown name.
const Setting* Find(std::string_view name) {
  const auto found = std::find_if(std::begin(kSettings), std::end(kSettings),
                                  [&](const Setting& s) { return name == s.name; });
  return found == std::end(kSettings) ? nullptr : found;
}

// Numbers in from_chars notation with the whole text consumed: "12x", "" or a leading '+' or blank
// return false, as does a value out of range.
template <class T>
bool Parse(std::string_view text, T& value) {
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

// Only these six spellings are accepted; any other text returns false and leaves the flag
// unchanged.
bool Parse(std::string_view text, bool& value) {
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

// The member pointer's record type picks the record within the model.
template <class T>
T& Member(ModelArrays& m, T OptimisationRecord::*field) {
  return m.optimisation.*field;
}
template <class T>
T& Member(ModelArrays& m, T ProjectSettingsRecord::*field) {
  return m.projectSettings.*field;
}

// What a field of the kind accepts.
template <class Record, class T>
const char* KindRange(T Record::*) {
  // if constexpr keeps only the branch of the field's type, so a double field falls through to
  // "any number".
  if constexpr (std::is_same_v<T, bool>) return "0 or 1";
  if constexpr (std::is_same_v<T, int>) return "any integer";
  return "any number";
}

std::string Text(int value) {
  return std::to_string(value);
}
std::string Text(bool value) {
  return value ? "1" : "0";
}
// The shortest text that reads back to the same double: 0.1 prints as "0.1", and 1e-05 as "1e-05".
std::string Text(double value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

// The accepted values: the dialogs' range, else what the field's kind allows.
std::string Range(const Setting& setting) {
  // A range known to SettingRangeText is shown in preference to the kind's general range.
  if (std::string range = SettingRangeText(setting.name); !range.empty()) return range;
  return std::visit([](auto field) { return std::string(KindRange(field)); }, setting.field);
}

}  // namespace

bool IsSettingName(std::string_view name) {
  return Find(name) != nullptr;
}

bool ApplySetting(ModelArrays& model, std::string_view name, std::string_view value) {
  const Setting* setting = Find(name);
  if (setting == nullptr) return false;
  // The field's stored pointer type decides which Parse overload writes straight into the model's
  // record.
  const bool parsed =
      std::visit([&](auto field) { return Parse(value, Member(model, field)); }, setting->field);
  // Dilatancy is on exactly when its factor is not zero, as the dilatancy dialog sets it.
  if (parsed && name == "fpsi") model.projectSettings.dilatancyOn = model.projectSettings.fpsi != 0.0;
  return parsed;
}

void PrintSettings(std::ostream& out) {
  // The defaults come from a fresh model given the new-project defaults and then the first-load
  // defaults; an entry with a note prints the note instead.
  auto defaults = MakeModel();
  SetNewProjectRecordDefaults(defaults->projectSettings, defaults->optimisation);
  ApplyFirstLoadDefaults(*defaults, {});
  for (const Setting& setting : kSettings) {
    const std::string value =
        setting.defaultNote != nullptr
            ? setting.defaultNote
            : std::visit([&](auto field) { return Text(Member(*defaults, field)); }, setting.field);
    // std::left stays in force, so both padded columns are left-aligned, 32 and 18 characters
    // wide.
    out << "  " << std::left << std::setw(32) << setting.name << std::setw(18) << Range(setting) << value
        << '\n';
  }
}

}  // namespace zor::app
