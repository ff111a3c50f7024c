// A capture file on a disk with room for `capacity` bytes of it: appends past that are cut short
// with "No space left on device", while writes over bytes the file holds and cutting it short
// work, as on a full disk. FullDisk puts such a file behind every capture while it lives, each
// file with room of its own; SharedDisk puts every file on one disk whose room they share.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/capture/AviFile.h"

namespace capture_test {

class FullDiskFile : public platform::AviFile {
public:
  FullDiskFile(std::unique_ptr<platform::AviFile> file, uint64_t capacity)
      : file_(std::move(file)), capacity_(capacity) {}

  size_t append(const uint8_t* data, size_t size) override {
    const uint64_t room = capacity_ > file_->size() ? capacity_ - file_->size() : 0;
    const size_t taken = file_->append(data, size_t(std::min<uint64_t>(room, size)));
    if (taken < size) error_ = "No space left on device";
    return taken;
  }
  bool writeAt(uint64_t offset, const uint8_t* data, size_t size) override {
    if (offset + size > file_->size()) {
      error_ = "No space left on device";
      return false;
    }
    return file_->writeAt(offset, data, size);
  }
  bool truncate(uint64_t size) override { return file_->truncate(size); }
  uint64_t size() const override { return file_->size(); }
  bool close() override { return file_->close(); }
  std::string error() const override { return error_.empty() ? file_->error() : error_; }

private:
  std::unique_ptr<platform::AviFile> file_;
  uint64_t capacity_;
  std::string error_;
};

// A file whose appends take from the room the files of one disk share (`room` counts the bytes
// still free); cutting it short gives the bytes back.
class SharedDiskFile : public platform::AviFile {
public:
  SharedDiskFile(std::unique_ptr<platform::AviFile> file, std::shared_ptr<uint64_t> room)
      : file_(std::move(file)), room_(std::move(room)) {}

  size_t append(const uint8_t* data, size_t size) override {
    const size_t taken = file_->append(data, size_t(std::min<uint64_t>(*room_, size)));
    *room_ -= taken;
    if (taken < size) error_ = "No space left on device";
    return taken;
  }
  bool writeAt(uint64_t offset, const uint8_t* data, size_t size) override {
    if (offset + size > file_->size()) {
      error_ = "No space left on device";
      return false;
    }
    return file_->writeAt(offset, data, size);
  }
  bool truncate(uint64_t size) override {
    const uint64_t before = file_->size();
    if (!file_->truncate(size)) return false;
    if (size < before) *room_ += before - size;
    return true;
  }
  uint64_t size() const override { return file_->size(); }
  bool close() override { return file_->close(); }
  std::string error() const override { return error_.empty() ? file_->error() : error_; }

private:
  std::unique_ptr<platform::AviFile> file_;
  std::shared_ptr<uint64_t> room_;
  std::string error_;
};

// While it lives, every AVI file the program opens is a real file wrapped in `Wrapped`, made
// from the opened file and `room`.
template <typename Wrapped, typename Room>
class WrappedAviFiles {
public:
  explicit WrappedAviFiles(Room room) {
    previous_ = platform::SetAviFileOpener([room](const std::string& path, std::string* error)
                                               -> std::unique_ptr<platform::AviFile> {
      std::unique_ptr<platform::AviFile> file = platform::OpenPosixAviFile(path, error);
      if (!file) return nullptr;
      return std::make_unique<Wrapped>(std::move(file), room);
    });
  }
  ~WrappedAviFiles() { platform::SetAviFileOpener(std::move(previous_)); }
  WrappedAviFiles(const WrappedAviFiles&) = delete;
  WrappedAviFiles& operator=(const WrappedAviFiles&) = delete;

private:
  platform::AviFileOpener previous_;
};

// Each file opened has a disk of `capacity` bytes of its own.
class FullDisk : public WrappedAviFiles<FullDiskFile, uint64_t> {
public:
  explicit FullDisk(uint64_t capacity) : WrappedAviFiles(capacity) {}
};

// The files opened share one disk of `capacity` bytes.
class SharedDisk : public WrappedAviFiles<SharedDiskFile, std::shared_ptr<uint64_t>> {
public:
  explicit SharedDisk(uint64_t capacity)
      : WrappedAviFiles(std::make_shared<uint64_t>(capacity)) {}
};

}  // namespace capture_test
