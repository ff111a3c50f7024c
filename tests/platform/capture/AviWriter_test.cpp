// The AVI writer and its video encoders: files a player reads back with the formats, frame
// counts, pictures, sound and INFO text that went in; frames left out as empty chunks; a header
// brought up to date that plays what was written before a crash; a full disk that leaves a file
// finished from what reached it; the video's rate matched to the sound; clear refusals.
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "AviProbe.h"
#include "FullDiskFile.h"
#include "platform/capture/AviVideoEncoder.h"
#include "platform/capture/AviWriter.h"

using capture_test::AviProbe;
using capture_test::ProbeAvi;
using platform::AviAudioFormat;
using platform::AviVideoCodec;
using platform::AviVideoFormat;
using platform::AviWriter;

namespace {

// Red above, blue below, a white left column: shows rows and colours kept in order.
QImage TestPicture(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      image.setPixel(x, y, x == 0 ? 0xFFFFFFFF : y < height / 2 ? 0xFFFF0000 : 0xFF0000FF);
  return image;
}

bool Near(QRgb a, QRgb b, int tolerance) {
  return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
         std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

std::vector<uint8_t> Pcm(int channels, int rate, int bits) {
  return AviAudioFormat{channels, rate, bits, {}}.streamBlock();
}

class AviWriterTest : public ::testing::Test {
protected:
  std::string path(const char* name) const { return dir.filePath(name).toStdString(); }

  // Opens `name`; with a capacity, on a disk that has room for that many bytes of it.
  bool open(const char* name, const AviVideoFormat& video, const std::vector<uint8_t>& audio = {},
            const std::string& info = {}, uint64_t capacity = 0) {
    std::string error;
    std::unique_ptr<platform::AviFile> file = platform::OpenPosixAviFile(path(name), &error);
    if (!file) return false;
    if (capacity) file = std::make_unique<capture_test::FullDiskFile>(std::move(file), capacity);
    return writer.open(std::move(file), video, audio, info);
  }

  // The frame as the format's encoder makes it.
  std::vector<uint8_t> chunk(const QImage& picture, const AviVideoFormat& video) {
    std::string error;
    auto encoder = platform::CreateAviVideoEncoder(video, &error);
    EXPECT_TRUE(encoder) << error;
    std::vector<uint8_t> out;
    if (encoder) {
      EXPECT_TRUE(encoder->encode(picture.constBits(), picture.bytesPerLine(), out));
    }
    return out;
  }

  QTemporaryDir dir;
  AviWriter writer;
};

struct CodecCase {
  AviVideoCodec codec;
  const char* name;
  int tolerance;
  friend void PrintTo(const CodecCase& c, std::ostream* os) { *os << c.name; }
};

class AviWriterCodecTest : public AviWriterTest,
                           public ::testing::WithParamInterface<CodecCase> {};

TEST_P(AviWriterCodecTest, FramesSoundAndInfoReadBackAsWritten) {
  // An odd width: raw rows are padded to four bytes.
  const int width = 90, height = 36;
  const AviVideoFormat video{width, height, 40000, GetParam().codec, 90};
  ASSERT_TRUE(open("clip.avi", video, Pcm(2, 22050, 16), "Captured using 'The Vyx98'"))
      << writer.error();
  const std::vector<uint8_t> frame = chunk(TestPicture(width, height), video);
  const std::vector<uint8_t> tenth(2205 * 4, 0);
  for (int i = 0; i < 25; ++i) {
    ASSERT_TRUE(writer.writeVideo(frame.data(), frame.size()));
    if (i % 3 == 0) {
      ASSERT_TRUE(writer.writeAudio(tenth.data(), tenth.size()));
    }
  }
  ASSERT_TRUE(writer.writeAudio(tenth.data(), tenth.size() / 2));  // 9.5 tenths in all
  ASSERT_TRUE(writer.close()) << writer.error();

  AviProbe probe = ProbeAvi(path("clip.avi"), true);
  ASSERT_TRUE(probe.opened);
  EXPECT_EQ(probe.container, "avi");
  EXPECT_EQ(probe.tags["software"], "Captured using 'The Vyx98'");
  EXPECT_EQ(probe.videoCodec, GetParam().name);
  EXPECT_EQ(probe.width, width);
  EXPECT_EQ(probe.height, height);
  EXPECT_DOUBLE_EQ(probe.frameRate, 25.0);
  EXPECT_EQ(probe.frames, 25);
  EXPECT_DOUBLE_EQ(probe.videoSeconds, 1.0);
  EXPECT_EQ(probe.videoPackets, 25);
  EXPECT_EQ(probe.audioCodec, "pcm_s16le");
  EXPECT_EQ(probe.channels, 2);
  EXPECT_EQ(probe.sampleRate, 22050);
  EXPECT_EQ(probe.audioSamples, 2205 * 9 + 2205 / 2);
  EXPECT_DOUBLE_EQ(probe.audioSeconds, (2205 * 9 + 2205 / 2) / 22050.0);
  ASSERT_EQ(probe.pictures.size(), 25u);
  const QImage& back = probe.pictures.front();
  const int tol = GetParam().tolerance;
  EXPECT_TRUE(Near(back.pixel(width / 2, 2), 0xFFFF0000, tol)) << std::hex << back.pixel(45, 2);
  EXPECT_TRUE(Near(back.pixel(width / 2, height - 3), 0xFF0000FF, tol));
  EXPECT_TRUE(Near(back.pixel(0, height / 4), 0xFFFFFFFF, tol + 40));
}

INSTANTIATE_TEST_SUITE_P(Codecs, AviWriterCodecTest,
                         ::testing::Values(CodecCase{AviVideoCodec::Raw, "rawvideo", 0},
                                           CodecCase{AviVideoCodec::Mjpeg, "mjpeg", 24}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AviWriterTest, FramesLeftOutBecomeEmptyChunks) {
  const AviVideoFormat video{16, 16, 40000, AviVideoCodec::Raw, 0};
  ASSERT_TRUE(open("gaps.avi", video));
  const std::vector<uint8_t> frame = chunk(TestPicture(16, 16), video);
  EXPECT_TRUE(writer.writeVideo(frame.data(), frame.size()));
  EXPECT_TRUE(writer.writeVideo(nullptr, 0));
  EXPECT_TRUE(writer.writeVideo(nullptr, 0));
  EXPECT_TRUE(writer.writeVideo(frame.data(), frame.size()));
  EXPECT_EQ(writer.emptyFrames(), 2u);
  ASSERT_TRUE(writer.close());
  AviProbe probe = ProbeAvi(path("gaps.avi"));
  EXPECT_EQ(probe.videoPackets, 2);
  EXPECT_EQ(probe.videoSlots, 4) << "the last picture keeps its time";
  EXPECT_EQ(probe.frames, 4);
  EXPECT_FALSE(probe.hasAudio);
}

TEST_F(AviWriterTest, PcmOfEachWidthReadsBack) {
  struct Case {
    int channels, rate, bits;
    const char* codec;
  };
  const Case cases[] = {{1, 8000, 8, "pcm_u8"},
                        {2, 44100, 16, "pcm_s16le"},
                        {2, 48000, 24, "pcm_s24le"},
                        {1, 96000, 32, "pcm_s32le"}};
  const AviVideoFormat video{8, 8, 100000, AviVideoCodec::Raw, 0};
  const std::vector<uint8_t> frame = chunk(TestPicture(8, 8), video);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.codec);
    ASSERT_TRUE(open("pcm.avi", video, Pcm(c.channels, c.rate, c.bits)));
    const size_t block = size_t(c.channels * c.bits / 8);
    // One byte past a whole number of blocks: the part block is left out.
    const std::vector<uint8_t> samples(size_t(c.rate / 10) * block + (block > 1), 0);
    ASSERT_TRUE(writer.writeVideo(frame.data(), frame.size()));
    ASSERT_TRUE(writer.writeAudio(samples.data(), samples.size()));
    ASSERT_TRUE(writer.close());
    AviProbe probe = ProbeAvi(path("pcm.avi"), true);
    EXPECT_EQ(probe.audioCodec, c.codec);
    EXPECT_EQ(probe.channels, c.channels);
    EXPECT_EQ(probe.audioSamples, c.rate / 10);
    EXPECT_EQ(probe.decodedSamples, c.rate / 10);
    EXPECT_DOUBLE_EQ(probe.audioSeconds, 0.1);
  }
}

TEST_F(AviWriterTest, RefusesWhatItCannotWrite) {
  struct Case {
    const char* what;
    AviVideoFormat video;
    std::vector<uint8_t> audio;
  };
  std::vector<uint8_t> noRate = Pcm(2, 44100, 16);
  noRate[4] = noRate[5] = noRate[6] = noRate[7] = 0;
  const std::vector<Case> cases = {
      {"no width", {0, 16, 40000}, {}},
      {"huge", {100000, 16, 40000}, {}},
      {"no frame time", {16, 16, 0}, {}},
      {"sound without a rate", {16, 16, 40000}, noRate},
      {"a short sound block", {16, 16, 40000}, std::vector<uint8_t>(12, 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(open("bad.avi", c.video, c.audio));
    EXPECT_FALSE(writer.error().empty());
    const uint8_t pixel[4] = {};
    EXPECT_FALSE(writer.writeVideo(pixel, 4));
    EXPECT_FALSE(writer.close());
  }
}

// Twenty frames of 32 x 24 raw pictures (2304 bytes) with 320 bytes of sound each, on disks of
// several sizes: what is left is a finished file of whole chunks that plays to its end, its
// pictures and sound ending together, also when the sound came a frame behind the pictures.
TEST_F(AviWriterTest, AFullDiskLeavesAFileFinishedFromWhatReachedIt) {
  const AviVideoFormat video{32, 24, 40000, AviVideoCodec::Raw, 0};
  const std::vector<uint8_t> frame = chunk(TestPicture(32, 24), video);
  const std::vector<uint8_t> sound(320, 128);
  // The file with room to spare, to learn where its parts lie.
  ASSERT_TRUE(open("roomy.avi", video, Pcm(1, 8000, 8)));
  for (int i = 0; i < 20; ++i) {
    writer.writeVideo(frame.data(), frame.size());
    writer.writeAudio(sound.data(), sound.size());
  }
  const uint64_t chunksEnd = writer.fileSize();
  ASSERT_TRUE(writer.close());
  const uint64_t whole = std::filesystem::file_size(path("roomy.avi"));
  const uint64_t header = chunksEnd - 20 * (8 + 2304 + 8 + 320);

  struct Case {
    const char* what;
    uint64_t capacity;
    int frames;  // at least this many stay: the index takes the room of the last ones
    bool taken;  // every chunk went in
    bool complete;
    bool soundLate = false;  // each frame's sound after the next frame
  };
  const Case cases[] = {
      {"full in the middle of a frame", header + 9 * 2640 + 1000, 9, false, false},
      {"full in the middle of a sound chunk", header + 12 * 2640 + 2312 + 100, 9, false, false},
      {"full at the end of a chunk", header + 15 * 2640, 11, false, false},
      {"no room for the index", chunksEnd + 100, 16, true, false},
      {"room for everything", whole, 20, true, true},
      // Frames 0 to 11 and the sound of 0 to 9 reach the disk.
      {"full in a sound chunk a frame behind", header + 2312 + 10 * 2640 + 2312 + 100, 10, false,
       false, true},
      // The first frame reaches the disk, its sound does not: no frame stays.
      {"full in the first sound chunk", header + 2312 + 100, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(open("full.avi", video, Pcm(1, 8000, 8), "", c.capacity));
    bool taken = true;
    for (int i = 0; i < 20; ++i) {
      taken = writer.writeVideo(frame.data(), frame.size()) && taken;
      if (!c.soundLate || i > 0) taken = writer.writeAudio(sound.data(), sound.size()) && taken;
    }
    EXPECT_EQ(taken, c.taken);
    ASSERT_TRUE(writer.close()) << writer.error();
    EXPECT_EQ(writer.failed(), !c.complete);
    if (!c.complete) {
      EXPECT_NE(writer.error().find("No space left on device"), std::string::npos);
    }
    EXPECT_LE(std::filesystem::file_size(path("full.avi")), c.capacity);

    AviProbe probe = ProbeAvi(path("full.avi"), true);
    ASSERT_TRUE(probe.opened);
    EXPECT_GE(probe.frames, c.frames);
    EXPECT_EQ(probe.videoPackets, probe.frames);
    EXPECT_EQ(int(probe.pictures.size()), probe.frames);
    EXPECT_EQ(probe.pictureErrors, 0);
    EXPECT_DOUBLE_EQ(probe.videoSeconds, probe.frames * 0.04);
    EXPECT_EQ(probe.audioSamples, probe.decodedSamples);
    EXPECT_EQ(uint64_t(probe.decodedSamples), writer.audioSamples());
    EXPECT_DOUBLE_EQ(probe.audioSeconds, probe.audioSamples / 8000.0);
    // Sound and pictures still end together: frames whose sound did not reach the disk go.
    EXPECT_NEAR(probe.audioSeconds, probe.videoSeconds, 1e-9);
  }
}

// A copy taken between two refreshes is what a killed program leaves.
TEST_F(AviWriterTest, TheRefreshedHeaderPlaysWhatWasWrittenBeforeACrash) {
  const AviVideoFormat video{32, 24, 40000, AviVideoCodec::Mjpeg, 80};
  const std::vector<uint8_t> frame = chunk(TestPicture(32, 24), video);
  const std::vector<uint8_t> sound(320 * 2, 0);
  ASSERT_TRUE(open("live.avi", video, Pcm(1, 8000, 16)));
  const std::string copy = path("killed.avi");

  std::filesystem::copy_file(path("live.avi"), copy);
  AviProbe empty = ProbeAvi(copy, true);
  EXPECT_TRUE(empty.opened) << "a file killed before its first refresh opens";
  EXPECT_EQ(empty.frames, 0);

  for (int i = 0; i < 10; ++i) {
    writer.writeVideo(frame.data(), frame.size());
    writer.writeAudio(sound.data(), sound.size());
  }
  ASSERT_TRUE(writer.refresh());
  for (int i = 0; i < 5; ++i) writer.writeVideo(frame.data(), frame.size());
  std::filesystem::copy_file(path("live.avi"), copy,
                             std::filesystem::copy_options::overwrite_existing);

  AviProbe killed = ProbeAvi(copy, true);
  ASSERT_TRUE(killed.opened);
  EXPECT_EQ(killed.frames, 10);
  EXPECT_GE(int(killed.pictures.size()), 10);
  EXPECT_EQ(killed.pictureErrors, 0);
  EXPECT_DOUBLE_EQ(killed.videoSeconds, 0.4);
  EXPECT_DOUBLE_EQ(killed.audioSeconds, 0.4);
  EXPECT_GE(killed.decodedSamples, 3200);

  ASSERT_TRUE(writer.close());
  EXPECT_EQ(ProbeAvi(path("live.avi")).frames, 15);
}

TEST_F(AviWriterTest, WithAudioMasterTheVideosRateFollowsTheSound) {
  const AviVideoFormat video{8, 8, 40000, AviVideoCodec::Raw, 0};
  const std::vector<uint8_t> frame = chunk(TestPicture(8, 8), video);
  const std::vector<uint8_t> sound(7200, 128);  // 0.9 s at 8000 Hz for 25 frames
  for (bool master : {true, false}) {
    SCOPED_TRACE(master ? "audio master" : "no master");
    writer.setAudioMaster(master);
    ASSERT_TRUE(open("master.avi", video, Pcm(1, 8000, 8)));
    for (int i = 0; i < 25; ++i) writer.writeVideo(frame.data(), frame.size());
    writer.writeAudio(sound.data(), sound.size());
    ASSERT_TRUE(writer.close());
    AviProbe probe = ProbeAvi(path("master.avi"));
    EXPECT_DOUBLE_EQ(probe.audioSeconds, 0.9);
    EXPECT_NEAR(probe.videoSeconds, master ? 0.9 : 1.0, 1e-5);
    EXPECT_NEAR(probe.frameRate, master ? 25 / 0.9 : 25.0, 1e-3);
  }
}

TEST_F(AviWriterTest, AWriterCanWriteASecondFile) {
  const AviVideoFormat video{16, 16, 40000, AviVideoCodec::Mjpeg, 50};
  const std::vector<uint8_t> frame = chunk(TestPicture(16, 16), video);
  for (const char* name : {"one.avi", "two.avi"}) {
    ASSERT_TRUE(open(name, video));
    ASSERT_TRUE(writer.writeVideo(frame.data(), frame.size()));
    ASSERT_TRUE(writer.close());
    EXPECT_EQ(ProbeAvi(path(name)).videoPackets, 1);
  }
}

}  // namespace
