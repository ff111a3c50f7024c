// The format dialog: the format tags on offer and their attributes; it starts from the given
// block and writes the chosen one back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QTimer>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "recording/WavFormatDialog.h"
#include "platform/wavein/WaveInSim.h"
#include "recording/WaveFormat.h"
#include "sim/SimMachine.h"

namespace {

// The dialog's two lists: the format tag and its attributes.
struct Lists {
  QComboBox* tag = nullptr;
  QComboBox* attributes = nullptr;
};

// Runs the dialog on `block`; `act` sees it open, then accepts or rejects it.
WavFormatChoiceResult RunDialog(std::vector<uint8_t>& block,
                                const std::function<void(QDialog*, Lists)>& act,
                                int deviceId = -1) {
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->windowTitle(), "Set Audio Compression");
    const auto boxes = dialog->findChildren<QComboBox*>();
    ASSERT_EQ(boxes.size(), 2);
    act(dialog, Lists{boxes[0], boxes[1]});
  });
  return RunWavFormatDialog(nullptr, block, deviceId);
}

std::vector<QString> Items(QComboBox* box) {
  std::vector<QString> items;
  for (int i = 0; i < box->count(); ++i) items.push_back(box->itemText(i));
  return items;
}

std::vector<uint8_t> Compressed(uint16_t tag, uint32_t rate, uint16_t channels) {
  for (const std::vector<uint8_t>& block : CompressedWaveFormats()) {
    const WaveFormatFields f = ReadWaveFormat(block);
    if (f.formatTag == tag && f.samplesPerSec == rate && f.channels == channels) return block;
  }
  return {};
}

TEST(WavFormatDialog, ListsTheInstalledFormatsAndWritesTheChoiceBack) {
  std::vector<uint8_t> block = Compressed(kWaveFormatImaAdpcm, 22050, 2);
  block.resize(30);
  std::vector<QString> tags;
  QString startTag, startAttributes;
  const std::vector<uint8_t> mp3 = Compressed(kWaveFormatMpegLayer3, 44100, 2);
  const auto result = RunDialog(block, [&](QDialog* dialog, Lists lists) {
    tags = Items(lists.tag);
    startTag = lists.tag->currentText();
    startAttributes = lists.attributes->currentText();
    // Another tag lists its own attributes.
    lists.tag->setCurrentIndex(lists.tag->findText("MPEG Layer-3"));
    lists.attributes->setCurrentIndex(
        lists.attributes->findText(QString::fromStdString(WaveFormatAttributes(mp3))));
    dialog->accept();
  });
  EXPECT_EQ(result, WavFormatChoiceResult::Ok);
  // Every encoder of the formats is installed here.
  EXPECT_EQ(tags, (std::vector<QString>{"PCM", "IMA ADPCM", "CCITT A-Law", "CCITT u-Law",
                                        "MPEG Layer-3"}));
  EXPECT_EQ(startTag, "IMA ADPCM");
  EXPECT_EQ(startAttributes, "22050 Hz, 4 bit, stereo");
  std::vector<uint8_t> expected = mp3;
  expected.resize(30);
  EXPECT_EQ(block, expected);
}

TEST(WavFormatDialog, PcmFromAnOldBlockAndCancelLeavesTheBlock) {
  // An 18-byte PCM block of an earlier run: the dialog starts there; the choice fills 18 bytes.
  WaveFormatFields start = DefaultWaveFormat();
  start.samplesPerSec = 22050;
  start.avgBytesPerSec = 22050 * 4;
  std::vector<uint8_t> block = WaveFormatBlock(start, 18);
  QString shown;
  EXPECT_EQ(RunDialog(block,
                      [&](QDialog* dialog, Lists lists) {
                        shown = lists.tag->currentText() + " " + lists.attributes->currentText();
                        lists.attributes->setCurrentIndex(
                            lists.attributes->findText("8000 Hz, 8 bit, mono"));
                        dialog->accept();
                      }),
            WavFormatChoiceResult::Ok);
  EXPECT_EQ(shown, "PCM 22050 Hz, 16 bit, stereo");
  WaveFormatFields expected = DefaultWaveFormat();
  expected.channels = 1;
  expected.samplesPerSec = 8000;
  expected.avgBytesPerSec = 8000;
  expected.blockAlign = 1;
  expected.bitsPerSample = 8;
  EXPECT_EQ(block, WaveFormatBlock(expected, 18));

  // A block the dialog does not offer starts from PCM 44100 Hz, 16 bit, stereo; cancel keeps it.
  WaveFormatFields odd = DefaultWaveFormat();
  odd.formatTag = kWaveFormatMpegLayer3;
  odd.samplesPerSec = 8000;
  const std::vector<uint8_t> before = WaveFormatBlock(odd, 18);
  block = before;
  EXPECT_EQ(RunDialog(block,
                      [&](QDialog* dialog, Lists lists) {
                        shown = lists.tag->currentText() + " " + lists.attributes->currentText();
                        dialog->reject();
                      }),
            WavFormatChoiceResult::Cancel);
  EXPECT_EQ(shown, "PCM 44100 Hz, 16 bit, stereo");
  EXPECT_EQ(block, before);
}

