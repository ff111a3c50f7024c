// The AVI capture: the start button runs a capture through the TV window's driver and returns
// when it has ended. When a file reaches the split size the capture goes on in the next
// numbered file: the driver ends each file before the frame that would pass the split size and
// asks for the next file's name, so the files follow each other without a gap in pictures or
// sound. The time limit counts the whole capture, whichever file it falls in: the driver ends
// the capture at the frame that reaches it, so that the files together hold exactly that time.
// The callbacks keep the statistics up to date while the capture runs.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "controls/Curredit.h"
#include "controls/Rxspin.h"
#include "controls/Rxswitch.h"
#include "core/Settings.h"
#include "platform/messagebox/MessageBox.h"
#include "platform/capture/CaptureAudioFeedSim.h"
#include "platform/capture/CapturePriority.h"
#include "platform/capture/CaptureWindow.h"
#include "recording/Capt.h"
#include "recording/CaptInternal.h"
#include "recording/FileNumbering.h"
#include "recording/RecordingState.h"
#include "recording/WavRecording.h"

namespace {

constexpr uint32_t kIndexSize = 324000;
constexpr const char* kErrorCaption = "The Vyx98 Capture";

uint32_t atoiOf(const QLineEdit* edit) {
  return uint32_t(std::max(0, std::atoi(edit->text().toLatin1().constData())));
}

// The file is made anew.
void removeCaptureFile() {
  std::error_code ignored;
  std::filesystem::remove(CaptureFileName, ignored);
}

// The size of the capture file in megabytes; false when it cannot be read.
bool captureFileMb(double* mb) {
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(CaptureFileName, error);
  if (error) return false;
  *mb = double(size) / 1048576.0;
  return true;
}

// The size of the file being written and the free space beside it.
void showCaptureFileSize() {
  double mb = 0;
  if (!Form3 || !captureFileMb(&mb)) return;
  char text[64];
  std::snprintf(text, sizeof text, "%4.3f Mb", mb);
  Form3->Label11->setText(QString::fromLatin1(text));
  Form3->Label10->setText(QString::number(GetDiskFreeMb(CaptureFileName)) + " Mb");
}

}  // namespace

// --- Callbacks ----------------------------------------------------------------------------------

// The box is read with the file's size beside it: a full disk's file was cut short meanwhile.
bool CaptureErrorCallback(int id, const std::string& text) {
  if (id == 0) return true;
  showCaptureFileSize();
  platform::ShowMessageBox(text, kErrorCaption, platform::kMbOk | platform::kMbIconWarning);
  return true;
}

bool CaptureStatusCallback(int id, const std::string&) {
  namespace status = platform::capstatus;
  if (id == status::kCapFini &&
      (LastCaptureStatusId == status::kVideoAudio || LastCaptureStatusId == status::kVideoOnly))
    return true;
  LastCaptureStatusId = id;
  if (id >= 506 && Form3) Form3->ShowCaptureStatus();
  return true;
}

// The size of the file being written and the free space beside it. The split itself is the
// driver's: it ends a file before the frame that would pass the split size (CaptureNextFile).
bool CaptureControlCallback(int) {
  showCaptureFileSize();
  return true;
}

// A file reached the split size: the sequence goes on in the next numbered file unless a quit is
// waiting. The time limit is not looked at here: the clock's whole seconds, counted from before
// the first frame, would end the sequence up to a file short of it; the driver counts it in
// frames and ends the capture exactly there.
std::string CaptureNextFile() {
  if (CaptureQuitPending) {
    CaptureSequenceNew = true;
    return {};
  }
  IncrementFileName(CaptureFileName);
  if (Form3) Form3->takeCaptureFile();
  removeCaptureFile();
  if (Form3) Form3->UpdateCaptureFileLabels();
  return CaptureFileName;
}

void TForm3::ShowCaptureStatus() {
  platform::CaptureWindow* tv = capt::TvWindow();
  if (!tv) return;
  const platform::CapStatus s = tv->sequence().status();
  Label25->setText(QString::number(s.dwCurrentVideoFrame));
  Label26->setText(QString::number(s.dwCurrentVideoFramesDropped));
  Label33->setText(QString::number(s.dwCurrentWaveSamples));
  // Once the capture has stopped, the figures are the files': their time is that of their
  // frames, not the time that passed (an error box may stay open meanwhile), to the nearest
  // second: a frame time of whole microseconds makes 48 frames at 12 a second 3.999984 s.
  const uint64_t frameUs = tv->sequence().parms().dwRequestMicroSecPerFrame;
  const uint32_t seconds =
      s.fCapturingNow ? s.dwCurrentTimeElapsedMS / 1000
                      : uint32_t((uint64_t(s.dwCurrentVideoFrame) * frameUs + 500000) / 1000000);
  char text[32];
  std::snprintf(text, sizeof text, "%.2u:%.2u:%.2u", seconds / 3600, seconds / 60 % 60,
                seconds % 60);
  Label28->setText(QString::fromLatin1(text));
}

