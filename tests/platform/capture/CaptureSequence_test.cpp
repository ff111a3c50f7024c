// Streaming capture from the simulated card into AVI files: what ends a capture, what the
// callbacks hear and in which order, that the file holds what the status says with its sound
// starting and ending with its pictures, split files, a full disk, the parameters that bound a
// capture (index size, share of dropped frames, audio master, buffers, priority), and that
// failures are reported once and leave no capture running.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <vector>

#include <sched.h>
#include <sys/resource.h>

#include "AviProbe.h"
#include "FullDiskFile.h"
#include "SimCardFixture.h"
#include "platform/hotkey/GlobalHotKeySim.h"
#include "platform/capture/CaptureAudioFeedSim.h"
#include "platform/capture/CaptureSequence.h"
#include "platform/capture/CaptureSourceSim.h"
#include "support/qt/EventWait.h"

using namespace capture_test;
using platform::CaptureParms;
using platform::CaptureSequence;
using test_support::WhenReady;
namespace capstatus = platform::capstatus;
namespace caperror = platform::caperror;

namespace {

class CaptureSequenceTest : public SimCardTest {
public:
  void SetUp() override {
    SimCardTest::SetUp();
    tuneTv(191.25);
    ASSERT_TRUE(source.connectDriver(0));
    parms.dwRequestMicroSecPerFrame = 40000;
    parms.wPercentDropForError = 100;  // a busy machine's dropped frames are no error here
    parms.fCaptureAudio = false;
    parms.fAbortLeftMouse = parms.fAbortRightMouse = false;
    parms.fLimitEnabled = true;
    parms.wTimeLimit = 1;
    sequence.setParms(parms);
    sequence.setCaptureFile(file());
    sequence.setVideoCodec(platform::AviVideoCodec::Raw, 0);
    sequence.setCallbacks(
        [this](int id, const std::string& text) {
          errors.push_back(id);
          errorText = text;
          return true;
        },
        [this](int id, const std::string&) {
          statuses.push_back(id);
          if (onStatus) onStatus(id);
          return true;
        },
        [this](int state) {
          controls.push_back(state);
          return control ? control(state) : true;
        });
  }

  std::string file() const { return dir.filePath("capture.avi").toStdString(); }

  // Runs `action` once the capture has its first frame in the file (a busy machine may take a
  // while to hand it over).
  std::unique_ptr<WhenReady> onceAFrameIsIn(std::function<void()> action) {
    return std::make_unique<WhenReady>(
        [this] { return sequence.status().dwCurrentVideoFrame > 0; }, std::move(action));
  }

