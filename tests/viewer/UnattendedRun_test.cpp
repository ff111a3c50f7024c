// The screenshot switch's run as the program is started from a shell: where a relative screenshot
// name leads, and how a run ends that has nobody to answer a box. Also the second signal, which
// ends a run whose shut-down waits at a box.
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ChildProgram.h"
#include "support/TempProgramFolder.h"
#include "support/qt/EventWait.h"

namespace viewer_test {
namespace {

namespace fs = std::filesystem;

// Both relative names, the program folder's and the screenshot's, are taken from the folder the
// program was started in, not from the program folder it moves to.
TEST(UnattendedRun, RelativeNamesAreTakenFromTheStartFolder) {
  testing_support::TempProgramFolder start;
  fs::create_directory(start.file("A"));
  QProcess vyx;
  vyx.setWorkingDirectory(QString::fromStdString(start.path()));
  const QProcessEnvironment env = ChildProgramEnvironment("home", "A/shot.png", 300);
  ASSERT_NO_FATAL_FAILURE(RunChildProgram(vyx, env));

  const std::string err = vyx.readAllStandardError().toStdString();
  EXPECT_EQ(vyx.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(vyx.exitCode(), 0) << err;
  EXPECT_FALSE(QImage(QString::fromStdString(start.file("A/shot.png"))).isNull()) << err;
  EXPECT_TRUE(start.exists("home/settings.ini"));
  EXPECT_FALSE(start.exists("home/A"));
}

// Nobody answers a box in such a run: a settings file that cannot be saved (a folder or a FIFO
// in its place), or a screenshot that cannot be written, is told on standard error and the run
// ends with status 1 instead of waiting for ever.
TEST(UnattendedRun, AFailureIsToldOnStandardErrorAndEndsTheRunWithStatusOne) {
  struct Case {
    const char* what;
    void (*prepare)(const testing_support::TempProgramFolder&);
    const char* shot;  // relative to the program folder
    const char* told;
  };
  const Case cases[] = {
      {"settings.ini is a folder",
       [](const testing_support::TempProgramFolder& f) {
         fs::create_directory(f.file("settings.ini"));
       },
       "shot.png", "settings.ini was not saved"},
      {"settings.ini is a FIFO",
       [](const testing_support::TempProgramFolder& f) {
         ASSERT_EQ(mkfifo(f.file("settings.ini").c_str(), 0600), 0);
       },
       "shot.png", "settings.ini was not saved"},
      {"the screenshot's folder is missing", [](const testing_support::TempProgramFolder&) {},
       "missing/shot.png", "screenshot: cannot write"},
  };
  for (const Case& c : cases) {
    testing_support::TempProgramFolder folder;
    c.prepare(folder);
    QProcess vyx;
    const QProcessEnvironment env = ChildProgramEnvironment(
        folder.path(), QString::fromStdString(folder.file(c.shot)), 300);
    ASSERT_NO_FATAL_FAILURE(RunChildProgram(vyx, env)) << c.what;
    const std::string err = vyx.readAllStandardError().toStdString();
    EXPECT_EQ(vyx.exitStatus(), QProcess::NormalExit) << c.what;
    EXPECT_EQ(vyx.exitCode(), 1) << c.what << "\n" << err;
    EXPECT_NE(err.find(c.told), std::string::npos) << c.what << "\n" << err;
  }
}

// Nobody answers a box in such a run from its first one on: a start that stops at a box (the
// program folder cannot be made, the real machine without wave input or card) writes the box to
// standard error and ends with status 1, instead of waiting for ever at a box nobody sees.
TEST(UnattendedRun, AStartThatStopsAtABoxSaysItOnStandardErrorAndEndsWithStatusOne) {
  struct Case {
    const char* what;
    void (*prepare)(const testing_support::TempProgramFolder&, QProcessEnvironment&);
    const char* told;
  };
  const Case cases[] = {
      {"the program folder lies under a regular file",
       [](const testing_support::TempProgramFolder& f, QProcessEnvironment& env) {
         f.write("file", "x");
         env.insert("VYX_HOME", QString::fromStdString(f.file("file/home")));
       },
       "The program folder cannot be created"},
      {"the real machine's hardware library, without the card",
       [](const testing_support::TempProgramFolder& f, QProcessEnvironment& env) {
         env.remove("VYX_SIM");
         // This computer's registry and locks are not touched.
         fs::create_directory(f.file("config"));
         fs::create_directory(f.file("run"));
         fs::permissions(f.file("run"), fs::perms::owner_all);
         env.insert("XDG_CONFIG_HOME", QString::fromStdString(f.file("config")));
         env.insert("XDG_RUNTIME_DIR", QString::fromStdString(f.file("run")));
         env.remove("DISPLAY");
         env.remove("WAYLAND_DISPLAY");
         env.remove("DBUS_SESSION_BUS_ADDRESS");
       },
       "Fatal"},  // no wave input ("Fatal error!"), or no card
  };
  for (const Case& c : cases) {
    testing_support::TempProgramFolder folder;
    QProcessEnvironment env =
        ChildProgramEnvironment(folder.path(), QString::fromStdString(folder.file("shot.png")), 300);
    c.prepare(folder, env);
    QProcess vyx;
    ASSERT_NO_FATAL_FAILURE(RunChildProgram(vyx, env)) << c.what;
    const std::string err = vyx.readAllStandardError().toStdString();
    EXPECT_EQ(vyx.exitStatus(), QProcess::NormalExit) << c.what;
    EXPECT_EQ(vyx.exitCode(), 1) << c.what << "\n" << err;
    EXPECT_NE(err.find("vyx: a box nobody can answer: "), std::string::npos) << c.what << "\n" << err;
    EXPECT_NE(err.find(c.told), std::string::npos) << c.what << "\n" << err;
    EXPECT_FALSE(folder.exists("shot.png")) << c.what;
  }
}

// With no display to show its windows on, the program says why on standard error and ends with
// status 1, rather than being aborted by Qt: when nothing names a display, and when the display
// named cannot be opened.
TEST(UnattendedRun, WithoutADisplayTheProgramSaysWhyAndEndsWithStatusOne) {
  struct Case {
    const char* what;
    const char* platform;  // null: none
    const char* display;
    const char* told;
  } cases[] = {
      {"nothing names a display", nullptr, nullptr, "vyx: no display is set"},
      {"the display named is not there", "xcb", ":4321",
       "vyx: the display cannot be opened (DISPLAY=:4321"},
  };
  for (const Case& c : cases) {
    testing_support::TempProgramFolder folder;
    QProcessEnvironment env = ChildProgramEnvironment(folder.path(), "", 0);
    for (const char* name : {"VYX_SCREENSHOT", "QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
      env.remove(name);
    if (c.platform) env.insert("QT_QPA_PLATFORM", c.platform);
    if (c.display) env.insert("DISPLAY", c.display);
    QProcess vyx;
    ASSERT_NO_FATAL_FAILURE(RunChildProgram(vyx, env)) << c.what;
    const std::string err = vyx.readAllStandardError().toStdString();
    EXPECT_EQ(vyx.exitStatus(), QProcess::NormalExit) << c.what << "\n" << err;
    EXPECT_EQ(vyx.exitCode(), 1) << c.what << "\n" << err;
    EXPECT_NE(err.find(c.told), std::string::npos) << c.what << "\n" << err;
    EXPECT_FALSE(folder.exists("settings.ini")) << c.what << ": the start never began";
  }
}

// Whether the process catches SIGTERM, from its status in /proc: the program has installed its
// orderly shut-down.
bool catchesTerm(qint64 pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("SigCgt:", 0) == 0)
      return (std::stoull(line.substr(7), nullptr, 16) >> (SIGTERM - 1)) & 1;
  return false;
}

// A run with a user: the first SIGTERM shuts down in order, which stops at the box about
// settings.ini; nobody answers it, and a second SIGTERM ends the program at once.
TEST(UnattendedRun, ASecondSignalEndsAShutDownThatWaitsAtABox) {
  testing_support::TempProgramFolder folder;
  fs::create_directory(folder.file("settings.ini"));
  QProcess vyx;
  QProcessEnvironment env = ChildProgramEnvironment(folder.path(), "", 0);
  env.remove("VYX_SCREENSHOT");
  vyx.setProcessEnvironment(env);
  vyx.start(VYX_PROGRAM, QStringList());
  ASSERT_TRUE(vyx.waitForStarted());
  ASSERT_TRUE(test_support::RunUntil([&] { return catchesTerm(vyx.processId()); }));

  // The shut-down saves channels.ini after the failed settings.ini; the box about that comes
  // once everything else is done.
  QString err;
  ::kill(pid_t(vyx.processId()), SIGTERM);
  ASSERT_TRUE(test_support::RunUntil([&] {
    err += QString::fromLocal8Bit(vyx.readAllStandardError());
    return (err.contains("settings.ini was not saved") && folder.exists("channels.ini")) ||
           vyx.state() == QProcess::NotRunning;
  })) << err.toStdString();
  ASSERT_EQ(vyx.state(), QProcess::Running) << "the box waits\n" << err.toStdString();

  ::kill(pid_t(vyx.processId()), SIGTERM);
  ASSERT_TRUE(vyx.waitForFinished(test_support::kEventBoundMs));
  EXPECT_EQ(vyx.exitStatus(), QProcess::CrashExit) << "ended by the signal";
}

}  // namespace
}  // namespace viewer_test
