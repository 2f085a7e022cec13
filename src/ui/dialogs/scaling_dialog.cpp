// Template 108 "Skalieren" and its procedure.
#include "ui/dialogs/scaling_dialog.h"

#include <string>
#include <utility>

#include "ui/dialogs/dialog_fields.h"
#include "ui/dialogs/dialog_template.h"

namespace zor::ui {
namespace {

// Fixed control ids: Init and Command pair each id with its ViewRecord member by hand, so moving
// an id means changing both.
enum Control { kX1 = 1004, kY1 = 1005, kX0 = 1006, kY0 = 1007, kDx = 1008, kDy = 1009 };
enum Box { kCorners = 1, kIntervals };

constexpr ControlTemplate kControls[] = {
    GroupBox(kCorners, "Eckkoordinaten des Projekts", {kDialogBox, 0, 0}),
    Label("x -links unten", {kCorners, 0, 0}),
    EditField(kX0, {kCorners, 0, 1}),
    Label("y -links unten", {kCorners, 1, 0}),
    EditField(kY0, {kCorners, 1, 1}),
    Label("x -rechts oben", {kCorners, 2, 0}),
    EditField(kX1, {kCorners, 2, 1}),
    Label("y -rechts oben", {kCorners, 3, 0}),
    EditField(kY1, {kCorners, 3, 1}),
    GroupBox(kIntervals, " x-  und y- Intervall", {kDialogBox, 1, 0}),
    Label("dx", {kIntervals, 0, 0}),
    EditField(kDx, {kIntervals, 0, 1}),
    Label("dy", {kIntervals, 1, 0}),
    EditField(kDy, {kIntervals, 1, 1}),
    DefaultButton(kIdOk, "OK", {kButtonBar, 0, 0}),
    PushButton(kIdCancel, "Abbrechen", {kButtonBar, 0, 1}),
};

constexpr DialogTemplate kTemplate{kTemplateScaling, "Skalieren", kDialogPlain, kControls};
const DialogTemplateRegistration kRegistration(kTemplate);

// Three placeholders, filled in order by RefuseNarrowSide with the accepted-value text, the least
// extent and the name of the lower field.
constexpr int kTextLargerBy = 9371;  // "%1, mindestens %2 größer als „%3“"

// Equal corners would be stored as the model rectangle, leaving the picture without a scale.
void RefuseNarrowSide(const DialogControls& controls, double low, double high, int lowId, int highId) {
  // A side of exactly kMinViewExtent passes. Only a smaller difference, including equal corners,
  // is refused.
  if (high - low >= gfx::kMinViewExtent) return;
  const DialogTemplate* dialogTemplate = controls.Template();
  // Without a template the lower field's name stays empty, and the message is still composed.
  std::string lowName = dialogTemplate ? FieldCaption(*dialogTemplate, lowId) : std::string();
  // Only the part after the last ": " is kept, so a caption "A: b" becomes "b". A caption without
  // ": " is kept whole.
  if (const std::size_t colon = lowName.rfind(": "); colon != std::string::npos) lowName.erase(0, colon + 2);
  // The refusal is attached to the upper field (x1 or y1), while the message names the lower one
  // as the reference.
  controls.NoteRefused(highId, Composed(kTextLargerBy, {DescribeAccepted(kAnyValue, false),
                                                        BoundText(gfx::kMinViewExtent), lowName}));
}

}  // namespace

std::optional<int> DlgProcScaling::Init(DialogControls& controls) {
  ShowReal(controls, kX1, view_.x1);
  ShowReal(controls, kY1, view_.y1);
  ShowReal(controls, kX0, view_.x0);
  ShowReal(controls, kY0, view_.y0);
  ShowReal(controls, kDx, view_.gridDx);
  ShowReal(controls, kDy, view_.gridDy);
  return std::nullopt;
}

std::optional<int> DlgProcScaling::Command(int id, DialogControls& controls) {
  // Cancel returns before anything is read, so view_ keeps its values.
  if (id == kIdCancel) return kDialogFalse;
  // Any other control id yields no result.
  if (id != kIdOk) return std::nullopt;
  // A symmetric range, so negative corners are allowed down to the same magnitude as positive
  // ones.
  constexpr ValueRange kCorner{-gfx::kMaxViewCoordinate, gfx::kMaxViewCoordinate};
  // The reader writes straight into view_. ReadAllOrNothing receives view_ as well as the reader.
  return ReadAllOrNothing(
      controls,
      [&] {
        ReadReal(controls, kX0, view_.x0, kCorner);
        ReadReal(controls, kY0, view_.y0, kCorner);
        ReadReal(controls, kX1, view_.x1, kCorner);
        ReadReal(controls, kY1, view_.y1, kCorner);
        // Corners typed in reverse are accepted. For example, x0 = 10 and x1 = 2 become x0 = 2 and
        // x1 = 10. This must come before RefuseNarrowSide, which measures high - low and would
        // otherwise see a negative width.
        if (view_.x0 > view_.x1) std::swap(view_.x0, view_.x1);
        if (view_.y0 > view_.y1) std::swap(view_.y0, view_.y1);
        // Each axis is checked separately, so a rectangle can be refused for its width alone or
        // for its height alone.
        RefuseNarrowSide(controls, view_.x0, view_.x1, kX0, kX1);
        RefuseNarrowSide(controls, view_.y0, view_.y1, kY0, kY1);
        // The grid intervals are read last and must be greater than zero.
        ReadReal(controls, kDx, view_.gridDx, kPositive);
        ReadReal(controls, kDy, view_.gridDy, kPositive);
      },
      view_);
}

}  // namespace zor::ui
