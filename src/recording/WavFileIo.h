// The WAV recorder's file operations in one place, so that tests can make them fail the way a
// full disk or a second file system does: a write that stops at a chosen byte, a rename that
// cannot cross to another file system. The program uses the POSIX calls themselves.
#pragma once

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
  // Renames `from` to `to`; with `replace` false an existing `to` fails with EEXIST.
  virtual int rename(const std::string& from, const std::string& to, bool replace);
  virtual int unlink(const std::string& path);

  // The operations in use: the ones a test installed (WavFileSeam), else the POSIX calls.
  static WavFileIo& current();
};

// The operations a test installed; null: the POSIX calls (PosixWavFiles).
extern WavFileIo*& WavFileSeam;
extern WavFileIo& PosixWavFiles;

// Writes all of `size` bytes, again after an interrupted or short write; returns the bytes
// written before a failure (errno says why).
size_t WriteFully(WavFileIo& io, int fd, const void* data, size_t size);
