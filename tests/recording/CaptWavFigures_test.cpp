// The Audio page's figures name the file that holds the recording and are that file's own: its
// size and the sample frames a decoder makes of it, after a stop in every format, while the box
// of a full disk is read, when another copy of the program took the WAV file's name, when the
// recording was kept under another name, and after a start the device refused.
#include <QCheckBox>
#include <QLabel>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CaptureFormFixture.h"
#include "FaultyWavFiles.h"
#include "WavCheck.h"
#include "platform/wavein/WaveIn.h"
#include "platform/wavein/WaveInSim.h"
#include "recording/WavRecording.h"
#include "recording/WaveFormat.h"

namespace recording_test {
namespace {

namespace fs = std::filesystem;

// The labels' texts at one moment.
struct Figures {
  std::string name;     // Label32
  std::string size;     // Label14
  std::string samples;  // Label35
};

bool operator==(const Figures& a, const Figures& b) {
  return a.name == b.name && a.size == b.size && a.samples == b.samples;
}

std::ostream& operator<<(std::ostream& out, const Figures& f) {
  return out << "{" << f.name << ", " << f.size << ", " << f.samples << "}";
}

class CaptWavFiguresTest : public CaptureFormWavTest {
protected:
  static Figures shown(const TForm3& form) {
    return {form.Label32->text().toStdString(), form.Label14->text().toStdString(),
            form.Label35->text().toStdString()};
  }

  // What the labels must say of the WAV file at `path`, read by libavformat.
  static Figures figuresOf(const std::string& path, const std::vector<uint8_t>& format) {
    const int64_t samples = CheckCompleteWav(path, format, path);
    char size[32];
    std::snprintf(size, sizeof size, "%4.3f M", double(fs::file_size(path)) / 1048576);
    return {path, size, std::to_string(samples)};
  }

  static std::vector<uint8_t> pcm() { return WaveFormatBlock(DefaultWaveFormat(), MaxWavFormatSize); }
};

// The encoder's last packets reach the file at the stop: the figures count them.
TEST_F(CaptWavFiguresTest, AfterAStopTheFiguresAreTheFilesInEveryFormat) {
  Settings.WavFilename = file("take.wav");
  TForm3& form = show();
  for (const RecordedFormat& format : RecordedFormats()) {
    SCOPED_TRACE(format.name);
    CurrentWavFormat = format.block;
    CurrentWavFormat.resize(MaxWavFormatSize);
    fs::remove(file("take.wav"));
    form.Button6Click();
    ASSERT_TRUE(WavRecordingRunning());
    advance(1530);  // a part buffer, and a part of the codec's frame in it
    form.Button7Click();
    EXPECT_EQ(shown(form), figuresOf(file("take.wav"), CurrentWavFormat));
    EXPECT_TRUE(boxes.shown().empty());
  }
}

// The write error's box is read with the figures beside it: they are those of the file it names.
TEST_F(CaptWavFiguresTest, WhileTheFullDisksBoxIsReadTheFiguresAreTheFilesOwn) {
  Settings.WavFilename = file("take.wav");
  TForm3& form = show();
  std::vector<int> exits;
  CaptureLinks.exitProgram = [&](int code) { exits.push_back(code); };
  FaultyWavFiles disk;
  disk.limit(dir.path().toStdString(), 300000);  // full in the second second
  std::vector<Figures> atTheBox;
  const platform::MessageBoxHandler previous =
      platform::SetMessageBoxHandler([&](const platform::MessageBoxRequest&) {
        atTheBox.push_back(shown(form));
        return int(platform::kIdOk);
      });
  form.Button6Click();
  advance(3000);
  platform::SetMessageBoxHandler(previous);

  EXPECT_EQ(exits, std::vector<int>{1});
  const Figures file = figuresOf(this->file("take.wav"), pcm());
  EXPECT_GT(std::stoi(file.samples), 44100);
  ASSERT_EQ(atTheBox.size(), 1u);
  EXPECT_EQ(atTheBox[0], file);
  EXPECT_EQ(shown(form), file);
}

// Another copy of the program recorded under the same name and stopped first: its file stays,
// and this window names and plays the numbered file that holds its own recording.
TEST_F(CaptWavFiguresTest, AnotherCopysFileUnderTheNameStaysAndTheWindowNamesItsOwn) {
  Settings.WavFilename = file("w.wav");
  TForm3& form = show();
  std::vector<std::string> opened;
  CaptureLinks.openDocument = [&](const std::string& path) {
    opened.push_back(path);
    return true;
  };
  for (const bool numbered : {true, false}) {
    SCOPED_TRACE(numbered ? "numbered names" : "one name");
    for (const char* name : {"w.wav", "w1.wav"}) fs::remove(file(name));
    boxes.clear();
    opened.clear();
    WavFileName = file("w.wav");
    form.CheckBox14->setChecked(numbered);
    form.Button6Click();
    advance(1000);
    std::ofstream(file("w.wav")) << "copy 1's recording";
    advance(800);
    form.Button7Click();

    std::ifstream theirs(file("w.wav"));
    EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(theirs), {}) == "copy 1's recording")
        << "copy 1's file is not left whole";
    EXPECT_EQ(shown(form), figuresOf(file("w1.wav"), pcm()));
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, file("w.wav") + " appeared during the recording and is left "
                                                     "as it is.\nThe recording is saved as " +
                                         file("w1.wav") + ".");
    form.UpdateCaptureFileLabels();  // as at the window's next show
    EXPECT_EQ(shown(form), figuresOf(file("w1.wav"), pcm()));
    form.Button12Click();
    EXPECT_EQ(opened, std::vector<std::string>{file("w1.wav")});
  }
}

// A WAV file that cannot be written leaves the recording under a numbered name: the window names
// that file, not the one that is not there.
TEST_F(CaptWavFiguresTest, ARecordingKeptUnderAnotherNameIsTheOneTheWindowNames) {
  Settings.WavFilename = file("late.wav");
  TForm3& form = show();
  CaptureLinks.saveFileName = [&](const std::string&, const std::string&, const std::string&,
                                  const std::string&) { return file("gone/late.wav"); };
  form.Button6Click();
  advance(1000);
  form.Button9Click();  // a name in a folder that is not there, chosen while recording
  form.Button7Click();

  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_NE(boxes.shown()[0].text.find("The recording is kept in " + file("late1.wav") + "."),
            std::string::npos)
      << boxes.shown()[0].text;
  EXPECT_EQ(shown(form), figuresOf(file("late1.wav"), pcm()));
  form.UpdateCaptureFileLabels();
  EXPECT_EQ(shown(form), figuresOf(file("late1.wav"), pcm()));
}

// Numbering moved the name on, then the device refused: no figures stand beside the new name,
// whose file does not exist.
TEST_F(CaptWavFiguresTest, AStartTheDeviceRefusedShowsNoFiguresBesideTheNewName) {
  Settings.WavFilename = file("take.wav");
  TForm3& form = show();
  form.CheckBox14->setChecked(true);
  form.Button6Click();
  advance(1000);
  form.Button7Click();
  ASSERT_EQ(shown(form), figuresOf(file("take.wav"), pcm()));

  platform::SimWaveInControl::current().startError = platform::kWaveInAllocated;
  form.Button6Click();
  EXPECT_FALSE(WavRecordingRunning());
  EXPECT_EQ(shown(form), (Figures{file("take1.wav"), "", ""}));
  EXPECT_FALSE(fs::exists(file("take1.wav")));
}

}  // namespace
}  // namespace recording_test
