// The Video page's handlers: the driver's dialogs (source, format, compression), the AVI's name
// and sound format, overlay or preview, playing the AVI, the channel buttons, and the capture
// parameters the controls set.
#include <QCheckBox>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "controls/Curredit.h"
#include "controls/Rxspin.h"
#include "core/Settings.h"
#include "gui/ModalDialog.h"
#include "platform/messagebox/MessageBox.h"
#include "platform/capture/CaptureWindow.h"
#include "recording/Capt.h"
#include "recording/CaptInternal.h"
#include "recording/AviSoundFormat.h"
#include "recording/DriverDialogTexts.h"
#include "recording/RecordingState.h"
#include "recording/VideoFormatDialog.h"
#include "recording/VideoSourceDialog.h"
#include "recording/WavEncoder.h"
#include "recording/WavFormatDialog.h"

namespace capt {

// The WAV recorder's format dialog, "Set Audio Compression": PCM and the compressed formats whose
// encoders are installed, as far as the capture's sound input (the default device) records
// them, starting from the capture's format; a choice the capture cannot record shows the dialog
// again.
bool ChooseAviAudioFormat(QWidget* owner, platform::AviAudioFormat* format) {
  if (CaptureLinks.chooseAviAudioFormat) return CaptureLinks.chooseAviAudioFormat(owner, format);
  std::vector<uint8_t> block = AviAudioFormatBlock(*format);
  for (;;) {
    const WavFormatChoiceResult result = RunWavFormatDialog(owner, block);
    if (result == WavFormatChoiceResult::Cancel) return false;
    platform::AviAudioFormat chosen;
    if (result == WavFormatChoiceResult::Ok && ParseAviAudioFormat(block, &chosen) &&
        RecordableWavFormat(block)) {
      *format = chosen;
      return true;
    }
  }
}

std::unique_ptr<QInputDialog> VideoCodecDialog(QWidget* owner, platform::AviVideoCodec codec) {
  auto dialog = std::make_unique<QInputDialog>(owner);
  const QStringList items = {"Motion JPEG", DriverDialogText(DriverText::FullFrames)};
  dialog->setWindowTitle(DriverDialogText(DriverText::CompressionTitle));
  dialog->setLabelText(DriverDialogText(DriverText::Compressor) + ':');
  dialog->setComboBoxItems(items);
  dialog->setComboBoxEditable(false);
  dialog->setTextValue(items[codec == platform::AviVideoCodec::Raw ? 1 : 0]);
  dialog->setCancelButtonText(DriverDialogText(DriverText::Cancel));
  return dialog;
}

bool ChooseVideoCodec(QWidget* owner, platform::AviVideoCodec* codec) {
  if (CaptureLinks.chooseVideoCodec) return CaptureLinks.chooseVideoCodec(owner, codec);
  const std::unique_ptr<QInputDialog> dialog = VideoCodecDialog(owner, *codec);
  if (gui::ExecModal(*dialog) != QDialog::Accepted) return false;
  *codec = dialog->textValue() == DriverDialogText(DriverText::FullFrames)
               ? platform::AviVideoCodec::Raw
               : platform::AviVideoCodec::Mjpeg;
  return true;
}

}  // namespace capt

// --- The driver's dialogs -----------------------------------------------------------------------

void TForm3::Button3Click() {
  platform::CaptureWindow* tv = capt::TvWindow();
  if (!tv) return;
  platform::AviVideoCodec codec = tv->sequence().videoCodec();
  if (capt::ChooseVideoCodec(this, &codec)) tv->sequence().setVideoCodec(codec, 85);
}

void TForm3::Button1Click() { RunVideoSourceDialog(this); }

// A capture in progress keeps its picture size: its file is made for it.
void TForm3::Button2Click() {
  platform::CaptureWindow* tv = capt::TvWindow();
  if (!tv || AviCaptureRunning) return;
  RunVideoFormatDialog(this, *tv);
}

// --- The AVI's name and sound format ------------------------------------------------------------

