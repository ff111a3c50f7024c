#include "platform/capture/CaptureSequence.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "platform/capture/AbortButtons.h"
#include "platform/capture/CaptureSource.h"
#include "platform/hotkey/GlobalHotKey.h"

namespace platform {

namespace {

constexpr int kTickMs = 100;
// How long a capture waits for the driver's first picture before it gives up.
constexpr int kFirstFrameWaitMs = 3000;
// How long the end of a capture waits at most for the time of its last frame to pass.
constexpr int kLastSoundWaitMs = 1000;
// The frame buffers take at most this much memory, whatever number is asked for.
constexpr uint64_t kVideoBufferBytes = 512ull << 20;

int64_t NowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

std::string Format(const char* format, auto... values) {
  char text[200];
  std::snprintf(text, sizeof text, format, values...);
  return text;
}

// The Qt key of an abort-key code (Escape, Space, End, Home, Print Screen, digits, letters,
// F1-F12), or 0.
int QtKeyOf(uint32_t vk) {
  switch (vk) {
    case 0x1B: return Qt::Key_Escape;
    case 0x20: return Qt::Key_Space;
    case 0x23: return Qt::Key_End;
    case 0x24: return Qt::Key_Home;
    case 0x2C: return Qt::Key_Print;
    default: break;
  }
  // Qt numbers digits and letters as their ASCII codes, as the virtual-key codes do.
  if ((vk >= 0x30 && vk <= 0x39) || (vk >= 0x41 && vk <= 0x5A)) return static_cast<int>(vk);
  if (vk >= 0x70 && vk <= 0x7B) return Qt::Key_F1 + static_cast<int>(vk - 0x70);
  return 0;
}

// The time of `count` frame slots, "%.2f" seconds.
std::string SecondsText(uint64_t count, uint32_t frameUs) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", double(count) * frameUs / 1e6);
  return text;
}

// A key press in one of the program's windows that is the abort key with its modifiers.
bool IsAbortKey(const QKeyEvent& event, uint32_t vKeyAbort) {
  const int key = QtKeyOf(vKeyAbort & 0xFF);
  const Qt::KeyboardModifiers wanted =
      (vKeyAbort & kAbortKeyControl ? Qt::ControlModifier : Qt::NoModifier) |
      (vKeyAbort & kAbortKeyShift ? Qt::ShiftModifier : Qt::NoModifier);
  const Qt::KeyboardModifiers held =
      event.modifiers() & (Qt::ControlModifier | Qt::ShiftModifier);
  return key != 0 && event.key() == key && held == wanted;
}

}  // namespace

CaptureSequence::CaptureSequence(CaptureSource& source) : source_(source) {}

CaptureSequence::~CaptureSequence() {
  if (takingAudio_) audioFeed_->stop();
  if (queue_) queue_->finish();
}

void CaptureSequence::setVideoCodec(AviVideoCodec codec, int quality) {
  codec_ = codec;
  quality_ = quality;
}

void CaptureSequence::setAudioFeed(std::unique_ptr<CaptureAudioFeed> feed) {
  if (!running_) audioFeed_ = std::move(feed);
}

void CaptureSequence::setCallbacks(ErrorCallback error, StatusCallback status,
                                   ControlCallback control) {
  onError_ = std::move(error);
  onStatus_ = std::move(status);
  onControl_ = std::move(control);
}

void CaptureSequence::resetCounts() {
  stopping_ = failed_ = false;
  lastFrameIndex_ = -1;
  framesDropped_ = 0;
  waveSamples_ = 0;
  writtenSlots_ = 0;
  lastReportedFrame_ = -1;
  lastError_ = 0;
  earlyAudio_.clear();
  audioSkip_ = 0;
  started_ = false;
  runNs_ = startNs_ = NowNs();
  endNs_ = 0;
}

