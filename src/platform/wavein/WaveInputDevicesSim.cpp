#include "platform/wavein/WaveInputDevicesSim.h"

#include "platform/wavein/WaveInSim.h"
#include "sim/SimMachine.h"
#include "sim/SimSystem.h"

namespace platform {

namespace {

class SimDevices : public WaveInputDevices {
public:
  bool anyPresent() override { return sim::System().queryWaveInput(); }
  std::vector<std::string> names() override {
    std::vector<std::string> list;
    for (int i = 0; i < SimWaveInControl::current().deviceCount; ++i)
      list.push_back("Simulated TV card sound input " + std::to_string(i + 1));
    return list;
  }
  std::string defaultName() override { return "Simulated sound mapper"; }
  std::vector<int> queryFormats(int deviceId, const std::vector<WaveInFormat>& formats) override {
    const int count = SimWaveInControl::current().deviceCount;
    const int device = count <= 0                             ? kWaveInNoDriver
                       : deviceId < -1 || deviceId >= count ? kWaveInBadDeviceId
                                                              : kWaveInOk;
    std::vector<int> answers;
    for (const WaveInFormat& format : formats)
      answers.push_back(device != kWaveInOk ? device : SimWaveInFormatError(format));
    return answers;
  }
};

}  // namespace

WaveInputDevices& SimWaveInputDevices() {
  return sim::MachinePart<SimDevices, sim::ResetStage::Backend>();
}

}  // namespace platform
