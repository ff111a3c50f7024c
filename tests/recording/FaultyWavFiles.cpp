#include "FaultyWavFiles.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

namespace recording_test {

namespace {

namespace fs = std::filesystem;

std::string folderOf(const std::string& path) {
  return fs::path(path).parent_path().lexically_normal().string();
}

// The folder as folderOf gives it, with or without a trailing '/'.
std::string normal(const std::string& folder) { return folderOf((fs::path(folder) / "x").string()); }

uint64_t bytesIn(const std::string& folder) {
  uint64_t used = 0;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
    if (entry.is_regular_file(error)) used += entry.file_size(error);
  return used;
}

}  // namespace

FaultyWavFiles::FaultyWavFiles() : previous_(WavFileSeam) { WavFileSeam = this; }

FaultyWavFiles::~FaultyWavFiles() { WavFileSeam = previous_; }

void FaultyWavFiles::limit(const std::string& folder, uint64_t bytes) {
  limits_[normal(folder)] = bytes;
}

void FaultyWavFiles::ownFileSystem(const std::string& folder) { fileSystems_[normal(folder)] = true; }

void FaultyWavFiles::withoutNoReplace(const std::string& folder, bool links) {
  withoutNoReplace_[normal(folder)] = links;
}

int FaultyWavFiles::open(const std::string& path, int flags, mode_t mode) {
  const int fd = WavFileIo::open(path, flags, mode);
  if (fd >= 0) open_[fd] = path;
  return fd;
}

uint64_t FaultyWavFiles::room(int fd) const {
  const auto file = open_.find(fd);
  if (file == open_.end()) return UINT64_MAX;
  const std::string folder = folderOf(file->second);
  const auto limit = limits_.find(folder);
  if (limit == limits_.end()) return UINT64_MAX;
  const uint64_t used = bytesIn(folder);
  return used >= limit->second ? 0 : limit->second - used;
}

ssize_t FaultyWavFiles::write(int fd, const void* data, size_t size) {
  const size_t allowed = size_t(std::min<uint64_t>(size, room(fd)));
  if (allowed == 0 && size > 0) {
    errno = ENOSPC;
    return -1;
  }
  return WavFileIo::write(fd, data, allowed);
}

ssize_t FaultyWavFiles::pwrite(int fd, const void* data, size_t size, off_t at) {
  // Bytes written over the file's own need no room; only what it grows by does.
  struct stat info {};
  ::fstat(fd, &info);
  const uint64_t end = uint64_t(at) + size;
  const uint64_t growth = end > uint64_t(info.st_size) ? end - uint64_t(info.st_size) : 0;
  if (growth > room(fd)) {
    errno = ENOSPC;
    return -1;
  }
  return WavFileIo::pwrite(fd, data, size, at);
}

int FaultyWavFiles::close(int fd) {
  open_.erase(fd);
  return WavFileIo::close(fd);
}

bool FaultyWavFiles::crossing(const std::string& from, const std::string& to) const {
  const bool fromOwn = fileSystems_.count(folderOf(from)) > 0;
  const bool toOwn = fileSystems_.count(folderOf(to)) > 0;
  return fromOwn != toOwn || (fromOwn && folderOf(from) != folderOf(to));
}

int FaultyWavFiles::rename(const std::string& from, const std::string& to, bool replace) {
  if (crossing(from, to)) {
    errno = EXDEV;
    return -1;
  }
  if (!replace && withoutNoReplace_.count(folderOf(to))) {
    errno = EINVAL;
    return -1;
  }
  return WavFileIo::rename(from, to, replace);
}

int FaultyWavFiles::link(const std::string& from, const std::string& to) {
  if (crossing(from, to)) {
    errno = EXDEV;
    return -1;
  }
  const auto fileSystem = withoutNoReplace_.find(folderOf(to));
  if (fileSystem != withoutNoReplace_.end() && !fileSystem->second) {
    errno = EPERM;
    return -1;
  }
  return WavFileIo::link(from, to);
}

}  // namespace recording_test
