// A started program's window state: the simulated backend keeps every request in order and can
// refuse; the X11 backend without an X11 display says it cannot.
#include "platform/programwindows/ProgramWindowsSim.h"
#include "platform/programwindows/ProgramWindowsX11.h"

#include <gtest/gtest.h>

#include "sim/SimMachine.h"

namespace {

using platform::ShowCommand;
using platform::SimShowRequest;

TEST(ProgramWindowsSim, RecordsEveryRequestAndFailsWhenTold) {
  sim::ResetMachine();
  platform::SimProgramWindows& windows = platform::SimProgramWindowsBackend();
  EXPECT_TRUE(windows.showAs(4000, ShowCommand::kMaximized));
  windows.setFails(true);
  EXPECT_FALSE(windows.showAs(4001, ShowCommand::kHidden));
  EXPECT_EQ(windows.requests(), (std::vector<SimShowRequest>{{4000, ShowCommand::kMaximized},
                                                            {4001, ShowCommand::kHidden}}));
  sim::ResetMachine();
  EXPECT_TRUE(windows.requests().empty());
  EXPECT_TRUE(windows.showAs(4002, ShowCommand::kMinimized)) << "the reset ends the refusal";
  sim::ResetMachine();
}

// Without a GUI on X11 (these tests run without one) no window can be asked for; a normal show
// asks for nothing and needs no display.
TEST(ProgramWindowsX11, WithoutAnX11DisplayOnlyTheNormalShowSucceeds) {
  platform::ProgramWindows& windows = platform::X11ProgramWindows();
  EXPECT_TRUE(windows.showAs(4000, ShowCommand::kNormal));
  for (ShowCommand command : {ShowCommand::kMinimized, ShowCommand::kMaximized,
                              ShowCommand::kHidden})
    EXPECT_FALSE(windows.showAs(4000, command)) << int(command);
}

}  // namespace
