#include "platform/capture/AviWriteQueue.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>

namespace platform {

namespace {

// How long a full file waits for the sound that belongs to it before it is finished without.
constexpr auto kAudioWait = std::chrono::seconds(2);

}  // namespace

AviWriteQueue::AviWriteQueue(AviFileChain::Setup setup, std::unique_ptr<AviVideoEncoder> encoder,
                             size_t videoBuffers, QSize frameSize, CapturePriority priority)
    : chain_(std::move(setup)), encoder_(std::move(encoder)), frameSize_(frameSize),
      priority_(priority) {
  const size_t bytes = size_t(frameSize.width()) * size_t(frameSize.height()) * 4;
  buffers_.resize(std::max<size_t>(videoBuffers, 1), std::vector<uint8_t>(bytes));
  for (int i = int(buffers_.size()) - 1; i >= 0; --i) freeBuffers_.push_back(i);
}

AviWriteQueue::~AviWriteQueue() { finish(); }

bool AviWriteQueue::start(const std::string& path, std::function<void()> notify) {
  if (!encoder_) {
    error_ = "No video encoder";
    return false;
  }
  if (!chain_.open(path)) {
    error_ = chain_.error();
    return false;
  }
  notify_ = std::move(notify);
  publish();
  thread_ = std::thread([this] { work(); });
  return true;
}

bool AviWriteQueue::pushVideo(const QImage& frame, int64_t slot) {
  if (frame.size() != frameSize_ || frame.format() != QImage::Format_RGB32 ||
      ended_ != End::None)
    return false;
  int buffer;
  {
    std::lock_guard<std::mutex> hold(lock_);
    if (closing_ || freeBuffers_.empty()) return false;
    buffer = freeBuffers_.back();
    freeBuffers_.pop_back();
  }
  // The copy happens outside the lock: the worker never touches a buffer it was not given.
  const size_t rowBytes = size_t(frameSize_.width()) * 4;
  uint8_t* out = buffers_[size_t(buffer)].data();
  for (int y = 0; y < frameSize_.height(); ++y, out += rowBytes)
    std::memcpy(out, frame.constScanLine(y), rowBytes);
  {
    std::lock_guard<std::mutex> hold(lock_);
    jobs_.push_back(Job{buffer, slot});
  }
  wake_.notify_one();
  return true;
}

void AviWriteQueue::pushAudio(const uint8_t* samples, size_t bytes) {
  if (bytes == 0) return;
  {
    std::lock_guard<std::mutex> hold(lock_);
    if (closing_ || !thread_.joinable()) return;
    audioIn_.insert(audioIn_.end(), samples, samples + bytes);
  }
  wake_.notify_one();
}

bool AviWriteQueue::questionPending() const {
  std::lock_guard<std::mutex> hold(lock_);
  return question_ && !haveAnswer_;
}

void AviWriteQueue::answer() {
  {
    std::lock_guard<std::mutex> hold(lock_);
    if (!question_ || haveAnswer_) return;
  }
  // Asked outside the lock: the question's handler may take its time (it names the next file).
  std::string path = nextFile_ ? nextFile_() : std::string();
  {
    std::lock_guard<std::mutex> hold(lock_);
    answer_ = std::move(path);
    haveAnswer_ = true;
  }
  wake_.notify_all();
}

bool AviWriteQueue::finish() {
  std::unique_lock<std::mutex> hold(lock_);
  if (finished_) return finishOk_;
  closing_ = true;
  wake_.notify_all();
  // The worker may still come to a full file while it writes what is queued: its question is
  // answered here, since the GUI thread's event loop no longer runs.
  while (thread_.joinable() && !workerDone_) {
    answered_.wait(hold, [this] { return workerDone_ || (question_ && !haveAnswer_); });
    if (!workerDone_) {
      hold.unlock();
      answer();
      hold.lock();
    }
  }
  hold.unlock();
  if (thread_.joinable()) thread_.join();
  if (chain_.fileOpen()) chain_.closeFile();
  publish();
  hold.lock();
  if (chain_.failed() && error_.empty()) error_ = chain_.error();
  finished_ = true;
  finishOk_ = !chain_.failed() && error_.empty();
  return finishOk_;
}

std::string AviWriteQueue::error() const {
  std::lock_guard<std::mutex> hold(lock_);
  return error_;
}

void AviWriteQueue::publish() {
  frameSlots_ = chain_.frameSlots();
  emptySlots_ = chain_.emptySlots();
  samples_ = chain_.samplesWritten();
  fileSize_ = chain_.fileOpen() ? chain_.writer().fileSize() : 0;
}

// Moves the sound that arrived into the files' time line, and writes what is due.
void AviWriteQueue::takeAudio(std::unique_lock<std::mutex>& hold) {
  if (audioIn_.empty()) return;
  std::vector<uint8_t> arrived;
  arrived.swap(audioIn_);
  hold.unlock();
  chain_.addAudio(arrived.data(), arrived.size());
  if (ended_ == End::None && !chain_.writeDueAudio()) end(End::Failed, hold);
  publish();
  hold.lock();
}

void AviWriteQueue::work() {
  // The thread is told once it runs at its priority.
  priorityRefused_ = !SetThreadCapturePriority(priority_);
  workerTid_ = pid_t(::syscall(SYS_gettid));
  std::unique_lock<std::mutex> hold(lock_);
  for (;;) {
    takeAudio(hold);
    if (jobs_.empty()) {
      if (closing_ && audioIn_.empty()) break;
      wake_.wait(hold, [this] { return closing_ || !jobs_.empty() || !audioIn_.empty(); });
      continue;
    }
    const Job job = jobs_.front();
    jobs_.pop_front();
    if (ended_ == End::None) writeFrame(job, hold);
    freeBuffers_.push_back(job.buffer);
  }
  workerDone_ = true;
  answered_.notify_all();
}

// Called and returning with the lock held.
void AviWriteQueue::writeFrame(const Job& job, std::unique_lock<std::mutex>& hold) {
  hold.unlock();
  const uint8_t* pixels = buffers_[size_t(job.buffer)].data();
  const bool encoded = encoder_->encode(pixels, size_t(frameSize_.width()) * 4, chunk_);
  hold.lock();
  if (!encoded) {
    error_ = encoder_->error();
    end(End::Failed, hold);
    return;
  }
  for (;;) {
    switch (chain_.place(job.slot, chunk_.size())) {
      case AviFileChain::Place::Fits:
        hold.unlock();
        if (!chain_.writeFrame(job.slot, chunk_.data(), chunk_.size())) end(End::Failed, hold);
        publish();
        hold.lock();
        return;
      case AviFileChain::Place::FileFull:
        if (!nextFile(job.slot, hold)) return;
        break;
      case AviFileChain::Place::IndexFull:
        end(End::IndexFull, hold);
        return;
      case AviFileChain::Place::TimeUp:
        // The file holds its time exactly: frames that did not come are left empty.
        hold.unlock();
        if (!chain_.fillTo(chain_.timeLimitSlot())) end(End::Failed, hold);
        publish();
        hold.lock();
        end(End::TimeUp, hold);
        return;
    }
  }
}

// The open file, which frame `slot` does not fit, is finished once its sound has arrived, and the
// next one opened under the name the GUI thread gives. False when the capture ends here.
bool AviWriteQueue::nextFile(int64_t slot, std::unique_lock<std::mutex>& hold) {
  hold.unlock();
  const bool filled = chain_.fillGapBefore(slot);
  hold.lock();
  if (!filled) {
    end(End::Failed, hold);
    return false;
  }
  waitForAudio(chain_.audioNeeded(), hold);
  hold.unlock();
  const bool closed = chain_.closeFile();
  publish();
  hold.lock();
  if (!closed || chain_.failed()) {
    end(End::Failed, hold);
    return false;
  }
  question_ = true;
  haveAnswer_ = false;
  answered_.notify_all();
  if (notify_) notify_();
  wake_.wait(hold, [this] { return haveAnswer_; });
  question_ = false;
  const std::string path = std::move(answer_);
  if (path.empty()) {
    end(End::NoNextFile, hold);
    return false;
  }
  hold.unlock();
  const bool opened = chain_.open(path);
  publish();
  hold.lock();
  if (!opened) end(End::Failed, hold);
  return opened;
}

void AviWriteQueue::waitForAudio(uint64_t sample, std::unique_lock<std::mutex>& hold) {
  const auto until = std::chrono::steady_clock::now() + kAudioWait;
  for (;;) {
    takeAudio(hold);
    if (chain_.audioArrived() >= sample || closing_ || !chain_.fileOpen()) return;
    if (wake_.wait_until(hold, until) == std::cv_status::timeout) {
      takeAudio(hold);
      return;
    }
  }
}

// May be called with the lock held or not; only the worker calls it.
void AviWriteQueue::end(End why, std::unique_lock<std::mutex>&) {
  if (ended_ != End::None) return;
  ended_ = why;
  if (notify_) notify_();
}

}  // namespace platform
