// Streaming capture into AVI files: what the capture window does on its "sequence" request.
// run() blocks its caller until the capture ends, as the Windows capture driver does, while a
// local event loop keeps the interface live: frames keep arriving from the capture source, the
// caller's status and control callbacks are called on the GUI thread, and a stop request (the
// stop button, an alarm, the abort key or a mouse button anywhere on the screen, the time limit,
// the control callback returning false, a full index, a failed write) ends it. Frames are
// copied into a fixed number of buffers and written by a worker thread; a frame that finds no
// free buffer is dropped and counted, never waited for.
//
// Each frame takes the frame slot of the time the card captured it, counted from the first
// frame; the sound starts with that frame and ends with the last one, so that both streams of a
// file start and end together. A file that reaches the split size ends before the frame that
// would pass it, and the capture goes on in the file the next-file callback names, its sound
// carried over without a gap. While the capture runs the file's header is brought up to date
// every kHeaderRefreshSeconds of frames, so that a program killed meanwhile leaves a file that
// plays up to that point; a failed write (a full disk) ends the capture with a file finished
// from what reached the disk, and one error report.
#pragma once

#include <QImage>
#include <QObject>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/capture/AviAudioEncoder.h"
#include "platform/capture/AviWriteQueue.h"
#include "platform/capture/AviWriter.h"
#include "platform/capture/CapturePriority.h"
#include "platform/capture/FrameScaler.h"

class QEventLoop;

namespace platform {

class CaptureSource;

// The fields of Windows' capture parameter block that the program sets and the driver obeys.
struct CaptureParms {
  uint32_t dwRequestMicroSecPerFrame = 66667;  // 15 frames a second
  uint32_t wPercentDropForError = 10;  // a larger share of dropped frames is reported as an error
  uint32_t dwIndexSize = 0;            // index entries a file may hold; 0: no limit
  uint32_t wNumVideoRequested = 5;     // frame buffers between the picture and the file
  bool fCaptureAudio = true;
  uint32_t wNumAudioRequested = 10;    // blocks the sound input may hold (kAudioBuffers bounds)
  uint32_t vKeyAbort = 0x1B;  // a virtual-key code; | kAbortKeyControl, | kAbortKeyShift
  bool fAbortLeftMouse = true;
  bool fAbortRightMouse = true;
  bool fLimitEnabled = false;
  uint32_t wTimeLimit = 0;      // seconds of the whole capture (all its files), with fLimitEnabled
  uint32_t AVStreamMaster = 0;  // 0 audio, 1 none
};
constexpr uint32_t kAbortKeyControl = 0x8000;
constexpr uint32_t kAbortKeyShift = 0x4000;
// The bounds of wNumAudioRequested.
constexpr uint32_t kAudioBuffersMin = 2;
constexpr uint32_t kAudioBuffersMax = 32;
// How often, in seconds of frames, a running capture's header is brought up to date on disk.
constexpr uint32_t kHeaderRefreshSeconds = 2;

// The capture's progress, as the status request returns it.
struct CapStatus {
  bool fCapturingNow = false;
  uint32_t dwCurrentVideoFrame = 0;  // frames in the file, dropped ones included
  uint32_t dwCurrentVideoFramesDropped = 0;
  uint32_t dwCurrentWaveSamples = 0;
  uint32_t dwCurrentTimeElapsedMS = 0;
  uint32_t dwReturn = 0;  // the last error id, 0 for none
};

// Status ids the sequence reports (Windows' numbers); 0 clears the status.
namespace capstatus {
constexpr int kCapInit = 502;       // "Capture start"
constexpr int kCapFini = 503;       // "Finished capturing, now writing frame %ld"
constexpr int kVideoCurrent = 510;  // each tick with new frames: "%ld frames (%ld dropped) ..."
constexpr int kVideoAudio = 511;    // the summary with sound
constexpr int kVideoOnly = 512;     // the summary without sound
constexpr int kFramesDropped = 513;
}  // namespace capstatus

// Error ids (Windows' numbers) with the texts the error callback gets.
namespace caperror {
constexpr int kNoDriver = 417;       // no capture driver connected, or no picture came
constexpr int kCantOpen = 405;       // the file can't be made
constexpr int kWriteError = 406;     // writing failed (a full disk)
constexpr int kNoWriter = 434;       // the encoder module is missing
constexpr int kNoAudio = 419;        // the sound input refused; the capture goes on without
constexpr int kFramesDropped = 513;  // more frames dropped than wPercentDropForError allows
}  // namespace caperror

// The control callback's states.
constexpr int kControlPreroll = 1;    // once before the capture; false: no capture
constexpr int kControlCapturing = 2;  // while it runs (about ten times a second); false: stop

// Where the sound of a capture comes from: PCM blocks of the format asked for, handed over on the
// GUI thread, from the moment start() returns. stop() hands over what it still holds first.
class CaptureAudioFeed {
public:
  using Sink = std::function<void(const uint8_t* samples, size_t bytes)>;
  virtual ~CaptureAudioFeed() = default;
  // `buffers`: how many blocks the input may hold while the GUI thread has not taken them.
  virtual bool start(const AviAudioFormat& format, int buffers, Sink sink) = 0;
  virtual void stop() = 0;
};

class CaptureSequence : public QObject {
  Q_OBJECT

public:
  using ErrorCallback = std::function<bool(int id, const std::string& text)>;
  using StatusCallback = std::function<bool(int id, const std::string& text)>;
  using ControlCallback = std::function<bool(int state)>;

