#include "gui/Controls.h"

#include "gui/Action.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>

#include "gui/Cp1251.h"

namespace gui {

namespace {

TMouseButton buttonOf(Qt::MouseButton button) {
  switch (button) {
    case Qt::RightButton: return mbRight;
    case Qt::MiddleButton: return mbMiddle;
    default: return mbLeft;
  }
}

// The character that follows a single '&' in a caption, or a null character. Taken from the
// caption's characters, not its bytes: in a UTF-8 caption a Cyrillic letter is two bytes.
QChar acceleratorOf(const QString& caption) {
  for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != u'&') continue;
    if (caption[i + 1] != u'&') return caption[i + 1];
    ++i;
  }
  return QChar();
}

}  // namespace

// `key` is the Windows-1251 byte of the typed character, as a key handler sees it.
bool IsAccel(char key, const std::string& caption) {
  const QChar mark = acceleratorOf(FromCp1251(caption));
  const QString typed = FromCp1251(std::string_view(&key, 1));
  return !mark.isNull() && typed.size() == 1 && mark.toUpper() == typed[0].toUpper();
}

// --- TControl -------------------------------------------------------------------------------

TControl::TControl(QWidget* parent) : QWidget(parent), canvas_(&buffer_) {
  setMouseTracking(true);
  if (qApp) {
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { FocusChanged(now); });
  }
}

// A control destroyed while it has the focus makes QWidget's destructor move the focus; the
// derived parts are gone by then, so the focus notice must not reach FocusChanged.
TControl::~TControl() {
  if (qApp) disconnect(qApp, &QApplication::focusChanged, this, nullptr);
  if (action_) action_->RemoveClient(this);
}

void TControl::SetAction(TAction* action) {
  if (action == action_) return;
  if (action_) action_->RemoveClient(this);
  action_ = action;
  if (!action) return;
  action->AddClient(this);
  ActionChange(action, true);
}

void TControl::ActionChange(TAction* sender, bool checkDefaults) {
  if (!sender) return;
  if (!checkDefaults || caption_.empty()) SetCaption(sender->Caption());
  if (!checkDefaults || Enabled()) SetEnabled(sender->Enabled());
  if (!checkDefaults || toolTip().isEmpty()) setToolTip(FromCp1251(sender->Hint()));
  if (!checkDefaults || Visible()) setVisible(sender->Visible());
}

void TControl::SetBounds(int left, int top, int width, int height) {
  setGeometry(left, top, std::max(width, 0), std::max(height, 0));
}

void TControl::SetColor(TColor color) {
  if (color == color_) return;
  color_ = color;
  ColorChanged();
}

void TControl::SetFont(const TFont& font) {
  if (font == font_) return;
  font_ = font;
  FontChanged();
}

void TControl::SetCaption(const std::string& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  TextChanged();
}

bool TControl::Visible() const {
  return !(testAttribute(Qt::WA_WState_ExplicitShowHide) && isHidden());
}

void TControl::setVisible(bool visible) {
  bool changed = visible != Visible();
  QWidget::setVisible(visible);
  if (changed) VisibleChanged();
}

void TControl::SetStyleFlag(unsigned flag, bool on) {
  controlStyle_ = on ? controlStyle_ | flag : controlStyle_ & ~flag;
}

void TControl::BeginReading() { componentState_ |= csLoading | csReading; }

void TControl::EndReading() {
  componentState_ &= ~csReading;
  Loaded();
}

void TControl::Loaded() { componentState_ &= ~csLoading; }

void TControl::Click() {
  if (OnClick) OnClick(this);
  else if (action_) action_->Execute();
}

