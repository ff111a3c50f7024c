#include "recording/WavRecording.h"

#include <sys/stat.h>

#include <QWidget>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "gui/VyxApplication.h"
#include "platform/environment/Environment.h"
#include "platform/messagebox/MessageBox.h"
#include "recording/WavFileIo.h"
#include "recording/WavFormatChoice.h"
#include "recording/WavRiffWriter.h"
#include "recording/WavTempFile.h"
#include "recording/WaveFormat.h"

namespace {

// The class library's ShowMessage: the application's title as the caption.
void ShowMessage(const std::string& text, unsigned icon = 0) {
  platform::ShowMessageBox(text, gui::VyxApplication::Title(), platform::kMbOk | icon);
}

// A failure says so: the caption "Error" and the stop icon, whatever the panel's caption is.
void ShowError(const std::string& text) {
  platform::ShowMessageBox(text, "Error", platform::kMbOk | platform::kMbIconStop);
}

bool fail(const std::string& text) {
  if (WavFailure.empty()) WavFailure = text;
  return false;
}

bool failWrite(int error) {
  WavWriteFailed = true;
  return fail("Write error\n" + TempWaveFileName + ": " + std::strerror(error));
}

bool failAtSizeLimit() { return fail("The WAV file has reached its size limit of 4 GB."); }

// The room left under the size limit.
uint64_t roomLeft() {
  const uint64_t max = MaxWavDataBytes(uint32_t(CurrentWavFormat.size()));
  return max > WavByteCount ? max - WavByteCount : 0;
}

// Appends PCM, whole sample frames of it; false when the recording must stop.
bool appendPcm(const uint8_t* data, uint32_t size) {
  const uint32_t unit = WavUnitBytes(CurrentWavFormat);
  const uint64_t room = roomLeft();
  const bool full = size > room;
  const uint32_t wanted = full ? uint32_t(room - room % unit) : size;
  const uint32_t written = uint32_t(AppendTempWave(data, wanted));
  const int error = errno;
  // A full disk: whole sample frames only, so that the file stays a valid recording.
  const uint32_t kept = written - written % unit;
  if (kept < written) CutTempWave(uint64_t(WavByteCount) + kept);
  WavByteCount += kept;
  WavSamplesHeld += kept / unit;
  if (written < wanted) return failWrite(error);
  return !full || failAtSizeLimit();
}

// Appends an encoder's packets, whole packets of them; false when the recording must stop.
bool appendPackets(const WavEncoded& encoded) {
  const uint64_t room = roomLeft();
  uint64_t wanted = 0;
  size_t fitting = 0;
  while (fitting < encoded.packets.size() && wanted + encoded.packets[fitting].bytes <= room)
    wanted += encoded.packets[fitting++].bytes;
  const size_t written = AppendTempWave(encoded.bytes.data(), size_t(wanted));
  const int error = errno;
  uint64_t kept = 0;
  for (size_t i = 0; i < fitting && kept + encoded.packets[i].bytes <= written; ++i) {
    kept += encoded.packets[i].bytes;
    WavSamplesHeld += encoded.packets[i].samples;
  }
  if (kept < written) CutTempWave(uint64_t(WavByteCount) + kept);
  WavByteCount += uint32_t(kept);
  if (written < wanted) return failWrite(error);
  return fitting == encoded.packets.size() || failAtSizeLimit();
}

// Compresses a block of 16-bit PCM into the temporary file.
bool appendEncoded(const uint8_t* data, uint32_t size) {
  // The block is copied: its bytes need not be aligned for 16-bit samples.
  const uint32_t frameBytes = 2 * std::max<uint32_t>(1, ReadWaveFormat(CurrentWavFormat).channels);
  std::vector<int16_t> samples(size / frameBytes * frameBytes / 2);
  if (!samples.empty()) std::memcpy(samples.data(), data, samples.size() * 2);
  WavEncoded encoded;
  if (!WavCoder->encode(samples.data(), size / frameBytes, encoded))
    return fail("Encoding error: " + WavCoder->error());
  return appendPackets(encoded);
}

// The encoder's last packets at stop, unless the recording was cut short.
void flushEncoder() {
  if (!WavCoder || !WavFailure.empty()) return;
  WavEncoded encoded;
  if (!WavCoder->flush(encoded)) {
    fail("Encoding error: " + WavCoder->error());
    return;
  }
  appendPackets(encoded);
}

void stopRecorder() {
  CMyWaveIn* recorder = WavRecorder;
  if (!recorder) return;
  // The last partly filled buffer reaches the handler during the stop.
  recorder->Stop();
  WavRecorder = nullptr;
  // Stopped from inside its own data handler: it must outlive that call.
  if (recorder->delivering())
    recorder->deleteLater();
  else
    delete recorder;
}

std::string secondsText(uint32_t samples) {
  const uint32_t rate = std::max<uint32_t>(1, ReadWaveFormat(CurrentWavFormat).samplesPerSec);
  char text[32];
  std::snprintf(text, sizeof text, "%.1f s", double(samples) / rate);
  return text;
}

// One box: what cut the recording short, if anything, and where the recording is.
void reportPlacement(const TempWavePlacement& where, const std::string& target) {
  std::string outcome;
  if (!where.placed)
    outcome = where.failure + "\n" + target + ": " + where.reason +
              "\nThe recording is kept in " + where.keptAs + ".";
  if (!WavFailure.empty()) {
    if (where.placed)
      outcome = "The recording was stopped; " + where.placedAs + " holds the " +
                secondsText(WavSamplesHeld) + " recorded.";
    ShowError(WavFailure + "\n" + outcome);
  } else if (!where.placed) {
    ShowError(outcome);
  } else if (where.placedAs != target) {
    ShowMessage(target + " appeared during the recording and is left as it is.\n"
                "The recording is saved as " + where.placedAs + ".",
                platform::kMbIconInformation);
  }
}

// The temporary file finished and made the WAV file; true when it is.
bool finishAndPlace(bool noRiffHeader, const std::function<void()>& pickNextFreeName,
                    const std::function<void(const std::string&)>& onRecordedFile) {
  flushEncoder();
  // The header counts what reached the file, whatever cut the recording short.
  if (!UpdateTempWaveHeader(true) && WavFailure.empty()) failWrite(errno);
  if (noRiffHeader && pickNextFreeName) pickNextFreeName();
  const std::string target = ResolveWavFileName(WavFileName);
  // Held until it is in place: a copy starting meanwhile must not take it for a leftover.
  const bool replace = target == WavReplaceableFile && NamesFile(target, WavReplaceableStat);
  const TempWavePlacement where = PlaceTempWave(target, !noRiffHeader, replace);
  CloseTempWave();
  if (onRecordedFile) onRecordedFile(where.placed ? where.placedAs : where.keptAs);
  reportPlacement(where, target);
  return where.placed;
}

}  // namespace

