#include "recording/WavFileIo.h"

#include <fcntl.h>
#include <sys/file.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>

#include "recording/RecordingState.h"

int WavFileIo::open(const std::string& path, int flags, mode_t mode) {
  return ::open(path.c_str(), flags | O_CLOEXEC, mode);
}

ssize_t WavFileIo::write(int fd, const void* data, size_t size) { return ::write(fd, data, size); }

ssize_t WavFileIo::pwrite(int fd, const void* data, size_t size, off_t at) {
  return ::pwrite(fd, data, size, at);
}

ssize_t WavFileIo::read(int fd, void* data, size_t size) { return ::read(fd, data, size); }

int WavFileIo::truncate(int fd, off_t size) { return ::ftruncate(fd, size); }

int WavFileIo::close(int fd) { return ::close(fd); }

int WavFileIo::sync(int fd) { return ::fsync(fd); }

int WavFileIo::lock(int fd) { return ::flock(fd, LOCK_EX | LOCK_NB); }

int WavFileIo::rename(const std::string& from, const std::string& to, bool replace) {
  return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), replace ? 0 : RENAME_NOREPLACE);
}

int WavFileIo::unlink(const std::string& path) { return ::unlink(path.c_str()); }

WavFileIo& WavFileIo::current() { return WavFileSeam ? *WavFileSeam : PosixWavFiles; }

size_t WriteFully(WavFileIo& io, int fd, const void* data, size_t size) {
  const auto* bytes = static_cast<const uint8_t*>(data);
  size_t done = 0;
  while (done < size) {
    const ssize_t n = io.write(fd, bytes + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = ENOSPC;
      break;
    }
    done += size_t(n);
  }
  return done;
}
