// The three-part status bar.
#include "qt/qt_status_strip.h"

#include <QLabel>

#include "ui/main_window.h"

namespace zor::qt {
namespace {

// The empty pixels left between one part's label and the next; resizeEvent takes them off the end
// of each label's width.
constexpr int kGap = 2;

}  // namespace

// Creates one label per entry of parts_. Each label has this widget as its Qt parent, so Qt
// deletes it with the strip and parts_ only holds pointers.
StatusStrip::StatusStrip(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("statusBar"));
  for (std::size_t i = 0; i < parts_.size(); ++i) {
    auto* label = new QLabel(QStringLiteral(" "), this);
    label->setObjectName(QStringLiteral("statusPart%1").arg(i));
    label->setTextFormat(Qt::PlainText);
    // Only the caption part gets a raised panel; every other part is sunken.
    label->setFrameStyle(QFrame::Panel | (i == ui::kStatusPartCaption ? QFrame::Raised : QFrame::Sunken));
    label->setIndent(4);
    parts_[i] = label;
  }
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  // The height is fixed to the font's line height plus 10. The width policy is Ignored, so the
  // strip takes whatever width the window gives it.
  setFixedHeight(sizeHint().height());
}

// Part uses std::array::at, so a part number outside 0..2 throws std::out_of_range instead of
// writing past the array.
void StatusStrip::SetText(int part, const std::string& text) {
  QString shown = QString::fromStdString(text);
  shown.replace(QLatin1Char('\r'), QLatin1Char(' '));
  shown.replace(QLatin1Char('\n'), QLatin1Char(' '));
  Part(part)->setText(shown);
}

QSize StatusStrip::sizeHint() const {
  return QSize(300, fontMetrics().height() + 10);
}

void StatusStrip::resizeEvent(QResizeEvent*) {
  // Example: with edges of 600, 700 and 900 and a height of 24, the labels start at x 0, 600 and
  // 700. They are 598, 98 and 198 wide and 22 high at y 1.
  const std::array<int, 3> edges = ui::StatusPartRightEdges(width());
  int left = 0;
  for (std::size_t i = 0; i < parts_.size(); ++i) {
    // Each part ends two pixels before its right edge, leaving a gap to the next.
    parts_[i]->setGeometry(left, 1, std::max(0, edges[i] - left - kGap), height() - 2);
    // The next part starts exactly at this edge, so every gap, including the last one, lies at the
    // end of a part.
    left = edges[i];
  }
}

}  // namespace zor::qt
