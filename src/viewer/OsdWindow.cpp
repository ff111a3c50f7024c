#include "viewer/OsdWindow.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "core/Settings.h"
#include "gui/Colors.h"
#include "gui/CharsetText.h"
#include "gui/CustomLabel.h"


namespace {

QColor colorOf(unsigned bgr) {
  return QColor(int(bgr & 0xFF), int(bgr >> 8 & 0xFF), int(bgr >> 16 & 0xFF));
}

}  // namespace

OsdFontSpec OsdFontFor(int tvWindowWidth) {
  // 64-bit integers: (Max - Min) x w / 640 truncated is the scale without rounding noise, and no
  // settings value can overflow it. The sizes are then bounded (OsdWindow.h).
  const int64_t range = int64_t(Settings.OSDFontHeightMax) - Settings.OSDFontHeightMin;
  const int64_t extra = range * tvWindowWidth / 640;
  auto bounded = [](int64_t pixels) {
    return int(std::clamp<int64_t>(pixels, -kOsdFontPixelLimit, kOsdFontPixelLimit));
  };
  OsdFontSpec wanted;
  wanted.height = bounded(Settings.OSDFontHeightMin + extra);
  wanted.width = bounded(Settings.OSDFontWidthMin + extra);
  wanted.weight = Settings.OSDFontWeight;
  wanted.italic = Settings.OSDFontItalic != 0;
  wanted.underline = Settings.OSDFontUnderline != 0;
  wanted.charset = Settings.OSDFontCharset;
  wanted.pitchAndFamily = Settings.OSDFontPitch | Settings.OSDFontFamily;
  wanted.face = Settings.OSDFontFace.substr(0, kOsdFaceMax);
  return wanted;
}

OsdWindow::OsdWindow(QWidget* tvWindow, gui::TCustomLabel* label, QSize size, int id)
    : QWidget(tvWindow), label_(label), id_(id), madeSize_(size) {
  // Nothing of the window itself is drawn: where there is no text the picture shows.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setGeometry(15, 5, size.width(), size.height());
  // The font follows the TV window's width (full screen on and off): so does the window's size.
  if (tvWindow) tvWindow->installEventFilter(this);
  refresh();
}

void OsdWindow::refresh() {
  const bool shown = !text().empty();
  if (shown) fitToText();
  setVisible(shown);
  update();
}

void OsdWindow::fitToText() {
  const QRect used = textRect();
  QSize size = madeSize_;
  if (!used.isEmpty()) size = size.expandedTo(QSize(used.right() + 1, used.bottom() + 1));
  if (size != this->size()) resize(size);
}

QRect OsdWindow::textRect() {
  const Look now = look();
  if (!(now == cachedLook_)) updateCache(now);
  return cached_.isNull() ? QRect() : QRect(cachedAt_, cached_.size());
}

bool OsdWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget() && event->type() == QEvent::Resize && !isHidden()) fitToText();
  return QWidget::eventFilter(watched, event);
}

std::string OsdWindow::text() const { return label_ ? label_->Caption() : std::string(); }

OsdWindow::Look OsdWindow::look() const {
  const int tvWidth = parentWidget() ? parentWidget()->frameGeometry().width() : 0;
  return {text(), OsdFontFor(tvWidth), Settings.OSDFontColor};
}

QImage OsdWindow::render() const { return render(look()); }

QImage OsdWindow::render(const Look& look) const {
  const QFont font = OsdQFont(look.font);
  // Drawn as Windows draws a byte text: read in the code page of the font's character set.
  const QString text = gui::TextInCharset(look.text, look.font.charset);
  constexpr int kFlags = Qt::AlignLeft | Qt::AlignTop;
  // Room for the text with a margin of one line height for what the metrics leave out (italic
  // overhang), never less than the smallest rectangle, never more than the TV window shows.
  QSize room(kOsdTextWidth, kOsdTextHeight);
  if (!look.text.empty()) {
    const QFontMetrics metrics(font);
    const QSize needed = metrics.boundingRect(QRect(0, 0, 0, 0), kFlags, text).size() +
                         QSize(metrics.height(), metrics.height());
    QSize most = parentWidget() ? parentWidget()->size() : needed;
    most = most.expandedTo(room);
    room = room.expandedTo(needed).boundedTo(most);
  }
  QImage image(room, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  if (look.text.empty()) return image;
  {
    QPainter p(&image);
    p.setFont(font);
    p.setPen(colorOf(look.color));
    p.setBackgroundMode(Qt::OpaqueMode);
    p.setBackground(colorOf(kOsdKeyColor));
    p.drawText(QRect(QPoint(0, 0), room), kFlags, text);
  }
  // The colour key: the overlay shows the picture wherever the key colour was drawn.
  const QRgb key = colorOf(kOsdKeyColor).rgb();
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if (line[x] == key) line[x] = 0;
  }
  return image;
}

// Keeps the rectangle of the rendered text that holds visible pixels, ready to be blended.
void OsdWindow::updateCache(const Look& look) {
  cachedLook_ = look;
  cached_ = QImage();
  const QImage image = render(look);
  QRect used;
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    int first = 0, last = image.width() - 1;
    while (first <= last && qAlpha(line[first]) == 0) ++first;
    while (last >= first && qAlpha(line[last]) == 0) --last;
    if (first <= last) used |= QRect(first, y, last - first + 1, 1);
  }
  if (used.isEmpty()) return;
  cached_ = image.copy(used).convertToFormat(QImage::Format_ARGB32_Premultiplied);
  cachedAt_ = used.topLeft();
}

void OsdWindow::paintEvent(QPaintEvent*) {
  if (!label_ || label_->Caption().empty()) return;
  const Look now = look();
  if (!(now == cachedLook_)) updateCache(now);
  if (cached_.isNull()) return;
  // A colour or text changed without refresh: the window grows at the next paint after this one.
  if (!rect().contains(QRect(cachedAt_, cached_.size())))
    QMetaObject::invokeMethod(this, [this] { fitToText(); }, Qt::QueuedConnection);
  QPainter p(this);
  p.drawImage(cachedAt_, cached_);
}
