// The drop-down list that shortens a long chosen text in its middle.
#include <QAbstractItemView>

#include <gtest/gtest.h>

#include "gui/ElidedComboBox.h"

namespace {

TEST(ElidedComboBox, ALongChoiceIsShortenedInItsMiddleAndTheListShowsItWhole) {
  gui::ElidedComboBox box;
  box.resize(186, 21);
  const QString device = "Simulated sound mapper with a long card name (default)";
  box.addItems({device, "Line"});
  const QString shown = box.ShownText();
  EXPECT_NE(shown, device);
  EXPECT_LT(box.fontMetrics().horizontalAdvance(shown), box.width());
  EXPECT_TRUE(shown.startsWith("Simulated")) << shown.toStdString();
  EXPECT_TRUE(shown.endsWith("(default)")) << shown.toStdString();
  EXPECT_EQ(box.currentText(), device) << "the choice stays whole";

  box.setCurrentIndex(1);
  EXPECT_EQ(box.ShownText(), "Line") << "a text that fits is drawn as it is";

  box.showPopup();
  EXPECT_GT(box.view()->minimumWidth(), box.fontMetrics().horizontalAdvance(device))
      << "the open list is as wide as its widest text";
  box.hidePopup();
}

}  // namespace
