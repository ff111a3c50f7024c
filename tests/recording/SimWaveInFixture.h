// Recording tests on the simulated wave input: fresh recording state, the device paced by the
// simulated clock alone, and every message box recorded.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/messagebox/MessageBox.h"
#include "platform/wavein/WaveInSim.h"
#include "recording/RecordingState.h"
#include "sim/SimClock.h"
#include "sim/SimMachine.h"

namespace recording_test {

class SimWaveInTest : public ::testing::Test {
protected:
  void SetUp() override {
    ResetRecordingState();
    sim::ResetMachine();
    platform::SimWaveInControl::current().realTimePacing = false;
  }
  void TearDown() override {
    ResetRecordingState();
    sim::ResetMachine();
  }

  // Lets `ms` of simulated time pass and hands over the blocks that became due.
  static void advance(uint64_t ms) {
    sim::Clock().advance(ms);
    platform::PumpSimWaveIn();
  }

  platform::RecordingMessageBox boxes;
};

}  // namespace recording_test
