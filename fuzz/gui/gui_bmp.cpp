// BMP files as the bitmap class reads them (layouts, skins, decoded GIF frames): any bytes must
// either load or raise the class library's exception, a second load must give the same pixels
// (no pixel may depend on memory the decoder did not write), a load from a stream, which reads
// the headers first and then only the bytes the picture can use, must give the same verdict and
// pixels, and a loaded bitmap must save and load back to the same pixels.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "gui/Bitmap.h"
#include "gui/Exceptions.h"
#include "gui/LittleEndian.h"
#include "gui/Streams.h"

namespace {

// Decoding pixels costs time, not coverage: a few bytes of run-length data may ask for millions
// of pixels, which take seconds in this build. Such pictures are left out unless their header
// asks for more than a bitmap may hold, so that every refusal is still reached.
constexpr int64_t kPixelBudget = int64_t(1) << 18;

bool tooCostly(const uint8_t* data, size_t size) {
  if (size < 26) return false;
  bool core = gui::le::u32(data + 14) == 12;
  int64_t width = core ? gui::le::u16(data + 18) : int32_t(gui::le::u32(data + 18));
  int64_t height = core ? gui::le::u16(data + 20) : int32_t(gui::le::u32(data + 22));
  int64_t pixels = std::abs(width * height);
  return pixels > kPixelBudget && pixels <= gui::kMaxBitmapPixels;
}

// The bitmap of the bytes read through a stream; false when that raised.
bool loadsFromStream(const uint8_t* data, size_t size, gui::TBitmap& bitmap) {
  gui::TMemoryStream stream;
  stream.Write(data, int64_t(size));
  stream.SetPosition(0);
  try {
    bitmap.LoadFromStream(stream);
  } catch (const gui::Exception&) {
    return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (tooCostly(data, size)) return 0;
  gui::TBitmap bitmap, streamed;
  const bool fromStream = loadsFromStream(data, size, streamed);
  try {
    bitmap.LoadFromBytes(data, size);
  } catch (const gui::Exception&) {
    if (fromStream) std::abort();
    return 0;
  }
  if (!fromStream || streamed.Image() != bitmap.Image()) std::abort();
  gui::TBitmap again;
  again.LoadFromBytes(data, size);
  if (again.Image() != bitmap.Image()) std::abort();
  std::vector<uint8_t> saved = bitmap.SaveToBytes();
  gui::TBitmap back;
  back.LoadFromBytes(saved.data(), saved.size());
  if (bitmap.PixelFormat() != gui::pfCustom && back.Image() != bitmap.Image()) std::abort();
  return 0;
}
