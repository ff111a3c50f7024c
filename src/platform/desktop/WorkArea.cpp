#include "platform/desktop/WorkArea.h"

#include <QGuiApplication>
#include <QScreen>

#include "platform/environment/Environment.h"
#include "sim/SimDesktop.h"
#include "sim/SimMachine.h"

namespace platform {

namespace {

std::optional<DesktopRect> usable(const DesktopRect& area) {
  if (area.width <= 0 || area.height <= 0) return std::nullopt;
  return area;
}

class SimBackend : public WorkArea {
public:
  std::optional<DesktopRect> workArea() override {
    const sim::SimRect area = sim::Desktop().workArea();
    return usable({area.left, area.top, area.width, area.height});
  }
};

class QtBackend : public WorkArea {
public:
  // The whole virtual desktop's free room, so that a window left on a second monitor stays
  // there, as it did when the check used the root window's size.
  std::optional<DesktopRect> workArea() override {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return std::nullopt;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return std::nullopt;
    const QRect area = screen->availableVirtualGeometry();
    return usable({area.x(), area.y(), area.width(), area.height()});
  }
};

}  // namespace

WorkArea& SimWorkArea() { return sim::MachinePart<SimBackend, sim::ResetStage::Backend>(); }

WorkArea& QtWorkArea() {
  static QtBackend area;
  return area;
}

WorkArea& WorkArea::current() {
  if (MachineSimulated()) return SimWorkArea();
  return QtWorkArea();
}

}  // namespace platform
