// Windows' file-dialog filters as Qt's name filters: each pair keeps its patterns, in the form
// Qt reads them from.
#include "platform/shell/FileDialogFilters.h"

#include <gtest/gtest.h>

namespace {

TEST(FileDialogFilters, EachPairKeepsItsPatterns) {
  const struct {
    const char* filter;
    QStringList expected;
  } cases[] = {
      {"Audio files | *.mp3;*.wav;*.mpg |All files |*.*",
       {"Audio files (*.mp3 *.wav *.mpg)", "All files (*)"}},
      {"video files (*.avi)|*.avi", {"video files (*.avi)"}},
      {"Exe files|*.exe", {"Exe files (*.exe)"}},
      {"Text files|*.txt;*.log|All|*", {"Text files (*.txt *.log)", "All (*)"}},
      {"Bitmaps (Windows)|*.bmp", {"Bitmaps (Windows) (*.bmp)"}},
      {"|*.gif", {"*.gif"}},
      {"Nothing|;|Tuner config|*.tun|Left over", {"Tuner config (*.tun)"}},
      {"", {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(platform::FileDialogNameFilters(QString::fromLatin1(c.filter)), c.expected)
        << c.filter << " gave "
        << platform::FileDialogNameFilters(QString::fromLatin1(c.filter)).join(";;").toStdString();
}

}  // namespace