  QTemporaryDir dir;
  platform::CaptureSourceSim source;
  CaptureSequence sequence{source};
  CaptureParms parms;
  std::vector<int> errors, statuses, controls;
  std::string errorText;
  std::function<bool(int)> control;
  std::function<void(int)> onStatus;  // called with each status id as it is reported
};

TEST_F(CaptureSequenceTest, TheTimeLimitEndsACaptureWhoseFileHoldsWhatTheStatusSays) {
  parms.fCaptureAudio = true;
  sequence.setParms(parms);
  sequence.setAudioFormat({2, 22050, 16});
  sequence.setAudioFeed(std::make_unique<platform::CaptureAudioFeedSim>());
  // What the status request says when the capture reports its progress.
  platform::CapStatus during;
  onStatus = [&](int id) {
    if (id == capstatus::kVideoCurrent && !during.fCapturingNow) during = sequence.status();
  };

  ASSERT_TRUE(sequence.run()) << errorText;

  EXPECT_TRUE(during.fCapturingNow);
  EXPECT_GT(during.dwCurrentVideoFrame, 0u);
  EXPECT_FALSE(sequence.running());
  const platform::CapStatus after = sequence.status();
  EXPECT_FALSE(after.fCapturingNow);
  // One second at 25 frames a second: frames take the slots of the times they were captured,
  // and the sound covers them. The sound input's clock starts a moment after the capture notes
  // its start, and each counts whole samples, so the sound may come out one sample short.
  EXPECT_EQ(after.dwCurrentVideoFrame, 25u);
  EXPECT_NEAR(double(after.dwCurrentWaveSamples), 22050.0, 1.0);

  AviProbe probe = ProbeAvi(file());
  ASSERT_TRUE(probe.opened);
  EXPECT_EQ(probe.frames, static_cast<int>(after.dwCurrentVideoFrame));
  EXPECT_EQ(probe.videoPackets + static_cast<int>(after.dwCurrentVideoFramesDropped),
            probe.frames);
  EXPECT_EQ(probe.width, state().width);
  EXPECT_EQ(probe.height, state().height);
  EXPECT_DOUBLE_EQ(probe.frameRate, 25.0);
  EXPECT_EQ(probe.sampleRate, 22050);
  EXPECT_EQ(probe.audioSamples, after.dwCurrentWaveSamples);
  EXPECT_DOUBLE_EQ(probe.videoSeconds, 1.0);
  EXPECT_NEAR(probe.audioSeconds, 1.0, 1.0 / 22050);

  EXPECT_TRUE(errors.empty());
  ASSERT_GE(statuses.size(), 4u);
  EXPECT_EQ(statuses.front(), capstatus::kCapInit);
  EXPECT_NE(std::find(statuses.begin(), statuses.end(), capstatus::kVideoCurrent), statuses.end());
  auto fini = std::find(statuses.begin(), statuses.end(), capstatus::kCapFini);
  ASSERT_NE(fini, statuses.end());
  EXPECT_EQ(*(fini + 1), capstatus::kVideoAudio);
  EXPECT_EQ(statuses.back(), 0);
  EXPECT_EQ(controls.front(), platform::kControlPreroll);
  EXPECT_EQ(controls.back(), platform::kControlCapturing);
}

TEST_F(CaptureSequenceTest, EachWayOfStoppingEndsTheCaptureWithAFinishedFile) {
  struct Case {
    const char* what;
    bool leftMouseAborts;
    std::function<void(CaptureSequenceTest&, QWidget&)> stop;
  };
  const std::vector<Case> cases = {
      {"stop request", false, [](auto& t, QWidget&) { t.sequence.stop(); }},
      {"control callback", false, [](auto& t, QWidget&) { t.control = [](int) { return false; }; }},
      {"abort key", false,
       [](auto&, QWidget& w) {
         QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
         QCoreApplication::sendEvent(&w, &press);
       }},
      {"left mouse", true,
       [](auto&, QWidget& w) {
         QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton,
                           Qt::LeftButton, Qt::NoModifier);
         QCoreApplication::sendEvent(&w, &press);
       }},
  };
  parms.wTimeLimit = 60;  // stopped long before
  QWidget target;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    control = nullptr;
    parms.fAbortLeftMouse = c.leftMouseAborts;
    sequence.setParms(parms);
    const auto stop = onceAFrameIsIn([&] { c.stop(*this, target); });
    ASSERT_TRUE(sequence.run()) << errorText;
    const uint32_t frames = sequence.status().dwCurrentVideoFrame;
    EXPECT_GT(frames, 0u);
    EXPECT_LT(frames, 60u * 25) << "ended by the time limit";
    EXPECT_EQ(ProbeAvi(file()).frames, static_cast<int>(frames));
  }
}

TEST_F(CaptureSequenceTest, TheAbortKeyWithItsModifiersEndsTheCapture) {
  struct Case {
    const char* what;
    uint32_t vKeyAbort;
    int key;
    Qt::KeyboardModifiers modifiers;
    bool stops;
  };
  const std::vector<Case> cases = {
      {"F5 with Ctrl and Shift", 0x74 | 0x8000 | 0x4000, Qt::Key_F5,
       Qt::ControlModifier | Qt::ShiftModifier, true},
      {"F5 without its modifiers", 0x74 | 0x8000 | 0x4000, Qt::Key_F5, Qt::NoModifier, false},
      {"Ctrl+A", 0x41 | 0x8000, Qt::Key_A, Qt::ControlModifier, true},
      {"A with Shift too", 0x41 | 0x8000, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier,
       false},
      {"Space", 0x20, Qt::Key_Space, Qt::NoModifier, true},
      {"another key", 0x20, Qt::Key_Escape, Qt::NoModifier, false},
  };
  // Whether the key stopped the capture is seen as it is pressed; the capture is then ended.
  QWidget target;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    parms.vKeyAbort = c.vKeyAbort;
    sequence.setParms(parms);
    bool stopped = false;
    const auto press = onceAFrameIsIn([&] {
      QKeyEvent key(QEvent::KeyPress, c.key, c.modifiers);
      QCoreApplication::sendEvent(&target, &key);
      stopped = !sequence.status().fCapturingNow;
      sequence.stop();
    });
    ASSERT_TRUE(sequence.run());
    EXPECT_TRUE(press->done());
    EXPECT_EQ(stopped, c.stops);
  }
}

