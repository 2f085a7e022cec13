// The layer, load, anchor, pile and member dialogs in the Qt host: the sketches of the anchor and
// pile dialogs load from the resources, Escape in a count dialog without Cancel puts the count
// back, and pictures of the dialogs as they open, for looking at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <utility>

#include "loads/anchors.h"
#include "loads/piles.h"
#include "qt/qt_dialog_host.h"
#include "qt/qt_resources.h"
#include "support/test_environment.h"
#include "ui/dialogs/anchor_dialog.h"
#include "ui/dialogs/area_load_dialog.h"
#include "ui/dialogs/equalise_anchors_dialog.h"
#include "ui/dialogs/layer_or_member_choice_dialog.h"
#include "ui/dialogs/layer_point_dialog.h"
#include "ui/dialogs/layer_values_dialog.h"
#include "ui/dialogs/line_load_dialog.h"
#include "ui/dialogs/member_point_dialog.h"
#include "ui/dialogs/object_count_dialog.h"
#include "ui/dialogs/pile_dialog.h"
#include "ui/dialogs/surface_load_dialog.h"

namespace zor::qt {
namespace {

// Acts on the open modal dialog once the event loop runs.
void OnModal(std::function<void(QtDialogHost&)> step) {
  // The step runs when the event loop next gets control, and that happens inside the modal
  // dialog's own loop. So OnModal has to be called before RunTemplateDialog, and the step is
  // copied into the timer's lambda because OnModal returns long before it runs.
  QTimer::singleShot(0, [step] {
    // The cast gives null when no modal widget is open or when the open one is not a QtDialogHost.
    // A failed ASSERT here returns only from this lambda.
    auto* host = dynamic_cast<QtDialogHost*>(QApplication::activeModalWidget());
    ASSERT_NE(host, nullptr);
    step(*host);
  });
}

// Each sketch resource must load, be at least 300 pixels wide and hold more than 1000 dark pixels.
// The anchor and pile templates must each show exactly one picture label.
TEST(ObjectDialogs, SketchesLoadFromTheResources) {
  // The resources have to be registered before the resource paths below can be turned into
  // pixmaps.
  InitResources();
  for (const char* path : {ui::kAnchorPicture, ui::kPilePicture}) {
    const QPixmap sketch(QString::fromUtf8(path));
    ASSERT_FALSE(sketch.isNull()) << path;
    EXPECT_GE(sketch.width(), 300) << path;
    // Drawn, not blank: the sketch has dark lines on its white ground.
    const QImage image = sketch.toImage();
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
      // A pixel is dark when its gray level is below 80, and the bool adds 0 or 1 to the count.
      for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 80;
    }
    EXPECT_GT(dark, 1000) << path;
  }
  // These settings only serve to construct the choice logic.
  ProjectSettingsRecord unused;
  for (const int id : {ui::kTemplateAnchor, ui::kTemplatePile}) {
    ui::DialogTransferBlock block;
    // The choice logic is paired here with the anchor and pile templates, and only the labels that
    // the host builds from each template are counted.
    ui::DlgProcLayerOrMemberChoice logic(unused, block);
    QtDialogHost host(*ui::FindDialogTemplate(id), logic);
    int shown = 0;
    for (const QLabel* label : host.findChildren<QLabel*>()) shown += !label->pixmap().isNull();
    EXPECT_EQ(shown, 1) << id;
  }
}

// The count dialog raises the layer count as soon as it opens. Escape has to undo that raise,
// because the dialog has no Cancel button.
TEST(ObjectDialogs, EscapeInACountDialogWithoutCancelPutsTheCountBack) {
  ObjectCounts counts;
  ui::DlgProcLayerCount logic(counts);
  OnModal([&counts](QtDialogHost& host) {
    EXPECT_EQ(counts.layerCount, 1);  // raised at once
    // Without a Cancel control, the only other way out is OK, which would keep the raised count.
    EXPECT_EQ(host.Control(ui::kIdCancel), nullptr);
    QTest::keyClick(&host, Qt::Key_Escape);
  });
  // Escape rejects the dialog, so it returns kDialogFalse, and the count falls back from 1 to 0.
  EXPECT_EQ(RunTemplateDialog(nullptr, ui::kLayerCountDialog.templateId, logic), ui::kDialogFalse);
  EXPECT_EQ(counts.layerCount, 0);
}

// The end lies 10 along the anchor's direction at 0 degrees. Typing -90 turns it so that the same
// distance points straight down: x 0, y -10.
TEST(ObjectDialogs, AnchorAngleTypedInTheWindowTurnsTheAnchor) {
  AnchorRecord anchor;
  anchor.x_Ende = 10.0;
  anchor.VP_Laenge = 4.0;
  // This fills the derived values that the dialog shows, such as the angle the edit starts with.
  PrepareOneAnchorGeometry(anchor);
  ui::DialogTransferBlock block;
  ui::DlgProcAnchor logic(anchor, block);
  OnModal([](QtDialogHost& host) {
    // The angle edit is looked up by its control id. A null cast means that control is missing or
    // is not a line edit.
    auto* angle = qobject_cast<QLineEdit*>(host.Control(1027));
    ASSERT_NE(angle, nullptr);
    EXPECT_EQ(angle->text(), "0.00000");
    angle->setText("-90");
    // Clicking OK accepts the dialog, so RunTemplateDialog reports kDialogTrue and the typed angle
    // is applied.
    qobject_cast<QPushButton*>(host.Control(ui::kIdOk))->click();
  });
  EXPECT_EQ(RunTemplateDialog(nullptr, ui::kTemplateAnchor, logic), ui::kDialogTrue);
  // x is checked with a tolerance because the turned end may carry a rounding remainder near zero.
  EXPECT_NEAR(anchor.x_Ende, 0.0, 1e-12);
  EXPECT_DOUBLE_EQ(anchor.y_Ende, -10.0);
}

// Pictures of every dialog of the object editors as it opens, filled with the values of a small
// project, for looking at.
TEST(ObjectDialogs, Pictures) {
  const QString folder = QString::fromStdString(test::PictureDir());
  ObjectCounts counts;
  counts.layerCount = 3;
  ProjectSettingsRecord settings;
  LayerRecord layer;
  layer.pointCount = 4;
  layer.x[2] = 12.5;
  layer.y[2] = -3.25;
  layer.gamma_f = 19.0;
  layer.gamma_r = 21.0;
  layer.phi = 32.5;
  layer.c = 5.0;
  layer.cgrad = 0.5;
  AnchorRecord anchor;
  anchor.AktivFlag = 1;
  anchor.x_Kopf = 2.0;
  anchor.y_Kopf = -1.5;
  anchor.x_Ende = 12.0;
  anchor.y_Ende = -6.0;
  anchor.AS_Kraft = 120.0;
  anchor.VP_Laenge = 4.0;
  anchor.t = 35.0;
  PrepareOneAnchorGeometry(anchor);
  // The equalise dialog takes the whole anchor array, and the one anchor is placed at index 1.
  Arr1<AnchorRecord, kMaxObjects> anchors{};
  anchors[1] = anchor;
  Arr1<PileRecord, kMaxObjects> piles{};
  PileRecord& pile = piles[1];
  pile.x_Kopf = 5.0;
  pile.x_Ende = 5.0;
  pile.y_Ende = -10.0;
  // The defaults are set through the array for pile 1, and the distribution points then come from
  // that same pile by reference.
  SetPileDefaults(1, piles);
  SetPileDistributionPoints(pile);
  SurfaceLoadRecord surface;
  surface.AktivFlag = 1;
  surface.x_AnfOrt = 2.0;
  surface.x_EndOrt = 6.0;
  surface.Fn_Anf = surface.Fn_End = 20.0;
  surface.rf_n = surface.rf_t = 1.0;
  AreaLoadRecord area;
  area.AktivFlag = 1;
  area.x_AnfOrt = 2.0;
  area.x_EndOrt = 6.0;
  area.y_AnfOrt = area.y_EndOrt = -4.0;
  area.Fy_Anf = area.Fy_End = -15.0;
  LineLoadRecord line;
  line.AktivFlag = 1;
  line.x_Ort = 4.0;
  line.y_Ort = -2.0;
  line.Kraft_Fx = 10.0;
  line.Kraft_Fy = -25.0;
  MemberRecord member;
  member.AktivFlag = 1;
  member.x[1] = 1.0;
  member.y[1] = -0.5;
  member.Wichte = 25.0;
  member.Tau = 10.0;
  // This one block is shared by every dialog that takes a transfer block, so they all open with
  // the same numbers.
  ui::DialogTransferBlock block;
  block.number1 = 2;
  block.number2 = 3;
  block.value1 = 10.0;
  block.value3 = 1.0;

  ui::DlgProcLayerCount layerCount(counts);
  ui::DlgProcLayerOrMemberChoice choice(settings, block);
  ui::DlgProcLayerValues layerValues(layer, block);
  ui::DlgProcLayerPoint layerPoint(layer, block);
  ui::DlgProcSurfaceLoadCount surfaceCount(counts);
  ui::DlgProcAreaLoadCount areaCount(counts);
  ui::DlgProcCreateLineLoads lineCount(counts);
  ui::DlgProcSurfaceLoad surfaceLoad(surface, block);
  ui::DlgProcAreaLoad areaLoad(area, block);
  ui::DlgProcLineLoad lineLoad(line, block);
  ui::DlgProcQuickAnchors anchorCount(counts);
  ui::DlgProcQuickPiles pileCount(counts);
  ui::DlgProcAnchor anchorDialog(anchor, block);
  ui::DlgProcEqualiseAnchors equalise(anchors, block);
  ui::DlgProcPile pileDialog(pile, block);
  ui::DlgProcMemberCount memberCount(counts);
  ui::DlgProcMemberProperties memberProperties(member, block);
  ui::DlgProcMemberPoint memberPoint(member, block);
  // Each template id is paired with the logic that drives it. The choice logic serves two
  // templates.
  const std::pair<int, ui::DialogLogic*> dialogs[] = {
      {127, &layerCount},  {180, &choice},       {4314, &choice},
      {121, &layerValues}, {4334, &layerPoint},  {128, &surfaceCount},
      {4300, &areaCount},  {4303, &lineCount},   {156, &surfaceLoad},
      {4301, &areaLoad},   {4304, &lineLoad},    {130, &anchorCount},
      {179, &pileCount},   {118, &anchorDialog}, {120, &equalise},
      {177, &pileDialog},  {4311, &memberCount}, {4312, &memberProperties},
      {4335, &memberPoint}};
  // Each pass queues its step before running the dialog, so the step acts on that dialog's own
  // window.
  for (const auto& [id, logic] : dialogs) {
    SCOPED_TRACE(id);
    const QString file = folder + QStringLiteral("/dialog_%1.png").arg(id);
    // The file name is captured by value because the step runs only after this lambda's caller has
    // moved on.
    OnModal([file](QtDialogHost& host) {
      EXPECT_TRUE(host.grab().save(file));
      // Every text fits: no widget is smaller than it asks to be.
      for (const QWidget* w : host.findChildren<QWidget*>()) {
        // Line edits are left out of the size check.
        if (w->isVisible() && !w->inherits("QLineEdit")) {
          EXPECT_GE(w->width(), w->minimumSizeHint().width()) << w->metaObject()->className();
          EXPECT_GE(w->height(), w->minimumSizeHint().height()) << w->metaObject()->className();
        }
      }
      EXPECT_LE(host.height(), 720);
      // Rejecting closes the dialog, so RunTemplateDialog returns and the loop moves on; its
      // result is not checked.
      host.reject();
    });
    RunTemplateDialog(nullptr, id, *logic);
  }
}

}  // namespace
}  // namespace zor::qt
