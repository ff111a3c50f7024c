// The program at the card-only simulation level (VYX_SIM=card), as a child process on Qt's
// offscreen platform: the card is simulated, the clock, registry and tray icon are this
// computer's. The probe build of the program (probe/CardLevelProbe.cpp) reports from inside.
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>

#include <ctime>
#include <string>

#include "support/TempProgramFolder.h"

namespace {

struct ChildRun {
  int exitCode = -1;
  QString out;
  QString err;
};

class CardLevelTest : public ::testing::Test {
protected:
  void SetUp() override {
    folder_.write("channels.ini",
                  "[Common]\nCurrentChannel=1\nNumOfChannels=1\n"
                  "[TVCnl1]\nFreq=49.75\nSystem=SECAM\nName=Sim One\nBrightness=50\n"
                  "Contrast=50\nSaturation=50\n");
    folder_.write("settings.ini", "[Common]\nImgToSingleFile=1\n");
    // The registry's keys and the program's locks go into the test's folder, not the user's.
    ::mkdir(folder_.file("config").c_str(), 0700);
    ::mkdir(folder_.file("run").c_str(), 0700);
  }

  QProcessEnvironment environment(const QString& probe) const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("VYX_SIM", "card");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("VYX_HOME", QString::fromStdString(folder_.path()));
    env.insert("XDG_CONFIG_HOME", QString::fromStdString(folder_.file("config")));
    env.insert("XDG_RUNTIME_DIR", QString::fromStdString(folder_.file("run")));
    // No real display is touched: the display modes fall back to the offscreen screen. Without
    // a session bus no desktop's notification area can answer either.
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.remove("DBUS_SESSION_BUS_ADDRESS");
    env.remove("VYX_SCREENSHOT");
    if (!probe.isEmpty()) env.insert("VYX_PROBE", probe);
    return env;
  }

  static ChildRun run(const QString& program, const QProcessEnvironment& env,
                      const QStringList& arguments = {}) {
    QProcess child;
    child.setProcessEnvironment(env);
    child.start(program, arguments);
    ChildRun result;
    if (!child.waitForStarted()) return result;
    // A guard against a program that never ends, not a measurement.
    if (!child.waitForFinished(120000)) child.kill();
    child.waitForFinished();
    result.exitCode = child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
    result.out = QString::fromLocal8Bit(child.readAllStandardOutput());
    result.err = QString::fromLocal8Bit(child.readAllStandardError());
    return result;
  }

  ChildRun probe(const QString& name) const { return run(VYX_CARD_PROBE, environment(name)); }

  testing_support::TempProgramFolder folder_;
};

const char kMissingTray[] = "the tray icon cannot be shown";

// "Fri Dec 11 19-02-03 2026" -> its local calendar time, or -1.
std::time_t snapshotTime(const QString& baseName) {
  std::tm t{};
  const std::string text = baseName.toStdString();
  const char* end = strptime(text.c_str(), "%a %b %d %H-%M-%S %Y", &t);
  if (!end || *end) return -1;
  t.tm_isdst = -1;
  return std::mktime(&t);
}

TEST_F(CardLevelTest, SnapshotsAreNamedByThisComputersClockAndItMoves) {
  const std::time_t before = std::time(nullptr);
  const ChildRun r = probe("clock");
  const std::time_t after = std::time(nullptr);
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();

  const QStringList files =
      QDir(QString::fromStdString(folder_.file("Images"))).entryList(QDir::Files, QDir::Name);
  ASSERT_EQ(files.size(), 2) << "one snapshot, then another in the next second: "
                             << files.join(", ").toStdString() << "\n" << r.out.toStdString();
  for (const QString& file : files) {
    const std::time_t t = snapshotTime(QFileInfo(file).completeBaseName());
    EXPECT_GE(t, before - 1) << file.toStdString();
    EXPECT_LE(t, after + 1) << file.toStdString();
  }
}

TEST_F(CardLevelTest, ARegistryValueStoredSurvivesARestart) {
  const ChildRun first = probe("read");
  ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
  EXPECT_FALSE(first.out.contains("probe: avi sound 1 11025 8")) << first.out.toStdString();

  const ChildRun store = probe("store");
  ASSERT_EQ(store.exitCode, 0) << store.err.toStdString();
  ASSERT_TRUE(store.out.contains("probe: stored")) << store.out.toStdString();

  const ChildRun again = probe("read");
  ASSERT_EQ(again.exitCode, 0) << again.err.toStdString();
  EXPECT_TRUE(again.out.contains("probe: avi sound 1 11025 8")) << again.out.toStdString();
}