// The name must be in a folder that exists: another one is refused with a word, and the dialog
// comes back with it, as Windows' dialog keeps it until the path is right or the user cancels.
void TForm3::Button5Click() {
  if (!CaptureLinks.saveFileName) return;
  platform::CaptureWindow* tv = capt::TvWindow();
  std::string chosen = tv ? tv->sequence().captureFile() : std::string();
  for (;;) {
    chosen = CaptureLinks.saveFileName("", chosen, "avi", "video files (*.avi)|*.avi");
    if (chosen.empty()) return;
    const std::filesystem::path folder = std::filesystem::path(chosen).parent_path();
    std::error_code error;
    if (folder.empty() || std::filesystem::is_directory(folder, error)) break;
    platform::ShowMessageBox(
        folder.string() + "\nThe folder does not exist.\nCheck the name and try again.",
        "Save As", platform::kMbOk | platform::kMbIconWarning);
  }
  CaptureFileName = chosen;
  if (tv) tv->sequence().setCaptureFile(CaptureFileName);
  Settings.AviFilename = CaptureFileName;
  // The figures of the last capture belong to the file it wrote, not to the new name.
  for (QLabel* figure : {Label11, Label25, Label26, Label28, Label33}) figure->clear();
  UpdateCaptureFileLabels();
}

void TForm3::Button4Click() {
  TestModeOff(true);
  platform::CaptureWindow* tv = capt::TvWindow();
  if (!tv) return;
  platform::AviAudioFormat format = tv->sequence().audioFormat();
  if (capt::ChooseAviAudioFormat(this, &format)) tv->sequence().setAudioFormat(format);
}

// --- Overlay or preview -------------------------------------------------------------------------

void TForm3::SpeedButton5Click() {
  TvPreviewMode = false;
  if (platform::CaptureWindow* tv = capt::TvWindow()) tv->setOverlay(true);
  capt::SetBackground(Panel2, gui::clRed);
  capt::SetBackground(Panel3, gui::clBtnFace);
}

// The frame-rate number is taken as the preview rate in milliseconds.
void TForm3::SpeedButton6Click() {
  TvPreviewMode = true;
  if (platform::CaptureWindow* tv = capt::TvWindow()) {
    tv->setPreviewRate(int(RxSpinEdit1->Value()));
    tv->setPreview(true);
  }
  capt::SetBackground(Panel3, gui::clRed);
  capt::SetBackground(Panel2, gui::clBtnFace);
}

void TForm3::RxCalcEdit3Change() {
  if (platform::CaptureWindow* tv = capt::TvWindow()) tv->setPreviewRate(int(RxSpinEdit1->Value()));
}

// --- Playing, channels --------------------------------------------------------------------------

void TForm3::Button11Click() {
  if (!capt::FileOpens(CaptureFileName)) {
    capt::ShowFileNotFound(CaptureFileName);
    return;
  }
  capt::OpenDocument(CaptureFileName);
}

void TForm3::UpDown1Click(gui::TUDBtnType button) {
  if (CaptureLinks.channelStep) CaptureLinks.channelStep(button == gui::btNext);
}

// --- Capture parameters -------------------------------------------------------------------------

void TForm3::CheckBox3Click() {
  CaptureParms.fLimitEnabled = CheckBox3->isChecked();
  Settings.CaptureTimeLimitEnabled = CheckBox3->isChecked();
}

void TForm3::CheckBox2Click() { CaptureParms.fCaptureAudio = CheckBox2->isChecked(); }

void TForm3::RxCalcEdit1Change() {
  const double value = std::clamp(RxCalcEdit1->Value(), 0.0, 4294967295.0);
  CaptureParms.wTimeLimit = uint32_t(value);
  CaptureSequenceLimit = int64_t(value);
  Settings.CaptureTimeLimit = uint32_t(value);
}

void TForm3::RxSpinEdit1Change() {
  const double fps = RxSpinEdit1->Value();
  if (fps <= 0) return;  // no frame rate: the last one stays
  CaptureParms.dwRequestMicroSecPerFrame = uint32_t(1e6 / fps);
  Settings.CaptureFPS = uint32_t(fps);
}

void TForm3::Edit1Change() {
  Settings.CaptureFileSize = uint32_t(std::max(0, std::atoi(Edit1->text().toLatin1().constData())));
}

void TForm3::Edit2Change() {
  Settings.VideoBuffers = uint32_t(std::max(0, std::atoi(Edit2->text().toLatin1().constData())));
}

void TForm3::Edit3Change() {
  Settings.AudioBuffers = uint32_t(std::max(0, std::atoi(Edit3->text().toLatin1().constData())));
}

void TForm3::CheckBox6Click() { Settings.AudioIsMasterStream = CheckBox6->isChecked(); }
