#include "controls/VclutilsScreen.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QRegion>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <cstring>

#include "controls/ControlsState.h"
#include "controls/dormant/Anifile.h"
#include "gui/Exceptions.h"
#include "gui/Streams.h"

namespace vclutils {

namespace {

constexpr int kFirstCursorIndex = 100;
constexpr int kLastCursorIndex = 32767;

// The overlay: the screen canvas's picture over every window, letting the input through.
class ScreenOverlay : public QWidget {
public:
  explicit ScreenOverlay(const QImage& image)
      : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                             Qt::X11BypassWindowManagerHint | Qt::WindowTransparentForInput |
                             Qt::WindowDoesNotAcceptFocus),
        image_(image) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setGeometry(0, 0, image.width(), image.height());
  }

protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, image_); }

private:
  const QImage& image_;
};

// Whether a grab of the screen reads what it shows everywhere. The offscreen and minimal
// platforms have no screen to read: they compose a grab from the pictures of the program's own
// windows and leave the rest of it unwritten.
bool grabReadsTheWholeScreen() {
  const QString platform = QGuiApplication::platformName();
  return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

// The parts of `grab` that the program's shown windows cover, on black: what such a platform
// wrote, and nothing it left undefined.
QImage windowsOnBlack(const QImage& grab, const QScreen& screen) {
  QRegion covered;
  for (const QWindow* window : QGuiApplication::topLevelWindows())
    if (window->isExposed() && window->screen() == &screen) covered += window->geometry();
  covered.translate(-screen.geometry().topLeft());
  covered &= grab.rect();
  QImage image(grab.size(), QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter painter(&image);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  for (const QRect& part : covered) painter.drawImage(part.topLeft(), grab, part);
  return image;
}

// What the primary screen shows now; black where the platform lets no program read it.
QImage grabScreen() {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return {};
  const QSize size = screen->geometry().size();
  QImage image = screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
  if (image.size() != size) {
    image = QImage(size, QImage::Format_RGB32);
    image.fill(Qt::black);
  } else if (!grabReadsTheWholeScreen()) {
    image = windowsOnBlack(image, *screen);
  }
  return image;
}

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

// --- the screen canvas -------------------------------------------------------------------------

TScreenCanvas::TScreenCanvas() : canvas_(&image_) {
  image_ = grabScreen();
  canvas_.SetImage(image_.isNull() ? nullptr : &image_);
  canvas_.OnChanging = [this] { beforeDrawing(); };
  canvas_.OnChange = [this] { afterDrawing(); };
}

TScreenCanvas::~TScreenCanvas() = default;

bool TScreenCanvas::Showing() const { return overlay_ && overlay_->isVisible(); }

// A fresh picture of the screen when nothing of ours is on it.
void TScreenCanvas::beforeDrawing() {
  if (!taken_.isNull()) return;
  QImage screen = grabScreen();
  if (screen.size() == image_.size()) image_ = screen;
  taken_ = image_.copy();
}

void TScreenCanvas::afterDrawing() {
  if (taken_.isNull()) return;
  if (image_ == taken_) {
    taken_ = QImage();
    if (overlay_) overlay_->hide();
    return;
  }
  if (!overlay_) overlay_ = std::make_unique<ScreenOverlay>(image_);
  overlay_->show();
  overlay_->update();
}

TScreenCanvas& ScreenCanvas() {
  auto& canvas = detail::ScreenCanvasInstance;
  if (!canvas) canvas = std::make_unique<TScreenCanvas>();
  return *canvas;
}

void PaintInverseRect(const gui::TPoint& RectOrg, const gui::TPoint& RectEnd) {
  gui::TCanvas& canvas = ScreenCanvas().Canvas();
  const gui::TRect r = gui::Rect(std::min(RectOrg.X, RectEnd.X), std::min(RectOrg.Y, RectEnd.Y),
                                 std::max(RectOrg.X, RectEnd.X), std::max(RectOrg.Y, RectEnd.Y));
  canvas.PatBlt(r.Left, r.Top, r.Width(), r.Height(), gui::DSTINVERT);
}

void DrawInvertFrame(const gui::TRect& ScreenRect, int Width) {
  gui::TCanvas& canvas = ScreenCanvas().Canvas();
  gui::TRect r = ScreenRect;
  for (int i = 0; i < Width; ++i) {
    canvas.DrawFocusRect(r);
    gui::InflateRect(r, -1, -1);
  }
}

int PaletteEntries(const std::vector<QRgb>& Palette) { return int(Palette.size()); }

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
