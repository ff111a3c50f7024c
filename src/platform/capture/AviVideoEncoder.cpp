#include "platform/capture/AviVideoEncoder.h"

#include <cstdlib>
#include <cstring>
#include <mutex>

#include "platform/environment/Environment.h"
#include "platform/hardware/HardwareLibrary.h"

namespace platform {

namespace {

constexpr const char kAviModule[] = "libvyx-avi.so";

using Factory = AviVideoEncoder* (*)(int, int, int, char*, size_t);

std::string ModulePath() {
  const char* chosen = std::getenv("VYX_AVI_MODULE");
  std::string name = chosen && *chosen ? chosen : kAviModule;
  if (name.find('/') != std::string::npos) return name;
  return ExecutableFolder() + name;
}

// The module stays loaded for the rest of the run: encoders made from it may outlive any one
// capture, and loading the codec libraries again costs more than keeping them.
Factory MjpegFactory(std::string* error) {
  static std::mutex lock;
  static Factory factory = nullptr;
  static std::string loadError;
  std::lock_guard<std::mutex> hold(lock);
  if (!factory && loadError.empty()) {
    const std::string path = ModulePath();
    ModuleHandle module = LoadModule(path);
    void* entry = FindExport(module, kMjpegEncoderFactory);
    if (entry) {
      factory = reinterpret_cast<Factory>(entry);
    } else {
      FreeHardwareLibrary(module);
      loadError = "Cannot load the AVI encoder " + path;
    }
  }
  if (!factory && error) *error = loadError;
  return factory;
}

// Blue-green-red rows from the bottom up, each padded to four bytes.
class RawEncoder final : public AviVideoEncoder {
public:
  RawEncoder(int width, int height)
      : width_(width), height_(height), rowBytes_(size_t((width * 3 + 3) & ~3)) {}

  bool encode(const uint8_t* rgb32, size_t stride, std::vector<uint8_t>& out) override {
    out.resize(rowBytes_ * size_t(height_));
    for (int y = 0; y < height_; ++y) {
      const uint8_t* in = rgb32 + size_t(height_ - 1 - y) * stride;
      uint8_t* row = out.data() + size_t(y) * rowBytes_;
      uint8_t* px = row;
      for (int x = 0; x < width_; ++x, in += 4, px += 3) {
        px[0] = in[0];
        px[1] = in[1];
        px[2] = in[2];
      }
      std::memset(px, 0, rowBytes_ - size_t(px - row));
    }
    return true;
  }

  std::string error() const override { return {}; }

private:
  int width_;
  int height_;
  size_t rowBytes_;
};

}  // namespace

std::unique_ptr<AviVideoEncoder> CreateAviVideoEncoder(const AviVideoFormat& format,
                                                       std::string* error) {
  if (format.codec == AviVideoCodec::Raw)
    return std::make_unique<RawEncoder>(format.width, format.height);
  const Factory factory = MjpegFactory(error);
  if (!factory) return nullptr;
  char text[256] = {};
  AviVideoEncoder* encoder =
      factory(format.width, format.height, format.quality, text, sizeof text);
  if (!encoder && error) *error = text;
  return std::unique_ptr<AviVideoEncoder>(encoder);
}

}  // namespace platform
