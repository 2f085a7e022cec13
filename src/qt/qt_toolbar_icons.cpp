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
    "snap-to-grid",       // 15: 4321
    "kinematics",         // 16: 4207
    "force-polygon",      // 17: 4208
    "full-geometry",      // 18: 4206
    "move-mesh-point",    // 19: 4501
    "move-layer-point",   // 20: 4503
    "move-anchor-point",  // 21: 4505
    "move-load-point",    // 22: 4504
    "move-water-point",   // 23: 4502
    "calculate-once",     // 24: 4801
    "colour-symbols",     // 25: 5078
    "user-guide",         // 26: 4901
    "zoom",               // 27: 4205
    "move-member",        // 28: 5088
    "move-member-point",  // 29: 5084
    "move-area-load",     // 30: 5053
    "numbering",          // 31: 4913
    "plot-window",        // 32: 4301
    "move-text",          // 33: 5005
    "view-settings",      // 34: 4302
    "change-mesh-point",  // 35: 4401
    "optimise",           // 36: 4809
    "element-forces",     // 37: 4209
    "layer-colours",      // 38: 5087
    "end-mouse-command",  // 39: 5090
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
