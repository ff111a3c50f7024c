#include "platform/programwindows/ProgramWindowsX11.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QTimer>

#include <vector>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "platform/x11/X11ErrorTrap.h"

namespace platform {

namespace {

// How long after the start a program's first window is waited for, and how often looked for.
constexpr int kWatchMs = 15000;
constexpr int kLookEveryMs = 100;
// _NET_WM_STATE client message: add a state, asked by a normal application.
constexpr long kNetWmStateAdd = 1;
constexpr long kSourceApplication = 1;

Display* x11Display() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->display() : nullptr;
}

// A 32-bit list property of a window, as longs (Xlib's form of format 32).
std::vector<unsigned long> listProperty(Display* display, Window window, const char* name,
                                        Atom type) {
  Atom actualType = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::vector<unsigned long> values;
  if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 65536, False, type,
                         &actualType, &format, &count, &after, &data) != Success)
    return values;
  if (data && actualType == type && format == 32) {
    const auto* read = reinterpret_cast<const unsigned long*>(data);
    values.assign(read, read + count);
  }
  if (data) XFree(data);
  return values;
}

// The top-level windows a user sees: the window manager's clients, or without a manager that
// keeps the list, the root's mapped children that take part in window management.
std::vector<Window> topLevelWindows(Display* display) {
  const Window root = DefaultRootWindow(display);
  std::vector<Window> windows;
  for (unsigned long w : listProperty(display, root, "_NET_CLIENT_LIST", XA_WINDOW))
    windows.push_back(Window(w));
  if (!windows.empty()) return windows;
  Window rootReturn = 0, parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display, root, &rootReturn, &parent, &children, &count)) return windows;
  for (unsigned int i = 0; i < count; ++i) {
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, children[i], &attributes) &&
        attributes.map_state == IsViewable && !attributes.override_redirect)
      windows.push_back(children[i]);
  }
  if (children) XFree(children);
  return windows;
}

std::vector<Window> windowsOfProcess(Display* display, int64_t processId) {
  std::vector<Window> found;
  for (Window window : topLevelWindows(display)) {
    const auto pid = listProperty(display, window, "_NET_WM_PID", XA_CARDINAL);
    if (!pid.empty() && int64_t(pid[0]) == processId) found.push_back(window);
  }
  return found;
}

void askMaximized(Display* display, Window window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "_NET_WM_STATE", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = kNetWmStateAdd;
  event.xclient.data.l[1] = long(XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_VERT", False));
  event.xclient.data.l[2] = long(XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_HORZ", False));
  event.xclient.data.l[3] = kSourceApplication;
  XSendEvent(display, DefaultRootWindow(display), False,
             SubstructureRedirectMask | SubstructureNotifyMask, &event);
}

void ask(Display* display, Window window, ShowCommand command) {
  const int screen = DefaultScreen(display);
  switch (command) {
    // WM_CHANGE_STATE to the root window, as ICCCM has a program ask for its own.
    case ShowCommand::kMinimized: XIconifyWindow(display, window, screen); break;
    case ShowCommand::kMaximized: askMaximized(display, window); break;
    case ShowCommand::kHidden: XWithdrawWindow(display, window, screen); break;
    case ShowCommand::kNormal: break;
  }
}

// Looks for the process's windows from the event loop until they are found and asked for, or
// the time is up; then goes away.
class WindowWatch : public QObject {
public:
  WindowWatch(int64_t processId, ShowCommand command)
      : QObject(qGuiApp), processId_(processId), command_(command), deadline_(kWatchMs) {
    connect(&timer_, &QTimer::timeout, this, [this] { look(); });
    timer_.start(kLookEveryMs);
  }

private:
  void look() {
    Display* display = x11Display();
    if (!display) return deleteLater();
    ScopedErrorTrap trap;  // a window may go away while it is read
    const std::vector<Window> windows = windowsOfProcess(display, processId_);
    for (Window window : windows) ask(display, window, command_);
    XFlush(display);
    if (!windows.empty() || deadline_.hasExpired()) {
      timer_.stop();
      deleteLater();
    }
  }

  int64_t processId_;
  ShowCommand command_;
  QDeadlineTimer deadline_;
  QTimer timer_;
};

class X11Windows : public ProgramWindows {
public:
  bool showAs(int64_t processId, ShowCommand command) override {
    if (command == ShowCommand::kNormal) return true;
    if (processId <= 0 || !x11Display()) return false;
    // The watch lives on the GUI thread, whose event loop reads the windows.
    QMetaObject::invokeMethod(qGuiApp,
                              [processId, command] { new WindowWatch(processId, command); });
    return true;
  }
};

}  // namespace

ProgramWindows& X11ProgramWindows() {
  static X11Windows windows;
  return windows;
}

}  // namespace platform