  explicit CaptureSequence(CaptureSource& source);
  ~CaptureSequence() override;

  const CaptureParms& parms() const { return parms_; }
  void setParms(const CaptureParms& parms) { parms_ = parms; }
  const std::string& captureFile() const { return file_; }
  void setCaptureFile(const std::string& path) { file_ = path; }
  // The picture size of the file: each frame is stretched to it (no larger than the first
  // frame). Empty: the frames' own size. A running capture keeps the size it opened its file with.
  void setFrameSize(QSize size) { frameSize_ = size.isEmpty() ? QSize() : size; }
  QSize frameSize() const { return frameSize_; }
  void setVideoCodec(AviVideoCodec codec, int quality);
  AviVideoCodec videoCodec() const { return codec_; }
  const AviAudioFormat& audioFormat() const { return audioFormat_; }
  void setAudioFormat(const AviAudioFormat& format) { audioFormat_ = format; }
  // The encoders of a compressed sound format; without, such a capture records no sound.
  void setAudioEncoders(AviAudioEncoderFactory encoders) { audioEncoders_ = std::move(encoders); }
  // Null: a capture has no sound whatever fCaptureAudio says.
  void setAudioFeed(std::unique_ptr<CaptureAudioFeed> feed);
  // The text of the INFO list every file carries; empty: none.
  void setInfoChunk(const std::string& text) { info_ = text; }
  // The split size in bytes: no file grows past it (0: only the AVI's own limit of 2 GB).
  void setFileSizeLimit(uint64_t bytes) { splitBytes_ = bytes; }
  // Asked on the GUI thread when a file is full: the next file's name, or empty to end the
  // capture there. Unset: the capture ends at the first full file.
  void setNextFileCallback(std::function<std::string()> next) { nextFile_ = std::move(next); }
  // The priority the capture's threads run at (CapturePriority.h).
  void setPriority(CapturePriority priority) { priority_ = priority; }
  // Any callback may be empty.
  void setCallbacks(ErrorCallback error, StatusCallback status, ControlCallback control);
  // With this on, vKeyAbort is held on the whole desktop (GlobalHotKey) while a capture runs,
  // so that it ends the capture whichever window has the focus.
  void setAbortHotKey(bool enabled) { abortHotKey_ = enabled; }

