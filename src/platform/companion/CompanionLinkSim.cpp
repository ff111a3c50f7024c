#include "platform/companion/CompanionLinkSim.h"

#include "sim/SimMachine.h"
#include "sim/SimSystem.h"

namespace platform {

namespace {

class SimLink : public CompanionLink {
public:
  bool post(const std::string& windowName, const CompanionMessage& m) override {
    return sim::System().post(windowName, m.message, m.first, m.second);
  }
};

}  // namespace

CompanionLink& SimCompanionLink() {
  return sim::MachinePart<SimLink, sim::ResetStage::Backend>();
}

}  // namespace platform
