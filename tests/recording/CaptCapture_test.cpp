// The capture window's AVI capture over the simulated card: a sequence that splits into
// numbered files (each within the split size, with the sound of its frames) and holds its whole
// time limit across them, a split size of 0 that never splits, the info text and each
// sound format the window offers in the files, "Audio Format V" kept as stored, the status
// callback's ignored "finished", and a quit asked for mid-capture.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "CaptureFormFixture.h"
#include "platform/capture/AviProbe.h"
#include "platform/capture/FullDiskFile.h"
#include "controls/Curredit.h"
#include "controls/Rxspin.h"
#include "controls/Rxswitch.h"
#include "core/SystemUtils.h"
#include "recording/AviSoundFormat.h"
#include "recording/CaptInternal.h"
#include "recording/CaptState.h"
#include "recording/WavEncoder.h"
#include "recording/WavFormatDialog.h"
#include "sim/SimPointer.h"
#include "support/qt/EventWait.h"

namespace recording_test {
namespace {

namespace fs = std::filesystem;
namespace capstatus = platform::capstatus;

class CaptCaptureTest : public CaptureFormTest {
protected:
  // A window set to capture uncompressed pictures (over a megabyte each) into `name`, split at
  // `splitMb`, with an overall limit of `limitSeconds`.
  TForm3& prepare(const char* name, uint32_t splitMb, int limitSeconds) {
    Settings.AviFilename = file(name);
    Settings.CaptureFileSize = splitMb;
    TForm3& form = show();
    tv->sequence().setVideoCodec(platform::AviVideoCodec::Raw, 0);
    form.CheckBox3->setChecked(true);
    form.RxCalcEdit1->SetValue(limitSeconds);
    return form;
  }

  // The offered sound format of `tag` at `rate` and `channels` (16-bit for PCM), the first of
  // its kind or the one of `bytesPerSecond`; empty when its encoder is not installed.
  static std::vector<uint8_t> offered(uint16_t tag, uint32_t rate, uint16_t channels,
                                      uint32_t bytesPerSecond = 0) {
    for (const std::vector<uint8_t>& block : OfferedWavFormats()) {
      const WaveFormatFields f = ReadWaveFormat(block);
      if (f.formatTag == tag && f.samplesPerSec == rate && f.channels == channels &&
          (bytesPerSecond == 0 || f.avgBytesPerSec == bytesPerSecond) &&
          (tag != kWaveFormatPcm || f.bitsPerSample == 16))
        return block;
    }
    return {};
  }

  // Chooses `block` in the window's sound format dialog.
  void chooseSound(TForm3& form, const std::vector<uint8_t>& block) {
    const WavFormatChooser before =
        SetWavFormatChooser([&](QWidget*, std::vector<uint8_t>& chosen) {
          chosen = block;
          return WavFormatChoiceResult::Ok;
        });
    form.Button4Click();
    SetWavFormatChooser(before);
    ASSERT_EQ(capt::AviAudioFormatBlock(tv->sequence().audioFormat()), block);
  }

