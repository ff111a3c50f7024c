#include "platform/wavein/WaveInAlsa.h"

#include <alsa/asoundlib.h>

#include <QCoreApplication>
#include <QObject>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/wavein/WaveInputDevicesAlsa.h"

namespace platform {

namespace {

constexpr int kBlocks = 3;
// How long one read may take at most, so that a stop is not kept waiting.
constexpr unsigned kReadSliceMs = 20;

int errorFor(int alsaError) {
  switch (-alsaError) {
    case EBUSY: return kWaveInAllocated;
    case ENOENT:
    case ENODEV: return kWaveInBadDeviceId;
    case ENOMEM: return kWaveInNoMem;
    case EINVAL: return kWaveInBadFormat;
    default: return kWaveInError;
  }
}

bool alsaFormat(const WaveInFormat& f, snd_pcm_format_t* out) {
  switch (f.bitsPerSample) {
    case 8: *out = SND_PCM_FORMAT_U8; return true;
    case 16: *out = SND_PCM_FORMAT_S16_LE; return true;
    case 24: *out = SND_PCM_FORMAT_S24_3LE; return true;
    case 32: *out = SND_PCM_FORMAT_S32_LE; return true;
    default: return false;
  }
}

// The ALSA sample format of a PCM format we can ask a device for; false for any other.
bool pcmFormat(const WaveInFormat& f, snd_pcm_format_t* out) {
  return f.formatTag == 1 && alsaFormat(f, out) && f.channels != 0 && f.samplesPerSec != 0 &&
         f.blockAlign == f.channels * f.bitsPerSample / 8;
}

// The ALSA name of device `deviceId`; false when there is no such device.
bool pcmName(int deviceId, std::string* name) {
  if (deviceId == -1) {
    *name = "default";
    return true;
  }
  const auto devices = AlsaCaptureDevices();
  if (deviceId < 0 || size_t(deviceId) >= devices.size()) return false;
  *name = devices[size_t(deviceId)].pcm;
  return true;
}

// Whether the open `pcm` takes `format` as snd_pcm_set_params asks for it.
bool takes(snd_pcm_t* pcm, snd_pcm_hw_params_t* params, snd_pcm_format_t format,
           const WaveInFormat& f) {
  unsigned rate = f.samplesPerSec;
  return snd_pcm_hw_params_any(pcm, params) >= 0 &&
         snd_pcm_hw_params_set_rate_resample(pcm, params, 1) >= 0 &&
         snd_pcm_hw_params_set_access(pcm, params, SND_PCM_ACCESS_RW_INTERLEAVED) >= 0 &&
         snd_pcm_hw_params_set_format(pcm, params, format) >= 0 &&
         snd_pcm_hw_params_set_channels(pcm, params, f.channels) >= 0 &&
         snd_pcm_hw_params_set_rate_near(pcm, params, &rate, nullptr) >= 0 &&
         rate == f.samplesPerSec;
}

class AlsaWaveIn : public WaveIn {
public:
  ~AlsaWaveIn() override { stop(); }

  int open(int deviceId, const WaveInFormat& format, uint32_t blockBytes,
           BlockHandler onBlock) override {
    snd_pcm_format_t sampleFormat;
    if (!pcmFormat(format, &sampleFormat)) return kWaveInBadFormat;
    if (blockBytes < format.blockAlign) return kWaveInInvalParam;
    std::string name;
    if (!pcmName(deviceId, &name)) return kWaveInBadDeviceId;
    int rc = snd_pcm_open(&pcm_, name.c_str(), SND_PCM_STREAM_CAPTURE, 0);
    if (rc < 0) {
      pcm_ = nullptr;
      return errorFor(rc);
    }
    rc = snd_pcm_set_params(pcm_, sampleFormat, SND_PCM_ACCESS_RW_INTERLEAVED, format.channels,
                            format.samplesPerSec, 1, 500000);
    if (rc < 0) {
      closePcm();
      return kWaveInBadFormat;
    }
    format_ = format;
    onBlock_ = std::move(onBlock);
    blocks_.assign(size_t(blockCount_), std::vector<uint8_t>(blockBytes));
    free_.clear();
    filled_.clear();
    for (int i = 0; i < blockCount_; ++i) free_.push_back(i);
    return kWaveInOk;
  }

  void setBlockCount(int count) override { blockCount_ = std::max(1, count); }

  int start() override {
    if (!pcm_) return kWaveInError;
    context_ = std::make_unique<QObject>();
    stopped_ = false;
    stopping_ = false;
    reader_ = std::thread([this] { read(); });
    return kWaveInOk;
  }

