#include "platform/companion/CompanionWindowSim.h"

#include <QCoreApplication>
#include <QObject>
#include <QPointer>

#include "sim/SimMachine.h"
#include "sim/SimSystem.h"

namespace platform {

namespace {

class SimWindow : public CompanionWindow {
public:
  SimWindow(std::string name, CompanionHandler handler)
      : name_(std::move(name)), handler_(std::move(handler)) {
    // A post arrives later, on this thread, as a real one would.
    sim::System().openWindow(name_, [this](uint32_t message, uint32_t first, uint32_t second) {
      QPointer<QObject> alive(&context_);
      QMetaObject::invokeMethod(
          &context_,
          [this, alive, m = CompanionMessage{message, first, second}] {
            if (alive) handler_(m);
          },
          Qt::QueuedConnection);
    });
  }
  ~SimWindow() override { sim::System().closeWindow(name_); }

private:
  std::string name_;
  CompanionHandler handler_;
  QObject context_;
};

class SimWindows : public CompanionWindowBackend {
public:
  std::unique_ptr<CompanionWindow> open(const std::string& name,
                                        CompanionHandler handler) override {
    if (name.empty() || sim::System().windowOpen(name)) return nullptr;
    return std::make_unique<SimWindow>(name, std::move(handler));
  }
};

}  // namespace

CompanionWindowBackend& SimCompanionWindows() {
  return sim::MachinePart<SimWindows, sim::ResetStage::Backend>();
}

}  // namespace platform
