// The plot-window command in the real main window: without a project the survey grid appears at
// once, before anything else is entered.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>

#include "platform/string_table.h"
#include "qt/qt_main_window.h"
#include "qt/qt_plot_widget.h"
#include "scripted_hand.h"
#include "support/test_environment.h"
#include "support/test_platform.h"
#include "ui/commands/command_dispatcher.h"
#include "ui/commands/command_steps.h"
#include "ui/main_window_state.h"

namespace zor::qt {
namespace {

void Settle() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// The share of sampled pixels of the drawing area that are not white.
int ColouredSamples(const QImage& picture) {
  int coloured = 0;
  for (int y = 0; y < picture.height(); y += 3) {
    for (int x = 0; x < picture.width(); x += 3) coloured += picture.pixelColor(x, y) != QColor(Qt::white);
  }
  return coloured;
}

TEST(ModelEntryWindow, PlotWindowWithoutAProjectDrawsTheSurveyGridAtOnce) {
  zor::test::TestPlatform platform;
  QtMainWindow window;
  window.resize(1000, 700);
  window.show();
  Settle();
  EXPECT_EQ(ColouredSamples(window.Plot()->grab().toImage()), 0);

  // The scaling dialog is confirmed with the view it offers.
  {
    test::ScriptedHand hand;
    hand.ConfirmAll();
    ui::SendCommand(window.State(), ui::CommandId::kPlotWindow);
    EXPECT_EQ(hand.Answered(), 1);
  }

  const QImage picture = window.Plot()->grab().toImage();
  picture.save(QString::fromStdString(zor::test::PictureDir() + "/model_entry_plot_window.png"));
  EXPECT_GT(ColouredSamples(picture), 100);
  EXPECT_TRUE(window.MenuAction(ui::CommandId::kCreateLayers)->isEnabled());
  EXPECT_EQ(window.StatusPart(ui::kStatusPartText)->text().toStdString(), LoadString(ui::kTextReady));
}

}  // namespace
}  // namespace zor::qt
