// The simulated wave input: the tuned station's tone (silence when nothing is tuned), in blocks
// paced by the clock. Tests switch real-time pacing off so that only the simulated clock counts,
// and can make the device fail.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/wavein/WaveIn.h"

namespace platform {

std::unique_ptr<WaveIn> CreateSimWaveIn();

// What the simulated device does; Reset gives every field its initial value.
struct SimWaveInControl {
  int openError = kWaveInOk;   // returned by the next opens
  int startError = kWaveInOk;  // returned by the next starts
  bool realTimePacing = true;  // add real elapsed time to the simulated clock's
  int deviceCount = 1;         // devices in the name list
  // The PCM the devices record, as a TV card's sound input: these sample sizes (of 8 and 16
  // bits), at these rates (none listed: any rate). Other formats are refused as a real device
  // refuses them.
  std::vector<uint16_t> bitsRecorded = {8, 16};
  std::vector<uint32_t> ratesRecorded = {};

  static SimWaveInControl& current();
  void reset() { *this = SimWaveInControl(); }
  static void Reset() { current().reset(); }
};

// kWaveInOk when the simulated devices record `format`, else kWaveInBadFormat.
int SimWaveInFormatError(const WaveInFormat& format);

// Hands every block that is due now to its handler at once (the backend also checks on a timer
// every few milliseconds of real time).
void PumpSimWaveIn();

}  // namespace platform
