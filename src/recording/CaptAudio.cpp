// The Audio page: WAV recording through the WAV recorder (start, blocks, stop), its name,
// format, playing and the mixer program, and the audio statistics.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "controls/Rxswitch.h"
#include "core/Settings.h"
#include "platform/messagebox/MessageBox.h"
#include "platform/process/ProcessLauncher.h"
#include "platform/wavein/WaveInputDevices.h"
#include "recording/Capt.h"
#include "recording/CaptInternal.h"
#include "recording/FileNumbering.h"
#include "recording/RecordingState.h"
#include "recording/TimedMessageBox.h"
#include "recording/WavFormatChoice.h"
#include "recording/WavRecording.h"

namespace {

constexpr const char* kMixerProgram = "pavucontrol";
constexpr int kNotFoundTimeoutMs = 3000;
constexpr int kNotFoundFlashMs = 1500;

QString megabytes(double bytes) {
  char text[32];
  std::snprintf(text, sizeof text, "%4.3f M", bytes / 1048576);
  return QString::fromLatin1(text);
}

}  // namespace

namespace capt {

void ShowFileNotFound(const std::string& path) {
  TimedMessageBox(Form3, path, "File not found", platform::kMbOk | platform::kMbIconStop,
                  kNotFoundTimeoutMs, kNotFoundFlashMs);
}

void LoadWaveDevices(QComboBox* list) {
  platform::WaveInputDevices& devices = platform::WaveInputDevices::current();
  list->clear();
  list->addItem(QString::fromLocal8Bit(devices.defaultName().c_str()) + " (default)");
  for (const std::string& name : devices.names()) list->addItem(QString::fromLocal8Bit(name.c_str()));
  list->setCurrentIndex(0);
}

}  // namespace capt

// --- Recording ----------------------------------------------------------------------------------

// A capture in progress keeps the sound input: a WAV recording waits until it has ended.
void TForm3::Button6Click() {
  if (AviCaptureRunning || WavRecordingRunning()) return;
  if (CheckBox14->isChecked()) NextFreeFileName(WavFileName);
  recordedWav_.clear();
  ShowWavName(WavFileName);
  TestModeOff(true);
  // Whole seconds per buffer, at least one: a buffer of no seconds would never fill.
  const int seconds = std::max(1, std::atoi(Edit4->text().toLatin1().constData()));
  // The next start looks for a recording that a killed run left beside the stored WAV file
  // name: a name chosen in this run is stored before the recording's first block.
  SaveSetting("WavFilename");
  const bool started = StartWavRecording(this, seconds, ComboBox1->currentIndex() - 1,
                                         CheckBox5->isChecked(),
                                         [this](const uint8_t* data, uint32_t size) {
                                           CMyWaveIn1Data(data, size);
                                         });
  if (!started) return;
  Button6->setEnabled(false);
  Button12->setEnabled(false);
  Button7->setEnabled(true);
  RxSwitch1->setEnabled(false);
}

// A block that cannot be kept stops the recording; during a stop the stop itself goes on.
void TForm3::CMyWaveIn1Data(const uint8_t* data, uint32_t size) {
  if (!AppendWavBlock(data, size)) {
    Button7Click();
    return;
  }
  UpdateWavStats();
}

void TForm3::Button7Click() {
  if (WavStopping || (!WavRecordingRunning() && Button6->isEnabled())) return;
  std::function<void()> nextFree;
  if (CheckBox14->isChecked()) nextFree = [] { NextFreeFileName(WavFileName); };
  // The figures are the file's, and on show before any box about it.
  StopWavRecording(this, CheckBox5->isChecked(), nextFree,
                   [this](const std::string& file) { ShowRecordedWav(file); });
  Button6->setEnabled(true);
  Button7->setEnabled(false);
  Button12->setEnabled(true);
  RxSwitch1->setEnabled(true);
  UpdateCaptureFileLabels();
  // A failed write ends the program with exit code 1, once the recording's file is finished
  // and its box was read.
  if (WavWriteFailed && CaptureLinks.exitProgram) CaptureLinks.exitProgram(1);
}

// --- Name, format, playing, mixer ---------------------------------------------------------------

void TForm3::Button9Click() {
  if (!CaptureLinks.saveFileName) return;
  const std::string chosen = CaptureLinks.saveFileName(
      "", WavFileName, Settings.NoRiffHeader ? "mp3" : "wav",
      "Audio files | *.mp3;*.wav;*.mpg |All files |*.*");
  if (chosen.empty()) return;
  WavFileName = chosen;
  Settings.WavFilename = chosen;
  // Chosen while a recording runs: a file of that name now is one the user chose to replace.
  NoteWavFileName();
  // The figures of the last recording belong to the file it wrote, not to the new name.
  recordedWav_.clear();
  Label14->clear();
  Label35->clear();
  UpdateCaptureFileLabels();
}

// The dialog offers what the device chosen beside it records.
void TForm3::Button10Click() {
  TestModeOff(true);
  FreeWavFormat();
  ChooseWavFormat(this, true, ComboBox1->currentIndex() - 1);
}

void TForm3::Button12Click() {
  TestModeOff(true);
  // The file the window names: where the last recording went when that was not WavFileName.
  const std::string wav = ShownWavFile();
  if (!capt::FileOpens(wav)) {
    capt::ShowFileNotFound(wav);
    return;
  }
  capt::OpenDocument(wav);
}

// The desktop's mixer; nothing is said when it cannot be started.
void TForm3::SpeedButton1Click() { platform::ProcessLauncher::current().start(kMixerProgram); }

void TForm3::CheckBox5Click() { Settings.NoRiffHeader = CheckBox5->isChecked(); }

// --- Statistics ---------------------------------------------------------------------------------

// While recording: the temporary file, which is a WAV file from its first block, and the sample
// frames its "fact" counts.
void TForm3::UpdateWavStats() {
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(TempWaveFileName, error);
  if (!error) Label14->setText(megabytes(double(size)));
  ShowFreeSpace(Label16, Label18, TempWaveFileName);
  Label35->setText(QString::number(WavSamplesHeld));
}

// Once stopped: the file that holds the recording, with the encoder's last packets.
void TForm3::ShowRecordedWav(const std::string& file) {
  recordedWav_ = file;
  ShowWavName(file);
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(file, error);
  if (!error) Label14->setText(megabytes(double(size)));
  ShowFreeSpace(Label16, Label18, file);
  Label35->setText(QString::number(WavSamplesHeld));
}

// The figures beside a name are its file's: another name starts without them.
void TForm3::ShowWavName(const std::string& file) {
  const QString name = capt::FromFileName(file);
  if (Label32->text() == name) return;
  Label32->setText(name);
  Label14->clear();
  Label35->clear();
}

const std::string& TForm3::ShownWavFile() const {
  return recordedWav_.empty() ? WavFileName : recordedWav_;
}
