// Turning the capture's frames into the video chunks of an AVI file: raw 24-bit DIB rows (bottom
// row first, each padded to four bytes, as Windows stores them), or Motion JPEG. The Motion JPEG
// encoder lives in a module of its own (libvyx-avi.so beside the executable, over libavcodec),
// loaded at the first capture that needs it, so that the program does not load the codec
// libraries at every start.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/capture/AviWriter.h"

namespace platform {

class AviVideoEncoder {
public:
  virtual ~AviVideoEncoder() = default;
  // One frame of 0xFFRRGGBB pixels of the format's size into `out` (replacing what it held).
  // False, with error() set, when the codec fails.
  virtual bool encode(const uint8_t* rgb32, size_t stride, std::vector<uint8_t>& out) = 0;
  virtual std::string error() const = 0;
};

// The encoder of `format`'s codec at its size. Null with `error` set when the Motion JPEG module
// is missing (VYX_AVI_MODULE names another module file) or refuses the size.
std::unique_ptr<AviVideoEncoder> CreateAviVideoEncoder(const AviVideoFormat& format,
                                                       std::string* error);

// The module's export: AviVideoEncoder* (*)(int width, int height, int quality, char* error,
// size_t errorSize), null with the reason in `error` when the encoder cannot be made.
constexpr const char kMjpegEncoderFactory[] = "vyx_avi_mjpeg_encoder_new";

}  // namespace platform
