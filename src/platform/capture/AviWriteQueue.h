// The worker thread between a capture and its AVI files: frames are copied into a fixed number of
// buffers and compressed and written in order, and the sound goes into the same files on the
// capture's time line (AviFileChain), so that a slow disk or encoder never holds up the GUI
// thread. A frame that finds every buffer taken is refused (the capture counts it as dropped);
// sound is never refused.
//
// When a file is full the worker finishes it once its sound has arrived, and asks the GUI thread
// for the next file's name (question pending, then answer()); an empty name ends the capture
// there. The worker also ends the capture when a file's index or time limit is reached or a write
// fails; ended() then says why and the capture stops. Every such event is announced through the
// notify function, which is called on the worker thread.
#pragma once

#include <QImage>

#include <sys/types.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/capture/AviFileChain.h"
#include "platform/capture/AviVideoEncoder.h"
#include "platform/capture/CapturePriority.h"

namespace platform {

class AviWriteQueue {
public:
  enum class End { None, IndexFull, TimeUp, NoNextFile, Failed };

  // `frameSize` is the pictures' size, `encoder` makes their chunks; at least one buffer is kept.
  AviWriteQueue(AviFileChain::Setup setup, std::unique_ptr<AviVideoEncoder> encoder,
                size_t videoBuffers, QSize frameSize, CapturePriority priority);
  // Finishes the file when finish() was not called.
  ~AviWriteQueue();
  AviWriteQueue(const AviWriteQueue&) = delete;
  AviWriteQueue& operator=(const AviWriteQueue&) = delete;

  // Opens the first file and starts the worker; false with error() set.
  bool start(const std::string& path, std::function<void()> notify);
  // False when every buffer is taken, the frame is of another size, or the capture has ended.
  bool pushVideo(const QImage& frame, int64_t slot);
  void pushAudio(const uint8_t* samples, size_t bytes);
  // The next file's name is asked for with this (on the GUI thread, from answer()).
  void setNextFile(std::function<std::string()> nextFile) { nextFile_ = std::move(nextFile); }
  bool questionPending() const;
  // Asks nextFile_ for the worker, when it waits for a name.
  void answer();
  // Writes everything queued with the sound that has arrived, then finishes the file; false
  // when any write failed.
  bool finish();

  End ended() const { return ended_; }
  // The first failure's text (read after finish(), or once ended() is Failed).
  std::string error() const;
  // Over all files: frame slots, empty ones among them, sound samples; the open file's size.
  uint64_t frameSlots() const { return frameSlots_; }
  uint64_t emptySlots() const { return emptySlots_; }
  uint64_t samples() const { return samples_; }
  uint64_t fileSize() const { return fileSize_; }
  // Read after finish(): the files the capture opened, the last of them and its frame slots.
  int files() const { return chain_.files(); }
  const std::string& lastFile() const { return chain_.lastFile(); }
  uint64_t lastFileSlots() const { return chain_.lastFileSlots(); }
  // The worker thread's id (0 before it runs).
  pid_t workerThreadId() const { return workerTid_; }
  // Whether the system refused the worker its priority.
  bool priorityRefused() const { return priorityRefused_; }

private:
  struct Job {
    int buffer;
    int64_t slot;
  };

  void work();
  void writeFrame(const Job& job, std::unique_lock<std::mutex>& hold);
  bool nextFile(int64_t slot, std::unique_lock<std::mutex>& hold);
  void takeAudio(std::unique_lock<std::mutex>& hold);
  void waitForAudio(uint64_t sample, std::unique_lock<std::mutex>& hold);
  void end(End why, std::unique_lock<std::mutex>& hold);
  void publish();

  AviFileChain chain_;
  std::unique_ptr<AviVideoEncoder> encoder_;
  std::vector<uint8_t> chunk_;
  QSize frameSize_;
  CapturePriority priority_;
  std::vector<std::vector<uint8_t>> buffers_;  // RGB32 rows, packed
  std::function<void()> notify_;
  std::function<std::string()> nextFile_;

  mutable std::mutex lock_;
  std::condition_variable wake_;      // the worker waits on it
  std::condition_variable answered_;  // finish() and answer() wait on it
  std::deque<Job> jobs_;
  std::vector<int> freeBuffers_;
  std::vector<uint8_t> audioIn_;
  bool closing_ = false;
  bool workerDone_ = false;
  bool question_ = false;
  bool haveAnswer_ = false;
  std::string answer_;
  bool finished_ = false;
  bool finishOk_ = false;
  std::string error_;
  std::atomic<End> ended_{End::None};
  std::atomic<uint64_t> frameSlots_{0};
  std::atomic<uint64_t> emptySlots_{0};
  std::atomic<uint64_t> samples_{0};
  std::atomic<uint64_t> fileSize_{0};
  std::atomic<pid_t> workerTid_{0};
  std::atomic<bool> priorityRefused_{false};
  std::thread thread_;
};

}  // namespace platform
