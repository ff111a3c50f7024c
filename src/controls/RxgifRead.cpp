// Reading a GIF file: signature, logical screen, global colour table, extension blocks and
// frames, every field through the bounded reader.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <string_view>

#include "controls/Rxgif.h"
#include "controls/RxgifErrors.h"
#include "controls/RxgifReader.h"
#include "gui/Exceptions.h"

namespace rxgif {

namespace {

constexpr uint8_t kExtensionIntroducer = '!';
constexpr uint8_t kImageIntroducer = ',';
constexpr uint8_t kTrailer = ';';
constexpr uint16_t kMaxRepeatCount = 30000;

bool sameText(const uint8_t* bytes, const char* text, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    if (std::tolower(bytes[i]) != std::tolower(uint8_t(text[i]))) return false;
  }
  return true;
}

// "GIF" and "87a" or "89a", in any case.
TGIFVersion readSignature(TGIFReader& reader) {
  if (reader.Remaining() < 6) throw gui::EInvalidGraphicOperation(texts::kSNotAGIF);
  const uint8_t* signature = reader.Take(6);
  if (sameText(signature, "GIF", 3)) {
    if (sameText(signature + 3, kGIFVersionStr[gv87a], 3)) return gv87a;
    if (sameText(signature + 3, kGIFVersionStr[gv89a], 3)) return gv89a;
  }
  throw gui::EInvalidGraphicOperation(texts::kSNotAGIF);
}

void readColorTable(TGIFReader& reader, TGIFBits bits, TGIFColorTable& table) {
  table = TGIFColorTable{};
  table.Count = kGIFColorTableSizes[bits - 1];
  const uint8_t* rgb = reader.Take(size_t(table.Count) * 3);
  for (int i = 0; i < table.Count; ++i, rgb += 3) table.Colors[size_t(i)] = {rgb[0], rgb[1], rgb[2]};
}

// The next data sub-block of an extension into `block`; false after a size 0 or at the end of
// the data. A sub-block cut by the end of the data is left out, as in image data: `cut` is set
// and the reader moves to the end.
bool nextDataBlock(TGIFReader& reader, std::string_view& block, bool& cut) {
  if (reader.AtEnd()) return false;
  uint8_t count = reader.Byte();
  if (count == 0) return false;
  if (count > reader.Remaining()) {
    cut = true;
    reader.SeekEnd();
    return false;
  }
  block = std::string_view(reinterpret_cast<const char*>(reader.Take(count)), count);
  return true;
}

// Data sub-blocks, one line each, up to a size 0 or the end of the data.
void readDataLines(TGIFReader& reader, TGIFLines& lines, bool& cut) {
  std::string_view block;
  while (nextDataBlock(reader, block, cut)) {
    lines.Append(reinterpret_cast<const uint8_t*>(block.data()), block.size());
  }
}

// Data sub-blocks of an extension that is not kept, passed over.
void skipDataBlocks(TGIFReader& reader, bool& cut) {
  std::string_view block;
  while (nextDataBlock(reader, block, cut)) {
  }
}

// The first data sub-block (empty when there is none), the others passed over.
std::string_view firstDataBlock(TGIFReader& reader, bool& cut) {
  std::string_view block;
  if (!nextDataBlock(reader, block, cut)) return {};
  skipDataBlocks(reader, cut);
  return block;
}

}  // namespace

void TGIFImage::ReadStream(int64_t size, gui::TStream& stream, bool decodeFirst) {
  NewImage();
  size = std::max<int64_t>(size, 0);
  // A length taken from a layout or the clipboard is checked before anything is allocated.
  if (size > std::max<int64_t>(stream.Size() - stream.Position(), 0)) throw gui::EReadError();
  std::vector<uint8_t> buffer(static_cast<size_t>(size));
  stream.ReadBuffer(buffer.data(), size);
  if (size > 0) {
    TGIFReader reader(buffer.data(), buffer.size());
    readFrames(reader);
  }
  if (!frames_.empty()) {
    frameIndex_ = 0;
    if (decodeFirst) {
      try {
        frames_.front()->GetBitmap();
      } catch (...) {
        frames_.erase(frames_.begin());
        if (frames_.empty()) frameIndex_ = -1;
        throw;
      }
    }
  }
  Changed();
}

