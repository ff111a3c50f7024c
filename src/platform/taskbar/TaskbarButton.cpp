#include "platform/taskbar/TaskbarButton.h"

#include <QEvent>
#include <QGuiApplication>
#include <QVariant>
#include <QWidget>
#include <QWindow>

#include <vector>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include "platform/x11/X11ErrorTrap.h"

namespace platform {

namespace {

constexpr const char* kSkipProperty = "vyxSkipTaskbar";
// _NET_WM_STATE client message actions.
constexpr long kNetWmStateRemove = 0;
constexpr long kNetWmStateAdd = 1;
// The message comes from a normal application.
constexpr long kSourceApplication = 1;

Display* x11Display() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->display() : nullptr;
}

// The window's X11 window, when it has one (it is never created for this).
Window x11Window(const QWidget* window) {
  if (!window->testAttribute(Qt::WA_WState_Created) || !window->windowHandle()) return 0;
  return Window(window->windowHandle()->winId());
}

// Before the window is mapped: written into its _NET_WM_STATE, which Qt keeps when it adds its
// own states and the window manager reads when it takes the window.
void writeState(Display* display, Window window, bool skip) {
  const Atom state = XInternAtom(display, "_NET_WM_STATE", False);
  const Atom skipTaskbar = XInternAtom(display, "_NET_WM_STATE_SKIP_TASKBAR", False);
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::vector<Atom> atoms;
  if (XGetWindowProperty(display, window, state, 0, 1024, False, XA_ATOM, &type, &format, &count,
                         &after, &data) == Success &&
      data) {
    if (type == XA_ATOM && format == 32) {
      const auto* read = reinterpret_cast<const Atom*>(data);
      atoms.assign(read, read + count);
    }
    XFree(data);
  }
  std::erase(atoms, skipTaskbar);
  if (skip) atoms.push_back(skipTaskbar);
  XChangeProperty(display, window, state, XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(atoms.data()), int(atoms.size()));
}

// While the window manager has the window: asked of it, as the standard wants.
void askWindowManager(Display* display, Window window, bool skip) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "_NET_WM_STATE", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = skip ? kNetWmStateAdd : kNetWmStateRemove;
  event.xclient.data.l[1] = long(XInternAtom(display, "_NET_WM_STATE_SKIP_TASKBAR", False));
  event.xclient.data.l[2] = 0;
  event.xclient.data.l[3] = kSourceApplication;
  XSendEvent(display, DefaultRootWindow(display), False,
             SubstructureRedirectMask | SubstructureNotifyMask, &event);
}

void applyOnX11(const QWidget* window, bool mapped) {
  Display* display = x11Display();
  const Window native = x11Window(window);
  if (!display || !native) return;
  ScopedErrorTrap trap;
  const bool skip = SkipsTaskbar(window);
  if (mapped)
    askWindowManager(display, native, skip);
  else
    writeState(display, native, skip);
  XFlush(display);
}

// Tells the state again at every show: written on the window before it is mapped, and asked of
// the window manager once it has taken the window (it may have wiped the state of the window's
// previous mapping after the write; see gui/Topmost.cpp for the same race).
class SkipKeeper : public QObject {
public:
  explicit SkipKeeper(QWidget* window) : QObject(window), window_(window) {
    window->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != window_ || event->type() != QEvent::Show) return false;
    applyOnX11(window_, false);
    QMetaObject::invokeMethod(
        this, [this] { if (window_->isVisible()) applyOnX11(window_, true); },
        Qt::QueuedConnection);
    return false;
  }

private:
  QWidget* window_;
};

void keepOnShow(QWidget* window) {
  for (QObject* child : window->children())
    if (dynamic_cast<SkipKeeper*>(child)) return;
  new SkipKeeper(window);
}

}  // namespace

void SetSkipTaskbar(QWidget* window, bool skip) {
  if (!window || !window->isWindow()) return;
  keepOnShow(window);
  if (skip == SkipsTaskbar(window) && window->property(kSkipProperty).isValid()) return;
  window->setProperty(kSkipProperty, skip);
  if (window->isVisible()) applyOnX11(window, true);
}

bool SkipsTaskbar(const QWidget* window) {
  return window && window->property(kSkipProperty).toBool();
}

}  // namespace platform
