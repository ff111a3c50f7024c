// The WAV recorder's file operations in one place, so that tests can make them fail the way a
// full disk or another file system does: a write that stops at a chosen byte, a rename that
// cannot cross to another file system, a file system that refuses a rename without replacing or
// a hard link. The program uses the POSIX calls themselves.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <string>

class WavFileIo {
public:
  virtual ~WavFileIo() = default;

  // As the POSIX calls: -1 (or a short count) with errno set on failure.
  virtual int open(const std::string& path, int flags, mode_t mode);
  virtual ssize_t write(int fd, const void* data, size_t size);
  virtual ssize_t pwrite(int fd, const void* data, size_t size, off_t at);
  virtual ssize_t read(int fd, void* data, size_t size);
  virtual int truncate(int fd, off_t size);
  virtual int close(int fd);
  // Flushes the file's data to its disk (fsync).
  virtual int sync(int fd);
  // Takes the lock that tells other copies of the program a file is in use (flock, exclusive,
  // without waiting): it belongs to this open file and goes with its last close, however the
  // program ends. -1 with EWOULDBLOCK when another open file holds it.
  virtual int lock(int fd);
  // Renames `from` to `to`; with `replace` false an existing `to` fails with EEXIST, and a file
  // system that cannot rename without replacing (NFS, most FUSE file systems) fails with EINVAL:
  // RenameWithoutReplacing goes on from there.
  virtual int rename(const std::string& from, const std::string& to, bool replace);
  // A second name `to` for the file `from` (link); an existing `to` fails with EEXIST.
  virtual int link(const std::string& from, const std::string& to);
  virtual int unlink(const std::string& path);

  // The operations in use: the ones a test installed (WavFileSeam), else the POSIX calls.
  static WavFileIo& current();
};

// The operations a test installed; null: the POSIX calls (PosixWavFiles).
extern WavFileIo*& WavFileSeam;
extern WavFileIo& PosixWavFiles;

// Renames `from` to `to` unless `to` exists (-1 with EEXIST then), on every file system: where
// the rename cannot promise that, `from` is linked to `to` and then unlinked, or, where hard
// links are refused too, `to` is created exclusively as a placeholder of ours and `from` renamed
// onto it. A file that takes the name meanwhile is never written over. As rename: -1 with errno
// set on failure, and then `from` still names the file.
int RenameWithoutReplacing(WavFileIo& io, const std::string& from, const std::string& to);

// Whether `path` names the file `file` (its device and inode), not following a link.
bool NamesFile(const std::string& path, const struct stat& file);

// Writes all of `size` bytes, again after an interrupted or short write; returns the bytes
// written before a failure (errno says why).
size_t WriteFully(WavFileIo& io, int fd, const void* data, size_t size);
