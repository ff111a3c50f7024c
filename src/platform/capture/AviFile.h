// The file an AVI capture writes, behind a seam: bytes appended at its end, bytes written again in
// place (the header, which is brought up to date as the capture goes), and cutting it short. The
// real file is a POSIX file written without a buffer of ours, so that whatever a call wrote is in
// the system's hands at once and survives the program being killed. Tests put a file in front
// that fails at a chosen byte, as a full disk does.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform {

class AviFile {
public:
  virtual ~AviFile() = default;

  // Appends `size` bytes; returns how many reached the file (fewer when the disk is full or a
  // write failed: error() says why).
  virtual size_t append(const uint8_t* data, size_t size) = 0;
  // Writes over bytes the file already holds; false when not all of them were written.
  virtual bool writeAt(uint64_t offset, const uint8_t* data, size_t size) = 0;
  // Cuts the file to `size` bytes; appends go on from there.
  virtual bool truncate(uint64_t size) = 0;
  // The file's length: everything appended that reached it.
  virtual uint64_t size() const = 0;
  virtual bool close() = 0;
  // The last failure's text ("No space left on device").
  virtual std::string error() const = 0;
};

// Creates (replaces) the file at `path` for a capture: the opener set for tests when there is
// one, else a POSIX file. Null with `error` set when it cannot be made.
std::unique_ptr<AviFile> OpenAviFile(const std::string& path, std::string* error);
// The POSIX file itself, for an opener that stands in front of it.
std::unique_ptr<AviFile> OpenPosixAviFile(const std::string& path, std::string* error);

// Tests put another file behind every capture from now on; an empty opener goes back to the
// POSIX file. Returns the previous opener.
using AviFileOpener =
    std::function<std::unique_ptr<AviFile>(const std::string& path, std::string* error)>;
AviFileOpener SetAviFileOpener(AviFileOpener opener);

}  // namespace platform