  // The statistics of the AVI capture, as shown.
  struct Figures {
    std::string size, frames, time, samples;  // Label11, Label25, Label28, Label33
    bool operator==(const Figures&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Figures& f) {
      return out << "{" << f.size << ", " << f.frames << ", " << f.time << ", " << f.samples
                 << "}";
    }
  };
  static Figures shown(const TForm3& form) {
    return {form.Label11->text().toStdString(), form.Label25->text().toStdString(),
            form.Label28->text().toStdString(), form.Label33->text().toStdString()};
  }
};

// Pictures of 192 x 144 (81 KB raw) with 44.1 kHz stereo sound (7 KB a frame): a file of 1 MB
// holds 11 of them. The time limit counts the whole capture: the files together hold exactly
// its frames, each with its sound.
TEST_F(CaptCaptureTest, ASplitCaptureHoldsItsWholeTimeLimitAcrossItsFiles) {
  TForm3& form = prepare("capture.avi", 1, 2);
  form.CheckBox13->setChecked(true);  // "Number file names"
  form.RxSpinEdit1->SetValue(25);
  tv->sequence().setFrameSize({192, 144});

  form.Button8Click();

  std::vector<std::string> names = {file("capture.avi")};
  for (int n = 1; fs::exists(file(("capture" + std::to_string(n) + ".avi").c_str())); ++n)
    names.push_back(file(("capture" + std::to_string(n) + ".avi").c_str()));
  ASSERT_GE(names.size(), 4u);
  int frames = 0;
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    EXPECT_LE(fs::file_size(name), 1048576u);
    capture_test::AviProbe probe = capture_test::ProbeAvi(name);
    ASSERT_TRUE(probe.opened);
    EXPECT_EQ(probe.width, 192);
    EXPECT_EQ(probe.sampleRate, 44100);
    EXPECT_NEAR(probe.audioSeconds, probe.videoSeconds, 1.0 / 44100);
    frames += probe.frames;
  }
  EXPECT_EQ(frames, 50) << "two seconds at 25 frames a second";
  EXPECT_EQ(CaptureFileName, names.back());
  EXPECT_FALSE(AviCaptureRunning);
  EXPECT_TRUE(form.Button8->isEnabled());
  EXPECT_TRUE(boxes.shown().empty());
}

// A split capture that fills the disk: the box names the file the disk filled in and what that
// file holds, and gives the seconds of all the files as their total.
TEST_F(CaptCaptureTest, AFullDiskInASplitCaptureNamesTheLastFileAndTheTotal) {
  const capture_test::SharedDisk disk(3 * 1048576 + 100000);
  TForm3& form = prepare("s.avi", 1, 60);
  form.RxSpinEdit1->SetValue(25);
  tv->sequence().setFrameSize({192, 144});

  form.Button8Click();

  std::vector<std::string> names = {"s.avi"};
  for (int n = 1; fs::exists(file(("s" + std::to_string(n) + ".avi").c_str())); ++n)
    names.push_back("s" + std::to_string(n) + ".avi");
  ASSERT_GE(names.size(), 3u);
  int frames = 0, lastFrames = 0;
  for (const std::string& name : names) {
    const capture_test::AviProbe probe = capture_test::ProbeAvi(file(name.c_str()));
    ASSERT_TRUE(probe.opened) << name;
    frames += probe.frames;
    lastFrames = probe.frames;
  }
  const auto seconds = [](int n) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", n * 0.04);
    return std::string(text);
  };
  ASSERT_EQ(boxes.shown().size(), 1u);
  const std::string& text = boxes.shown()[0].text;
  EXPECT_NE(text.find("No space left on device"), std::string::npos) << text;
  EXPECT_NE(text.find(names.back() + " holds the " + seconds(lastFrames) + " seconds"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("the " + std::to_string(names.size()) + " files of this capture hold " +
                      seconds(frames) + " seconds in all"),
            std::string::npos)
      << text;
}

TEST_F(CaptCaptureTest, ASplitSizeOfZeroNeverSplits) {
  TForm3& form = prepare("capture.avi", 0, 1);

  form.Button8Click();  // ends by the driver's one-second limit

  const capture_test::AviProbe probe = capture_test::ProbeAvi(file("capture.avi"));
  EXPECT_TRUE(probe.opened);
  EXPECT_NEAR(probe.videoSeconds, 1.0, 0.07) << "the whole second in the one file";
  EXPECT_FALSE(fs::exists(file("capture1.avi")));
}

TEST_F(CaptCaptureTest, TheNextFreeNumberedNameIsTakenWithIncrementOn) {
  std::ofstream(file("capture.avi")) << "old";
  std::ofstream(file("capture1.avi")) << "old";
  TForm3& form = prepare("capture.avi", 0, 1);
  form.CheckBox13->setChecked(true);

  form.Button8Click();

  EXPECT_EQ(form.Label27->text().toStdString(), file("capture2.avi"));
  EXPECT_TRUE(capture_test::ProbeAvi(file("capture2.avi")).opened);
  std::ifstream old(file("capture.avi"));
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(old), {}), "old");
}

