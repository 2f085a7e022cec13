// The model's revision and the question about unsaved changes.
#include "ui/commands/project_changes.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "datafile/data_file_writer.h"
#include "platform/services.h"
#include "platform/string_table.h"
#include "ui/commands/command_dispatcher.h"

namespace zor::ui {
namespace {

constexpr int kTextDateLine = 587;  // "$ Datum =": the header line that changes with the day

// Hashes the lines of a data file (FNV-1a), leaving out the date of writing.
class FingerprintOutput : public TextOutput {
 public:
  void WriteLine(std::string_view bytes) override {
    if (bytes.starts_with(datePrefix_)) return;
    for (const char c : bytes) Add(static_cast<unsigned char>(c));
    Add('\n');
  }
  std::uint64_t hash = 14695981039346656037ULL;

 private:
  void Add(unsigned char byte) {
    hash ^= byte;
    hash *= 1099511628211ULL;
  }
  std::string datePrefix_ = LoadStringWindows1252(kTextDateLine);
};

// Coordinates the program computes (points placed from their variables, loads fitted to the
// ground) carry rounding noise from one calculation to the next; a change smaller than this
// share of the model's width is none.
constexpr double kCoordinateResolution = 1e-9;

double Quantised(double value, double quantum) {
  return std::round(value / quantum) * quantum + 0.0;  // + 0.0: no negative zero
}

}  // namespace

std::uint64_t ModelFingerprint(const ModelArrays& model) {
  auto copy = std::make_unique<ModelArrays>(model);
  const ProjectSettingsRecord& s = copy->projectSettings;
  const double quantum = kCoordinateResolution * std::max(std::abs(s.xmax - s.xmin), 1.0);
  const int points = std::clamp(copy->meshSizes.pointCount, 0, kMaxPointSlots);
  for (int p = 1; p <= points; ++p) {
    MeshPointRecord& point = copy->meshPoints[p];
    point.x = Quantised(point.x, quantum);
    point.y = Quantised(point.y, quantum);
  }
  for (SurfaceLoadRecord& load : copy->surfaceLoads) {
    load.x_AnfOrt = Quantised(load.x_AnfOrt, quantum);
    load.y_AnfOrt = Quantised(load.y_AnfOrt, quantum);
    load.x_EndOrt = Quantised(load.x_EndOrt, quantum);
    load.y_EndOrt = Quantised(load.y_EndOrt, quantum);
  }
  FingerprintOutput output;
  const int status = WriteDataFileTo(output, kProjectFileExtension, std::as_const(*copy));
  // A model the writer refuses differs from every model it writes.
  return status == 0 ? output.hash : ~output.hash;
}

void NoteModelRevision(MainWindowState& state) {
  const std::uint64_t fingerprint = ModelFingerprint(state.Model());
  if (fingerprint == state.modelFingerprint) return;
  state.modelFingerprint = fingerprint;
  ++state.modelRevision;
}

void AcceptCalculatedModel(MainWindowState& state) {
  state.modelFingerprint = ModelFingerprint(state.Model());
}

void MarkModelSaved(MainWindowState& state) {
  NoteModelRevision(state);
  state.savedRevision = state.modelRevision;
}

bool HasUnsavedChanges(const MainWindowState& state) {
  return state.modelRevision != state.savedRevision;
}

bool ConfirmDiscardChanges(MainWindowState& state) {
  NoteModelRevision(state);
  if (!HasUnsavedChanges(state)) return true;
  switch (MessageBoxFromIds(kTextSaveChanges, kCaptionSaveChanges, kStyleYesNoCancel | kStyleQuestion)) {
    case kButtonYes:
      return SaveProjectUnderChosenName(state);
    case kButtonNo:
      return true;
    default:
      return false;
  }
}

bool MayCloseMainWindow(MainWindowState& state) {
  if (state.closeConfirmed) {
    state.closeConfirmed = false;
    return true;
  }
  return ConfirmDiscardChanges(state);
}

}  // namespace zor::ui
