// The WAV recorder's files on small disks: a folder that is given a size fills up, and a write
// into it stops at the byte where the folder is full (ENOSPC), as on a full file system; a folder
// can also stand for another file system, which a rename or a link cannot reach (EXDEV), and for
// one that cannot rename without replacing (EINVAL, as NFS and FUSE file systems without rename2
// answer) and may have no hard links either (EPERM). Installed as the recorder's file seam while
// it lives.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <map>
#include <string>

#include "recording/WavFileIo.h"

namespace recording_test {

class FaultyWavFiles : public WavFileIo {
public:
  FaultyWavFiles();
  ~FaultyWavFiles() override;
  FaultyWavFiles(const FaultyWavFiles&) = delete;
  FaultyWavFiles& operator=(const FaultyWavFiles&) = delete;

  // The folder `folder` (its files, not those of sub-folders) holds `bytes` bytes at most.
  void limit(const std::string& folder, uint64_t bytes);
  // The folder `folder` lies on a file system of its own.
  void ownFileSystem(const std::string& folder);
  // The folder `folder` lies on a file system that refuses a rename without replacing, and,
  // unless `links`, hard links.
  void withoutNoReplace(const std::string& folder, bool links);

  int open(const std::string& path, int flags, mode_t mode) override;
  ssize_t write(int fd, const void* data, size_t size) override;
  ssize_t pwrite(int fd, const void* data, size_t size, off_t at) override;
  int close(int fd) override;
  int rename(const std::string& from, const std::string& to, bool replace) override;
  int link(const std::string& from, const std::string& to) override;

private:
  // The two names lie on different file systems.
  bool crossing(const std::string& from, const std::string& to) const;
  // Bytes that may still be added to the file open as `fd`; UINT64_MAX without a limit.
  uint64_t room(int fd) const;

  std::map<std::string, uint64_t> limits_;
  std::map<std::string, bool> fileSystems_;
  std::map<std::string, bool> withoutNoReplace_;  // folder -> hard links offered
  std::map<int, std::string> open_;
  WavFileIo* previous_;
};

}  // namespace recording_test