// A file cut inside a block's fixed fields (an extension's, an image descriptor, a local colour
// table, the code size byte) after a complete frame keeps the frames before it, as a cut inside
// a data sub-block does: the image is marked corrupted, and it is a read error unless
// GIFLoadCorrupted. A file cut before its first frame is a read error.
void TGIFImage::readFrames(TGIFReader& reader) {
  readScreen(reader);
  try {
    readBlocks(reader);
  } catch (const TGIFReader::ECut&) {
    if (!GIFLoadCorrupted || frames_.empty()) throw;
    corrupted_ = true;
  }
}

void TGIFImage::readScreen(TGIFReader& reader) {
  version_ = readSignature(reader);
  screenWidth_ = reader.Word();
  screenHeight_ = reader.Word();
  uint8_t packed = reader.Byte();
  uint8_t background = reader.Byte();
  data_->AspectRatio = reader.Byte();
  data_->BitsPerPixel = (packed & 7) + 1;
  data_->ColorResBits = ((packed & 0x70) >> 4) + 1;
  if (packed & 0x80) {
    readColorTable(reader, data_->BitsPerPixel, data_->ColorMap);
    if (background < data_->ColorMap.Count) {
      backgroundColor_ = ItemToColor(data_->ColorMap.Colors[background]);
    }
  }
}

// The blocks after the screen: extensions and frames up to the trailer or the end of the data.
void TGIFImage::readBlocks(TGIFReader& reader) {
  uint8_t introducer = reader.NextIntroducer(0);
  int keptExtensions = 0, images = 0;
  while (introducer != 0 && introducer != kTrailer && !reader.AtEnd()) {
    TExtensionList pending;
    introducer = readExtensions(reader, introducer, pending, keptExtensions);
    if (introducer == kImageIntroducer) {
      // Image blocks of no pixels, which are left out, count too: each costs a frame's work.
      if (++images > kMaxGIFFrames) {
        throw gui::EInvalidGraphic(gui::FormatText(texts::kSTooManyFrames, kMaxGIFFrames));
      }
      auto frame = std::make_unique<TGIFFrame>(this);
      if (data_->ColorMap.Count > 0) frame->image_->BitsPerPixel = data_->BitsPerPixel;
      frame->LoadFromStream(reader, std::move(pending));
      // A frame of no pixels (width or height 0 on a screen of that size too) is left out.
      if (frame->image_->Width > 0 && frame->image_->Height > 0) frames_.push_back(std::move(frame));
      introducer = reader.NextIntroducer(kTrailer);
      // Anything but another block or the trailer after an image ends reading quietly.
      if (introducer != kExtensionIntroducer && introducer != kImageIntroducer &&
          introducer != kTrailer) {
        introducer = 0;
      }
    } else if (data_->Comment.Count() == 0 && !pending.empty()) {
      keepComments(pending);
    } else if (introducer != 0 && introducer != kTrailer) {
      throw gui::EReadError();
    }
  }
}

// The comments of extensions that precede no image become the image's comment.
void TGIFImage::keepComments(TExtensionList& pending) {
  for (const auto& extension : pending) {
    if (extension->Type != etComment) continue;
    if (data_->Comment.Count() > 0) data_->Comment.Add("\r\n\r\n");
    data_->Comment.AppendLines(*extension->Data);
  }
  pending.clear();
}

// Graphic control and comment extensions are kept for the frame that follows them (or for the
// image's comment); plain-text and application extensions are only passed over.
uint8_t TGIFImage::readExtensions(TGIFReader& reader, uint8_t introducer,
                                  TExtensionList& pending, int& kept) {
  while (introducer == kExtensionIntroducer) {
    uint8_t label = reader.Byte();
    bool cut = false;
    switch (label) {
      case 0xF9: pending.push_back(readKeptExtension(reader, etGraphic, kept, cut)); break;
      case 0xFE: pending.push_back(readKeptExtension(reader, etComment, kept, cut)); break;
      case 0x01:
        // A plain-text extension drops whatever was pending before it.
        reader.Take(13);
        skipDataBlocks(reader, cut);
        pending.clear();
        break;
      case 0xFF: {
        const uint8_t* fixed = reader.Take(12);
        readApplication(fixed, firstDataBlock(reader, cut));
        break;
      }
      default:
        throw gui::EInvalidGraphicOperation(
            gui::FormatText(texts::kSBadExtensionLabel, unsigned(label)));
    }
    // The file ends inside the extension: the frames before it are kept, as when it ends inside
    // image data.
    if (cut) {
      corrupted_ = true;
      if (!GIFLoadCorrupted) throw gui::EReadError();
    }
    introducer = reader.NextIntroducer(kTrailer);
  }
  return introducer;
}

