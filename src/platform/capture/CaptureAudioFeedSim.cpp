#include "platform/capture/CaptureAudioFeedSim.h"
#include "platform/capture/CaptureAudioFeedWaveIn.h"

#include <cmath>
#include <numbers>

#include "platform/environment/Environment.h"
#include "platform/wavein/WaveInSim.h"

namespace platform {

namespace {

constexpr int kIntervalMs = 20;
constexpr double kToneHz = 440.0;

}  // namespace

CaptureAudioFeedSim::CaptureAudioFeedSim() {
  timer_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer_, &QTimer::timeout, [this] { deliver(); });
}

// The card's sound input is the simulated wave-input device: it records what that device does.
bool CaptureAudioFeedSim::start(const AviAudioFormat& format, int buffers, Sink sink) {
  if (format.channels <= 0 || format.channels > 0xFFFF || format.samplesPerSec <= 0 ||
      format.bitsPerSample <= 0 || format.bitsPerSample > 0xFFFF)
    return false;
  WaveInFormat wave;
  wave.channels = uint16_t(format.channels);
  wave.samplesPerSec = uint32_t(format.samplesPerSec);
  wave.bitsPerSample = uint16_t(format.bitsPerSample);
  wave.blockAlign = uint16_t(format.blockAlign());
  if (SimWaveInFormatError(wave) != kWaveInOk) return false;
  format_ = format;
  buffers_ = buffers;
  sink_ = std::move(sink);
  delivered_ = 0;
  clock_.start();
  timer_.start(kIntervalMs);
  return true;
}

void CaptureAudioFeedSim::stop() {
  deliver();
  timer_.stop();
  sink_ = nullptr;
}

void CaptureAudioFeedSim::deliver() {
  if (!sink_) return;
  const uint64_t due =
      static_cast<uint64_t>(clock_.nsecsElapsed() / 1000) * format_.samplesPerSec / 1000000;
  if (due <= delivered_) return;
  const uint64_t count = due - delivered_;
  const int block = format_.blockAlign();
  block_.resize(count * block);
  uint8_t* out = block_.data();
  for (uint64_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(delivered_ + i) / format_.samplesPerSec;
    const double value = 0.25 * std::sin(2 * std::numbers::pi * kToneHz * t);
    for (int c = 0; c < format_.channels; ++c) {
      if (format_.bitsPerSample == 8) {
        *out++ = static_cast<uint8_t>(128 + std::lround(value * 127));
        continue;
      }
      // Signed little-endian samples of 16, 24 or 32 bits.
      const int bytes = format_.bitsPerSample / 8;
      const int32_t sample = static_cast<int32_t>(std::lround(value * 2147483647.0));
      for (int b = 0; b < bytes; ++b) *out++ = uint8_t(uint32_t(sample) >> (8 * (4 - bytes + b)));
    }
  }
  delivered_ = due;
  sink_(block_.data(), block_.size());
}

std::unique_ptr<CaptureAudioFeed> CreateCaptureAudioFeed() {
  if (CardSimulated()) return std::make_unique<CaptureAudioFeedSim>();
  return std::make_unique<CaptureAudioFeedWaveIn>();
}

}  // namespace platform
