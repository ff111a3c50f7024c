// The capture window's shared helpers: the TV window, colours, file names, the capture's sound
// format in the registry, the clock, and the file labels with their free space.
#include <QFontMetrics>
#include <QLabel>

#include <sys/stat.h>
#include <sys/statvfs.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "core/SystemUtils.h"
#include "gui/Cp1251.h"
#include "platform/clock/Clock.h"
#include "platform/environment/Environment.h"
#include "platform/messagebox/MessageBox.h"
#include "platform/capture/CaptureWindow.h"
#include "recording/Capt.h"
#include "recording/CaptHost.h"
#include "recording/CaptInternal.h"
#include "recording/AviSoundFormat.h"
#include "recording/RecordingState.h"
#include "recording/WavEncoder.h"
#include "recording/WavRecording.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kAppKey = "TheVyx";
constexpr const char* kAviFormatValue = "Audio Format V";

// The nearest folder of `path` that exists, then up to the top of its file system.
std::string volumeOf(const std::string& path) {
  std::error_code error;
  fs::path p = fs::absolute(path, error).parent_path();
  struct stat st {};
  while (!p.empty() && ::stat(p.c_str(), &st) != 0 && p != p.root_path()) p = p.parent_path();
  if (p.empty()) return "/";
  const dev_t device = st.st_dev;
  while (p != p.root_path()) {
    struct stat above {};
    if (::stat(p.parent_path().c_str(), &above) != 0 || above.st_dev != device) break;
    p = p.parent_path();
  }
  return p.string();
}

// The size of a file in bytes; false when it does not open.
bool fileSize(const std::string& path, double* bytes) {
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  if (!file) return false;
  *bytes = double(file.tellg());
  return true;
}

QString format(const char* fmt, double value) {
  char text[64];
  std::snprintf(text, sizeof text, fmt, value);
  return QString::fromLatin1(text);
}

}  // namespace

int GetDiskFreeMb(const std::string& path) {
  struct statvfs vfs {};
  if (::statvfs(volumeOf(path).c_str(), &vfs) != 0) return 0;
  return int(uint64_t(vfs.f_bavail) * vfs.f_frsize / 1048576);
}

int64_t CaptureNowSeconds() {
  std::tm now = platform::LocalTimeNow();
  return int64_t(std::mktime(&now));
}

AlarmDate CaptureToday() {
  const std::tm now = platform::LocalTimeNow();
  return {uint16_t(now.tm_year + 1900), uint16_t(now.tm_mon + 1), uint16_t(now.tm_mday)};
}

namespace capt {

platform::CaptureWindow* TvWindow() {
  return CaptureLinks.tvWindow ? CaptureLinks.tvWindow() : nullptr;
}

void SetBackground(QWidget* widget, gui::TColor colour) {
  gui::SetPaletteColor(widget, QPalette::Window, colour);
  widget->setAutoFillBackground(true);
}

// An empty setting gives the program folder and the name, with one separator between them.
std::string DefaultedPath(const std::string& setting, const char* name) {
  if (!setting.empty()) return setting;
  std::string folder = platform::ProgramFolder();
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder + name;
}

QString FromFileName(const std::string& path) { return gui::FromFileName(path); }

std::string VolumeOf(const std::string& path) { return volumeOf(path); }

bool FileOpens(const std::string& path) { return std::ifstream(path, std::ios::binary).good(); }

void OpenDocument(const std::string& path) {
  if (CaptureLinks.openDocument && CaptureLinks.openDocument(path)) return;
  platform::ShowMessageBox("No program to open the file was found:\n" + path, "Error",
                           platform::kMbOk | platform::kMbIconWarning);
}

namespace {

// The WAV recorder's encoder as a capture's.
class AviSoundEncoder final : public platform::AviAudioEncoder {
public:
  explicit AviSoundEncoder(std::unique_ptr<WavEncoder> encoder) : encoder_(std::move(encoder)) {}
  bool encode(const int16_t* samples, size_t frames, platform::AviEncodedAudio& out) override {
    return append(encoder_->encode(samples, frames, packets_), out);
  }
  bool flush(platform::AviEncodedAudio& out) override {
    return append(encoder_->flush(packets_), out);
  }
  std::string error() const override { return encoder_->error(); }
  uint32_t delay() const override { return encoder_->delay(); }

private:
  // The capture's stream takes the packets' bytes one after the other; it cuts its chunks at
  // the format's block size itself.
  bool append(bool encoded, platform::AviEncodedAudio& out) {
    out.bytes.insert(out.bytes.end(), packets_.bytes.begin(), packets_.bytes.end());
    for (const WavEncoded::Packet& packet : packets_.packets) out.samples += packet.samples;
    packets_.clear();
    return encoded;
  }

