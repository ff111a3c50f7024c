#include "platform/wavein/WaveInputDevices.h"

#include "platform/SimSystemFixture.h"
#include "platform/wavein/WaveInputDevicesAlsa.h"
#include "platform/wavein/WaveInputDevicesSim.h"
#include "platform/wavein/WaveInSim.h"

namespace {

using Kind = sim::SystemEvent::Kind;

class WaveInput : public SimSystemFixture {};

TEST_F(WaveInput, TheSimulatedMachineAnswersAsToldAndLogsEachQuestion) {
  EXPECT_EQ(&platform::WaveInputDevices::current(), &platform::SimWaveInputDevices());
  for (bool present : {true, false}) {
    sim::System().setWaveInputPresent(present);
    EXPECT_EQ(platform::WaveInputDevices::current().anyPresent(), present);
  }
  auto queries = sim::SystemLog().only(Kind::WaveInputQuery);
  ASSERT_EQ(queries.size(), 2u);
  EXPECT_TRUE(queries[0].ok);
  EXPECT_FALSE(queries[1].ok);
}

// Asked about a format, a simulated device answers as it answers when it is opened for it: a
// TV card's input records 8 and 16 bits, at the rates it is given; the device's own errors come
// first.
TEST_F(WaveInput, TheSimulatedDevicesAnswerAFormatAsAnOpenDoes) {
  const auto pcm = [](uint16_t channels, uint32_t rate, uint16_t bits) {
    return platform::WaveInFormat{1, channels, rate, bits, uint16_t(channels * bits / 8)};
  };
  struct Case {
    const char* what;
    int devices;
    std::vector<uint32_t> rates;
    int deviceId;
    platform::WaveInFormat format;
    int expected;
  };
  const Case cases[] = {
      {"16 bit stereo", 1, {}, -1, pcm(2, 44100, 16), platform::kWaveInOk},
      {"8 bit mono", 1, {}, 0, pcm(1, 8000, 8), platform::kWaveInOk},
      {"24 bit", 1, {}, -1, pcm(2, 44100, 24), platform::kWaveInBadFormat},
      {"32 bit", 1, {}, -1, pcm(2, 96000, 32), platform::kWaveInBadFormat},
      {"compressed", 1, {}, -1, platform::WaveInFormat{0x55, 2, 44100, 16, 4},
       platform::kWaveInBadFormat},
      {"a rate it records", 1, {22050, 44100}, -1, pcm(2, 44100, 16), platform::kWaveInOk},
      {"a rate it does not", 1, {22050, 44100}, -1, pcm(2, 32000, 16),
       platform::kWaveInBadFormat},
      {"no such device", 1, {}, 1, pcm(2, 44100, 24), platform::kWaveInBadDeviceId},
      {"no device at all", 0, {}, -1, pcm(2, 44100, 16), platform::kWaveInNoDriver},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform::SimWaveInControl::current().deviceCount = c.devices;
    platform::SimWaveInControl::current().ratesRecorded = c.rates;
    const std::vector<int> answers =
        platform::WaveInputDevices::current().queryFormats(c.deviceId, {c.format, c.format});
    EXPECT_EQ(answers, std::vector<int>(2, c.expected));
    auto device = platform::CreateSimWaveIn();
    EXPECT_EQ(device->open(c.deviceId, c.format, 4096, nullptr), c.expected);
    device->stop();
  }
}

// Formats no device records and devices that do not exist are answered without opening one.
TEST(WaveInputAlsa, AnswersFormatsAndDevicesItCannotAskAbout) {
  platform::WaveInFormat mp3;
  mp3.formatTag = 0x55;
  platform::WaveInFormat twelveBits;
  twelveBits.bitsPerSample = 12;
  EXPECT_EQ(platform::AlsaWaveInputDevices().queryFormats(-1, {mp3, twelveBits}),
            std::vector<int>(2, platform::kWaveInBadFormat));
  EXPECT_EQ(platform::AlsaWaveInputDevices().queryFormats(10000, {platform::WaveInFormat{}}),
            std::vector<int>{platform::kWaveInBadDeviceId});
  EXPECT_EQ(platform::AlsaWaveInputDevices().queryFormats(-2, {platform::WaveInFormat{}}),
            std::vector<int>{platform::kWaveInBadDeviceId});
}

TEST(WaveInputAlsa, AnswersWhateverTheMachineHasTwiceTheSame) {
  bool first = platform::AlsaWaveInputDevices().anyPresent();
  EXPECT_EQ(platform::AlsaWaveInputDevices().anyPresent(), first);
}

}  // namespace
