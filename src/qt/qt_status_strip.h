// The status bar of the main window: three parts side by side whose right edges follow the
// window width (2w/3, 2w/3 + 100, w); the middle one is raised.
#pragma once

#include <QWidget>
#include <array>

class QLabel;

namespace zor::qt {

class StatusStrip : public QWidget {
  Q_OBJECT

 public:
  explicit StatusStrip(QWidget* parent = nullptr);

  // Shows the text in one line ("\r" and "\n" become blanks).
  void SetText(int part, const std::string& text);
  QLabel* Part(int part) const { return parts_.at(static_cast<std::size_t>(part)); }

  QSize sizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  std::array<QLabel*, 3> parts_{};
};

}  // namespace zor::qt