  // Captures into the capture file until the capture is stopped; false when nothing was
  // recorded (no driver, no file, no writer, the preroll callback said no, already running) or
  // the file could not be finished.
  bool run();
  // Ends a running capture; the file is finished before run() returns.
  void stop();
  bool running() const { return running_; }
  // While a capture runs: the stream size to put back when it ends, in place of the one it found
  // (the window that asked for it was resized meanwhile). Ignored otherwise.
  void setStreamSizeAfter(QSize size);
  CapStatus status() const;
  // Frame slots that reached the files so far (the writer's count), and the capture's threads.
  uint64_t framesWritten() const { return queue_ ? queue_->frameSlots() : writtenSlots_; }
  pid_t writerThreadId() const { return queue_ ? queue_->workerThreadId() : 0; }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  bool prepare();
  void holdAbortKey();
  void releaseAbortKey();
  void resetCounts();
  bool startAudio();
  void onFrame();
  void onAudio(const uint8_t* samples, size_t bytes);
  void pushAudio(const uint8_t* samples, size_t bytes);
  void onTick();
  void onWriterEvent();
  bool openFile(QSize size);
  void startTimeline(int64_t firstFrameNs);
  AviFileChain::Setup fileSetup(QSize size) const;
  const QImage& fileFrame(const QImage& frame);
  int inputFrameBytes() const;
  void waitForSound();
  void finish();
  std::string writeErrorText() const;
  void reportSummary(uint32_t ms);
  void reportPriority(bool refused);
  void reportError(int id, const std::string& text);
  void reportStatus(int id, const std::string& text);
  uint32_t elapsedMs() const;

  CaptureSource& source_;
  CaptureParms parms_;
  std::string file_;
  QSize frameSize_;
  AviVideoCodec codec_ = AviVideoCodec::Mjpeg;
  int quality_ = 85;
  AviAudioFormat audioFormat_;
  AviAudioEncoderFactory audioEncoders_;
  std::unique_ptr<CaptureAudioFeed> audioFeed_;
  std::string info_;
  uint64_t splitBytes_ = 0;
  std::function<std::string()> nextFile_;
  CapturePriority priority_ = CapturePriority::Normal;
  bool priorityReported_ = false;  // the refused priority is told once
  ErrorCallback onError_;
  StatusCallback onStatus_;
  ControlCallback onControl_;
  bool abortHotKey_ = false;

  // One capture's state.
  bool running_ = false;
  bool stopping_ = false;
  bool failed_ = false;
  bool withAudio_ = false;    // the files have a sound stream
  bool takingAudio_ = false;  // the sound input runs
  bool started_ = false;      // the first frame has come: the time line runs
  int streamBefore_ = -1;  // the source's stream interval before, -1 when it did not stream
  // The stream size to put back at the end: the one found (the file takes the full picture
  // meanwhile), or the one asked for since (setStreamSizeAfter).
  QSize streamSizeBefore_;
  QMetaObject::Connection hotKeyPressed_;
  QEventLoop* loop_ = nullptr;
  std::unique_ptr<AviWriteQueue> queue_;
  QSize fileSize_;       // the pictures of the open file
  QImage converted_;     // a frame in RGB32 at the file's size, when the frame is not
  FrameScaler scaler_;
  int64_t runNs_ = 0;      // when run() began: frames captured before do not count
  int64_t audioNs_ = 0;    // when the sound input started
  int64_t startNs_ = 0;    // when the first frame was captured: slot 0
  int64_t endNs_ = 0;      // when the capture began to finish; 0 while it runs
  std::vector<uint8_t> earlyAudio_;  // sound that came before the first frame
  uint64_t audioSkip_ = 0;           // bytes of it from before the first frame, still to drop
  int64_t lastFrameIndex_ = -1;
  uint32_t framesDropped_ = 0;
  uint64_t waveSamples_ = 0;
  uint64_t writtenSlots_ = 0;  // after the capture: the writer's figures
  int64_t lastReportedFrame_ = -1;
  uint32_t lastError_ = 0;
};

}  // namespace platform