TEST_F(CaptCaptureTest, AQuitDuringACaptureWaitsForTheFile) {
  int quits = 0;
  CaptureLinks.quit = [&] {
    ++quits;
    EXPECT_FALSE(AviCaptureRunning);
  };
  TForm3& form = prepare("capture.avi", 0, 30);
  bool deferred = false;
  const test_support::WhenReady quit(
      [this] { return tv->sequence().status().dwCurrentVideoFrame > 0; },
      [&] { deferred = DeferQuitWhileCapturing(); });

  form.Button8Click();

  EXPECT_TRUE(deferred) << "asked while capturing";
  EXPECT_EQ(quits, 1);
  EXPECT_TRUE(capture_test::ProbeAvi(file("capture.avi")).opened);
}

// While a capture runs, its start, the AVI's playing, the test switch, the video format buttons
// and the WAV recorder's start, which could do nothing then, are greyed; they come back when it
// ends.
TEST_F(CaptCaptureTest, ButtonsThatCannotActDuringACaptureAreGreyed) {
  TForm3& form = prepare("capture.avi", 0, 1);
  const std::vector<QWidget*> greyed = {form.Button8,  form.Button11,     form.RxSwitch1,
                                        form.Button2,  form.SpeedButton2, form.Button6};
  std::vector<std::string> enabledMidCapture;
  bool looked = false;
  const test_support::WhenReady look(
      [this] { return tv->sequence().status().dwCurrentVideoFrame > 0; },
      [&] {
        looked = true;
        for (QWidget* w : greyed)
          if (w->isEnabled()) enabledMidCapture.push_back(w->objectName().toStdString());
      });

  form.Button8Click();

  ASSERT_TRUE(looked);
  EXPECT_TRUE(enabledMidCapture.empty()) << enabledMidCapture.front();
  for (QWidget* w : greyed) EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
}

// "Right Mouse Button" and "Left Mouse Button" end a capture at a click anywhere on the screen:
// on the desktop or on another program's window, where none of the program's windows sees an
// event. A button the window was not told to watch, or one held since before the start, does
// not end it.
TEST_F(CaptCaptureTest, AnAbortButtonClickedAnywhereOnTheScreenEndsTheCapture) {
  struct Case {
    const char* what;
    bool leftBox, rightBox;
    sim::PointerButton pressed;
    bool heldBefore;  // held down since before the start
    bool ends;
  };
  const Case cases[] = {
      {"right, on the desktop", false, true, sim::PointerButton::Right, false, true},
      {"left, on the desktop", true, false, sim::PointerButton::Left, false, true},
      {"right, not watched", true, false, sim::PointerButton::Right, false, false},
      {"right, held since before", false, true, sim::PointerButton::Right, true, false},
  };
  TForm3& form = prepare("capture.avi", 0, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A capture that runs on takes its limit: 30 seconds where the click should end it.
    form.RxCalcEdit1->SetValue(c.ends ? 30 : 1);
    form.CheckBox7->setChecked(c.leftBox);
    form.CheckBox8->setChecked(c.rightBox);
    if (c.heldBefore) sim::Pointer().userButton(c.pressed, true);
    const test_support::WhenReady click(
        [this] { return tv->sequence().status().dwCurrentVideoFrame > 0; },
        [&] { sim::Pointer().userButton(c.pressed, true); });

    form.Button8Click();
    sim::Pointer().userButton(c.pressed, false);

    ASSERT_TRUE(click.done());
    const capture_test::AviProbe probe = capture_test::ProbeAvi(file("capture.avi"));
    ASSERT_TRUE(probe.opened);
    if (c.ends)
      EXPECT_LT(probe.videoSeconds, 20.0) << "the click did not end it";
    else
      EXPECT_NEAR(probe.videoSeconds, 1.0, 0.07) << "it ran to its limit";
    EXPECT_FALSE(AviCaptureRunning);
  }
}