std::string ResolveWavFileName(const std::string& name) {
  if (name.empty() || name.front() == '/') return name;
  return platform::ProgramFolder() + name;
}

std::string WavTempFileNameFor(const std::string& wavFileName) {
  const std::string resolved = ResolveWavFileName(wavFileName);
  const size_t slash = resolved.rfind('/');
  const std::string folder =
      slash == std::string::npos ? platform::ProgramFolder() : resolved.substr(0, slash + 1);
  return folder + "tempwave.tmp";
}

void NoteWavFileName() {
  const std::string name = ResolveWavFileName(WavFileName);
  // A link counts as the file it is, whether or not it leads anywhere: a rename replaces it.
  const bool present = ::lstat(name.c_str(), &WavReplaceableStat) == 0;
  WavReplaceableFile = present ? name : std::string();
}

bool StartWavRecording(QWidget* owner, int secBuffer, int deviceId, bool noRiffHeader,
                       CMyWaveIn::TDataEvent onData) {
  NoteWavFileName();
  WavByteCount = 0;
  WavSamplesHeld = 0;
  WavFailure.clear();
  WavWriteFailed = false;
  if (CurrentWavFormat.empty()) ChooseWavFormat(owner, false);
  if (CurrentWavFormat.empty()) return false;
  // A compressed format: the wave input records PCM at its rate, the encoder compresses it.
  WavCoder.reset();
  std::vector<uint8_t> deviceFormat = CurrentWavFormat;
  const WaveFormatFields chosen = ReadWaveFormat(CurrentWavFormat);
  if (chosen.formatTag != kWaveFormatPcm) {
    std::string error;
    WavCoder = CreateWavEncoder(CurrentWavFormat, &error);
    if (!WavCoder) {
      ShowError(error);
      return false;
    }
    deviceFormat = WaveFormatBlock(WavEncoderInput(chosen), kWaveFormatFieldsSize);
  }
  // Beside the WAV file as it is named now: its disk takes the recording, and stopping only
  // renames the temporary file. Another copy recording there makes it a numbered name.
  TempWaveFileName = WavTempFileNameFor(WavFileName);
  // A recording kept in the temporary file is not overwritten.
  RecoverLeftoverWav();
  if (!CreateTempWave(!noRiffHeader)) {
    ShowError("Error creating file\n" + TempWaveFileName + ": " + std::strerror(errno));
    WavCoder.reset();
    return false;
  }
  auto* recorder = new CMyWaveIn(owner);
  recorder->SecBuffer = secBuffer;
  recorder->DeviceId = deviceId;
  WavRecorder = recorder;
  if (recorder->Start(deviceFormat)) {
    recorder->Stop();
    delete recorder;
    WavRecorder = nullptr;
    WavCoder.reset();
    // Nothing was recorded: the temporary file goes too, removed while still held.
    WavFileIo::current().unlink(TempWaveFileName);
    CloseTempWave();
    return false;
  }
  recorder->OnData = std::move(onData);
  return true;
}

bool AppendWavBlock(const uint8_t* data, uint32_t size) {
  if (TempWaveFile < 0 || !WavFailure.empty()) return false;
  const bool appended = WavCoder ? appendEncoded(data, size) : appendPcm(data, size);
  // Brought up to date after every block, so that a killed program loses one block at most.
  if (!UpdateTempWaveHeader(false)) return appended ? failWrite(errno) : false;
  return appended;
}

bool StopWavRecording(QWidget*, bool noRiffHeader, const std::function<void()>& pickNextFreeName,
                      const std::function<void(const std::string&)>& onRecordedFile) {
  if (WavStopping) return false;
  WavStopping = true;
  stopRecorder();
  const bool placed =
      TempWaveFile >= 0 && finishAndPlace(noRiffHeader, pickNextFreeName, onRecordedFile);
  WavCoder.reset();
  WavStopping = false;
  return placed;
}

bool WavRecordingRunning() { return TempWaveFile >= 0 && WavRecorder; }

std::string RecoverLeftoverWav() {
  if (TempWaveFileName.empty()) return "";
  // Other copies' recordings may have left numbered temporary files too; the held ones run.
  std::string first;
  // (The folder of TempWaveFileName, which may be a numbered name.)
  for (const std::string& temp : TempWaveFilesBeside(WavTempFileNameFor(TempWaveFileName))) {
    const std::string kept = RecoverTempWave(temp, WavFileName);
    if (kept.empty()) continue;
    ShowMessage("A WAV recording that did not end was found in " + temp + " and kept as " +
                    kept + ".",
                platform::kMbIconInformation);
    if (first.empty()) first = kept;
  }
  return first;
}