bool CaptureSequence::run() {
  if (running_ || !prepare()) return false;
  running_ = true;
  resetCounts();

  QEventLoop loop;
  loop_ = &loop;
  QTimer tick;
  connect(&tick, &QTimer::timeout, this, &CaptureSequence::onTick);
  tick.start(kTickMs);
  QMetaObject::Connection frames =
      connect(&source_, &CaptureSource::frameReady, this, &CaptureSequence::onFrame);
  // Every frame the driver delivers, whatever the preview rate: the frame times pick from them;
  // and every frame at the full picture: a stream of another size starts again at once.
  streamBefore_ = source_.streaming() ? source_.streamInterval() : -1;
  streamSizeBefore_ = source_.streamSize();
  source_.setStreamSize({});
  if (streamBefore_ != 0 || !streamSizeBefore_.isEmpty()) source_.startStreaming(0);
  qApp->installEventFilter(this);
  holdAbortKey();
  // A click of an abort button anywhere on the screen; those on the program's own windows are
  // seen by the event filter as well, also where the desktop does not tell the buttons' state.
  const AbortButtons buttons(parms_.fAbortLeftMouse, parms_.fAbortRightMouse, [this] { stop(); });
  // The GUI thread hands the frames over: it is raised with the writer for "High" and above.
  const RaisedThreadPriority raised(priority_);
  reportStatus(capstatus::kCapInit, "Capture start");
  withAudio_ = parms_.fCaptureAudio && audioFeed_;
  // The file and its encoder are made before the first frame counts (loading the codec takes a
  // while), when the driver tells its picture size; else at the first frame.
  const std::vector<QSize> sizes = source_.frameSizes();
  if (!sizes.empty())
    openFile(frameSize_.isEmpty() ? sizes.front() : frameSize_.boundedTo(sizes.front()));
  // The sound runs from now; the first frame captured after this moment starts the files.
  if (!stopping_) withAudio_ = startAudio();

  if (!stopping_) loop.exec();

  releaseAbortKey();
  qApp->removeEventFilter(this);
  disconnect(frames);
  tick.stop();
  loop_ = nullptr;
  const bool refused = raised.refused() || (queue_ && queue_->priorityRefused());
  finish();
  reportPriority(refused);
  const bool recorded = queue_ && started_ && !failed_;
  queue_.reset();
  running_ = false;
  return recorded;
}

void CaptureSequence::setStreamSizeAfter(QSize size) {
  if (running_) streamSizeBefore_ = size;
}

bool CaptureSequence::prepare() {
  if (!source_.connected()) {
    reportError(caperror::kNoDriver, "No capture driver is connected.");
    return false;
  }
  if (file_.empty()) {
    reportError(caperror::kCantOpen, "No capture file is set.");
    return false;
  }
  if (onControl_ && !onControl_(kControlPreroll)) return false;
  return true;
}

// The sound input for the files' format (16-bit PCM for a compressed stream). False, and the
// capture goes on without sound, when there is none or it refuses.
bool CaptureSequence::startAudio() {
  if (!parms_.fCaptureAudio || !audioFeed_) return false;
  AviAudioFormat input = audioFormat_;
  if (input.compressed()) {
    std::string why = "no encoder";
    if (!audioEncoders_ || !audioEncoders_(input.streamBlock(), &why)) {
      reportError(caperror::kNoAudio, "The sound format cannot be recorded (" + why +
                                          "); capturing without sound.");
      return false;
    }
    input.bitsPerSample = 16;
  }
  const int buffers =
      int(std::clamp(parms_.wNumAudioRequested, kAudioBuffersMin, kAudioBuffersMax));
  audioNs_ = NowNs();
  takingAudio_ = audioFeed_->start(input, buffers,
                                   [this](const uint8_t* s, size_t n) { onAudio(s, n); });
  if (!takingAudio_)
    reportError(caperror::kNoAudio, "The sound input cannot record; capturing without sound.");
  return takingAudio_;
}

void CaptureSequence::holdAbortKey() {
  const uint32_t vk = parms_.vKeyAbort & 0xFF;
  if (!abortHotKey_ || vk == 0) return;
  const uint32_t modifiers = (parms_.vKeyAbort & kAbortKeyControl ? GlobalHotKey::kModControl : 0) |
                             (parms_.vKeyAbort & kAbortKeyShift ? GlobalHotKey::kModShift : 0);
  GlobalHotKey& key = GlobalHotKey::current();
  // Held elsewhere: the key still works while one of the program's windows has the focus.
  if (key.grab(modifiers, vk))
    hotKeyPressed_ = connect(&key, &GlobalHotKey::pressed, this, &CaptureSequence::stop);
}

void CaptureSequence::releaseAbortKey() {
  if (!hotKeyPressed_) return;
  disconnect(hotKeyPressed_);
  GlobalHotKey::current().release();
}

void CaptureSequence::stop() {
  if (!running_ || stopping_) return;
  stopping_ = true;
  if (loop_) loop_->quit();
}

CapStatus CaptureSequence::status() const {
  CapStatus status;
  status.fCapturingNow = running_ && !stopping_;
  status.dwCurrentVideoFrame = static_cast<uint32_t>(lastFrameIndex_ + 1);
  status.dwCurrentVideoFramesDropped = framesDropped_;
  status.dwCurrentWaveSamples = static_cast<uint32_t>(waveSamples_);
  status.dwCurrentTimeElapsedMS = running_ ? elapsedMs() : 0;
  status.dwReturn = lastError_;
  return status;
}

