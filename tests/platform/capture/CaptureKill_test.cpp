// A capture killed at random moments (after a chosen number of frames reached its file, as the
// capturing process reports them) leaves a file that libavformat opens and plays: its header
// was brought up to date kHeaderRefreshSeconds of frames before the kill at most (less the
// sound input's latency).
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "AviProbe.h"
#include "platform/capture/CaptureSequence.h"

using capture_test::AviProbe;
using capture_test::ProbeAvi;

namespace {

// Generous: the child starts a Qt program and the simulated card on a busy machine.
constexpr int kWaitMs = 60000;
constexpr int kRefreshFrames = platform::kHeaderRefreshSeconds * 25;

// Starts the capture and kills it once `frames` slots are on disk; the count it last reported.
long long CaptureAndKill(const std::string& file, const char* codec, long long frames) {
  QProcess child;
  child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  child.start(VYX_CAPTURE_CHILD, {QString::fromStdString(file), codec});
  if (!child.waitForStarted(kWaitMs)) return -1;
  long long written = 0;
  while (written < frames) {
    if (!child.canReadLine() && !child.waitForReadyRead(kWaitMs)) break;
    while (child.canReadLine()) {
      const QByteArray line = child.readLine().trimmed();
      if (line.startsWith("frames ")) written = line.mid(7).toLongLong();
    }
  }
  child.kill();
  child.waitForFinished(kWaitMs);
  return written;
}

TEST(CaptureKillTest, AKilledCaptureLeavesAFileThatPlaysToItsLastHeader) {
  QTemporaryDir dir;
  std::mt19937 random(38);
  std::uniform_int_distribution<long long> when(2, 130);
  for (int kill = 0; kill < 20; ++kill) {
    const long long target = when(random);
    const char* codec = kill % 2 ? "mjpeg" : "raw";
    SCOPED_TRACE(std::to_string(kill) + ": " + codec + " killed after " + std::to_string(target) +
                 " frames");
    const std::string file = dir.filePath(QString("killed%1.avi").arg(kill)).toStdString();
    const long long written = CaptureAndKill(file, codec, target);
    ASSERT_GE(written, target) << "the capture did not get that far";

    AviProbe probe = ProbeAvi(file, true);
    ASSERT_TRUE(probe.opened);
    // Its pictures play at least up to the last refresh, and its header states a length the
    // sound covers (which comes a little after the pictures), both streams the same.
    EXPECT_GE(probe.videoSlots, written - kRefreshFrames);
    EXPECT_GE(probe.frames, written - 2 * kRefreshFrames);
    EXPECT_LE(probe.frames, written + kRefreshFrames);
    EXPECT_EQ(int(probe.pictures.size()), probe.videoPackets);
    EXPECT_EQ(probe.pictureErrors, 0);
    EXPECT_GE(probe.decodedSamples, probe.audioSamples);
    EXPECT_NEAR(probe.audioSeconds, probe.videoSeconds, 1e-3);
  }
}

}  // namespace
