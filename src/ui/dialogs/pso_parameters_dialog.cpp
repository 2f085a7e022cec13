// Template 4320 "Parameter der Partikel Schwarm Optimierung" and its procedure.
#include "ui/dialogs/pso_parameters_dialog.h"

#include <cmath>

#include "analysis/optimisation.h"
#include "datafile/number_format.h"
#include "ui/dialogs/dialog_fields.h"
#include "ui/dialogs/dialog_template.h"

namespace zor::ui {
namespace {

// Ids of the PSO parameter controls.
enum Control {
  kVariableCount = 1314,
  kStartStep = 1013,
  kAbortLimit = 1334,
  kTimeLimit = 1329,
  kWmin = 1343,
  kWmax = 1344,
  kCp = 1345,
  kCg = 1346,
  kIterations = 1347,
  kParticles = 1348,
  kFastShutdown = 1221,
  kVrmin = 1017,
  kVrmax = 1018,
  kMinSafetyFactor = 1312,
};

// kConvergence spans both columns below the other two boxes.
enum Box { kGeneral = 1, kLiterature, kConvergence };

constexpr ControlTemplate kControls[] = {
    GroupBox(kGeneral, "Allgemeine Parameter", {kDialogBox, 0, 0}),
    Label("Startwert für Geometrieänderungen\n Wert groß/ klein: große oder kleine Geometrieänderungen",
          {kGeneral, 0, 0}),
    EditField(kStartStep, {kGeneral, 0, 1, 2}),
    Label("Untere Abbruchgrenze bezüglich  Zielfunktion", {kGeneral, 1, 0}),
    EditField(kAbortLimit, {kGeneral, 1, 1, 2}),
    Label("Zeitlimit in Sekunden", {kGeneral, 2, 0}),
    EditField(kTimeLimit, {kGeneral, 2, 1, 2}),
    Label("Untere / obere Interpolationsgrenze für Rel.Versch.\nvrmin  <=  vrel  <=vrmax ", {kGeneral, 3, 0}),
    EditField(kVrmin, {kGeneral, 3, 1}),
    EditField(kVrmax, {kGeneral, 3, 2}),
    Label("Untergrenze der Standsicherheit", {kGeneral, 4, 0}),
    EditField(kMinSafetyFactor, {kGeneral, 4, 1, 2}),
    GroupBox(kLiterature, "nach Literatur PSO", {kDialogBox, 0, 1}),
    Label("wmin / wmax", {kLiterature, 0, 0}),
    EditField(kWmin, {kLiterature, 0, 1}),
    EditField(kWmax, {kLiterature, 0, 2}),
    Label("cp = Wichtung lokaler bester Partikel", {kLiterature, 1, 0}),
    EditField(kCp, {kLiterature, 1, 1, 2}),
    Label("cg = Wichtung globaler bester Partikel", {kLiterature, 2, 0}),
    EditField(kCg, {kLiterature, 2, 1, 2}),
    Label("iter = Anzahl der Iterationen (1 bis 1000000)", {kLiterature, 3, 0}),
    EditField(kIterations, {kLiterature, 3, 1, 2}),
    Label("Partikel- Anzahl (1 bis 20140)", {kLiterature, 4, 0}),
    EditField(kParticles, {kLiterature, 4, 1, 2}),
    GroupBox(kConvergence, "Konvergenztest bei PSO", {kDialogBox, 1, 0, 2}),
    CheckBox(kFastShutdown,
             "Schnelle Abschaltung  bei PSO (alternativ: n * iter * Partikel Funktionsaufrufe)",
             {kConvergence, 0, 0, 2}),
    Label("n = derzeitige Zahl der Variablen", {kConvergence, 1, 0}),
    StaticText(kVariableCount, "1", {kConvergence, 1, 1}),
    DefaultButton(kIdOk, "OK", {kButtonBar, 0, 0}),
    PushButton(kIdCancel, "Abbrechen", {kButtonBar, 0, 1}),
};

constexpr DialogTemplate kTemplate{kTemplatePsoParameters, "Parameter der Partikel Schwarm Optimierung",
                                   kDialogPlain, kControls};
const DialogTemplateRegistration kRegistration(kTemplate);

// The real fields shown in the general format, in the order OK reads the first five of them.
struct RealField {
  // Control id of the edit.
  int id;
  // Field of the optimisation record that the edit shows and sets.
  double OptimisationRecord::*field;
  bool positive;  // taken when > 0; otherwise when >= 0
};
// startStep, abortLimit and minSafetyFactor must be above 0; vrmin and vrmax may be 0.
constexpr RealField kLeadingFields[] = {
    {kStartStep, &OptimisationRecord::startStep, true},
    {kAbortLimit, &OptimisationRecord::abortLimit, true},
    {kVrmin, &OptimisationRecord::vrmin, false},
    {kVrmax, &OptimisationRecord::vrmax, false},
    {kMinSafetyFactor, &OptimisationRecord::minSafetyFactor, true},
};
// Read after the time limit.
constexpr RealField kSwarmFields[] = {
    {kWmin, &OptimisationRecord::wmin, true},
    {kWmax, &OptimisationRecord::wmax, true},
    {kCp, &OptimisationRecord::cp, true},
    {kCg, &OptimisationRecord::cg, true},
};

// Each field is read on its own, so a refused value does not keep the later ones from being read.
void ReadRealFields(const DialogControls& controls, std::span<const RealField> fields,
                    OptimisationRecord& o) {
  for (const RealField& f : fields) {
    ReadReal(controls, f.id, o.*f.field, f.positive ? kPositive : kNotNegative);
  }
}

// Typed counts outside these bounds are refused and the stored count kept.
constexpr ValueRange kIterationRange{1.0, kMaxIterations};
constexpr ValueRange kParticleRange{1.0, kMaxParticleCount};

}  // namespace

// Fractions of a second are dropped at 1 s and above: 90.7 shows as 90.
std::string FormatTimeLimit(double seconds) {
  // Whole seconds in 10 characters; a limit too large for them shows as asterisks.
  if (seconds >= 1.0) {
    // Truncated before the size test, so 9999999999.9 still fits.
    const double whole = std::trunc(seconds);
    // 1e10 would need 11 digits, so from there on the field is filled with ten asterisks.
    return whole < 1e10 ? FormatDialogInteger(static_cast<long long>(whole), 10) : std::string(10, '*');
  }
  // Below one second the value keeps one decimal, for example 0.5, and the padding blanks before
  // it are cut.
  const std::string text = FormatFixed(seconds, 16, 1);
  return text.substr(text.find_first_not_of(' '));
}

std::optional<int> DlgProcPsoParameters::Init(DialogControls& controls) {
  OptimisationRecord& o = optimisation_;
  for (const RealField& f : kLeadingFields) ShowReal(controls, f.id, o.*f.field);
  // The time limit is formatted through FormatTimeLimit, not ShowReal, so it shows as whole
  // seconds.
  controls.SetText(kTimeLimit, FormatTimeLimit(o.timeLimit));
  for (const RealField& f : kSwarmFields) ShowReal(controls, f.id, o.*f.field);
  // Ten characters are enough for the largest allowed iteration and particle counts.
  ShowInteger(controls, kIterations, o.iter, 10);
  ShowInteger(controls, kParticles, o.particleCount, 10);
  // fastShutdown is shown as the check state.
  ShowCheck(controls, kFastShutdown, o.fastShutdown);
  // The dimension of the swarm's search: the mesh's variables as last listed.
  ShowInteger(controls, kVariableCount, o.variableCount, 5);
  return std::nullopt;
}

// OK reads the fields in the order Init showed them, except the variable count, which is never
// read.
std::optional<int> DlgProcPsoParameters::Command(int id, DialogControls& controls) {
  if (id == kIdCancel) return kDialogFalse;
  if (id != kIdOk) return std::nullopt;
  OptimisationRecord& o = optimisation_;
  return ReadAllOrNothing(
      controls,
      [&] {
        ReadRealFields(controls, kLeadingFields, o);
        // A time limit of 0 is refused, unlike vrmin and vrmax.
        ReadReal(controls, kTimeLimit, o.timeLimit, kPositive);
        ReadRealFields(controls, kSwarmFields, o);
        // Both counts must be at least 1.
        ReadInteger(controls, kIterations, o.iter, kIterationRange);
        ReadInteger(controls, kParticles, o.particleCount, kParticleRange);
        // The check box is read last and stored in fastShutdown.
        ReadCheck(controls, kFastShutdown, o.fastShutdown);
      },
      o);
}

}  // namespace zor::ui