  void stop() override {
    if (reader_.joinable()) {
      {
        std::lock_guard lock(mutex_);
        stopping_ = true;
      }
      wake_.notify_all();
      reader_.join();
    }
    closePcm();
    // Hands over what the reader left, the last partly filled block included; from inside the
    // handler nothing more is handed over.
    if (!inHandler_) drain();
    stopped_ = true;
    context_.reset();
    onBlock_ = nullptr;
  }

private:
  struct Filled {
    int index;
    uint32_t bytes;
  };

  void closePcm() {
    if (pcm_) {
      snd_pcm_drop(pcm_);
      snd_pcm_close(pcm_);
      pcm_ = nullptr;
    }
  }

  // The reader thread: fills free blocks and queues them for the main thread.
  void read() {
    const uint32_t align = format_.blockAlign;
    const snd_pcm_uframes_t slice =
        std::max<snd_pcm_uframes_t>(1, format_.samplesPerSec * kReadSliceMs / 1000);
    for (;;) {
      int index;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return stopping_ || !free_.empty(); });
        if (stopping_) return;
        index = free_.front();
        free_.pop_front();
      }
      std::vector<uint8_t>& block = blocks_[size_t(index)];
      const uint32_t frames = uint32_t(block.size()) / align;
      uint32_t got = 0;
      bool failed = false;
      while (got < frames && !stopping_) {
        const snd_pcm_uframes_t want = std::min<snd_pcm_uframes_t>(slice, frames - got);
        snd_pcm_sframes_t n = snd_pcm_readi(pcm_, block.data() + size_t(got) * align, want);
        if (n == -EAGAIN) continue;
        if (n < 0) n = snd_pcm_recover(pcm_, int(n), 1);
        if (n < 0) {
          failed = true;
          break;
        }
        got += uint32_t(n);
      }
      {
        std::lock_guard lock(mutex_);
        if (got > 0) filled_.push_back({index, got * align});
        else free_.push_back(index);
      }
      if (got > 0)
        QMetaObject::invokeMethod(context_.get(), [this] { drain(); }, Qt::QueuedConnection);
      if (failed) return;
    }
  }

  // On the main thread: hands the queued blocks to the handler and gives them back to the reader.
  void drain() {
    for (;;) {
      Filled item;
      {
        std::lock_guard lock(mutex_);
        if (filled_.empty() || stopped_) return;
        item = filled_.front();
        filled_.pop_front();
      }
      BlockHandler handler = onBlock_;
      inHandler_ = true;
      if (handler) handler(blocks_[size_t(item.index)].data(), item.bytes);
      inHandler_ = false;
      {
        std::lock_guard lock(mutex_);
        free_.push_back(item.index);
      }
      wake_.notify_all();
    }
  }

  snd_pcm_t* pcm_ = nullptr;
  WaveInFormat format_;
  BlockHandler onBlock_;
  int blockCount_ = kBlocks;
  std::vector<std::vector<uint8_t>> blocks_;
  std::unique_ptr<QObject> context_;  // queued calls to a stopped device die with it
  std::thread reader_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<int> free_;
  std::deque<Filled> filled_;
  std::atomic<bool> stopping_ = false;
  bool stopped_ = false;
  bool inHandler_ = false;
};

}  // namespace

std::unique_ptr<WaveIn> CreateAlsaWaveIn() { return std::make_unique<AlsaWaveIn>(); }

std::vector<int> QueryAlsaWaveInFormats(int deviceId, const std::vector<WaveInFormat>& formats) {
  // Formats no device records are answered without opening one.
  std::vector<int> answers(formats.size(), kWaveInBadFormat);
  std::vector<snd_pcm_format_t> sampleFormats(formats.size());
  std::vector<bool> asked(formats.size());
  for (size_t i = 0; i < formats.size(); ++i) asked[i] = pcmFormat(formats[i], &sampleFormats[i]);
  if (std::find(asked.begin(), asked.end(), true) == asked.end()) return answers;
  std::string name;
  if (!pcmName(deviceId, &name)) return std::vector<int>(formats.size(), kWaveInBadDeviceId);
  snd_pcm_t* pcm = nullptr;
  const int rc = snd_pcm_open(&pcm, name.c_str(), SND_PCM_STREAM_CAPTURE, SND_PCM_NONBLOCK);
  if (rc < 0) return std::vector<int>(formats.size(), errorFor(rc));
  snd_pcm_hw_params_t* params = nullptr;
  snd_pcm_hw_params_alloca(&params);
  for (size_t i = 0; i < formats.size(); ++i)
    if (asked[i] && takes(pcm, params, sampleFormats[i], formats[i])) answers[i] = kWaveInOk;
  snd_pcm_close(pcm);
  return answers;
}

}  // namespace platform