// The offscreen platform has no notification area: the desktop's tray says so, once, and the
// windows hidden "to the tray" by /h are minimised instead, so they still show on the screenshot.
TEST_F(CardLevelTest, TheTrayIsTheDesktopsAndWithoutOneNothingIsHiddenForGood) {
  const ChildRun tray = probe("tray");
  ASSERT_EQ(tray.exitCode, 0) << tray.err.toStdString();
  EXPECT_TRUE(tray.out.contains("probe: tray desktop")) << tray.out.toStdString();
  EXPECT_EQ(tray.err.count(kMissingTray), 1) << tray.err.toStdString();

  QProcessEnvironment env = environment({});
  const QString shot = QString::fromStdString(folder_.file("hidden.png"));
  env.insert("VYX_SCREENSHOT", shot);
  env.insert("VYX_SCREENSHOT_DELAY", "500");
  const ChildRun hidden = run(VYX_PROGRAM, env, {"/h"});
  ASSERT_EQ(hidden.exitCode, 0) << hidden.err.toStdString();
  EXPECT_EQ(hidden.err.count(kMissingTray), 1) << hidden.err.toStdString();
  EXPECT_TRUE(hidden.out.contains("screenshot: ")) << hidden.out.toStdString()
                                                   << hidden.err.toStdString();
  EXPECT_FALSE(QImage(shot).isNull());
}

// This computer's registry store is read at the start (the capture window's sound formats): a
// FIFO in the place of a key's values file is skipped, and said so, instead of holding the start
// for ever waiting for a writer.
TEST_F(CardLevelTest, AFifoInTheRegistrysStoreIsSkippedAndTheStartGoesOn) {
  const std::string key = folder_.file("config/vyx/Software/Dorvak/TheVyx");
  std::filesystem::create_directories(key);
  ASSERT_EQ(::mkfifo((key + "/.values").c_str(), 0600), 0);
  QProcessEnvironment env = environment({});
  const QString shot = QString::fromStdString(folder_.file("shot.png"));
  env.insert("VYX_SCREENSHOT", shot);
  env.insert("VYX_SCREENSHOT_DELAY", "300");
  const ChildRun r = run(VYX_PROGRAM, env);
  EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
  EXPECT_FALSE(QImage(shot).isNull()) << r.err.toStdString();
  EXPECT_TRUE(r.err.contains(QString::fromStdString(key + "/.values skipped: not a regular file")))
      << r.err.toStdString();
}

// A kill, Ctrl+C or the end of the desktop session ends the program in order: what the session
// changed is in the files, the open scheduler's edit too, and the exit code is 0.
TEST_F(CardLevelTest, ASignalToEndSavesTheSession) {
  for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(strsignal(sig));
    folder_.write("channels.ini",
                  "[Common]\nCurrentChannel=1\nNumOfChannels=2\n"
                  "[TVCnl1]\nFreq=49.75\nSystem=SECAM\nName=Sim One\n"
                  "[TVCnl2]\nFreq=191.25\nSystem=SECAM\nName=Sim Five\n");
    folder_.write("settings.ini", "[Common]\n");
    folder_.write("schedule.ini", "");
    QProcess child;
    child.setProcessEnvironment(environment("session"));
    child.start(VYX_CARD_PROBE, QStringList{});
    ASSERT_TRUE(child.waitForStarted());
    QByteArray out;
    // A guard against a program that never gets ready, not a measurement.
    for (int i = 0; i < 120 && !out.contains("probe: ready"); ++i) {
      child.waitForReadyRead(1000);
      out += child.readAllStandardOutput();
    }
    ASSERT_TRUE(out.contains("probe: ready")) << out.toStdString();
    ::kill(pid_t(child.processId()), sig);
    ASSERT_TRUE(child.waitForFinished(120000));
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardError().toStdString();
    EXPECT_TRUE(folder_.read("settings.ini").find("CBposX=321") != std::string::npos);
    EXPECT_TRUE(folder_.read("settings.ini").find("CBposY=234") != std::string::npos);
    EXPECT_TRUE(folder_.read("channels.ini").find("CurrentChannel=2") != std::string::npos);
    const std::string schedule = folder_.read("schedule.ini");
    const size_t entry = schedule.find("[Scheduler2]");
    ASSERT_NE(entry, std::string::npos) << schedule;
    const std::string second = schedule.substr(entry, schedule.find("[Scheduler3]") - entry);
    EXPECT_NE(second.find("EveryDay=1"), std::string::npos) << schedule;
  }
}

}  // namespace
