#include "viewer/TvScreen.h"

#include <QApplication>

#include <utility>

#include "gui/Topmost.h"
#include "platform/taskbar/TaskbarButton.h"

TvWindowLook TvWindowLookOf(uint32_t style) {
  TvWindowLook look;
  look.flags = Qt::Window | Qt::CustomizeWindowHint;
  if ((style & kWsCaption) == kWsCaption) {
    look.flags |= Qt::WindowTitleHint;
    if (style & kWsSysMenu) look.flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (style & kWsMinimizeBox) look.flags |= Qt::WindowMinimizeButtonHint;
    if (style & kWsMaximizeBox) look.flags |= Qt::WindowMaximizeButtonHint;
  } else if (style & kWsThickFrame) {
    // A sizing frame without a caption. An X11 window manager draws no frame for a window that
    // asks for none of its title bar (Qt has no border-only frame): the window gets the desktop's
    // whole frame, title bar included, without its buttons.
    look.flags |= Qt::WindowTitleHint;
  } else {
    // Neither caption nor sizing frame: a bare picture that the TV window procedure moves.
    look.flags |= Qt::FramelessWindowHint;
  }
  look.visible = style & kWsVisible;
  look.disabled = style & kWsDisabled;
  if (style & kWsMinimize)
    look.state = Qt::WindowMinimized;
  else if (style & kWsMaximize)
    look.state = Qt::WindowMaximized;
  return look;
}

TvScreen::TvScreen(uint32_t style, const QRect& rect, QWidget* owner, int id, bool topmost)
    : platform::CaptureWindow(owner), style_(style), id_(id) {
  const TvWindowLook look = TvWindowLookOf(style);
  setWindowFlags(look.flags);
  // In its layer before it is first shown: the window manager takes it there at once.
  gui::SetTopmost(this, topmost);
  // Owned, it has no taskbar button (the taskbar option gives it one).
  platform::SetSkipTaskbar(this, owner != nullptr);
  setWindowTitle(QString::fromLatin1(kTitle));
  setAttribute(Qt::WA_ShowWithoutActivating);
  setGeometry(rect);
  setEnabled(!look.disabled);
  setWindowState(look.state);
  if (look.visible) show();
}

TvScreen::~TvScreen() {
  if (TvWindow == this) TvWindow = nullptr;
}

// Shown again after a radio channel: mapped again, it comes on top of every window.
void TvScreen::Show() {
  const bool wasHidden = isHidden();
  show();
  if (wasHidden) keepDialogsInFront();
}

void TvScreen::keepDialogsInFront() {
  QWidget* active = nullptr;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    const Qt::WindowType type = window->windowType();
    if (window == this || !window->isVisible() || (type != Qt::Dialog && type != Qt::Tool))
      continue;
    if (window->isActiveWindow()) {
      active = window;
      continue;
    }
    window->raise();
  }
  if (active) active->raise();  // the one the user works in stays in front of the others
}

void TvScreen::Hide() { hide(); }

QRect TvScreen::normalRect() const {
  return windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen) ? normalGeometry()
                                                                      : geometry();
}

void TvScreen::place(const QRect& rect, bool topmost) {
  gui::SetTopmost(this, topmost);
  // A geometry set now would end the state in Qt's books while the window manager keeps the
  // window full screen; ending full screen would then change nothing, and the next start of
  // full screen would take the whole screen for the window's normal rectangle.
  if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return;
  setGeometry(rect);
}

void TvScreen::restyle(uint32_t style, bool topmost) {
  style_ = style;
  const TvWindowLook look = TvWindowLookOf(style);
  const QRect rect = geometry();
  const bool wasVisible = isVisible();
  // New flags take the window off the screen; it comes back with its new frame (and tells the
  // window manager its layer again once it is back, gui::SetTopmost).
  setWindowFlags(look.flags | (topmost ? Qt::WindowStaysOnTopHint : Qt::WindowFlags()));
  setGeometry(rect);
  setEnabled(!look.disabled);
  if (look.visible || wasVisible) show();
}

void TvScreen::paintEvent(QPaintEvent* event) {
  platform::CaptureWindow::paintEvent(event);
  if (pictureShown_ || !source().hasFrame()) return;
  pictureShown_ = true;
  if (auto notify = std::exchange(TvFirstFramePainted, nullptr)) notify();
}
