#include "platform/screen/ScreenDepth.h"

#include <QGuiApplication>
#include <QScreen>

#include "platform/environment/Environment.h"
#include "sim/SimMachine.h"

namespace platform {

namespace {

class QtBackend : public ScreenDepth {
public:
  int bitsPerPixel() override {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return 0;
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->depth() : 0;
  }
};

}  // namespace

SimScreenDepthBackend& SimScreenDepth() {
  return sim::MachinePart<SimScreenDepthBackend, sim::ResetStage::Backend>();
}

ScreenDepth& QtScreenDepth() {
  static QtBackend depth;
  return depth;
}

ScreenDepth& ScreenDepth::current() {
  if (MachineSimulated()) return SimScreenDepth();
  return QtScreenDepth();
}

}  // namespace platform