TEST_F(CaptureSequenceTest, TheDesktopWideAbortKeyIsHeldOnlyWhileACaptureRuns) {
  platform::GlobalHotKeySim& desktop = platform::SimGlobalHotKey();
  desktop.reset();
  parms.wTimeLimit = 5;
  parms.vKeyAbort = 0x74 | 0x8000;  // Ctrl+F5
  sequence.setParms(parms);
  sequence.setAbortHotKey(true);
  bool heldDuring = false, stopped = false;
  const auto press = onceAFrameIsIn([&] {
    heldDuring = desktop.grabbed() && desktop.heldKey() == 0x74 &&
                 desktop.heldModifiers() == platform::GlobalHotKey::kModControl;
    desktop.press(platform::GlobalHotKey::kModControl, 0x74);
    stopped = !sequence.status().fCapturingNow;
  });
  ASSERT_TRUE(sequence.run());
  EXPECT_TRUE(stopped) << "the key stops the capture";
  EXPECT_TRUE(heldDuring);
  EXPECT_FALSE(desktop.grabbed());

  // Held by another program: the capture runs, and the key still works in its own windows.
  desktop.setHeldElsewhere(platform::GlobalHotKey::kModControl, 0x74);
  parms.wTimeLimit = 1;
  sequence.setParms(parms);
  ASSERT_TRUE(sequence.run());
  EXPECT_FALSE(desktop.grabbed());
  EXPECT_EQ(desktop.grabCount(), 1);
}

TEST_F(CaptureSequenceTest, AMouseButtonThatDoesNotAbortLeavesTheCaptureRunning) {
  QWidget target;
  const auto click = onceAFrameIsIn([&] {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &press);
    EXPECT_TRUE(sequence.status().fCapturingNow);
  });
  ASSERT_TRUE(sequence.run());
  EXPECT_TRUE(click->done());
  EXPECT_GE(sequence.status().dwCurrentVideoFrame, 25u);  // it ran to its time limit
}