// The dialog offers what the sound input records: PCM as the device takes it, a compressed
// format where the device takes its 16-bit input. The simulated card's input records 8 and 16
// bits; a device may also take only some rates.
TEST(WavFormatDialog, OffersOnlyWhatTheDeviceRecords) {
  struct Case {
    const char* what;
    std::vector<uint32_t> rates;  // the device's; empty: any
    int deviceId;
    std::vector<std::string> pcm;           // the PCM attributes listed
    std::vector<uint32_t> compressedRates;  // the rates of the compressed formats listed
  };
  const Case cases[] = {
      {"the default device, any rate",
       {},
       -1,
       {"8000 Hz, 8 bit, mono",   "8000 Hz, 8 bit, stereo",   "8000 Hz, 16 bit, mono",
        "8000 Hz, 16 bit, stereo", "11025 Hz, 8 bit, mono",   "11025 Hz, 8 bit, stereo",
        "11025 Hz, 16 bit, mono", "11025 Hz, 16 bit, stereo", "16000 Hz, 8 bit, mono",
        "16000 Hz, 8 bit, stereo", "16000 Hz, 16 bit, mono",  "16000 Hz, 16 bit, stereo",
        "22050 Hz, 8 bit, mono",  "22050 Hz, 8 bit, stereo",  "22050 Hz, 16 bit, mono",
        "22050 Hz, 16 bit, stereo", "32000 Hz, 8 bit, mono",  "32000 Hz, 8 bit, stereo",
        "32000 Hz, 16 bit, mono", "32000 Hz, 16 bit, stereo", "44100 Hz, 8 bit, mono",
        "44100 Hz, 8 bit, stereo", "44100 Hz, 16 bit, mono",  "44100 Hz, 16 bit, stereo",
        "48000 Hz, 8 bit, mono",  "48000 Hz, 8 bit, stereo",  "48000 Hz, 16 bit, mono",
        "48000 Hz, 16 bit, stereo", "96000 Hz, 8 bit, mono",  "96000 Hz, 8 bit, stereo",
        "96000 Hz, 16 bit, mono", "96000 Hz, 16 bit, stereo"},
       {8000, 11025, 12000, 16000, 22050, 24000, 32000, 44100, 48000}},
      {"the second device, two rates",
       {22050, 44100},
       1,
       {"22050 Hz, 8 bit, mono", "22050 Hz, 8 bit, stereo", "22050 Hz, 16 bit, mono",
        "22050 Hz, 16 bit, stereo", "44100 Hz, 8 bit, mono", "44100 Hz, 8 bit, stereo",
        "44100 Hz, 16 bit, mono", "44100 Hz, 16 bit, stereo"},
       {22050, 44100}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sim::ResetMachine();
    platform::SimWaveInControl::current().deviceCount = 2;
    platform::SimWaveInControl::current().ratesRecorded = c.rates;
    std::vector<uint8_t> block = WaveFormatBlock(DefaultWaveFormat(), 18);
    std::vector<std::string> pcm;
    std::set<uint32_t> compressedRates;
    RunDialog(
        block,
        [&](QDialog* dialog, Lists lists) {
          for (int tag = 0; tag < lists.tag->count(); ++tag) {
            lists.tag->setCurrentIndex(tag);
            for (const QString& item : Items(lists.attributes)) {
              if (lists.tag->currentText() == "PCM") {
                pcm.push_back(item.toStdString());
              } else {
                // "... Hz, " after the bit rate or at the start.
                const QString hz = item.section(" Hz", 0, 0).section(' ', -1);
                compressedRates.insert(hz.toUInt());
              }
            }
          }
          dialog->reject();
        },
        c.deviceId);
    EXPECT_EQ(pcm, c.pcm);
    EXPECT_EQ(compressedRates,
              std::set<uint32_t>(c.compressedRates.begin(), c.compressedRates.end()));
  }
  sim::ResetMachine();
}

}  // namespace
