#include "controls/VclutilsScreen.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QRegion>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "controls/ControlsState.h"

namespace vclutils {

namespace {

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

}  // namespace vclutils