uint32_t CaptureSequence::elapsedMs() const {
  const int64_t now = endNs_ ? endNs_ : NowNs();
  return static_cast<uint32_t>(std::max<int64_t>(0, now - startNs_) / 1000000);
}

// Bytes of a sample frame of the sound input: 16-bit for a compressed stream.
int CaptureSequence::inputFrameBytes() const {
  return std::max(1, audioFormat_.compressed() ? 2 * audioFormat_.channels
                                               : audioFormat_.blockAlign());
}

void CaptureSequence::onFrame() {
  if (stopping_ || !source_.hasFrame()) return;
  const int64_t captured = source_.latestFrameTime();
  const QImage frame = source_.latestFrame();
  if (frame.isNull()) return;
  if (!started_) {
    // Frames from before the capture (and before the sound) do not count.
    if (captured < (withAudio_ ? audioNs_ : runNs_)) return;
    if (!queue_ &&
        !openFile(frameSize_.isEmpty() ? frame.size() : frameSize_.boundedTo(frame.size())))
      return;
    startTimeline(captured);
  }
  // The frame's slot follows the time it was captured, so that the file plays at the rate it
  // was recorded at; a frame sooner than the next slot is skipped, a slot without one is empty.
  const double frameNs = parms_.dwRequestMicroSecPerFrame * 1000.0;
  const int64_t index = std::llround(double(captured - startNs_) / frameNs);
  if (index <= lastFrameIndex_) return;
  framesDropped_ += static_cast<uint32_t>(index - lastFrameIndex_ - 1);
  if (!queue_->pushVideo(fileFrame(frame), index)) ++framesDropped_;
  lastFrameIndex_ = index;
}

// The frame as the file takes it: RGB32 at the file's size (a frame of another size, after a
// change of standard, is stretched as well).
const QImage& CaptureSequence::fileFrame(const QImage& frame) {
  if (frame.size() == fileSize_ && frame.format() == QImage::Format_RGB32) return frame;
  const QImage rgb = frame.format() == QImage::Format_RGB32
                         ? frame
                         : frame.convertToFormat(QImage::Format_RGB32);
  if (rgb.size() == fileSize_) return converted_ = rgb;
  if (converted_.size() != fileSize_ || converted_.format() != QImage::Format_RGB32 ||
      !converted_.isDetached())
    converted_ = QImage(fileSize_, QImage::Format_RGB32);
  scaler_.scale(rgb, converted_);
  return converted_;
}

AviFileChain::Setup CaptureSequence::fileSetup(QSize size) const {
  AviFileChain::Setup setup;
  setup.video.width = size.width();
  setup.video.height = size.height();
  setup.video.microSecPerFrame = parms_.dwRequestMicroSecPerFrame;
  setup.video.codec = codec_;
  setup.video.quality = quality_;
  setup.withAudio = withAudio_;
  setup.audio = audioFormat_;
  if (setup.audio.compressed()) setup.audio.bitsPerSample = 16;
  setup.encoders = audioEncoders_;
  setup.splitBytes = splitBytes_;
  setup.indexLimit = parms_.dwIndexSize;
  if (parms_.fLimitEnabled && parms_.wTimeLimit > 0)
    setup.timeLimitFrames = uint32_t(std::min<double>(
        UINT32_MAX, std::round(parms_.wTimeLimit * 1e6 / parms_.dwRequestMicroSecPerFrame)));
  setup.audioMaster = parms_.AVStreamMaster == 0;
  setup.info = info_;
  setup.refreshFrames = uint32_t(std::max<int64_t>(
      1, std::llround(kHeaderRefreshSeconds * 1e6 / parms_.dwRequestMicroSecPerFrame)));
  return setup;
}

bool CaptureSequence::openFile(QSize size) {
  const AviFileChain::Setup setup = fileSetup(size);
  std::string why;
  std::unique_ptr<AviVideoEncoder> encoder = CreateAviVideoEncoder(setup.video, &why);
  if (!encoder) {
    stop();
    reportError(caperror::kNoWriter, why);
    return false;
  }
  const uint64_t frameBytes = uint64_t(size.width()) * uint64_t(size.height()) * 4;
  const size_t buffers = size_t(std::clamp<uint64_t>(
      parms_.wNumVideoRequested, 1, std::max<uint64_t>(1, kVideoBufferBytes / frameBytes)));
  auto queue = std::make_unique<AviWriteQueue>(setup, std::move(encoder), buffers, size, priority_);
  queue->setNextFile([this] {
    std::string next = nextFile_ ? nextFile_() : std::string();
    if (!next.empty()) file_ = next;
    return next;
  });
  if (!queue->start(file_, [this] {
        QMetaObject::invokeMethod(this, &CaptureSequence::onWriterEvent, Qt::QueuedConnection);
      })) {
    stop();
    reportError(caperror::kCantOpen, queue->error());
    return false;
  }
  queue_ = std::move(queue);
  fileSize_ = size;
  return true;
}

