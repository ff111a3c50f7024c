// A fresh simulated operating system for one test: the whole simulated machine reset before and
// after, so no program is left running and no display mode left changed.
#pragma once

#include <gtest/gtest.h>

#include "platform/displaymode/DisplayMode.h"
#include "sim/SimDesktop.h"
#include "sim/SimMachine.h"
#include "sim/SimProcesses.h"
#include "sim/SimSystem.h"
#include "sim/SimSystemLog.h"

class SimSystemFixture : public ::testing::Test {
protected:
  void SetUp() override { sim::ResetMachine(); }
  void TearDown() override { sim::ResetMachine(); }

  // The kinds of the logged events, in order.
  static std::vector<sim::SystemEvent::Kind> kinds() {
    std::vector<sim::SystemEvent::Kind> out;
    for (const auto& e : sim::SystemLog().events()) out.push_back(e.kind);
    return out;
  }
};
