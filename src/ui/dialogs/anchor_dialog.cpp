// Template 118 "Verpreßanker bzw. Nägel" and its procedure.
#include "ui/dialogs/anchor_dialog.h"

#include <cmath>

#include "loads/anchors.h"
#include "ui/dialogs/dialog_fields.h"
#include "ui/dialogs/dialog_template.h"
#include "ui/dialogs/object_dialog_fields.h"

namespace zor::ui {
namespace {

// Control ids shared by the template and the Show and Read calls; each names one edit field,
// except kNumber, the static that shows the anchor number.
enum Control {
  kHeadX = 1020,
  kHeadY = 1021,
  kGroutedLength = 1023,
  kEndX = 1024,
  kEndY = 1025,
  kSteelForce = 1026,
  kAngle = 1027,
  kLength = 1028,
  kBond = 1029,
  kNumber = 1064,
};

// Group-box ids, starting at 1; they are the parents in the layout triples, with kDialogBox and
// kButtonBar as the outer parents.
enum Box { kAnchorNumber = 1, kNails, kHead, kEnd, kAngleBox, kBondBox, kDefinitions, kRemarks };

constexpr ControlTemplate kControls[] = {
    GroupBox(kAnchorNumber, "Anker- Nr.", {kDialogBox, 0, 0}),
    StaticText(kNumber, "Nr", {kAnchorNumber, 0, 0}),
    CheckBox(kIdAktiv, "aktiv", {kAnchorNumber, 0, 1}),
    GroupBox(kNails, "Nägel : vl = l setzen", {kDialogBox, 0, 1}),
    Label("Nägel können durch Anker simuliert werden mit vl = l", {kNails, 0, 0}),
    GroupBox(kHead, "Ankerkopf", {kDialogBox, 1, 0}),
    Label("x -Kopf", {kHead, 0, 0}),
    EditField(kHeadX, {kHead, 0, 1}),
    Label("y -Kopf", {kHead, 1, 0}),
    EditField(kHeadY, {kHead, 1, 1}),
    GroupBox(kEnd, "Ankerende...", {kDialogBox, 1, 1}),
    Label("x -Ende", {kEnd, 0, 0}),
    EditField(kEndX, {kEnd, 0, 1}),
    Label("y -Ende", {kEnd, 1, 0}),
    EditField(kEndY, {kEnd, 1, 1}),
    GroupBox(kAngleBox, "Winkel", {kDialogBox, 2, 0}),
    Label("Winkel geg. Hor.", {kAngleBox, 0, 0}),
    EditField(kAngle, {kAngleBox, 0, 1}),
    Label("Gesamtlänge l", {kAngleBox, 1, 0}),
    EditField(kLength, {kAngleBox, 1, 1}),
    Label("Änderungen in Winkel -Box haben Vorrang  vor Änderungen in Ankerende -Box", {kAngleBox, 2, 0, 2}),
    GroupBox(kBondBox, "Verbund", {kDialogBox, 2, 1}),
    Label("Ankerstahlkraft As[kN/m]", {kBondBox, 0, 0}),
    EditField(kSteelForce, {kBondBox, 0, 1}),
    Label("Verpresslänge vl", {kBondBox, 1, 0}),
    EditField(kGroutedLength, {kBondBox, 1, 1}),
    Label("t [kN/m*m]", {kBondBox, 2, 0}),
    EditField(kBond, {kBondBox, 2, 1}),
    Picture(kNoControlId, kAnchorPicture, {kDialogBox, 0, 2, 1, 3}),
    GroupBox(kDefinitions, "Definitionen", {kDialogBox, 3, 0, 3}),
    Label(" A [kN/m]  =  min ", {kDefinitions, 0, 0}),
    Label("{Fs (eta_st*a) }", {kDefinitions, 0, 1}),
    Label("{Fv/(eta*a)}", {kDefinitions, 1, 1}),
    Label("Fs [kN] =Grenzkraft des Stahls \nFv [kN] = Grenzkraft der Verpressstrecke", {kDefinitions, 0, 2}),
    Label("a [m] = Ankerabstand                 eta_s und eta sind Sicherheiten \n(nur zum Verständnis)",
          {kDefinitions, 1, 2}),
    Label("Av = t * vl ; A = t * v                                 t =(pi*d*tau) / (a*eta)",
          {kDefinitions, 2, 0, 3}),
    GroupBox(kRemarks, "Anmerkungen", {kDialogBox, 4, 0, 3}),
    Label("Alle Ankerkräfte sind Zugkräfte.\nDie Ankerstahlkraft wird pro m Tiefe eingegeben..\nDer Verbund "
          "wird über v bzw. vl und t berechnet.\n Die Ankerkraft ist stets das Minimum von Stahlkraft und "
          "Verbund: Min(As, t*v)",
          {kRemarks, 0, 0}),
    DefaultButton(kIdOk, "OK", {kButtonBar, 0, 0}),
    PushButton(kIdCancel, "Abbrechen", {kButtonBar, 0, 1}),
};

constexpr DialogTemplate kTemplate{kTemplateAnchor, "Verpreßanker bzw. Nägel", kDialogPlain, kControls};
const DialogTemplateRegistration kRegistration(kTemplate);

// Limit for RelativeChange: a length going from 10 to 10.00005 changes by 5e-6 relative and counts
// as unchanged.
constexpr double kChangeTolerance = 1e-5;

// |now - before|, relative to |now| unless that is 0.
double RelativeChange(double now, double before) {
  const double change = std::abs(now - before);
  // When the new value is 0 the absolute change is used, so an angle going from 0.00001 to 0
  // changes by 1e-5 and is still not above the limit.
  return now != 0.0 ? change / std::abs(now) : change;
}

}  // namespace

// Derives the opening length_ and angle_ from head and end before any field is shown; Command
// compares the typed angle and length against these.
std::optional<int> DlgProcAnchor::Init(DialogControls& controls) {
  // A zero-length anchor also loses its grouted length here.
  SegmentLengthAndAngle(anchor_.x_Kopf, anchor_.y_Kopf, anchor_.x_Ende, anchor_.y_Ende, anchor_.VP_Laenge,
                        length_, angle_);
  ShowObjectNumber(controls, kNumber, block_);
  ShowAktiv(controls, anchor_.AktivFlag);
  ShowReal(controls, kHeadX, anchor_.x_Kopf);
  ShowReal(controls, kHeadY, anchor_.y_Kopf);
  ShowReal(controls, kGroutedLength, anchor_.VP_Laenge);
  ShowReal(controls, kEndX, anchor_.x_Ende);
  ShowReal(controls, kEndY, anchor_.y_Ende);
  ShowReal(controls, kSteelForce, anchor_.AS_Kraft);
  ShowReal(controls, kAngle, angle_);
  ShowReal(controls, kLength, length_);
  ShowReal(controls, kBond, anchor_.t);
  return std::nullopt;
}

std::optional<int> DlgProcAnchor::Command(int id, DialogControls& controls) {
  if (id == kIdCancel) return kDialogFalse;
  if (id != kIdOk) return std::nullopt;
  // a is the record itself, so the reads below write into anchor_ directly; angle and length are
  // copies so that angle_ and length_ keep their opening values for the comparison.
  AnchorRecord& a = anchor_;
  double angle = angle_;
  double length = length_;
  const std::optional<int> read = ReadAllOrNothing(
      controls,
      [&] {
        ReadAktiv(controls, a.AktivFlag);
        ReadReal(controls, kHeadX, a.x_Kopf, kStoredValue);
        ReadReal(controls, kHeadY, a.y_Kopf, kStoredValue);
        ReadReal(controls, kEndX, a.x_Ende, kStoredValue);
        ReadReal(controls, kEndY, a.y_Ende, kStoredValue);
        ReadReal(controls, kSteelForce, a.AS_Kraft, kStoredNotNegative);
        ReadReal(controls, kGroutedLength, a.VP_Laenge, kStoredNotNegative);
        ReadReal(controls, kBond, a.t, kStoredNotNegative);
        // Only the angle uses the kAnchorAngle rule; the length, like the steel force, grouted
        // length and bond, may not be negative.
        ReadReal(controls, kAngle, angle, kAnchorAngle);
        ReadReal(controls, kLength, length, kStoredNotNegative);
      },
      a);
  // A failed read returns its result unchanged, before any end is derived or any geometry rebuilt.
  if (!read) return read;
  // Example: a length of 10 typed as 12 changes by 2 / 12 ≈ 0.17, so the end is recomputed from
  // the head even if new end coordinates were typed as well.
  if (RelativeChange(length, length_) > kChangeTolerance ||
      RelativeChange(angle, angle_) > kChangeTolerance) {
    // Snapshot of the record as read, so a refused length can put every field back.
    const AnchorRecord typed = a;
    PointFromAngleAndLength(a.x_Kopf, a.y_Kopf, a.x_Ende, a.y_Ende, 0.0, length, angle);
    // The end follows from the length: one the data file cannot hold refuses the length.
    if (!AnchorEndFitsDataFile(a)) {
      a = typed;
      // The accepted lengths are worked out from the restored record and the typed angle;
      // returning nullopt gives no dialog result for this OK.
      ReportRefusedField(controls, {kLength, DescribeAccepted(LengthsWithEndInFile(a, angle), false)});
      return std::nullopt;
    }
  }
  // Reached only after every value was read and any derived end fits; only then is the transfer
  // state reset and the geometry rebuilt.
  a.transferState = 0;
  PrepareOneAnchorGeometry(a);
  return kDialogTrue;
}

}  // namespace zor::ui