// Time counts from the first frame; the sound from before it is dropped.
void CaptureSequence::startTimeline(int64_t firstFrameNs) {
  started_ = true;
  startNs_ = firstFrameNs;
  if (withAudio_) {
    const int64_t early = std::max<int64_t>(0, firstFrameNs - audioNs_);
    audioSkip_ = uint64_t(std::llround(double(early) * 1e-9 * audioFormat_.samplesPerSec)) *
                 uint64_t(inputFrameBytes());
    std::vector<uint8_t> arrived;
    arrived.swap(earlyAudio_);
    pushAudio(arrived.data(), arrived.size());
  }
}

void CaptureSequence::onAudio(const uint8_t* samples, size_t bytes) {
  if (!takingAudio_) return;
  if (!started_) {
    if (!stopping_) earlyAudio_.insert(earlyAudio_.end(), samples, samples + bytes);
    return;
  }
  pushAudio(samples, bytes);
}

void CaptureSequence::pushAudio(const uint8_t* samples, size_t bytes) {
  const size_t skip = size_t(std::min<uint64_t>(audioSkip_, bytes));
  audioSkip_ -= skip;
  samples += skip;
  bytes -= skip;
  if (bytes == 0) return;
  queue_->pushAudio(samples, bytes);
  waveSamples_ += bytes / size_t(inputFrameBytes());
}

void CaptureSequence::onTick() {
  if (stopping_) return;
  if (!started_) {
    if (elapsedMs() > kFirstFrameWaitMs) {
      stop();
      failed_ = true;
      reportError(caperror::kNoDriver, "The capture driver delivers no pictures.");
    }
    return;
  }
  onWriterEvent();
  if (stopping_) return;
  const uint32_t ms = elapsedMs();
  if (lastFrameIndex_ != lastReportedFrame_) {
    lastReportedFrame_ = lastFrameIndex_;
    reportStatus(capstatus::kVideoCurrent,
                 Format("%ld frames (%ld dropped) %u.%03u sec.",
                        static_cast<long>(lastFrameIndex_ + 1), static_cast<long>(framesDropped_),
                        ms / 1000, ms % 1000));
  }
  if (onControl_ && !onControl_(kControlCapturing)) stop();
}

// The writer wants the next file's name, or has ended the capture (a limit, a failed write).
void CaptureSequence::onWriterEvent() {
  if (!queue_) return;
  if (queue_->questionPending()) queue_->answer();
  if (queue_->ended() != AviWriteQueue::End::None) stop();
}

// The sound input runs until the last frame's time has passed; stopping it hands over what it
// took until then. So the sound covers the last frame by the clock, not by its own count of
// samples: a sound card whose clock runs slow gives a shorter sound, which audio master then
// fits the video to.
void CaptureSequence::waitForSound() {
  if (!takingAudio_ || !queue_ || lastFrameIndex_ < 0 ||
      queue_->ended() == AviWriteQueue::End::Failed)
    return;
  const int64_t end =
      startNs_ + (lastFrameIndex_ + 1) * int64_t(parms_.dwRequestMicroSecPerFrame) * 1000;
  const int64_t until = std::min(end, NowNs() + int64_t(kLastSoundWaitMs) * 1000000);
  for (int64_t now = NowNs(); now < until; now = NowNs()) {
    QEventLoop wait;
    QTimer::singleShot(int(std::clamp<int64_t>((until - now) / 1000000, 1, 10)), &wait,
                       &QEventLoop::quit);
    wait.exec();
  }
}

