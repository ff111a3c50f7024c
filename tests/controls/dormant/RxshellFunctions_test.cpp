// The tray icon unit's desktop functions.
#include "controls/dormant/RxshellFunctions.h"

#include <QDir>
#include <QIcon>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <fstream>

#include "gui/Exceptions.h"
#include "platform/messagebox/MessageBox.h"
#include "platform/programwindows/ProgramWindowsSim.h"
#include "sim/SimMachine.h"
#include "sim/SimProcesses.h"

namespace {

using namespace rxshell;

TEST(RxshellAbout, ShowsTheProgramsNameAndTheOtherText) {
  struct Case {
    const char* appName;
    const char* caption;
    const char* text;
  } cases[] = {
      {"Viewer", "About Viewer", "Viewer\nBuilt today"},
      {"Viewer#Viewer 2.1 for Linux", "About Viewer", "Viewer 2.1 for Linux\nBuilt today"},
  };
  for (const Case& c : cases) {
    platform::RecordingMessageBox boxes;
    WinAbout(c.appName, "Built today");
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].caption, c.caption);
    EXPECT_EQ(boxes.shown()[0].text, c.text);
  }
}

class RxshellIconExtract : public ::testing::Test {
protected:
  std::string write(const std::string& name, const std::vector<uint8_t>& bytes) {
    const std::string path = dir_.filePath(QString::fromStdString(name)).toStdString();
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return path;
  }
  void TearDown() override {
    QIcon::setThemeSearchPaths(savedPaths_);
    QIcon::setThemeName(savedTheme_);
  }
  QTemporaryDir dir_;
  const QStringList savedPaths_ = QIcon::themeSearchPaths();
  const QString savedTheme_ = QIcon::themeName();
};

TEST_F(RxshellIconExtract, TakesAnIconFilesOwnPicture) {
  gui::TIcon icon;
  QImage pixels(24, 24, QImage::Format_ARGB32);
  pixels.fill(Qt::blue);
  icon.SetFromImage(pixels, [](int, int) { return false; }, 32);
  const std::string path = write("app.ico", icon.SaveToBytes());
  auto extracted = IconExtract(path, 0);
  ASSERT_NE(extracted, nullptr);
  EXPECT_EQ(extracted->Width(), 24);
  EXPECT_EQ(extracted->Images()[0].color.pixel(5, 5), QColor(Qt::blue).rgb());
  EXPECT_EQ(IconExtract(path, 1), nullptr) << "an icon file holds one icon";
  EXPECT_THROW(IconExtract(dir_.filePath("missing.ico").toStdString(), 0), gui::EResNotFound);
}

TEST_F(RxshellIconExtract, AFileWithoutIconsTakesTheThemesIconForItsType) {
  // A theme of one icon, for plain text.
  QDir(dir_.path()).mkpath("theme/vyxtest/32x32/mimetypes");
  std::ofstream(dir_.filePath("theme/vyxtest/index.theme").toStdString())
      << "[Icon Theme]\nName=vyxtest\nDirectories=32x32/mimetypes\n\n"
         "[32x32/mimetypes]\nSize=32\nContext=MimeTypes\nType=Fixed\n";
  QImage red(32, 32, QImage::Format_ARGB32);
  red.fill(Qt::red);
  ASSERT_TRUE(red.save(dir_.filePath("theme/vyxtest/32x32/mimetypes/text-plain.png")));
  QIcon::setThemeSearchPaths({dir_.filePath("theme")});
  QIcon::setThemeName("vyxtest");

  const std::string text = write("notes.txt", {'h', 'i', '\n'});
  auto icon = IconExtract(text, 0);
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->Width(), 32);
  EXPECT_EQ(icon->Images()[0].color.pixel(16, 16), QColor(Qt::red).rgb());

  const std::string other = write("data.bin", {0, 1, 2, 3, 0, 0xFF});
  EXPECT_NO_THROW(IconExtract(other, 0)) << "no theme icon for its type is no error";
}

class RxshellExecute : public ::testing::Test {
protected:
  void SetUp() override { sim::ResetMachine(); }
  void TearDown() override { sim::ResetMachine(); }
  // Ends the latest process with the code once the events are handled.
  static void EndSoon(int code) {
    QTimer::singleShot(0, [code] {
      sim::Processes().end(sim::Processes().processes().back().id, code);
    });
  }
};

TEST_F(RxshellExecute, WaitReturnsTheProgramsExitCode) {
  sim::Processes().install("/opt/My Tools/job");
  EndSoon(42);
  EXPECT_EQ(FileExecuteWait("/opt/My Tools/job", "-x 1", "", esNormal), 42);
  const auto started = sim::Processes().processes();
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0].commandLine, "\"/opt/My Tools/job\" -x 1");
  EXPECT_EQ(started[0].arguments, (std::vector<std::string>{"-x", "1"}));
}

TEST_F(RxshellExecute, ADocumentGoesToTheDesktopsOpener) {
  sim::Processes().install("xdg-open");
  const int64_t id = FileExecute("/home/me/film.avi", "", "", esMaximized);
  const auto started = sim::Processes().processes();
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0].id, id);
  EXPECT_EQ(started[0].program, "xdg-open");
  EXPECT_EQ(started[0].arguments, (std::vector<std::string>{"/home/me/film.avi"}));
  EndSoon(3);
  EXPECT_EQ(FileExecuteWait("/home/me/film.avi", "", "", esNormal), 3);
}

TEST_F(RxshellExecute, NothingToStartGivesZeroOrMinusOne) {
  EXPECT_EQ(FileExecute("/nowhere/tool", "", "", esNormal), 0);
  EXPECT_EQ(FileExecuteWait("/nowhere/tool", "", "", esMaximized), -1);
  EXPECT_TRUE(platform::SimProgramWindowsBackend().requests().empty())
      << "no window state is asked for a program that did not start";
}

// The state asked for reaches the started program's windows, by its process id, with and
// without waiting for it.
TEST_F(RxshellExecute, TheStartedProgramsWindowsTakeTheStateAskedFor) {
  using platform::ShowCommand;
  sim::Processes().install("/usr/bin/viewer");
  const std::pair<TExecState, ShowCommand> cases[] = {
      {esNormal, ShowCommand::kNormal},
      {esMinimized, ShowCommand::kMinimized},
      {esMaximized, ShowCommand::kMaximized},
      {esHidden, ShowCommand::kHidden},
  };
  for (const auto& [state, command] : cases) {
    const int64_t id = FileExecute("/usr/bin/viewer", "", "", state);
    EndSoon(0);
    EXPECT_EQ(FileExecuteWait("/usr/bin/viewer", "", "", state), 0);
    const int64_t waitedId = sim::Processes().processes().back().id;
    EXPECT_EQ(platform::SimProgramWindowsBackend().requests(),
              (std::vector<platform::SimShowRequest>{{id, command}, {waitedId, command}}))
        << "state " << int(state);
    sim::ResetMachine();
    sim::Processes().install("/usr/bin/viewer");
  }
}

}  // namespace
