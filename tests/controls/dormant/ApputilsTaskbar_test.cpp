// The program's taskbar buttons: one for the program, or one per window.
#include "controls/dormant/ApputilsTaskbar.h"

#include <QWidget>

#include <gtest/gtest.h>

#include "controls/ControlsState.h"
#include "controls/dormant/Apputils.h"

namespace {

using namespace apputils;

TEST(ApputilsTaskbar, OnlyTheMainFormKeepsAButtonAndEveryFormGetsItBack) {
  QWidget main, shown, hidden;
  QWidget tool(nullptr, Qt::Tool);  // a tool window the program made itself
  SetMainForm(&main);
  main.show();
  shown.show();
  AppTaskbarIcons(true);
  EXPECT_FALSE(main.windowFlags().testFlag(Qt::Tool));
  EXPECT_TRUE(shown.windowFlags().testFlag(Qt::Tool));
  EXPECT_TRUE(hidden.windowFlags().testFlag(Qt::Tool));
  EXPECT_TRUE(shown.isVisible()) << "a visible form stays visible";
  EXPECT_FALSE(hidden.isVisible());
  EXPECT_TRUE(main.isVisible());

  AppTaskbarIcons(false);
  EXPECT_FALSE(shown.windowFlags().testFlag(Qt::Tool));
  EXPECT_FALSE(hidden.windowFlags().testFlag(Qt::Tool));
  EXPECT_TRUE(shown.isVisible());
  EXPECT_TRUE(tool.windowFlags().testFlag(Qt::Tool)) << "not made a tool window here";
  ResetControlsState();
}

}  // namespace