void CaptureSequence::finish() {
  waitForSound();
  if (takingAudio_) audioFeed_->stop();
  takingAudio_ = false;
  source_.setStreamSize(streamSizeBefore_);
  if (streamBefore_ < 0)
    source_.stopStreaming();
  else if (streamBefore_ > 0 || !streamSizeBefore_.isEmpty())
    source_.startStreaming(streamBefore_);
  if (!queue_) return;
  if (!started_) {
    // No frame came: the file made for them goes again.
    queue_->finish();
    std::error_code ignored;
    std::filesystem::remove(file_, ignored);
    return;
  }
  // The capture's time stops with it: a box shown while it is finished does not add to it.
  endNs_ = NowNs();
  const uint32_t ms = elapsedMs();
  reportStatus(capstatus::kCapFini,
               Format("Finished capturing, now writing frame %ld",
                      static_cast<long>(lastFrameIndex_ + 1)));
  const bool written = queue_->finish();
  // From here on the figures are the files': what reached them.
  writtenSlots_ = queue_->frameSlots();
  lastFrameIndex_ = int64_t(writtenSlots_) - 1;
  framesDropped_ = uint32_t(queue_->emptySlots());
  waveSamples_ = queue_->samples();
  failed_ = failed_ || !written;
  // The summary first, so that the statistics show what the file holds while the box is up.
  reportSummary(ms);
  if (!written) reportError(caperror::kWriteError, writeErrorText());
}

// What the files hold after a failed write. Of a capture split into several files, the last
// one holds only what was written to it, and the seconds of all of them are their total.
std::string CaptureSequence::writeErrorText() const {
  const uint32_t frameUs = parms_.dwRequestMicroSecPerFrame;
  const std::string failure = "Error writing the capture file: " + queue_->error() + ". ";
  if (queue_->files() <= 1)
    return failure + "The file holds the " + SecondsText(writtenSlots_, frameUs) +
           " seconds written before.";
  const std::string last = std::filesystem::path(queue_->lastFile()).filename().string();
  return failure + last + " holds the " + SecondsText(queue_->lastFileSlots(), frameUs) +
         " seconds written to it before; the " + std::to_string(queue_->files()) +
         " files of this capture hold " + SecondsText(writtenSlots_, frameUs) +
         " seconds in all.";
}

void CaptureSequence::reportSummary(uint32_t ms) {
  const long frames = static_cast<long>(writtenSlots_);
  const long dropped = static_cast<long>(framesDropped_);
  if (withAudio_) {
    reportStatus(capstatus::kVideoAudio,
                 Format("Captured %u.%03u sec. %ld frames (%ld dropped), %lu audio samples.",
                        ms / 1000, ms % 1000, frames, dropped,
                        static_cast<unsigned long>(waveSamples_)));
  } else {
    reportStatus(capstatus::kVideoOnly, Format("Captured %u.%03u sec. %ld frames (%ld dropped).",
                                               ms / 1000, ms % 1000, frames, dropped));
  }
  if (dropped > 0)
    reportStatus(capstatus::kFramesDropped,
                 Format("%ld of %ld frames were dropped.", dropped, frames));
  // More dropped than the share allowed is an error of the capture (100 % never is).
  if (frames > 0 && uint64_t(dropped) * 100 > uint64_t(parms_.wPercentDropForError) * frames) {
    const long thousandths = long(uint64_t(dropped) * 100000 / uint64_t(frames));
    reportError(caperror::kFramesDropped,
                Format("%ld of %ld frames (%ld.%03ld%%) were dropped during the capture.", dropped,
                       frames, thousandths / 1000, thousandths % 1000));
  }
  reportStatus(0, "");
}

// Once per sequence, on standard error: the system keeps the capture at its usual priority.
void CaptureSequence::reportPriority(bool refused) {
  if (!refused || priorityReported_) return;
  priorityReported_ = true;
  std::fprintf(stderr,
               "vyx: the capture runs at normal priority: raising it needs the CAP_SYS_NICE "
               "privilege or a nice limit (RLIMIT_NICE) that allows it\n");
}

void CaptureSequence::reportError(int id, const std::string& text) {
  lastError_ = static_cast<uint32_t>(id);
  if (onError_) onError_(id, text);
}

void CaptureSequence::reportStatus(int id, const std::string& text) {
  if (onStatus_) onStatus_(id, text);
}

bool CaptureSequence::eventFilter(QObject* watched, QEvent* event) {
  // Only the first delivery of an event counts: Qt offers it again to each parent widget.
  if (!watched->isWidgetType() || stopping_) return false;
  switch (event->type()) {
    case QEvent::KeyPress: {
      const auto& key = static_cast<const QKeyEvent&>(*event);
      if (!key.isAutoRepeat() && IsAbortKey(key, parms_.vKeyAbort)) stop();
      break;
    }
    case QEvent::MouseButtonPress: {
      const auto& mouse = static_cast<const QMouseEvent&>(*event);
      if ((mouse.button() == Qt::LeftButton && parms_.fAbortLeftMouse) ||
          (mouse.button() == Qt::RightButton && parms_.fAbortRightMouse))
        stop();
      break;
    }
    default:
      break;
  }
  return false;
}

}  // namespace platform