// The status labels change only for the ids that show the statistics, and a "finished" (503)
// right after a summary (511, 512) is not taken at all.
TEST_F(CaptCaptureTest, StatusIdsAndTheLabels) {
  struct Case {
    std::vector<int> ids;
    int last;           // LastCaptureStatusId afterwards
    bool labelsChanged;
  };
  const Case cases[] = {
      {{capstatus::kVideoCurrent}, capstatus::kVideoCurrent, true},
      {{capstatus::kCapInit}, capstatus::kCapInit, false},
      {{capstatus::kVideoAudio, capstatus::kCapFini}, capstatus::kVideoAudio, true},
      {{capstatus::kVideoOnly, capstatus::kCapFini}, capstatus::kVideoOnly, true},
      {{capstatus::kVideoCurrent, capstatus::kCapFini}, capstatus::kCapFini, true},
  };
  TForm3& form = show();
  for (const Case& c : cases) {
    LastCaptureStatusId = 0;
    form.Label25->setText("-");
    for (int id : c.ids) EXPECT_TRUE(CaptureStatusCallback(id, ""));
    EXPECT_EQ(LastCaptureStatusId, c.last) << "after id " << c.ids.back();
    EXPECT_EQ(form.Label25->text() != "-", c.labelsChanged) << "after id " << c.ids.back();
  }
  form.Label25->setText("-");
  LastCaptureStatusId = capstatus::kVideoAudio;
  CaptureStatusCallback(capstatus::kCapFini, "");
  EXPECT_EQ(form.Label25->text(), "-") << "503 after 511 changes nothing";
}

TEST_F(CaptCaptureTest, WithoutATvWindowNothingIsCapturedAndTheFileStays) {
  std::ofstream(file("capture.avi")) << "old";
  TForm3& form = prepare("capture.avi", 0, 1);
  CaptureLinks.tvWindow = [] { return static_cast<platform::CaptureWindow*>(nullptr); };

  form.Button8Click();

  EXPECT_TRUE(form.Button8->isEnabled());
  EXPECT_FALSE(AviCaptureRunning);
  EXPECT_EQ(fs::file_size(file("capture.avi")), 3u);
}

TEST_F(CaptCaptureTest, EveryFileCarriesTheInfoText) {
  TForm3& form = prepare("capture.avi", 0, 1);
  form.Button8Click();
  EXPECT_EQ(capture_test::ProbeAvi(file("capture.avi")).tags["software"],
            "Captured using 'The Vyx98'");
}

// Each format the window's sound format dialog offers (where the codec library has the encoder)
// records a file whose sound libavformat decodes, as long as its pictures to within a frame.
TEST_F(CaptCaptureTest, EachOfferedSoundFormatRecordsAFileThatDecodes) {
  struct Case {
    uint16_t tag;
    uint32_t rate;
    uint16_t channels;
    uint32_t bytesPerSecond;  // picks one of a tag's formats (0: the first of its kind)
    const char* codec;
  };
  const Case cases[] = {
      {kWaveFormatPcm, 22050, 2, 0, "pcm_s16le"},
      {kWaveFormatImaAdpcm, 22050, 2, 0, "adpcm_ima_wav"},
      {kWaveFormatALaw, 8000, 1, 0, "pcm_alaw"},
      {kWaveFormatMuLaw, 11025, 2, 0, "pcm_mulaw"},
      {kWaveFormatMpegLayer3, 44100, 2, 16000, "mp3"},
  };
  TForm3& form = prepare("capture.avi", 0, 1);
  form.RxSpinEdit1->SetValue(25);
  tv->sequence().setVideoCodec(platform::AviVideoCodec::Mjpeg, 75);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.codec);
    if (!WavEncoderAvailable(c.tag)) continue;
    const std::vector<uint8_t> wanted = offered(c.tag, c.rate, c.channels, c.bytesPerSecond);
    ASSERT_FALSE(wanted.empty());
    chooseSound(form, wanted);

    form.Button8Click();

    capture_test::AviProbe probe = capture_test::ProbeAvi(file("capture.avi"), true);
    ASSERT_TRUE(probe.opened);
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(probe.frames, 25);
    EXPECT_EQ(probe.audioCodec, c.codec);
    EXPECT_EQ(probe.sampleRate, int(c.rate));
    EXPECT_EQ(probe.channels, c.channels);
    EXPECT_EQ(probe.audioErrors, 0);
    // The sound decodes to the length of the pictures within a frame's time (a compressed
    // format ends on a whole block of its own).
    EXPECT_NEAR(double(probe.decodedSamples) / c.rate, probe.videoSeconds, 0.04);
    EXPECT_NEAR(probe.audioSeconds, probe.videoSeconds, 0.04);
    // "Audio samples" is what the file's sound decodes to, whole blocks of the codec.
    EXPECT_EQ(form.Label33->text().toStdString(), std::to_string(probe.decodedSamples));
  }
}