std::unique_ptr<TExtension> TGIFImage::readKeptExtension(TGIFReader& reader,
                                                         TExtensionType type, int& kept,
                                                         bool& cut) {
  if (++kept > kMaxGIFExtensions) {
    throw gui::EInvalidGraphic(gui::FormatText(texts::kSTooManyExtensions, kMaxGIFExtensions));
  }
  auto extension = std::make_unique<TExtension>();
  extension->Type = type;
  if (type == etGraphic) {
    reader.Read(extension->Fixed.data(), 6);
  } else {
    extension->Data = std::make_unique<TGIFLines>();
    readDataLines(reader, *extension->Data, cut);
  }
  return extension;
}

// A loop extension: identifier "NETSCAPE2.0" or "ANIMEXTS1.0" in a block of exactly 11 bytes,
// and a first sub-block 1, count (little-endian). `fixed` is the block size byte, the
// identifier and the authentication code.
void TGIFImage::readApplication(const uint8_t* fixed, std::string_view block) {
  const uint8_t* id = fixed + 1;
  if (fixed[0] != 11) return;
  if (std::memcmp(id, kLoopExtNS, 11) != 0 && std::memcmp(id, kLoopExtAN, 11) != 0) return;
  if (block.size() < 3 || uint8_t(block[0]) != 1) return;
  looping_ = true;
  uint16_t count = uint16_t(uint8_t(block[1]) | uint8_t(block[2]) << 8);
  repeatCount_ = std::min(count, kMaxRepeatCount);
}

// --- the frame reader -----------------------------------------------------------------------

void TGIFFrame::LoadFromStream(TGIFReader& reader, TExtensionList pending) {
  extensions_ = std::move(pending);
  TGIFItem& item = *image_;
  item.ImageData.Clear();
  uint16_t left = reader.Word(), top = reader.Word();
  uint16_t width = reader.Word(), height = reader.Word();
  uint8_t packed = reader.Byte();
  interlaced_ = (packed & 0x40) != 0;
  if (packed & 0x80) {
    item.BitsPerPixel = (packed & 7) + 1;
    readColorTable(reader, item.BitsPerPixel, item.ColorMap);
    localColors_ = true;
  } else {
    item.ColorMap = TGIFColorTable{};
  }
  readSubBlocks(reader);
  if (corrupted_ && !GIFLoadCorrupted) throw gui::EReadError();
  item.ImageData.SetPosition(0);
  if (width == 0) width = owner_->screenWidth_;
  if (height == 0) height = owner_->screenHeight_;
  // Only the pixel count is limited: a long thin frame (65535 x 1) is as good as a square one.
  if (int64_t(width) * height > gui::kMaxBitmapPixels) {
    throw gui::EInvalidGraphic(gui::texts::kInvalidImageSize);
  }
  topLeft_ = gui::Point(left, top);
  item.Width = width;
  item.Height = height;
  item.PackedFields = packed;
  if (!localColors_) item.ColorMap = owner_->data_->ColorMap;
  applyGraphicControl();
}

// The minimum-code-size byte and the sub-blocks, kept as the file holds them. A sub-block cut
// by the end of the data marks the frame corrupted and is left out.
void TGIFFrame::readSubBlocks(TGIFReader& reader) {
  const uint8_t* start = reader.Current();
  reader.Byte();
  size_t kept = 1;
  while (!reader.AtEnd()) {
    uint8_t count = reader.Byte();
    if (count > reader.Remaining()) {
      corrupted_ = true;
      reader.SeekEnd();
      break;
    }
    reader.Take(count);
    kept += size_t(count) + 1;
    if (count == 0) break;
  }
  image_->ImageData.Write(start, int64_t(kept));
}

// Timing and transparency from the graphic control extensions, in order: the longest delay,
// the last transparency and disposal.
void TGIFFrame::applyGraphicControl() {
  animateInterval_ = 0;
  const TGIFColorTable& table = image_->ColorMap;
  for (const auto& extension : extensions_) {
    if (extension->Type != etGraphic) continue;
    uint8_t packed = extension->Packed();
    if (!(packed & 1)) {
      transparentColor_ = gui::clNone;
    } else if (extension->TransparentIndex() < table.Count) {
      transparentColor_ = ItemToColor(table.Colors[extension->TransparentIndex()]);
    }
    // Delays beyond 655.35 s stay at the longest interval the field holds.
    uint16_t interval = uint16_t(std::min(extension->Delay() * 10, 0xFFFF));
    animateInterval_ = std::max(interval, animateInterval_);
    disposal_ = TDisposalMethod((packed & 0x1C) >> 2);
  }
}

}  // namespace rxgif