TEST_F(CaptureSequenceTest, FailuresAreReportedAndRecordNothing) {
  struct Case {
    const char* what;
    std::function<void(CaptureSequenceTest&)> arrange;
    int error;  // 0: none reported
  };
  const std::vector<Case> cases = {
      {"no driver", [](auto& t) { t.source.disconnectDriver(); }, caperror::kNoDriver},
      {"no file name", [](auto& t) { t.sequence.setCaptureFile(""); }, caperror::kCantOpen},
      {"missing folder",
       [](auto& t) { t.sequence.setCaptureFile(t.dir.filePath("none/x.avi").toStdString()); },
       caperror::kCantOpen},
      {"preroll refused", [](auto& t) { t.control = [](int) { return false; }; }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    errors.clear();
    c.arrange(*this);
    EXPECT_FALSE(sequence.run());
    EXPECT_FALSE(sequence.running());
    EXPECT_EQ(errors.empty() ? 0 : errors.front(), c.error) << errorText;
    EXPECT_FALSE(QFile::exists(QString::fromStdString(file())));
    if (c.error) {
      EXPECT_EQ(sequence.status().dwReturn, static_cast<uint32_t>(c.error));
    }
  }
}

// The file takes the full picture even while an overlay had the frames scaled to its window.
TEST_F(CaptureSequenceTest, ARunningCaptureRefusesASecondStartAndRestoresTheStream) {
  source.setStreamSize({394, 294});
  ASSERT_TRUE(source.startStreaming(66));
  bool second = true;
  QSize recorded;
  const auto again = onceAFrameIsIn([&] {
    second = sequence.run();
    recorded = source.latestFrame().size();
  });
  ASSERT_TRUE(sequence.run());
  EXPECT_FALSE(second);
  EXPECT_EQ(recorded, QSize(768, 576));
  EXPECT_TRUE(source.streaming());
  EXPECT_EQ(source.streamInterval(), 66);
  EXPECT_EQ(source.streamSize(), QSize(394, 294));
}

// The pictures at a small size, so that a test's files stay small: 96 x 72 raw frames of 20736
// bytes, and 22050 Hz stereo sound (3528 bytes a frame).
void SmallRawFrames(CaptureSequence& sequence) {
  sequence.setFrameSize({96, 72});
  sequence.setVideoCodec(platform::AviVideoCodec::Raw, 0);
  sequence.setAudioFormat({2, 22050, 16, {}});
  sequence.setAudioFeed(std::make_unique<platform::CaptureAudioFeedSim>());
}

// A sound input that hands its sound over a tenth of a second late, as a sound card's buffers
// do: the frames of a capture reach the file before their sound.
class LateAudioFeed : public platform::CaptureAudioFeed {
public:
  static constexpr int64_t kLateMs = 100;

  LateAudioFeed() { timer_.callOnTimeout([this] { release(kLateMs); }); }

  bool start(const platform::AviAudioFormat& format, int buffers, Sink sink) override {
    sink_ = std::move(sink);
    clock_.start();
    timer_.start(10);
    return input_.start(format, buffers, [this](const uint8_t* samples, size_t bytes) {
      held_.push_back({clock_.elapsed(), std::vector<uint8_t>(samples, samples + bytes)});
    });
  }
  void stop() override {
    input_.stop();
    timer_.stop();
    release(0);
    sink_ = nullptr;
  }

private:
  void release(int64_t lateMs) {
    while (!held_.empty() && clock_.elapsed() - held_.front().first >= lateMs) {
      const std::vector<uint8_t> block = std::move(held_.front().second);
      held_.erase(held_.begin());
      if (sink_) sink_(block.data(), block.size());
    }
  }

  platform::CaptureAudioFeedSim input_;
  Sink sink_;
  QElapsedTimer clock_;
  QTimer timer_;
  std::vector<std::pair<int64_t, std::vector<uint8_t>>> held_;
};

// Whatever the sound's format, the file ends its pictures with its sound: the sound of a frame
// reaches the file after it, so the frames whose sound the disk had no room for go too.
TEST_F(CaptureSequenceTest, AFullDiskEndsTheCaptureWithOneErrorAndAFinishedFile) {
  struct Case {
    const char* what;
    platform::AviVideoCodec codec;
    platform::AviAudioFormat sound;
    uint64_t disk;
  };
  const Case cases[] = {
      {"raw, 22050 Hz stereo", platform::AviVideoCodec::Raw, {2, 22050, 16, {}}, 300000},
      {"Motion JPEG, 8000 Hz 8-bit mono", platform::AviVideoCodec::Mjpeg, {1, 8000, 8, {}},
       200000},
      {"Motion JPEG, 8000 Hz 8-bit mono, another disk", platform::AviVideoCodec::Mjpeg,
       {1, 8000, 8, {}}, 150001},
  };
  parms.fCaptureAudio = true;
  parms.wTimeLimit = 60;
  parms.AVStreamMaster = 1;  // the video's rate stays: audio master would hide a gap
  sequence.setParms(parms);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const FullDisk disk(c.disk);
    errors.clear();
    SmallRawFrames(sequence);
    sequence.setVideoCodec(c.codec, 85);
    sequence.setAudioFormat(c.sound);
    sequence.setAudioFeed(std::make_unique<LateAudioFeed>());

    EXPECT_FALSE(sequence.run());

    ASSERT_EQ(errors.size(), 1u) << errorText;
    EXPECT_EQ(errors[0], caperror::kWriteError);
    EXPECT_NE(errorText.find("No space left on device"), std::string::npos) << errorText;
    EXPECT_LE(std::filesystem::file_size(file()), c.disk);
    AviProbe probe = ProbeAvi(file(), true);
    ASSERT_TRUE(probe.opened);
    EXPECT_GT(probe.frames, 5);
    EXPECT_EQ(probe.frames, int(sequence.status().dwCurrentVideoFrame));
    const int dropped = int(sequence.status().dwCurrentVideoFramesDropped);
    EXPECT_EQ(probe.videoPackets + dropped, probe.frames);
    EXPECT_GE(probe.videoSlots + dropped, probe.frames) << "it plays to its end";
    EXPECT_EQ(int(probe.pictures.size()), probe.videoPackets);
    EXPECT_EQ(probe.pictureErrors, 0);
    EXPECT_EQ(probe.decodedSamples, probe.audioSamples);
    EXPECT_EQ(probe.audioSamples, sequence.status().dwCurrentWaveSamples);
    EXPECT_NEAR(probe.audioSeconds, probe.videoSeconds, 1.0 / c.sound.samplesPerSec);
  }
}

