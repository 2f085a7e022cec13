// The images of the toolbar buttons and the program's icon.
#pragma once

#include <QIcon>
#include <QString>

namespace zor::qt {

// The icon of a toolbar image number: the platform's standard images below 15, the program's own
// drawings (compiled-in SVG files) from 15 to 39. An unknown number gives an empty icon.
QIcon ToolbarIcon(int image);
// The resource path of a program image, or an empty text when the number is not one of them.
QString ProgramImagePath(int image);
// The program's window icon: the program picture.
QIcon ApplicationIcon();

}  // namespace zor::qt