// The disk fills during a capture with compressed sound: while its box is read and after it,
// the figures are those of the file it leaves, its size and the sample frames its sound decodes
// to among them.
TEST_F(CaptCaptureTest, AFullDisksBoxIsReadBesideTheFiguresOfTheFile) {
  struct Case {
    uint16_t tag;
    uint32_t rate;
    uint32_t bytesPerSecond;
    const char* codec;
  };
  const Case cases[] = {{kWaveFormatMpegLayer3, 44100, 16000, "mp3"},
                        {kWaveFormatImaAdpcm, 22050, 0, "adpcm_ima_wav"}};
  TForm3& form = prepare("full.avi", 0, 30);
  form.RxSpinEdit1->SetValue(25);
  tv->sequence().setFrameSize({192, 144});
  const capture_test::FullDisk disk(700000);  // eight pictures of 81 KB with their sound
  for (const Case& c : cases) {
    SCOPED_TRACE(c.codec);
    if (!WavEncoderAvailable(c.tag)) continue;
    chooseSound(form, offered(c.tag, c.rate, 2, c.bytesPerSecond));
    std::vector<Figures> atTheBox;
    const platform::MessageBoxHandler previous =
        platform::SetMessageBoxHandler([&](const platform::MessageBoxRequest&) {
          atTheBox.push_back(shown(form));
          return int(platform::kIdOk);
        });
    form.Button8Click();
    platform::SetMessageBoxHandler(previous);

    const capture_test::AviProbe probe = capture_test::ProbeAvi(file("full.avi"), true);
    ASSERT_TRUE(probe.opened);
    EXPECT_EQ(probe.audioCodec, c.codec);
    EXPECT_EQ(probe.audioErrors, 0);
    char size[32];
    std::snprintf(size, sizeof size, "%4.3f Mb", double(fs::file_size(file("full.avi"))) / 1048576);
    const Figures expected{size, std::to_string(probe.frames), "00:00:00",
                           std::to_string(probe.decodedSamples)};
    ASSERT_EQ(atTheBox.size(), 1u);
    EXPECT_EQ(atTheBox[0], expected);
    std::snprintf(size, sizeof size, "%4.1f M", double(fs::file_size(file("full.avi"))) / 1048576);
    EXPECT_EQ(shown(form), (Figures{size, expected.frames, expected.time, expected.samples}));
  }
}

// "Time" after a capture is the time of its frames to the nearest second: twelve frames of
// 83333 microseconds are a second, not none.
TEST_F(CaptCaptureTest, TheTimeAfterACaptureIsThatOfItsFrames) {
  TForm3& form = prepare("capture.avi", 0, 1);
  form.RxSpinEdit1->SetValue(12);
  form.CheckBox2->setChecked(false);

  form.Button8Click();

  EXPECT_EQ(capture_test::ProbeAvi(file("capture.avi")).frames, 12);
  EXPECT_EQ(form.Label25->text(), "12");
  EXPECT_EQ(form.Label28->text(), "00:00:01");
}

// "Audio Format V" holds the block as the capture reports it, the bytes past the format's own
// included, and a block that cannot be recorded here leaves the capture's format alone.
TEST_F(CaptCaptureTest, TheStoredSoundFormatKeepsItsBlock) {
  std::vector<uint8_t> adpcm = CompressedWaveFormats().front();
  adpcm.resize(30, 0xEE);
  WriteAppRegValue("TheVyx", "Audio Format V", adpcm.data(), uint32_t(adpcm.size()));
  show();
  EXPECT_EQ(tv->sequence().audioFormat().stream, adpcm);
  capt::StoreAviAudioFormat();
  std::vector<uint8_t> stored(64);
  stored.resize(ReadAppRegValue("TheVyx", "Audio Format V", stored.data(), 64));
  EXPECT_EQ(stored, adpcm);

  std::vector<uint8_t> unknown = adpcm;
  unknown[0] = 0x99;  // no such format
  WriteAppRegValue("TheVyx", "Audio Format V", unknown.data(), uint32_t(unknown.size()));
  capt::RestoreAviAudioFormat();
  EXPECT_EQ(tv->sequence().audioFormat().stream, adpcm);
}

}  // namespace
}  // namespace recording_test