TEST_F(CaptureSequenceTest, SplitFilesStayWithinTheirSizeEachWithTheSoundOfItsFrames) {
  parms.fCaptureAudio = true;
  parms.fLimitEnabled = false;
  sequence.setParms(parms);
  SmallRawFrames(sequence);
  sequence.setFileSizeLimit(200000);
  std::vector<std::string> files = {file()};
  sequence.setNextFileCallback([&]() -> std::string {
    if (files.size() == 4) return {};  // the sequence ends at its fourth full file
    files.push_back(dir.filePath(QString("capture%1.avi").arg(files.size())).toStdString());
    return files.back();
  });

  ASSERT_TRUE(sequence.run()) << errorText;

  EXPECT_TRUE(errors.empty()) << errorText;
  ASSERT_EQ(files.size(), 4u);
  int frames = 0;
  long long samples = 0;
  for (const std::string& name : files) {
    SCOPED_TRACE(name);
    EXPECT_LE(std::filesystem::file_size(name), 200000u);
    AviProbe probe = ProbeAvi(name, true);
    ASSERT_TRUE(probe.opened);
    EXPECT_GE(probe.frames, 7);
    EXPECT_EQ(probe.decodedSamples, probe.audioSamples);
    // Each file's sound covers its frames: the same length to within a sample.
    EXPECT_NEAR(probe.audioSeconds, probe.videoSeconds, 1.0 / 22050);
    frames += probe.frames;
    samples += probe.audioSamples;
  }
  EXPECT_EQ(frames, int(sequence.status().dwCurrentVideoFrame));
  EXPECT_EQ(samples, frames * 882LL) << "no sample lost or doubled where the files meet";
}

// A sound input that falls short, as one whose clock runs a tenth slow does: it gives its sound
// as time passes, but no more than 1.8 s of it reaches the capture (counted as the capture counts
// it, after the sound from before the first frame), so that the sound's length does not depend on
// how late a busy machine ends the capture. With audio master the video's rate in the header is
// made to match the sound's length; without, the requested rate stays.
class ShortAudioFeed : public platform::CaptureAudioFeed {
public:
  explicit ShortAudioFeed(const CaptureSequence& capture) : capture_(capture) {}

  static constexpr double kSeconds = 1.8;

  bool start(const platform::AviAudioFormat& format, int, Sink sink) override {
    format_ = format;
    sink_ = std::move(sink);
    delivered_ = 0;
    clock_.start();
    timer_.callOnTimeout([this] { deliver(); });
    timer_.start(20);
    return true;
  }
  void stop() override {
    deliver();
    timer_.stop();
    sink_ = nullptr;
  }

private:
  void deliver() {
    if (!sink_) return;
    const uint64_t rate = uint64_t(format_.samplesPerSec);
    const uint64_t due = uint64_t(clock_.nsecsElapsed() / 1000) * rate / 1000000;
    const uint64_t most = uint64_t(kSeconds * double(rate));
    const uint64_t taken = capture_.status().dwCurrentWaveSamples;
    const uint64_t count = std::min(due - std::min(due, delivered_), most - std::min(most, taken));
    if (count == 0) return;
    const std::vector<uint8_t> silence(size_t(count) * size_t(format_.blockAlign()));
    delivered_ += count;
    sink_(silence.data(), silence.size());
  }

  const CaptureSequence& capture_;
  platform::AviAudioFormat format_;
  Sink sink_;
  QElapsedTimer clock_;
  QTimer timer_;
  uint64_t delivered_ = 0;
};

TEST_F(CaptureSequenceTest, WithAudioMasterTheVideoEndsWithTheSound) {
  parms.fCaptureAudio = true;
  parms.wTimeLimit = 2;
  for (uint32_t master : {0u, 1u}) {
    SCOPED_TRACE(master == 0 ? "audio master" : "no master stream");
    parms.AVStreamMaster = master;
    sequence.setParms(parms);
    SmallRawFrames(sequence);
    sequence.setAudioFeed(std::make_unique<ShortAudioFeed>(sequence));
    ASSERT_TRUE(sequence.run()) << errorText;
    AviProbe probe = ProbeAvi(file());
    EXPECT_EQ(probe.frames, 50);
    EXPECT_NEAR(probe.audioSeconds, ShortAudioFeed::kSeconds, 1.0 / 22050);
    if (master == 0) {
      EXPECT_NEAR(probe.videoSeconds, probe.audioSeconds, 0.04);
    } else {
      EXPECT_DOUBLE_EQ(probe.videoSeconds, 2.0);
      EXPECT_DOUBLE_EQ(probe.frameRate, 25.0);
    }
  }
}

