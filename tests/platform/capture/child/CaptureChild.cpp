// A capture from the simulated card in a process of its own, for the test that kills it: it
// records 192 x 144 frames (raw or Motion JPEG, the second argument) with 22050 Hz stereo sound
// into the file the first argument names, and prints at every status tick how many frame slots
// have reached the file ("frames N"). It runs until it is killed.
#include <QApplication>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/capture/CaptureAudioFeedSim.h"
#include "platform/capture/CaptureSequence.h"
#include "platform/capture/CaptureSourceSim.h"
#include "sim/Bt848Card.h"
#include "sim/SimTuner.h"
#include "sim/SimVideoDevices.h"

namespace {

// The card tuned to a PAL station with unit picture gains, as on a channel.
void TuneToStation() {
  sim::Bt848Card& card = sim::Card();
  card.reset();
  sim::VideoDevices().reset();
  card.poke(sim::bt::kIform, 0x40 | 3);
  card.poke(0x030, 0xD8);
  card.poke(0x034, 0xFE);
  card.poke(0x038, 0xB4);
  const int divider = int(std::lround(191.25 * 16)) + sim::SimTuner::kTvIf;
  card.tuner().write(0x8E, 0x90);
  card.tuner().write(uint8_t(divider >> 8), uint8_t(divider));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s FILE raw|mjpeg\n", argv[0]);
    return 2;
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  setenv("VYX_SIM", "1", 1);
  QApplication app(argc, argv);
  TuneToStation();
  platform::CaptureSourceSim source;
  if (!source.connectDriver(0)) return 1;
  platform::CaptureSequence sequence(source);
  platform::CaptureParms parms;
  parms.dwRequestMicroSecPerFrame = 40000;
  parms.fCaptureAudio = true;
  parms.fAbortLeftMouse = parms.fAbortRightMouse = false;
  parms.wNumVideoRequested = 10;
  sequence.setParms(parms);
  sequence.setCaptureFile(argv[1]);
  sequence.setFrameSize({192, 144});
  sequence.setVideoCodec(std::strcmp(argv[2], "raw") == 0 ? platform::AviVideoCodec::Raw
                                                         : platform::AviVideoCodec::Mjpeg,
                         75);
  sequence.setAudioFormat({2, 22050, 16, {}});
  sequence.setAudioFeed(std::make_unique<platform::CaptureAudioFeedSim>());
  sequence.setCallbacks(
      [](int, const std::string& text) {
        std::fprintf(stderr, "error: %s\n", text.c_str());
        return true;
      },
      [&sequence](int, const std::string&) {
        std::printf("frames %llu\n", static_cast<unsigned long long>(sequence.framesWritten()));
        std::fflush(stdout);
        return true;
      },
      nullptr);
  sequence.run();
  return 0;
}
