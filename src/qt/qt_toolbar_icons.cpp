// Toolbar images: standard ones from the style, the program's own from the resources.
#include "qt/qt_toolbar_icons.h"

#include <QApplication>
#include <QStyle>
#include <array>

#include "qt/qt_resources.h"
#include "ui/command_table.h"

namespace zor::qt {
namespace {

// The program's images in the order of their numbers, 15 first.
constexpr std::array<const char*, ui::kProgramImageCount> kProgramImages = {
    "snap-to-grid",       // 15: CommandId::kToggleSnapToGrid
    "kinematics",         // 16: CommandId::kKinematics
    "force-polygon",      // 17: CommandId::kMechanismForcePolygon
    "full-geometry",      // 18: CommandId::kFullGeometry
    "move-mesh-point",    // 19: CommandId::kMoveMeshPoint
    "move-layer-point",   // 20: CommandId::kMoveLayerPoint
    "move-anchor-point",  // 21: CommandId::kMoveAnchorPoint
    "move-load-point",    // 22: CommandId::kMoveSurfaceLoadPoint
    "move-water-point",   // 23: CommandId::kMoveWaterPoint
    "calculate-once",     // 24: CommandId::kCalculateOnce
    "colour-symbols",     // 25: CommandId::kColourSymbols
    "user-guide",         // 26: CommandId::kUserGuide
    "zoom",               // 27: CommandId::kZoomRectangle
    "move-member",        // 28: CommandId::kMoveMember
    "move-member-point",  // 29: CommandId::kMoveMemberPoint
    "move-area-load",     // 30: CommandId::kMoveAreaLoadPoint
    "numbering",          // 31: CommandId::kToggleNumbering
    "plot-window",        // 32: CommandId::kPlotWindow
    "move-text",          // 33: CommandId::kMoveTextBlock
    "view-settings",      // 34: CommandId::kViewSettings
    "change-mesh-point",  // 35: CommandId::kChangeMeshPoint
    "optimise",           // 36: CommandId::kOptimise
    "element-forces",     // 37: CommandId::kChooseElementForcePolygon
    "layer-colours",      // 38: CommandId::kToggleLayerColours
    "end-mouse-command",  // 39: CommandId::kEndMouseCommand
};

}  // namespace

QString ProgramImagePath(int image) {
  const int index = image - ui::kFirstProgramImage;
  if (index < 0 || index >= ui::kProgramImageCount) return {};
  return QStringLiteral(":/icons/%1.svg").arg(QLatin1String(kProgramImages[static_cast<std::size_t>(index)]));
}

QIcon ToolbarIcon(int image) {
  InitResources();
  QStyle* style = QApplication::style();
  switch (image) {
    case 5:  // delete
      return style->standardIcon(QStyle::SP_TrashIcon);
    case 7:  // open file
      return style->standardIcon(QStyle::SP_DialogOpenButton);
    case 8:  // save file
      return style->standardIcon(QStyle::SP_DialogSaveButton);
    case 9:  // print preview: a page under a magnifier
      return style->standardIcon(QStyle::SP_FileDialogContentsView);
    case 14:  // print: the style has no printer, so it is drawn like the program's own images
      return QIcon(QStringLiteral(":/icons/print.svg"));
    default:
      break;
  }
  const QString path = ProgramImagePath(image);
  return path.isEmpty() ? QIcon() : QIcon(path);
}

QIcon ApplicationIcon() {
  InitResources();
  // The picture the program information shows as well.
  return QIcon(QStringLiteral(":/information/zor.svg"));
}

}  // namespace zor::qt