TEST_F(CaptureSequenceTest, AFullIndexEndsTheCapture) {
  parms.dwIndexSize = 40;
  parms.wTimeLimit = 60;
  sequence.setParms(parms);
  SmallRawFrames(sequence);

  ASSERT_TRUE(sequence.run()) << errorText;

  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(sequence.status().dwCurrentVideoFrame, 40u);
  EXPECT_EQ(ProbeAvi(file()).frames, 40);
}

// A card that delivers every other frame: half the frames of the file are dropped.
class HalfRateSource : public platform::CaptureSource {
public:
  HalfRateSource() {
    picture_.fill(Qt::darkGreen);
    timer_.callOnTimeout([this] { deliverFrame(picture_); });
  }
  ~HalfRateSource() override { disconnectDriver(); }
  Description description() const override { return {"half rate", "1"}; }

protected:
  bool openDriver(int) override { return true; }
  void closeDriver() override {}
  bool beginStream(int) override {
    timer_.start(80);
    return true;
  }
  void endStream() override { timer_.stop(); }
  bool captureOne() override {
    deliverFrame(picture_);
    return true;
  }
  QSize fullFrameSize() const override { return picture_.size(); }

private:
  QImage picture_ = QImage(64, 48, QImage::Format_RGB32);
  QTimer timer_;
};

TEST_F(CaptureSequenceTest, MoreDroppedFramesThanAllowedAreReportedAsAnError) {
  HalfRateSource half;
  ASSERT_TRUE(half.connectDriver(0));
  CaptureSequence gappy(half);
  gappy.setCaptureFile(file());
  gappy.setVideoCodec(platform::AviVideoCodec::Raw, 0);
  for (uint32_t allowed : {10u, 100u}) {
    SCOPED_TRACE(allowed);
    std::vector<int> reported;
    gappy.setCallbacks([&](int id, const std::string&) {
      reported.push_back(id);
      return true;
    }, nullptr, nullptr);
    parms.wPercentDropForError = allowed;
    gappy.setParms(parms);
    ASSERT_TRUE(gappy.run());
    const platform::CapStatus status = gappy.status();
    EXPECT_GT(status.dwCurrentVideoFramesDropped * 100, 30 * status.dwCurrentVideoFrame);
    EXPECT_EQ(reported, allowed < 100 ? std::vector<int>{caperror::kFramesDropped}
                                      : std::vector<int>{});
  }
}

// Idle is the lowest nice value of the normal class, which still gets a share of a busy machine
// (a small one: the capture is small, and stopped once the writer has been looked at).
TEST_F(CaptureSequenceTest, AnIdleCaptureWritesOnAThreadOfIdlePriorityThatEndsWithIt) {
  SmallRawFrames(sequence);
  struct Case {
    platform::CapturePriority priority;
    int nice;
  };
  const Case cases[] = {{platform::CapturePriority::Idle, 19},
                        {platform::CapturePriority::Normal, getpriority(PRIO_PROCESS, 0)}};
  for (const Case& c : cases) {
    sequence.setPriority(c.priority);
    pid_t writer = 0;
    int policy = -1, nice = 100;
    // Looked at once the writer runs, while the capture does.
    const WhenReady look([&] { return sequence.writerThreadId() > 0; },
                         [&] {
                           writer = sequence.writerThreadId();
                           policy = sched_getscheduler(writer);
                           nice = getpriority(PRIO_PROCESS, id_t(writer));
                           sequence.stop();
                         });
    sequence.run();
    EXPECT_GT(writer, 0);
    EXPECT_EQ(policy, SCHED_OTHER);
    EXPECT_EQ(nice, c.nice);
    EXPECT_FALSE(std::filesystem::exists("/proc/self/task/" + std::to_string(writer)))
        << "the writer thread ended with the capture";
  }
}

TEST_F(CaptureSequenceTest, TheSoundInputHoldsTheAudioBuffersAskedForWithinBounds) {
  parms.fCaptureAudio = true;
  const std::pair<uint32_t, int> cases[] = {{0, 2}, {8, 8}, {1000, 32}};
  for (const auto& [asked, used] : cases) {
    parms.wNumAudioRequested = asked;
    sequence.setParms(parms);
    auto feed = std::make_unique<platform::CaptureAudioFeedSim>();
    const platform::CaptureAudioFeedSim* input = feed.get();
    sequence.setAudioFeed(std::move(feed));
    const WhenReady stop([&] { return sequence.running(); }, [&] { sequence.stop(); });
    sequence.run();
    EXPECT_EQ(input->buffers(), used) << asked;
  }
}

}  // namespace
