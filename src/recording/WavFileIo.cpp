#include "recording/WavFileIo.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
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

int WavFileIo::link(const std::string& from, const std::string& to) {
  return ::link(from.c_str(), to.c_str());
}

int WavFileIo::unlink(const std::string& path) { return ::unlink(path.c_str()); }

WavFileIo& WavFileIo::current() { return WavFileSeam ? *WavFileSeam : PosixWavFiles; }

namespace {

// A rename without replacing that the file system does not offer (NFS, FUSE without rename2, an
// old kernel).
bool noReplaceRefused(int error) {
  return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP;
}

// A file system without hard links (FAT, sshfs without its link extension, some FUSE ones).
bool linksRefused(int error) {
  return error == EPERM || error == ENOSYS || error == EOPNOTSUPP || error == EMLINK;
}

// Both names hold the file for a moment; `from` goes once `to` has it. A kill in between leaves
// both, which the recovery at the next start sees (the temporary name is then removed alone).
int linkThenUnlink(WavFileIo& io, const std::string& from, const std::string& to) {
  if (io.link(from, to) != 0) return -1;
  if (io.unlink(from) == 0) return 0;
  const int error = errno;
  io.unlink(to);  // ours: the link made it
  errno = error;
  return -1;
}

// The name is taken by an empty file of our own (an exclusive create, which every file system
// offers) and `from` renamed onto it; a placeholder that is no longer ours (removed and the name
// taken by another file meanwhile) is not written over. The placeholder stays open until then,
// so that no other file can be given its number while we look.
int renameOntoPlaceholder(WavFileIo& io, const std::string& from, const std::string& to) {
  const int fd = io.open(to, O_WRONLY | O_CREAT | O_EXCL, 0600);
  if (fd < 0) return -1;
  struct stat placeholder {};
  int failure = 0;
  if (::fstat(fd, &placeholder) != 0 || !NamesFile(to, placeholder)) {
    failure = EEXIST;
  } else if (io.rename(from, to, true) != 0) {
    failure = errno;
    if (NamesFile(to, placeholder)) io.unlink(to);
  }
  io.close(fd);
  errno = failure;
  return failure == 0 ? 0 : -1;
}

}  // namespace

bool NamesFile(const std::string& path, const struct stat& file) {
  struct stat named {};
  return ::lstat(path.c_str(), &named) == 0 && named.st_dev == file.st_dev &&
         named.st_ino == file.st_ino;
}

int RenameWithoutReplacing(WavFileIo& io, const std::string& from, const std::string& to) {
  if (io.rename(from, to, false) == 0) return 0;
  if (!noReplaceRefused(errno)) return -1;
  if (linkThenUnlink(io, from, to) == 0) return 0;
  if (!linksRefused(errno)) return -1;
  return renameOntoPlaceholder(io, from, to);
}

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
