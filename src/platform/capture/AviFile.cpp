#include "platform/capture/AviFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>

namespace platform {

namespace {

class PosixAviFile final : public AviFile {
public:
  explicit PosixAviFile(int fd) : fd_(fd) {}
  ~PosixAviFile() override { close(); }

  size_t append(const uint8_t* data, size_t size) override {
    const size_t done = writeFrom(end_, data, size);
    end_ += done;
    return done;
  }

  bool writeAt(uint64_t offset, const uint8_t* data, size_t size) override {
    return writeFrom(offset, data, size) == size;
  }

  bool truncate(uint64_t size) override {
    if (fd_ < 0 || ::ftruncate(fd_, off_t(size)) != 0) {
      error_ = std::strerror(errno);
      return false;
    }
    end_ = size;
    return true;
  }

  uint64_t size() const override { return end_; }

  bool close() override {
    if (fd_ < 0) return true;
    const int rc = ::close(fd_);
    fd_ = -1;
    if (rc != 0) error_ = std::strerror(errno);
    return rc == 0;
  }

  std::string error() const override { return error_; }

private:
  // Writes at `offset` until all is written or a write fails; how many bytes were written.
  size_t writeFrom(uint64_t offset, const uint8_t* data, size_t size) {
    size_t done = 0;
    while (done < size && fd_ >= 0) {
      const ssize_t n = ::pwrite(fd_, data + done, size - done, off_t(offset + done));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        // A write that takes nothing on a full disk returns 0 on some file systems.
        error_ = std::strerror(n < 0 ? errno : ENOSPC);
        break;
      }
      done += size_t(n);
    }
    return done;
  }

  int fd_;
  uint64_t end_ = 0;
  std::string error_;
};

std::mutex& openerLock() {
  static std::mutex lock;
  return lock;
}

AviFileOpener& opener() {
  static AviFileOpener current;
  return current;
}

}  // namespace

std::unique_ptr<AviFile> OpenPosixAviFile(const std::string& path, std::string* error) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    if (error) *error = std::strerror(errno);
    return nullptr;
  }
  return std::make_unique<PosixAviFile>(fd);
}

std::unique_ptr<AviFile> OpenAviFile(const std::string& path, std::string* error) {
  AviFileOpener chosen;
  {
    std::lock_guard<std::mutex> hold(openerLock());
    chosen = opener();
  }
  return chosen ? chosen(path, error) : OpenPosixAviFile(path, error);
}

AviFileOpener SetAviFileOpener(AviFileOpener next) {
  std::lock_guard<std::mutex> hold(openerLock());
  AviFileOpener previous = std::move(opener());
  opener() = std::move(next);
  return previous;
}

}  // namespace platform
