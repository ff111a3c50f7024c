// The one-line label that shortens a long text in its middle.
#include <QApplication>

#include <gtest/gtest.h>

#include "gui/ElidedLabel.h"

namespace {

TEST(ElidedLabel, ALongTextIsShortenedInItsMiddleAndKeptWhole) {
  gui::ElidedLabel label;
  label.resize(160, 16);
  const QString path = "/media/a very long mount point name for the evening news/news.avi";
  label.setText(path);
  const QString shown = label.ShownText();
  EXPECT_NE(shown, path);
  EXPECT_LE(label.fontMetrics().horizontalAdvance(shown), label.contentsRect().width());
  EXPECT_TRUE(shown.startsWith("/media/")) << shown.toStdString();
  EXPECT_TRUE(shown.endsWith("news.avi")) << shown.toStdString();
  EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
  EXPECT_EQ(label.text(), path) << "the text stays whole";

  label.setText("capture.avi");
  EXPECT_EQ(label.ShownText(), "capture.avi") << "a text that fits is drawn as it is";
  label.setText(path);
  label.resize(1000, 16);
  EXPECT_EQ(label.ShownText(), path) << "room enough after a resize";
}

}  // namespace
