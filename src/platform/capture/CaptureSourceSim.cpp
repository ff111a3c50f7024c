#include "platform/capture/CaptureSourceSim.h"

#include <algorithm>
#include <chrono>

#include "sim/Bt848Card.h"
#include "sim/SimVideoDevices.h"

namespace platform {

namespace {

constexpr int kFrameMs625 = 40;  // 25 frames a second
constexpr int kFrameMs525 = 33;  // about 30

// The frames the card holds for a late reader, as a driver's ring of buffers does: a GUI thread
// that comes late still gets them, each with the time it was captured.
constexpr int64_t kRingFrames = 4;

int64_t NowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// The smallest picture the card's scaler gives.
constexpr int kMinimumWidth = 48;
constexpr int kMinimumHeight = 32;

int frameMsOf(const sim::PictureState& state) {
  return state.height == sim::SimPicture::kHeight525 ? kFrameMs525 : kFrameMs625;
}

// The picture scaled down to `wanted` as far as the card's scaler goes; the full picture when
// nothing is wanted.
void scaleTo(sim::PictureState& state, QSize wanted) {
  if (wanted.isEmpty()) return;
  const QSize full(state.width, state.height);
  const QSize size = wanted.boundedTo(full).expandedTo({kMinimumWidth, kMinimumHeight});
  state.width = size.width();
  state.height = size.height();
}

}  // namespace

CaptureSourceSim::CaptureSourceSim() {
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, [this] { streamTick(); });
}

CaptureSourceSim::~CaptureSourceSim() { disconnectDriver(); }

CaptureSource::Description CaptureSourceSim::description() const {
  if (!connected()) return {};
  return {QStringLiteral("Simulated Bt848 capture driver"), QStringLiteral("1.0")};
}

void CaptureSourceSim::frameSaved() { report(sim::SimCaptureEvent::Kind::SaveDib, driverIndex()); }

void CaptureSourceSim::report(sim::SimCaptureEvent::Kind kind, int device, int intervalMs) {
  sim::VideoDevices().recordCapture({kind, device, intervalMs});
}

bool CaptureSourceSim::openDriver(int index) {
  report(sim::SimCaptureEvent::Kind::Open, index);
  if (index >= static_cast<int>(sim::VideoDevices().devices().size())) return false;
  frameNumber_ = 0;
  return true;
}

void CaptureSourceSim::closeDriver() { report(sim::SimCaptureEvent::Kind::Close, driverIndex()); }

bool CaptureSourceSim::beginStream(int intervalMs) {
  report(sim::SimCaptureEvent::Kind::Stream, driverIndex(), intervalMs);
  ++streamCount_;
  everyFrame_ = intervalMs == 0;
  streamStartNs_ = NowNs();
  streamFrames_ = 0;
  streamFrameNs_ = 0;
  timer_.start(0);  // the first frame at once; the timer then follows the frame time
  return true;
}

void CaptureSourceSim::endStream() {
  report(sim::SimCaptureEvent::Kind::StreamEnd, driverIndex());
  timer_.stop();
}

bool CaptureSourceSim::captureOne() {
  report(sim::SimCaptureEvent::Kind::Grab, driverIndex());
  renderFrame(Frame::Grab);
  return true;
}

QSize CaptureSourceSim::fullFrameSize() const {
  const sim::PictureState state = sim::SimPicture::describe(sim::Card());
  return {state.width, state.height};
}

// A stream that takes every frame gets each frame the card captured since the last tick (up to
// its ring), stamped with its capture time; a stream at a rate of its own gets the frame of now.
void CaptureSourceSim::streamTick() {
  const sim::PictureState state = sim::SimPicture::describe(sim::Card());
  const int due = everyFrame_ ? frameMsOf(state) : streamInterval();
  if (timer_.interval() != due) timer_.setInterval(due);
  if (!everyFrame_) {
    renderFrame(Frame::Stream);
    return;
  }
  const int64_t frameNs = int64_t(frameMsOf(state)) * 1000000;
  if (frameNs != streamFrameNs_) {  // another standard: its frames count from now
    streamFrameNs_ = frameNs;
    streamStartNs_ = NowNs();
    streamFrames_ = 0;
  }
  const int64_t captured = (NowNs() - streamStartNs_) / frameNs + 1;
  streamFrames_ = std::max(streamFrames_, captured - kRingFrames);
  // A frame's handler may stop the stream or begin another: the rest are not delivered then.
  const uint64_t stream = streamCount_;
  while (streamFrames_ < captured && timer_.isActive() && stream == streamCount_)
    renderFrame(Frame::Stream, streamStartNs_ + streamFrames_++ * frameNs);
}

// One frame of what the card shows now, drawn into an image of the pool: a frame of the stream
// at the stream size, a grab at the full size.
void CaptureSourceSim::renderFrame(Frame kind, int64_t timeNs) {
  sim::PictureState state = sim::SimPicture::describe(sim::Card());
  if (kind == Frame::Stream) scaleTo(state, streamSize());
  const FramePool::Taken taken = pool_.take(QSize(state.width, state.height));
  const bool known = taken.index >= 0 && !taken.fresh;
  picture_.render(state, frameNumber_++, reinterpret_cast<uint32_t*>(taken.image->bits()),
                  known ? &drawn_[size_t(taken.index)] : nullptr);
  if (taken.index >= 0) drawn_[size_t(taken.index)] = state;
  deliverFrame(*taken.image, timeNs);
}

}  // namespace platform