void TControl::DblClick() {
  if (OnDblClick) OnDblClick(this);
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (OnMouseDown) OnMouseDown(this, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, int x, int y) {
  if (OnMouseMove) OnMouseMove(this, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (OnMouseUp) OnMouseUp(this, button, shift, x, y);
}

void TControl::KeyDown(uint16_t& key, TShiftState shift) {
  if (OnKeyDown) OnKeyDown(this, key, shift);
}

void TControl::KeyUp(uint16_t& key, TShiftState shift) {
  if (OnKeyUp) OnKeyUp(this, key, shift);
}

void TControl::KeyPress(char& key) {
  if (OnKeyPress) OnKeyPress(this, key);
}

void TControl::UpdateAccelerator(const std::string& caption, bool enabled) {
  const QChar mark = enabled ? acceleratorOf(FromCp1251(caption)) : QChar();
  if (mark.isNull()) {
    delete accelerator_;
    accelerator_ = nullptr;
    return;
  }
  // DialogChar is given the letter as a key handler sees it: its Windows-1251 byte.
  acceleratorKey_ = ToCp1251Char(mark);
  const QString key = QString(mark).toUpper();
  if (!accelerator_) {
    accelerator_ = new QShortcut(this);
    accelerator_->setContext(Qt::WindowShortcut);
    connect(accelerator_, &QShortcut::activated, this, [this] { DialogChar(acceleratorKey_); });
  }
  accelerator_->setKey(QKeySequence(QStringLiteral("Alt+") + key));
}

void TControl::paintInto(QImage& buffer, QPoint offset) {
  EraseBackground(buffer);
  QImage* previous = canvas_.Image();
  const QPoint previousOffset = canvas_.DeviceOffset();
  canvas_.SetImage(&buffer, offset);
  canvas_.ResetDeviceState();
  try {
    Paint();
  } catch (...) {
    canvas_.SetImage(previous, previousOffset);
    throw;
  }
  canvas_.SetImage(previous, previousOffset);
}

// Qt asks for the part of the control that can be seen (its parents cut it), so the buffer is
// never larger than that, whatever size the control has.
void TControl::paintEvent(QPaintEvent* event) {
  const QRect area = event->rect() & rect();
  if (area.isEmpty()) return;
  if (buffer_.size() != area.size()) {
    buffer_ = QImage(area.size(), QImage::Format_ARGB32_Premultiplied);
    buffer_.fill(0);
  }
  paintInto(buffer_, area.topLeft());
  QPainter painter(this);
  painter.setCompositionMode(OpaqueBuffer() ? QPainter::CompositionMode_Source
                                            : QPainter::CompositionMode_SourceOver);
  painter.drawImage(area.topLeft(), buffer_);
}

// Only the part that lands on the target's image is painted.
void TControl::PaintTo(TCanvas& canvas, int x, int y) {
  if (!canvas.Image() || width() <= 0 || height() <= 0) return;
  const TPoint origin = canvas.Origin();
  const QPoint at = QPoint(x + origin.X, y + origin.Y) - canvas.DeviceOffset();
  const QRect area = QRect(at, size()) & canvas.Image()->rect();
  if (area.isEmpty()) return;
  QImage copy(area.size(), QImage::Format_ARGB32_Premultiplied);
  copy.fill(0);
  controlState_ |= csPaintCopy;
  try {
    paintInto(copy, area.topLeft() - at);
  } catch (...) {
    controlState_ &= ~csPaintCopy;
    throw;
  }
  controlState_ &= ~csPaintCopy;
  QPainter painter(canvas.Image());
  canvas.preparePainter(painter);
  painter.drawImage(area.topLeft() - at + QPoint(x, y), copy);
}

QImage TControl::Snapshot() {
  QImage image(size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(0);
  paintInto(image, QPoint());
  return image;
}

void TControl::mousePressEvent(QMouseEvent* event) {
  Qt::MouseButton button = event->button();
  if (button == Qt::LeftButton && (controlStyle_ & csClickEvents)) clicked_ = true;
  QPoint p = event->position().toPoint();
  MouseDown(buttonOf(button), ShiftStateFromQt(event->modifiers(), event->buttons()), p.x(), p.y());
}

void TControl::mouseDoubleClickEvent(QMouseEvent* event) {
  if (!(controlStyle_ & csDoubleClicks)) {
    mousePressEvent(event);
    return;
  }
  // A double click counts as no click: only the first press starts one.
  if (event->button() == Qt::LeftButton && (controlStyle_ & csClickEvents)) DblClick();
  QPoint p = event->position().toPoint();
  MouseDown(buttonOf(event->button()),
            ShiftStateFromQt(event->modifiers(), event->buttons()) | ssDouble, p.x(), p.y());
}

void TControl::mouseMoveEvent(QMouseEvent* event) {
  QPoint p = event->position().toPoint();
  MouseMove(ShiftStateFromQt(event->modifiers(), event->buttons()), p.x(), p.y());
}

void TControl::mouseReleaseEvent(QMouseEvent* event) {
  QPoint p = event->position().toPoint();
  if (event->button() == Qt::LeftButton && clicked_) {
    clicked_ = false;
    if (rect().contains(p)) Click();
  }
  MouseUp(buttonOf(event->button()), ShiftStateFromQt(event->modifiers(), event->buttons()),
          p.x(), p.y());
}

void TControl::keyPressEvent(QKeyEvent* event) {
  TShiftState shift = ShiftStateFromQt(event->modifiers(), Qt::NoButton);
  uint16_t key = VirtualKeyFromQt(event->key(), event->modifiers());
  if (key != 0) {
    KeyDown(key, shift);
    if (key == 0) return;
  }
  // The character of the key, control characters (Enter, Esc, Backspace) included.
  if (!event->text().isEmpty()) {
    char c = ToCp1251Char(event->text().at(0));
    KeyPress(c);
    if (c == 0) return;
  }
  event->ignore();
}

void TControl::keyReleaseEvent(QKeyEvent* event) {
  uint16_t key = VirtualKeyFromQt(event->key(), event->modifiers());
  if (key != 0) {
    KeyUp(key, ShiftStateFromQt(event->modifiers(), Qt::NoButton));
    if (key == 0) return;
  }
  event->ignore();
}

void TControl::enterEvent(QEnterEvent*) { MouseEnter(); }

void TControl::leaveEvent(QEvent*) { MouseLeave(); }

void TControl::changeEvent(QEvent* event) {
  if (event->type() == QEvent::EnabledChange) EnabledChanged();
  QWidget::changeEvent(event);
}

void TControl::resizeEvent(QResizeEvent*) { Resized(); }

// --- TGraphicControl ------------------------------------------------------------------------

TGraphicControl::TGraphicControl(QWidget* parent) : TControl(parent) {
  setFocusPolicy(Qt::NoFocus);
}

void TGraphicControl::EraseBackground(QImage& buffer) { buffer.fill(0); }

// --- TCustomControl -------------------------------------------------------------------------

TCustomControl::TCustomControl(QWidget* parent) : TControl(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
}

void TCustomControl::SetTabStop(bool tabStop) {
  setFocusPolicy(tabStop ? Qt::TabFocus : Qt::NoFocus);
}

void TCustomControl::EraseBackground(QImage& buffer) {
  if (ControlStyle() & csOpaque) return;
  buffer.fill(ToQColor(Color()));
}

}  // namespace gui