  std::unique_ptr<WavEncoder> encoder_;
  WavEncoded packets_;
};

}  // namespace

platform::AviAudioEncoderFactory AviSoundEncoders() {
  return [](const std::vector<uint8_t>& stream,
            std::string* error) -> std::unique_ptr<platform::AviAudioEncoder> {
    std::unique_ptr<WavEncoder> encoder = CreateWavEncoder(stream, error);
    if (!encoder || !encoder->error().empty()) {
      if (encoder && error) *error = encoder->error();
      return nullptr;
    }
    return std::make_unique<AviSoundEncoder>(std::move(encoder));
  };
}

// A stored block the capture cannot record is left unused: the driver keeps its format.
void RestoreAviAudioFormat() {
  platform::CaptureWindow* tv = TvWindow();
  if (!tv) return;
  const uint32_t size = ReadAppRegValue(kAppKey, kAviFormatValue, nullptr, 0);
  if (size == 0 || size > 4096) return;
  std::vector<uint8_t> block(size);
  if (ReadAppRegValue(kAppKey, kAviFormatValue, block.data(), size) != size) return;
  platform::AviAudioFormat format;
  if (ParseAviAudioFormat(block, &format) && RecordableWavFormat(block))
    tv->sequence().setAudioFormat(format);
}

void StoreAviAudioFormat() {
  platform::CaptureWindow* tv = TvWindow();
  if (!tv) return;
  const std::vector<uint8_t> block = AviAudioFormatBlock(tv->sequence().audioFormat());
  WriteAppRegValue(kAppKey, kAviFormatValue, block.data(), uint32_t(block.size()));
}

}  // namespace capt

// --- Labels -------------------------------------------------------------------------------------

void TForm3::UpdateCaptureFileLabels() {
  const std::string& wav = ShownWavFile();
  ShowWavName(wav);
  Label27->setText(capt::FromFileName(CaptureFileName));
  double bytes = 0;
  if (fileSize(CaptureFileName, &bytes)) Label11->setText(format("%4.1f M", bytes / 1048576));
  ShowFreeSpace(Label5, Label10, CaptureFileName);
  if (fileSize(wav, &bytes)) Label14->setText(format("%4.3f M", bytes / 1048576));
  ShowFreeSpace(Label16, Label18, wav);
}

// A mount point can be long: the title takes the room the value leaves, shortened in its middle
// where it must be (the whole text in its tool tip), and the value stands right after it.
void TForm3::ShowFreeSpace(QLabel* title, QLabel* value, const std::string& path) {
  constexpr int kValueRoom = 100;  // "9999999 Mb" with room to spare
  constexpr int kMinTitle = 110;
  const QString text = Label21->text() + " " + capt::FromFileName(volumeOf(path)) + ":";
  const QFontMetrics metrics = title->fontMetrics();
  const int right = title->parentWidget()->width() - 6;
  const int room = right - title->x() - kValueRoom - 2;
  const QString shown = metrics.elidedText(text, Qt::ElideMiddle, room);
  title->setText(shown);
  title->setToolTip(shown == text ? QString() : text);
  title->resize(std::clamp(metrics.horizontalAdvance(shown) + 2, kMinTitle, room), title->height());
  const int valueLeft = title->x() + title->width() + 2;
  value->setGeometry(valueLeft, value->y(), right - valueLeft, value->height());
  value->setText(QString::number(GetDiskFreeMb(path)) + " Mb");
}
