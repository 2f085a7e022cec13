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
    "snap-to-grid",       // 15: CMD_TOGGLE_SNAP_TO_GRID
    "kinematics",         // 16: CMD_KINEMATICS
    "force-polygon",      // 17: CMD_MECHANISM_FORCE_POLYGON
    "full-geometry",      // 18: CMD_FULL_GEOMETRY
    "move-mesh-point",    // 19: CMD_MOVE_MESH_POINT
    "move-layer-point",   // 20: CMD_MOVE_LAYER_POINT
    "move-anchor-point",  // 21: CMD_MOVE_ANCHOR_POINT
    "move-load-point",    // 22: CMD_MOVE_SURFACE_LOAD_POINT
    "move-water-point",   // 23: CMD_MOVE_WATER_POINT
    "calculate-once",     // 24: CMD_CALCULATE_ONCE
    "colour-symbols",     // 25: CMD_COLOUR_SYMBOLS
    "user-guide",         // 26: CMD_USER_GUIDE
    "zoom",               // 27: CMD_ZOOM_RECTANGLE
    "move-member",        // 28: CMD_MOVE_MEMBER
    "move-member-point",  // 29: CMD_MOVE_MEMBER_POINT
    "move-area-load",     // 30: CMD_MOVE_AREA_LOAD_POINT
    "numbering",          // 31: CMD_TOGGLE_NUMBERING
    "plot-window",        // 32: CMD_PLOT_WINDOW
    "move-text",          // 33: CMD_MOVE_TEXT_BLOCK
    "view-settings",      // 34: CMD_VIEW_SETTINGS
    "change-mesh-point",  // 35: CMD_CHANGE_MESH_POINT
    "optimise",           // 36: CMD_OPTIMISE
    "element-forces",     // 37: CMD_CHOOSE_ELEMENT_FORCE_POLYGON
    "layer-colours",      // 38: CMD_TOGGLE_LAYER_COLOURS
    "end-mouse-command",  // 39: CMD_END_MOUSE_COMMAND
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
