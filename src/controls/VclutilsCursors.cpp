#include "controls/VclutilsCursors.h"

#include <QPixmap>

#include <algorithm>
#include <cstdint>
#include <limits>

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

// The widget's property naming the animation it shows; a widget that takes another cursor
// drops out of the animation.
constexpr const char* kAnimationProperty = "vyxAnimatedCursor";

// One sixtieth of a second at the least, so that a step of time 0 does not spin; the file's
// largest times are cut to what a timer takes.
int frameMsecs(int jiffies) {
  const int64_t msecs = (std::max<int64_t>(jiffies, 1) * 1000 + 30) / 60;
  return int(std::min<int64_t>(msecs, std::numeric_limits<int>::max()));
}

std::vector<TAnimatedCursor::TFrame> framesFromAni(const std::string& bytes) {
  anifile::TAnimatedCursorImage image;
  gui::TMemoryStream stream;
  stream.WriteBuffer(bytes.data(), int64_t(bytes.size()));
  stream.SetPosition(0);
  image.LoadFromStream(stream);
  std::vector<TAnimatedCursor::TFrame> frames;
  for (int i = 0; i < image.GetIconCount(); ++i) {
    const anifile::TIconFrame& frame = image.GetFrame(i);
    const gui::TIcon& icon = *frame.Icon();
    const QImage pixels = cursorImage(icon.Images()[size_t(icon.CurrentIndex())]);
    frames.push_back({QCursor(QPixmap::fromImage(pixels), frame.HotSpot().X, frame.HotSpot().Y),
                      frameMsecs(frame.Jiffies())});
  }
  return frames;
}

// A number for the cursor: the first free one from 100 up.
int defineIndex(const QCursor& cursor) {
  auto& cursors = detail::Cursors;
  for (int index = kFirstCursorIndex; index <= kLastCursorIndex; ++index) {
    if (cursors.count(index)) continue;
    cursors.emplace(index, cursor);
    return index;
  }
  throw gui::EOutOfResources();
}

}  // namespace

// --- animated cursors --------------------------------------------------------------------------

TAnimatedCursor::TAnimatedCursor(std::vector<TFrame> frames) : frames_(std::move(frames)) {
  timer_.setSingleShot(true);
  QObject::connect(&timer_, &QTimer::timeout, [this] { advance(); });
}

TAnimatedCursor::~TAnimatedCursor() = default;

bool TAnimatedCursor::shows(const QWidget* widget) const {
  return widget && widget->property(kAnimationProperty).value<quintptr>() == quintptr(this);
}

void TAnimatedCursor::ShowOn(QWidget* widget) {
  if (!widget) return;
  widget->setProperty(kAnimationProperty, QVariant::fromValue(quintptr(this)));
  widget->setCursor(Current());
  if (std::find(widgets_.begin(), widgets_.end(), widget) == widgets_.end())
    widgets_.emplace_back(widget);
  if (frames_.size() > 1 && !timer_.isActive()) timer_.start(frames_[size_t(step_)].Msecs);
}

// The next frame on every widget still showing this cursor; the timer stops when none is left.
void TAnimatedCursor::advance() {
  std::erase_if(widgets_, [this](const QPointer<QWidget>& widget) { return !shows(widget); });
  if (widgets_.empty()) return;
  step_ = (step_ + 1) % int(frames_.size());
  for (const QPointer<QWidget>& widget : widgets_) widget->setCursor(Current());
  timer_.start(frames_[size_t(step_)].Msecs);
}

std::shared_ptr<TAnimatedCursor> ReadAnimatedCursor(const std::string& bytes) {
  return std::make_shared<TAnimatedCursor>(framesFromAni(bytes));
}

// --- the program's cursors ---------------------------------------------------------------------

std::shared_ptr<TAnimatedCursor> LoadAnimatedCursor(const TModule& Instance,
                                                    const ResourceId& ResID) {
  return ReadAnimatedCursor(ReadModuleResource(Instance, ResID, {"ani"}));
}

QCursor LoadAniCursor(const TModule& Instance, const ResourceId& ResID) {
  return LoadAnimatedCursor(Instance, ResID)->Frames().front().Cursor;
}

int DefineCursor(const TModule& Instance, const ResourceId& ResID) {
  std::string plain;
  try {
    plain = ReadModuleResource(Instance, ResID, {"cur"});
  } catch (const gui::EResNotFound&) {
    std::shared_ptr<TAnimatedCursor> animated = LoadAnimatedCursor(Instance, ResID);
    const int index = defineIndex(animated->Frames().front().Cursor);
    detail::AnimatedCursors.emplace(index, std::move(animated));
    return index;
  }
  return defineIndex(framesFromAni(wrapCursorAsAni(plain)).front().Cursor);
}

const QCursor* DefinedCursor(int index) {
  auto found = detail::Cursors.find(index);
  return found == detail::Cursors.end() ? nullptr : &found->second;
}

TAnimatedCursor* DefinedAnimatedCursor(int index) {
  auto found = detail::AnimatedCursors.find(index);
  return found == detail::AnimatedCursors.end() ? nullptr : found->second.get();
}

bool SetDefinedCursor(QWidget* widget, int index) {
  const QCursor* cursor = DefinedCursor(index);
  if (!widget || !cursor) return false;
  if (TAnimatedCursor* animated = DefinedAnimatedCursor(index)) {
    animated->ShowOn(widget);
    return true;
  }
  widget->setProperty(kAnimationProperty, QVariant());
  widget->setCursor(*cursor);
  return true;
}

}  // namespace vclutils
