// Template 120 "Ankerwerte gleichsetzen" and its procedure.
#include "ui/dialogs/equalise_anchors_dialog.h"

#include <algorithm>
#include <cmath>

#include "loads/anchors.h"
#include "loads/layer_polygons.h"
#include "ui/dialogs/dialog_fields.h"
#include "ui/dialogs/dialog_template.h"
#include "ui/dialogs/object_dialog_fields.h"

namespace zor::ui {
namespace {

// Control ids of template 120; each checkbox 1022 to 1025 goes with the edit 1028 to 1031 on the
// same row.
enum Control {
  kSameBond = 1022,
  kSameLength = 1023,
  kSameGroutedLength = 1024,
  kSameAngle = 1025,
  kBond = 1028,
  kLength = 1029,
  kGroutedLength = 1030,
  kAngle = 1031,
};

enum Box { kAnchors = 1 };

// Four rows, each with a checkbox and the edit whose value it applies to every anchor.
constexpr ControlTemplate kControls[] = {
    GroupBox(kAnchors, "Anker", {kDialogBox, 0, 0}),
    CheckBox(kSameBond, "Spannungen t gleichsetzen", {kAnchors, 0, 0}),
    EditField(kBond, {kAnchors, 0, 1}),
    CheckBox(kSameLength, "Gesamtlängen gleichsetzen", {kAnchors, 1, 0}),
    EditField(kLength, {kAnchors, 1, 1}),
    CheckBox(kSameGroutedLength, "Verpreßlängen gleichsetzen", {kAnchors, 2, 0}),
    EditField(kGroutedLength, {kAnchors, 2, 1}),
    CheckBox(kSameAngle, "Winkel gleichsetzen", {kAnchors, 3, 0}),
    EditField(kAngle, {kAnchors, 3, 1}),
    DefaultButton(kIdOk, "OK", {kButtonBar, 0, 0}),
    PushButton(kIdCancel, "Abbrechen", {kButtonBar, 0, 1}),
};

constexpr DialogTemplate kTemplate{kTemplateEqualiseAnchors, "Ankerwerte gleichsetzen", kDialogPlain,
                                   kControls};
const DialogTemplateRegistration kRegistration(kTemplate);

}  // namespace

std::optional<int> DlgProcEqualiseAnchors::Init(DialogControls& controls) {
  // The anchor array is indexed from 1, so anchors_[1] is the first anchor.
  const AnchorRecord& first = anchors_[1];
  double unused = 0.0;  // anchor 1 keeps its grouted length, whatever its length
  // Length and angle are measured from the head to the end of anchor 1.
  SegmentLengthAndAngle(first.x_Kopf, first.y_Kopf, first.x_Ende, first.y_Ende, unused, length_, angle_);
  t_ = first.t;
  groutedLength_ = first.VP_Laenge;
  ShowReal(controls, kBond, t_);
  ShowReal(controls, kLength, length_);
  ShowReal(controls, kGroutedLength, groutedLength_);
  ShowReal(controls, kAngle, angle_);
  // Every checkbox starts cleared, so OK with nothing checked changes no anchor value; the
  // geometry is still rebuilt.
  for (const int box : {kSameBond, kSameLength, kSameGroutedLength, kSameAngle})
    ShowCheck(controls, box, false);
  return std::nullopt;
}

std::optional<int> DlgProcEqualiseAnchors::Command(int id, DialogControls& controls) {
  if (id == kIdCancel) return kDialogFalse;
  if (id != kIdOk) return std::nullopt;
  // The checks are read before the values, so the edit of an unchecked row is never read and may
  // hold any text.
  const bool sameBond = controls.IsChecked(kSameBond);
  const bool sameLength = controls.IsChecked(kSameLength);
  const bool sameGroutedLength = controls.IsChecked(kSameGroutedLength);
  const bool sameAngle = controls.IsChecked(kSameAngle);
  const std::optional<int> read = ReadAllOrNothing(
      controls,
      [&] {
        if (sameBond) ReadReal(controls, kBond, t_, kStoredNotNegative);
        if (sameLength) ReadReal(controls, kLength, length_, kStoredNotNegative);
        if (sameGroutedLength) ReadReal(controls, kGroutedLength, groutedLength_, kStoredNotNegative);
        // The angle has its own test, kAnchorAngle, unlike the three values that only must not be
        // negative.
        if (sameAngle) ReadReal(controls, kAngle, angle_, kAnchorAngle);
      },
      t_, length_, groutedLength_, angle_);
  if (!read) return read;

  // Clamping keeps the loops inside the array: a negative number1 gives no anchors and a number
  // above kMaxObjects stops at kMaxObjects.
  const int count = std::clamp(block_.number1, 0, kMaxObjects);
  // A copy of every anchor, so that one anchor that does not fit can roll back all of them.
  const AnchorArray before = anchors_;
  for (int i = 1; i <= count; ++i) {
    AnchorRecord& a = anchors_[i];
    // The angle goes first. An anchor turns about its head with its current lengths, and a new
    // total length that follows is laid along the new direction.
    if (sameAngle) {
      PointsFromAngleAndLengths(a.x_Kopf, a.y_Kopf, a.x_Ende, a.y_Ende, a.VP_Laenge, a.groutStartX,
                                a.groutStartY, a.dirX, a.dirY, a.totalLength, angle_);
    }
    if (sameGroutedLength) a.VP_Laenge = groutedLength_;
    // The new total length places the end along dirX/dirY and keeps the grouted length at its
    // ratio.
    if (sameLength) {
      a.totalLength = length_;
      PointsAlongDirection(a.x_Kopf, a.y_Kopf, a.x_Ende, a.y_Ende, a.VP_Laenge, a.groutRatio, a.groutStartX,
                           a.groutStartY, a.dirX, a.dirY, a.totalLength);
    }
    // t has no effect on the geometry, so it is simply copied.
    if (sameBond) a.t = t_;
  }
  // An end the data file cannot hold refuses the length (or, with the length kept, the angle).
  for (int i = 1; i <= count; ++i) {
    // The check runs only after every anchor has been changed; the first anchor that does not fit
    // stops the whole change.
    if (AnchorEndFitsDataFile(anchors_[i])) continue;
    const AnchorRecord& head = before[i];
    // The refused anchor's angle in degrees: the new one if it was applied, otherwise the one from
    // its saved direction.
    const double angle = sameAngle ? angle_ : std::atan2(head.dirY, head.dirX) / kDegreesToRadians;
    anchors_ = before;
    if (sameLength) {
      ReportRefusedField(controls, {kLength, DescribeAccepted(LengthsWithEndInFile(head, angle), false)});
    } else {
      ReportRefusedField(controls, {kAngle, DescribeAdmissible(false)});
    }
    // nullopt keeps the dialog open with all anchors as they were before OK.
    return std::nullopt;
  }
  // The derived geometry is rebuilt for the first count anchors only after all of them fit.
  PrepareAnchorGeometry(count, anchors_);
  return kDialogTrue;
}

}  // namespace zor::ui
