// Keeping a window above the others: the window changes layer where it stands, on the screen.
#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include "gui/Topmost.h"

namespace {

// Counts the times a window was taken off the screen.
class HideCounter : public QObject {
public:
  explicit HideCounter(QWidget* window) { window->installEventFilter(this); }
  int hides = 0;

protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Hide) ++hides;
    return false;
  }
};

bool nativeTopmost(const QWidget& window) {
  return window.windowHandle() &&
         window.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint);
}

TEST(Topmost, AShownWindowChangesLayerWhereItStandsWithoutLeavingTheScreen) {
  QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
  window.setGeometry(120, 90, 300, 200);
  window.show();
  QWindow* native = window.windowHandle();
  ASSERT_NE(native, nullptr);
  HideCounter counter(&window);

  for (bool topmost : {true, false, true}) {
    SCOPED_TRACE(topmost);
    gui::SetTopmost(&window, topmost);
    QCoreApplication::processEvents();
    EXPECT_EQ(gui::IsTopmost(&window), topmost);
    EXPECT_EQ(nativeTopmost(window), topmost) << "the native window carries the layer";
    EXPECT_EQ(window.windowHandle(), native) << "the same native window";
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint)) << "other flags kept";
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.geometry(), QRect(120, 90, 300, 200));
  }
  EXPECT_EQ(counter.hides, 0) << "never taken off the screen";

  // Hidden and shown again, it keeps the layer (and is told it again once it is back).
  window.hide();
  window.show();
  QCoreApplication::processEvents();
  EXPECT_TRUE(gui::IsTopmost(&window));
  EXPECT_TRUE(nativeTopmost(window));
}

TEST(Topmost, AWindowNotYetShownTakesTheLayerWhenShown) {
  QWidget window(nullptr, Qt::Window);
  gui::SetTopmost(&window, true);
  EXPECT_TRUE(gui::IsTopmost(&window));
  EXPECT_FALSE(window.isVisible()) << "setting the layer shows nothing";
  window.show();
  QCoreApplication::processEvents();
  EXPECT_TRUE(nativeTopmost(window));

  QWidget child(&window);
  gui::SetTopmost(&child, true);
  EXPECT_FALSE(gui::IsTopmost(&child)) << "only a window has a layer";
}

}  // namespace
