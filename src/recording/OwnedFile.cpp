#include "recording/OwnedFile.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

#include "recording/WavFileIo.h"

namespace {

// A holder that renames or removes the file between our open and our lock leaves us holding a
// file no longer at `path`: we look again this many times.
constexpr int kTries = 8;

bool stillAt(int fd, const std::string& path) {
  struct stat held {}, named {};
  return ::fstat(fd, &held) == 0 && ::stat(path.c_str(), &named) == 0 &&
         held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

}  // namespace

int OpenOwnedFile(WavFileIo& io, const std::string& path, int flags, mode_t mode) {
  for (int tries = 0; tries < kTries; ++tries) {
    const int fd = io.open(path, flags & ~O_TRUNC, mode);
    if (fd < 0) return -1;
    if (io.lock(fd) != 0) {
      const int error = errno;
      // Another copy holds it; a file system without locks opens it as before.
      if (error == EWOULDBLOCK) {
        io.close(fd);
        errno = error;
        return -1;
      }
      return fd;
    }
    if (stillAt(fd, path)) return fd;
    io.close(fd);
  }
  errno = EWOULDBLOCK;
  return -1;
}
