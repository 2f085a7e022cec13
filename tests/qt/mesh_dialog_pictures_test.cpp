// Pictures of the mesh, water-table and capillary dialogs as they open over typical values, for
// looking at; every text fits its control.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <functional>
#include <memory>

#include "qt/qt_dialog_host.h"
#include "support/test_environment.h"
#include "ui/dialogs/bearing_load_mesh_dialog.h"
#include "ui/dialogs/capillary_fringe_dialog.h"
#include "ui/dialogs/displacement_edge_dialog.h"
#include "ui/dialogs/edge_displacement_dialog.h"
#include "ui/dialogs/element_weight_dialog.h"
#include "ui/dialogs/mesh_edge_dialog.h"
#include "ui/dialogs/mesh_point_dialog.h"
#include "ui/dialogs/slope_mesh_dialog.h"
#include "ui/dialogs/water_point_dialog.h"

namespace zor::qt {
namespace {

// The records the dialogs open on: point 12 of a slope mesh on layer 1, its edge 9 with a
// directly assigned strength, the capillary fringe of layer 2.
struct Records {
  ui::DialogTransferBlock block;
  MeshPointRecord point;
  MeshSizes sizes;
  MeshSessionState session;
  DisplacementEdgeRow row{1.0, 0.0};
  MeshEdgeRecord edge;
  ElementRecord element;
  GroundWaterRecord water;
  CapillaryRecord capillary;

  // Sets typical values on top of each member's default state, so the dialogs open on more than
  // empty records.
  Records() {
    block.number1 = 12;
    block.number3 = 22;
    block.number4 = 3;
    block.value1 = 0.5;
    block.flag1 = true;
    point.OptTyp = 3;
    point.AbhaengigkeitsFlag = 1;
    point.x = 12.3456789012;
    point.y = -4.25;
    sizes.elementCount = 10;
    edge.ScherFlag = 1;
    edge.Rand_Typ = 2;
    edge.phi = 27.5;
    edge.c = 2.0;
    element.gamma = 19.5;
    water.AktivFlag = 1;
    water.pointCount = 14;
    water.x[12] = 35.0;
    water.y[12] = -2.5;
    capillary.aktiv_flag = true;
    capillary.suctionMode = 3;
    capillary.layerNumber = 2;
    capillary.hk = 1.2;
    capillary.hAzuhk = 0.4;
    capillary.gammas = 26.5;
    capillary.alpha = 2.0;
    capillary.v_sog = 0.5;
  }
};

TEST(MeshDialogPictures, OpenedOverTypicalValues) {
  Records r;
  // Each entry pairs a template id with a factory for its dialog logic. The lambdas capture r by
  // reference, so all the dialogs work on the same Records, one after another.
  const std::vector<std::pair<int, std::function<std::unique_ptr<ui::DialogLogic>()>>> dialogs = {
      {ui::kTemplateMeshPoint, [&] { return std::make_unique<ui::DlgProcMeshPoint>(r.point, r.block); }},
      {ui::kTemplateBearingLoadMesh, [&] { return std::make_unique<ui::DlgProcBearingLoadMesh>(r.sizes); }},
      {ui::kTemplateSlopeMesh, [&] { return std::make_unique<ui::DlgProcSlopeMesh>(r.sizes, r.session); }},
      {ui::kTemplateDisplacementEdge,
       [&] { return std::make_unique<ui::DlgProcDisplacementEdge>(r.row, r.block); }},
      {ui::kTemplateEdgeDisplacement,
       [&] { return std::make_unique<ui::DlgProcEdgeDisplacement>(r.row, r.block); }},
      {ui::kTemplateMeshEdge, [&] { return std::make_unique<ui::DlgProcMeshEdge>(r.edge, r.block); }},
      {ui::kTemplateElementWeight,
       [&] { return std::make_unique<ui::DlgProcElementWeight>(r.element, r.block); }},
      {ui::kTemplateWaterPoint, [&] { return std::make_unique<ui::DlgProcWaterPoint>(r.water, r.block); }},
      {ui::kTemplateCapillaryFringe,
       [&] { return std::make_unique<ui::DlgProcCapillaryFringe>(r.capillary); }},
  };
  const QString folder = QString::fromStdString(test::PictureDir());
  for (const auto& [id, makeLogic] : dialogs) {
    // Failures inside the loop report the template id of the dialog being checked.
    SCOPED_TRACE(id);
    // The logic is built fresh for each dialog. It is declared before the host, which holds a
    // reference to it, so the host is destroyed first at the end of the iteration.
    const std::unique_ptr<ui::DialogLogic> logic = makeLogic();
    QtDialogHost host(*ui::FindDialogTemplate(id), *logic);
    // The test expects Init to return an empty optional for these records.
    EXPECT_FALSE(logic->Init(host).has_value());
    // Sizing before showing makes the picture and the size checks use the layout's preferred size.
    host.adjustSize();
    host.show();
    // Lets the pending show, layout and paint events run before the window is grabbed.
    QApplication::processEvents();
    // The file name carries the template id, so each dialog writes its own picture and a failed
    // save fails the test.
    EXPECT_TRUE(host.grab().save(folder + QStringLiteral("/dialog_%1.png").arg(id)));
    for (const QWidget* w : host.findChildren<QWidget*>()) {
      // Every visible child except line edits must be at least as large as its minimum size hint
      // in both directions, so no text is cut off.
      if (w->isVisible() && !w->inherits("QLineEdit")) {
        // The class name in the message tells which kind of widget came out too small.
        EXPECT_GE(w->width(), w->minimumSizeHint().width()) << w->metaObject()->className();
        EXPECT_GE(w->height(), w->minimumSizeHint().height()) << w->metaObject()->className();
      }
    }
    // The host is hidden before it and its logic are destroyed at the end of the iteration.
    host.hide();
  }
}

}  // namespace
}  // namespace zor::qt