// --- Start and stop -----------------------------------------------------------------------------

// A capture in progress keeps its picture size, its file being made for it, and the sound
// input: the video format buttons (the Video page's and the Image page's) and the WAV
// recorder's start are greyed rather than left doing nothing.
void TForm3::setCaptureButtons(bool enabled) {
  Button8->setEnabled(enabled);
  Button11->setEnabled(enabled);
  RxSwitch1->setEnabled(enabled);
  Button2->setEnabled(enabled);
  SpeedButton2->setEnabled(enabled);
  Button6->setEnabled(enabled && !WavRecordingRunning());
}

// The picture comes back as it was chosen.
void TForm3::pictureBack() {
  platform::CaptureWindow* tv = capt::TvWindow();
  if (!tv) return;
  if (TvPreviewMode) {
    tv->setPreview(false);
    tv->setPreview(true);
  } else {
    tv->setOverlay(false);
    tv->setOverlay(true);
  }
}

void TForm3::Button8Click() {
  if (AviCaptureRunning) return;
  TestModeOff(true);
  CheckBox11->setChecked(false);
  setCaptureButtons(false);
  AviCaptureRunning = true;
  captureFiles();
  AviCaptureRunning = false;
  pictureBack();
  setCaptureButtons(true);
  if (CaptureQuitPending && CaptureLinks.quit) CaptureLinks.quit();
}

// The name the next file is written under: the next free number when asked for, and shown.
void TForm3::takeCaptureFile() {
  if (CheckBox13->isChecked()) NextFreeFileName(CaptureFileName);
  Label27->setText(capt::FromFileName(CaptureFileName));
}

// The capture of a sequence of files, until it is stopped or ends at a split point.
void TForm3::captureFiles() {
  takeCaptureFile();
  platform::CaptureWindow* tv = capt::TvWindow();
  if (!tv) return;
  removeCaptureFile();
  platform::CaptureSequence& sequence = tv->sequence();
  sequence.setCaptureFile(CaptureFileName);

  CaptureParms.wNumVideoRequested = atoiOf(Edit2);
  CaptureParms.wNumAudioRequested = atoiOf(Edit3);
  CaptureParms.dwIndexSize = kIndexSize;
  CaptureParms.AVStreamMaster = CheckBox6->isChecked() ? 0 : 1;
  CaptureParms.fAbortLeftMouse = CheckBox7->isChecked();
  CaptureParms.fAbortRightMouse = CheckBox8->isChecked();
  // Every capture the user starts is a sequence of its own, its limit counted from its start.
  CaptureSequenceStart = CaptureNowSeconds();
  CaptureSequenceNew = false;
  if (RxSpinEdit1->Value() > 0)
    CaptureParms.dwRequestMicroSecPerFrame = uint32_t(1e6 / RxSpinEdit1->Value());
  CaptureParms.fCaptureAudio = CheckBox2->isChecked();
  CaptureParms.fLimitEnabled = CheckBox3->isChecked();
  if (CheckBox3->isChecked()) {
    const double limit = std::clamp(RxCalcEdit1->Value(), 0.0, 4294967295.0);
    // The whole number: the driver counts the whole capture against it, beyond 18 hours too.
    CaptureParms.wTimeLimit = uint32_t(limit);
    CaptureSequenceLimit = int64_t(limit);
  } else {
    CaptureParms.wTimeLimit = 0;
    CaptureSequenceLimit = kNoSequenceLimit;
  }

  sequence.setParms(CaptureParms);
  sequence.setInfoChunk(CaptureInfoChunk);
  sequence.setAudioFeed(platform::CreateCaptureAudioFeed());
  sequence.setAudioEncoders(capt::AviSoundEncoders());
  sequence.setAbortHotKey(Settings.AbortKeyEnabled != 0);
  sequence.setFileSizeLimit(uint64_t(Settings.CaptureFileSize) * 1048576);
  sequence.setNextFileCallback(CaptureNextFile);
  sequence.setCallbacks(CaptureErrorCallback, CaptureStatusCallback, CaptureControlCallback);
  sequence.setPriority(
      platform::CapturePriority(std::clamp(ComboBox3->currentIndex(), 0, 3)));
  sequence.run();
  sequence.setCallbacks(nullptr, nullptr, nullptr);
  sequence.setNextFileCallback(nullptr);
  ShowCaptureStatus();
  UpdateCaptureFileLabels();
}

bool DeferQuitWhileCapturing() {
  if (!AviCaptureRunning) return false;
  CaptureQuitPending = true;
  if (platform::CaptureWindow* tv = capt::TvWindow()) tv->stop();
  return true;
}

void TForm3::Button13Click() {
  if (platform::CaptureWindow* tv = capt::TvWindow()) tv->stop();
}

void TForm3::RxClock2Alarm() { Button13Click(); }
