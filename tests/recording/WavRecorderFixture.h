// The WAV recorder on the simulated wave input, in a program folder of its own: take.wav and its
// temporary file there, every recorded block kept, and a block that cannot be appended stopping
// the recording from inside the handler, as the window's handler does.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "SimWaveInFixture.h"
#include "recording/WavRecording.h"
#include "sim/SimRegistry.h"
#include "support/TempProgramFolder.h"

namespace recording_test {

inline std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

class WavRecorderTest : public SimWaveInTest {
protected:
  void SetUp() override {
    SimWaveInTest::SetUp();
    WavFileName = "take.wav";  // relative: in the program folder
    TempWaveFileName = WavTempFileNameFor(WavFileName);
  }

  std::string wavPath() const { return folder.file("take.wav"); }
  std::string tempPath() const { return folder.file("tempwave.tmp"); }

  // Starts recording; every block is also kept in `blocks`.
  bool start(int secBuffer = 1, bool noRiffHeader = false) {
    return StartWavRecording(nullptr, secBuffer, -1, noRiffHeader,
                             [this, noRiffHeader](const uint8_t* d, uint32_t size) {
      blocks.insert(blocks.end(), d, d + size);
      if (AppendWavBlock(d, size)) return;
      stoppedByWriter = true;
      if (stopInHandler) written = StopWavRecording(nullptr, noRiffHeader);
    });
  }

  testing_support::TempProgramFolder folder;
  std::vector<uint8_t> blocks;
  bool stoppedByWriter = false;
  bool stopInHandler = true;
  bool written = false;
};

}  // namespace recording_test
