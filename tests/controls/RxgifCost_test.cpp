// What a GIF file may cost: a bounded number of frames and of kept extension blocks, and work and
// memory in proportion to the file for everything else. Hostile files are generated here and
// read in a child process under limits on processor time and memory.
#include "controls/Rxgif.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "RxgifTestSupport.h"
#include "controls/ControlsState.h"
#include "gui/Exceptions.h"
#include "support/BoundedChild.h"
#include "support/ProcessMemory.h"

using namespace rxgif;
using namespace rxgiftest;

namespace {

// A 1 x 1 screen with a two-colour table, and one pixel of LZW data (clear, 0, end at 3 bits).
const Bytes kHeader = GifBuilder().Screen(1, 1, 1).bytes();
const Bytes kOnePixel = {',', 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 0x44, 0x01, 0};
const Bytes kGraphicControl = {'!', 0xF9, 4, 0, 0, 0, 0, 0};
const Bytes kEmptyComment = {'!', 0xFE, 0};

Bytes repeated(Bytes bytes, const Bytes& block, size_t count) {
  bytes.reserve(bytes.size() + block.size() * count + 32);
  for (size_t i = 0; i < count; ++i) bytes.insert(bytes.end(), block.begin(), block.end());
  return bytes;
}

Bytes withImage(Bytes bytes) {
  bytes.insert(bytes.end(), kOnePixel.begin(), kOnePixel.end());
  bytes.push_back(';');
  return bytes;
}

Bytes frames(size_t count) { return withImage(repeated(kHeader, kOnePixel, count - 1)); }

// An extension whose data is `count` sub-blocks of one byte each, before an image.
Bytes oneByteSubBlocks(Bytes introducer, size_t count) {
  Bytes bytes = kHeader;
  bytes.insert(bytes.end(), introducer.begin(), introducer.end());
  bytes = repeated(bytes, {1, 'x'}, count);
  bytes.push_back(0);
  return withImage(bytes);
}

// Reading the bytes: 0 when they load, 1 when they are refused as a graphic.
int read(const Bytes& bytes) {
  TGIFImage image;
  try {
    Load(image, bytes);
  } catch (const gui::EInvalidGraphic&) {
    return 1;
  }
  return 0;
}

// What a process adds at least when it reads anything: the sanitizer build's own bookkeeping
// (shadow memory, the quarantine of freed blocks) makes it larger there.
constexpr int64_t kBoundSlackMb =
#if defined(__SANITIZE_ADDRESS__)
    96;
#else
    16;
#endif

class RxgifCostTest : public ::testing::Test {
protected:
  void TearDown() override { ResetControlsState(); }
};

}  // namespace

// Up to the bounds a file loads; one frame or kept extension more and it is refused, with a text
// that says why. Image blocks that are left out (no pixels) count as frames; plain-text and
// application extensions, which are not kept, count against nothing.
TEST_F(RxgifCostTest, FramesAndKeptExtensionsAreBounded) {
  const Bytes emptyImage = {',', 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0};
  const Bytes application = {'!', 0xFF, 11,  'A', 'P', 'P', 'L', 'I',
                             'C', 'A',  'T', 'I', 'O', 'N', 0};
  struct Case {
    const char* what;
    Bytes bytes;
    int frames;  // -1: refused
  } cases[] = {
      {"frames at the bound", frames(kMaxGIFFrames), kMaxGIFFrames},
      {"one frame more", frames(kMaxGIFFrames + 1), -1},
      {"empty images", withImage(repeated(kHeader, emptyImage, kMaxGIFFrames)), -1},
      {"graphic controls at the bound",
       withImage(repeated(kHeader, kGraphicControl, kMaxGIFExtensions)), 1},
      {"one graphic control more",
       withImage(repeated(kHeader, kGraphicControl, kMaxGIFExtensions + 1)), -1},
      {"one comment more", withImage(repeated(kHeader, kEmptyComment, kMaxGIFExtensions + 1)), -1},
      {"application extensions", withImage(repeated(kHeader, application, 4 * kMaxGIFExtensions)),
       1},
  };
  for (const Case& c : cases) {
    TGIFImage image;
    if (c.frames < 0) {
      try {
        Load(image, c.bytes, false);
        ADD_FAILURE() << c.what << " loaded";
      } catch (const gui::EInvalidGraphic& e) {
        EXPECT_NE(std::string(e.what()).find("more than"), std::string::npos) << c.what;
      }
      continue;
    }
    Load(image, c.bytes);
    EXPECT_EQ(image.GetCount(), c.frames) << c.what;
  }
}

// The comment lines of a file are kept as the file holds them, one per sub-block, however many.
TEST_F(RxgifCostTest, ManyCommentLinesAreKeptEachAsItsSubBlock) {
  Bytes bytes = kHeader;
  bytes.insert(bytes.end(), {'!', 0xFE});
  for (int i = 0; i < 3000; ++i) bytes.insert(bytes.end(), {2, uint8_t('a' + i % 26), '!'});
  bytes.push_back(0);
  TGIFImage image;
  Load(image, withImage(bytes));
  const std::vector<std::string> lines = image.GetFrame(0).GetComment();
  ASSERT_EQ(lines.size(), 3000u);
  EXPECT_EQ(lines[0], "a!");
  EXPECT_EQ(lines[2999], std::string(1, char('a' + 2999 % 26)) + "!");
}

// Large hostile files, each read in a child process: a load costs processor time and memory in
// proportion to the file (a few times its size), and past the bounds it stops with an error.
TEST_F(RxgifCostTest, HostileFilesCostInProportionToTheirSize) {
  constexpr size_t kFileBytes = size_t(10) << 20;
  constexpr size_t kBlocks = kFileBytes / 2;  // one-byte sub-blocks take two bytes each
  const Bytes application = {'!', 0xFF, 11, 'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
  const Bytes plainText = {'!', 0x01, 12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  struct Case {
    const char* what;
    Bytes bytes;
    int result;  // of read
  } cases[] = {
      {"one-pixel frames", frames(kFileBytes / kOnePixel.size()), 1},
      {"a comment of one-byte sub-blocks", oneByteSubBlocks({'!', 0xFE}, kBlocks), 0},
      {"an application extension of one-byte sub-blocks", oneByteSubBlocks(application, kBlocks),
       0},
      {"a plain-text extension of one-byte sub-blocks", oneByteSubBlocks(plainText, kBlocks), 0},
      {"empty comments", withImage(repeated(kHeader, kEmptyComment, kFileBytes / 3)), 1},
      {"graphic controls", withImage(repeated(kHeader, kGraphicControl, kFileBytes / 8)), 1},
      {"zeros between blocks", withImage(repeated(kHeader, {0}, kFileBytes)), 0},
  };
  for (const Case& c : cases) {
    // Loading copies the file twice (into the test's stream, then the reader's buffer); what it
    // keeps besides is a few bytes for each of the file's bytes.
    const int64_t boundKb = int64_t(c.bytes.size() * 6 / 1024) + (kBoundSlackMb << 10);
    const auto outcome = testing_support::RunBounded({60, 4096}, [&] {
      const int64_t start = testing_support::ResidentKb();
      const int result = read(c.bytes);
      const int64_t added = testing_support::PeakResidentKb() - start;
      const bool passed = result == c.result && added <= boundKb;
      if (!passed)
        std::fprintf(stderr, "%s: read as %d, %lld MB added\n", c.what, result,
                     static_cast<long long>(added >> 10));
      return passed;
    });
    EXPECT_TRUE(outcome.passed) << c.what << ": " << outcome.what;
  }
}
