// The start's choice of the TV-standard path: VfW never attaches it, WDM always does, and "Auto"
// (the default) does where a capture device with a TV tuner is present.
#include "ProgramFixture.h"
#include "core/Settings.h"
#include "core/TvStandardPath.h"
#include "sim/SimVideoDevices.h"

namespace viewer_test {
namespace {

struct WdmCase {
  const char* wdmDriver;  // nullptr: the default
  bool tuner;
  bool attached;
};

class StartupWdmTest : public ProgramTest, public ::testing::WithParamInterface<WdmCase> {};

TEST_P(StartupWdmTest, TheDriverChoiceAndTheTunerDecideTheStandardPath) {
  const WdmCase& c = GetParam();
  if (c.wdmDriver) writeSetting("WDMDriver", c.wdmDriver);
  writeChannels({kOneStation});
  sim::VideoDevices().devices()[0].hasTuner = c.tuner;
  ASSERT_EQ(start(), 0);
  EXPECT_EQ(ComActive, c.attached);
  EXPECT_EQ(sim::VideoDevices().openBindings(), c.attached ? 1 : 0);
  // Attached, the driver is told the start channel's standard.
  EXPECT_EQ(sim::VideoDevices().devices()[0].standard != 0, c.attached);
}

INSTANTIATE_TEST_SUITE_P(Choices, StartupWdmTest,
                         ::testing::Values(WdmCase{nullptr, true, true},
                                           WdmCase{nullptr, false, false},
                                           WdmCase{"1", false, true}, WdmCase{"0", true, false},
                                           WdmCase{"2", true, true}));

}  // namespace
}  // namespace viewer_test
