#include "controls/VclutilsCursors.h"

#include <QPixmap>

#include "controls/ControlsState.h"
#include "controls/dormant/Anifile.h"
#include "gui/Exceptions.h"
#include "gui/Streams.h"

namespace vclutils {

namespace {

constexpr int kFirstCursorIndex = 100;
constexpr int kLastCursorIndex = 32767;

// An .ani file holding one image: the cursor file as its only frame.
std::string wrapCursorAsAni(const std::string& cursor) {
  auto put32 = [](std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(char((v >> (8 * i)) & 0xFF));
  };
  std::string header;
  const uint32_t fields[9] = {36, 1, 1, 0, 0, 0, 0, 10, anifile::AF_ICON};
  for (uint32_t field : fields) put32(header, field);
  std::string frames = "fram";
  frames += "icon";
  put32(frames, uint32_t(cursor.size()));
  frames += cursor;
  if (cursor.size() % 2) frames.push_back('\0');
  std::string body = "ACON";
  body += "anih";
  put32(body, uint32_t(header.size()));
  body += header;
  body += "LIST";
  put32(body, uint32_t(frames.size()));
  body += frames;
  std::string file = "RIFF";
  put32(file, uint32_t(body.size()));
  return file + body;
}

// The cursor's picture: transparent where the AND mask is set.
QImage cursorImage(const gui::IconImage& image) {
  QImage pixels = image.color.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < pixels.height(); ++y) {
    for (int x = 0; x < pixels.width(); ++x) {
      if (image.masked(x, y)) pixels.setPixel(x, y, 0);
    }
  }
  return pixels;
}

QCursor cursorFromAni(const std::string& bytes) {
  anifile::TAnimatedCursorImage image;
  gui::TMemoryStream stream;
  stream.WriteBuffer(bytes.data(), int64_t(bytes.size()));
  stream.SetPosition(0);
  image.LoadFromStream(stream);
  const anifile::TIconFrame& frame = image.GetFrame(0);
  const gui::TIcon& icon = *frame.Icon();
  const QImage pixels = cursorImage(icon.Images()[size_t(icon.CurrentIndex())]);
  return QCursor(QPixmap::fromImage(pixels), frame.HotSpot().X, frame.HotSpot().Y);
}

}  // namespace

// --- cursors -----------------------------------------------------------------------------------

QCursor LoadAniCursor(const TModule& Instance, const ResourceId& ResID) {
  return cursorFromAni(ReadModuleResource(Instance, ResID, {"ani"}));
}

int DefineCursor(const TModule& Instance, const ResourceId& ResID) {
  QCursor cursor;
  try {
    cursor = cursorFromAni(wrapCursorAsAni(ReadModuleResource(Instance, ResID, {"cur"})));
  } catch (const gui::EResNotFound&) {
    cursor = LoadAniCursor(Instance, ResID);
  }
  auto& cursors = detail::Cursors;
  for (int index = kFirstCursorIndex; index <= kLastCursorIndex; ++index) {
    if (cursors.count(index)) continue;
    cursors.emplace(index, cursor);
    return index;
  }
  throw gui::EOutOfResources();
}

const QCursor* DefinedCursor(int index) {
  auto found = detail::Cursors.find(index);
  return found == detail::Cursors.end() ? nullptr : &found->second;
}

}  // namespace vclutils
