#include "gui/Topmost.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace gui {

namespace {

// An X11 window manager forgets a window's layer when it lets the window go: it removes the
// window's _NET_WM_STATE when the window is unmapped. A window hidden and shown again in one go
// (a new frame, a new owner, the end of a display-mode change) is mapped with its layer written
// on it while the window manager may not yet have seen the unmap; when it sees it afterwards, it
// wipes the layer before it takes the window back, and the window comes back in the normal
// layer. Told once more after the window is mapped, the window manager hears it only after it
// has taken the window back.
class TopmostKeeper : public QObject {
public:
  explicit TopmostKeeper(QWidget* window) : QObject(window), window_(window) {
    window->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    // The show event comes before the window is mapped: the layer follows it from the queue.
    if (watched == window_ && event->type() == QEvent::Show)
      QMetaObject::invokeMethod(this, [this] { tellLayerAgain(); }, Qt::QueuedConnection);
    return false;
  }

private:
  void tellLayerAgain() {
    QWindow* native = window_->windowHandle();
    if (!native || !window_->isVisible() || !IsTopmost(window_)) return;
    // Qt's X11 window asks the window manager for its layer with every change of its flags. The
    // full-screen button hint is read on macOS only: switching it on and off again sends the
    // request and changes nothing else. Switching the layer itself off and on would also lift
    // the window over the others of its layer, a dialog in front of it among them.
    const Qt::WindowFlags flags = native->flags();
    native->setFlags(flags | Qt::WindowFullscreenButtonHint);
    native->setFlags(flags);
  }

  QWidget* window_;
};

// One keeper per window, owned by it.
void keepLayerOnShow(QWidget* window) {
  for (QObject* child : window->children())
    if (dynamic_cast<TopmostKeeper*>(child)) return;
  new TopmostKeeper(window);
}

}  // namespace

void SetTopmost(QWidget* window, bool topmost) {
  if (!window || !window->isWindow()) return;
  if (topmost) keepLayerOnShow(window);
  if (topmost == IsTopmost(window)) return;
  // QWidget::setWindowFlags would hide the window and show it again: a new mapping, which the
  // window manager may take without the layer (see above). The native window changes its flags
  // in place instead, and the widget's own copy is brought in line without telling it twice.
  const Qt::WindowFlags flags = window->windowFlags().setFlag(Qt::WindowStaysOnTopHint, topmost);
  window->overrideWindowFlags(flags);
  if (QWindow* native = window->windowHandle()) native->setFlags(flags);
}

bool IsTopmost(const QWidget* window) {
  return window && window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

}  // namespace gui
