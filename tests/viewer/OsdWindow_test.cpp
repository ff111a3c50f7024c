// The OSD font's scaling with the TV window's width, and what the OSD windows draw.
#include "viewer/OsdWindow.h"

#include <QImage>
#include <QFontMetrics>
#include <QPainter>
#include <QPalette>

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "core/CoreState.h"
#include "core/Settings.h"
#include "gui/Cp1251.h"
#include "gui/CustomLabel.h"

namespace {

class OsdFontTest : public ::testing::Test {
protected:
  void SetUp() override {
    ResetCoreState();
    Settings.OSDFontHeightMin = 14;
    Settings.OSDFontHeightMax = 28;
    Settings.OSDFontWidthMin = 0;
    Settings.OSDFontFace = "Arial";
    Settings.OSDFontColor = 0xFFFF00;
    Settings.OSDFontCharset = 1;  // DEFAULT_CHARSET, as settings.ini has it: texts as they are
  }
  void TearDown() override { ResetCoreState(); }
};

TEST_F(OsdFontTest, HeightGrowsWithTheWindowWidthWithoutCap) {
  struct Case {
    int width;
    int height;
  };
  for (const Case& c : {Case{0, 14}, Case{320, 21}, Case{640, 28}, Case{960, 35}}) {
    EXPECT_EQ(OsdFontFor(c.width).height, c.height) << "width " << c.width;
  }
}

TEST_F(OsdFontTest, WidthIsTheExtraAloneWithoutAMinimum) {
  // 640 / (28 - 14) = 45.7: below 46 pixels the extra is 0, the face's natural width.
  EXPECT_EQ(OsdFontFor(45).width, 0);
  EXPECT_EQ(OsdFontFor(46).width, 1);
  Settings.OSDFontWidthMin = 6;
  EXPECT_EQ(OsdFontFor(320).width, 13);
}

// Any settings values, the window widths of any screen: the font's sizes stay within the limit
// and the font can be made; the scale itself is exact in between.
TEST_F(OsdFontTest, ExtremeSettingsGiveBoundedSizes) {
  constexpr int kMin = std::numeric_limits<int32_t>::min();
  constexpr int kMax = std::numeric_limits<int32_t>::max();
  struct Case {
    int heightMin, heightMax, widthMin;
    int width;            // of the TV window
    int height, fontWidth;  // expected
  } cases[] = {
      {14, kMax, kMax, 640, kOsdFontPixelLimit, kOsdFontPixelLimit},
      {14, kMax, 0, 1, kOsdFontPixelLimit, kOsdFontPixelLimit},
      {kMin, 28, 0, 0, -kOsdFontPixelLimit, 0},
      {kMin, kMax, kMin, 32767, kOsdFontPixelLimit, kOsdFontPixelLimit},
      {kMax, kMin, 0, 32767, -kOsdFontPixelLimit, -kOsdFontPixelLimit},
      {-1, 0, -1, 640, 0, 0},
      {0, 0, 0, 640, 0, 0},
      {14, 28, 980, 640, 28, 994},
  };
  for (const Case& c : cases) {
    Settings.OSDFontHeightMin = c.heightMin;
    Settings.OSDFontHeightMax = c.heightMax;
    Settings.OSDFontWidthMin = c.widthMin;
    const OsdFontSpec wanted = OsdFontFor(c.width);
    EXPECT_EQ(wanted.height, c.height) << c.heightMin << ".." << c.heightMax << " at " << c.width;
    EXPECT_EQ(wanted.width, c.fontWidth) << c.heightMin << ".." << c.heightMax << " at " << c.width;
    EXPECT_GT(OsdQFont(wanted).pixelSize(), 0);
  }
}

TEST_F(OsdFontTest, FaceIsCutTo31Characters) {
  Settings.OSDFontFace = std::string(40, 'F');
  EXPECT_EQ(OsdFontFor(320).face, std::string(31, 'F'));
}

TEST_F(OsdFontTest, StylesComeFromTheSettings) {
  Settings.OSDFontWeight = 700;
  Settings.OSDFontItalic = 1;
  Settings.OSDFontUnderline = 1;
  Settings.OSDFontPitch = 1;
  Settings.OSDFontFamily = 0x30;
  const OsdFontSpec wanted = OsdFontFor(0);
  EXPECT_EQ(wanted.weight, 700);
  EXPECT_TRUE(wanted.italic);
  EXPECT_TRUE(wanted.underline);
  EXPECT_EQ(wanted.pitchAndFamily, 0x31);
  const QFont font = OsdQFont(wanted);
  EXPECT_EQ(font.weight(), QFont::Bold);
  EXPECT_TRUE(font.italic());
  EXPECT_TRUE(font.fixedPitch());
}

// Counts the pixels of the text colour and the pixels that let the picture through.
struct Coverage {
  int text = 0;
  int clear = 0;
};
Coverage coverageOf(const QImage& image, QRgb textColor) {
  Coverage c;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      if (qAlpha(p) == 0) ++c.clear;
      if (p == textColor) ++c.text;
    }
  return c;
}

TEST_F(OsdFontTest, WindowDrawsItsLabelInTheOsdColourOverTheKeyedBackground) {
  QWidget tv;
  tv.resize(400, 300);
  gui::TCustomLabel label;
  OsdWindow osd(&tv, &label, QSize(200, 200), 0);
  EXPECT_EQ(osd.geometry(), QRect(15, 5, 200, 200));

  EXPECT_EQ(coverageOf(osd.render(), qRgb(0, 255, 255)).text, 0) << "empty label, no text";
  label.SetCaption("ORT");
  const QImage image = osd.render();
  EXPECT_EQ(image.size(), QSize(200, 100)) << "the text rectangle is 200 x 100";
  const Coverage c = coverageOf(image, qRgb(0, 255, 255));  // 0xFFFF00 as BGR: cyan
  EXPECT_GT(c.text, 20);
  EXPECT_GT(c.clear, 200 * 100 / 2) << "the magenta key and the rest show the picture";
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      ASSERT_NE(image.pixel(x, y), qRgb(255, 0, 255)) << "no key colour is left visible";
}

TEST_F(OsdFontTest, WindowWithoutItsLabelDrawsNothing) {
  QWidget tv;
  auto* label = new gui::TCustomLabel;
  label->SetCaption("ORT");
  OsdWindow osd(&tv, label, QSize(200, 20), 10006);
  delete label;
  EXPECT_EQ(osd.text(), "");
  EXPECT_EQ(osd.id(), 10006);
  EXPECT_EQ(coverageOf(osd.render(), qRgb(0, 255, 255)).text, 0);
}

// The window keeps its drawn text between paints; a new text (told by refresh, as the program
// does), colour or TV window width must show at the next paint, and an emptied label must leave
// nothing behind and hide the window, which Qt would otherwise paint with every frame.
TEST_F(OsdFontTest, PaintShowsTheTextOfTheMomentWhateverWasDrawnBefore) {
  QWidget tv;
  tv.resize(400, 300);
  QPalette black;
  black.setColor(QPalette::Window, Qt::black);
  tv.setPalette(black);
  tv.setAutoFillBackground(true);
  gui::TCustomLabel label;
  OsdWindow osd(&tv, &label, QSize(200, 200), 0);
  auto shownText = [&](QRgb color) {
    return coverageOf(tv.grab(osd.geometry()).toImage().convertToFormat(QImage::Format_RGB32),
                      color)
        .text;
  };
  const QRgb cyan = qRgb(0, 255, 255);
  EXPECT_EQ(shownText(cyan), 0);
  EXPECT_TRUE(osd.isHidden());
  label.SetCaption("ORT");
  osd.refresh();
  EXPECT_FALSE(osd.isHidden());
  const int ort = shownText(cyan);
  EXPECT_EQ(ort, coverageOf(osd.render(), cyan).text);
  EXPECT_GT(ort, 20);
  label.SetCaption("ORT ORT");
  osd.refresh();
  EXPECT_GT(shownText(cyan), ort * 3 / 2);
  tv.resize(900, 300);  // a larger font
  EXPECT_EQ(shownText(cyan), coverageOf(osd.render(), cyan).text);
  Settings.OSDFontColor = 0x0000FF;  // red as BGR
  EXPECT_EQ(shownText(cyan), 0);
  EXPECT_EQ(shownText(qRgb(255, 0, 0)), coverageOf(osd.render(), qRgb(255, 0, 0)).text);
  label.SetCaption("");
  EXPECT_EQ(shownText(qRgb(255, 0, 0)), 0) << "an emptied label draws nothing even before refresh";
  osd.refresh();
  EXPECT_TRUE(osd.isHidden());
  EXPECT_EQ(shownText(qRgb(255, 0, 0)), 0);
}

// A text drawn with the OSD font of a TV window width into more room than it can need.
int wholeTextPixels(const QString& text, int tvWidth, QRgb color) {
  const QFont font = OsdQFont(OsdFontFor(tvWidth));
  const QFontMetrics metrics(font);
  QImage image(metrics.horizontalAdvance(text) * 2 + 100,
               metrics.height() * 3, QImage::Format_RGB32);
  image.fill(qRgb(255, 0, 255));
  {
    QPainter p(&image);
    p.setFont(font);
    p.setPen(QColor(color));
    p.drawText(image.rect(), Qt::AlignLeft | Qt::AlignTop, text);
  }
  return coverageOf(image, color).text;
}

// In full screen the TV window is as wide as the screen and the font grows with it: the channel
// name and the value texts must show whole, in the font range's sizes at every screen size, and
// the window must go back to its own size when the text needs less. (A range whose font makes a
// text wider than the screen itself, 20..60 for the Russian volume text, is cut by the screen.)
TEST_F(OsdFontTest, TextsShowWholeInFullScreen) {
  const std::string russian = gui::ToCp1251(QString::fromUtf8("Громкость - 100 %"));
  struct Range {
    int min, max;
  };
  const QRgb cyan = qRgb(0, 255, 255);
  for (const Range range : {Range{14, 28}, Range{8, 40}, Range{20, 48}}) {
    Settings.OSDFontHeightMin = range.min;
    Settings.OSDFontHeightMax = range.max;
    for (const QSize screen : {QSize(640, 480), QSize(800, 600), QSize(1024, 768),
                               QSize(1280, 1024), QSize(1600, 1200)}) {
      for (const std::string& text : {std::string("Sim One"), std::string("Volume - 100 %"),
                                      std::string("Sim Five"), russian}) {
        QWidget tv;
        tv.resize(screen);
        QPalette black;
        black.setColor(QPalette::Window, Qt::black);
        tv.setPalette(black);
        tv.setAutoFillBackground(true);
        gui::TCustomLabel label;
        OsdWindow osd(&tv, &label, QSize(200, 20), 10006);
        label.SetCaption(text);
        osd.refresh();
        const std::string where = std::to_string(range.min) + ".." + std::to_string(range.max) +
                                  " at " + std::to_string(screen.width()) + ": " + text;
        const QImage shown =
            tv.grab(osd.geometry()).toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(coverageOf(shown, cyan).text, wholeTextPixels(gui::FromCp1251(text), screen.width(), cyan))
            << where;
        EXPECT_TRUE(osd.rect().contains(osd.textRect())) << where;
      }
    }
  }
}

// A Windows-1251 text drawn in a font of another character set shows as that set's code page
// reads its bytes; the default set shows it as it is.
TEST_F(OsdFontTest, WindowReadsItsTextInTheCodePageOfTheFontsSet) {
  QWidget tv;
  tv.resize(400, 300);
  gui::TCustomLabel label;
  OsdWindow osd(&tv, &label, QSize(200, 20), 10006);
  label.SetCaption(gui::ToCp1251(QString::fromUtf8("Громкость")));
  const QRgb cyan = qRgb(0, 255, 255);
  struct Case {
    int charset;
    const char* shown;
  };
  for (const Case c : {Case{1, "Громкость"}, Case{204, "Громкость"}, Case{0, "Ãðîìêîñòü"},
                       Case{161, "Γπξμκξρςό"}, Case{255, "├ЁюьъюёЄ№"}}) {
    Settings.OSDFontCharset = uint8_t(c.charset);
    EXPECT_EQ(coverageOf(osd.render(), cyan).text,
              wholeTextPixels(QString::fromUtf8(c.shown), 400, cyan))
        << "set " << c.charset;
  }
  EXPECT_NE(wholeTextPixels(QString::fromUtf8("Громкость"), 400, cyan),
            wholeTextPixels(QString::fromUtf8("Ãðîìêîñòü"), 400, cyan))
      << "the readings differ in what they draw";
}

TEST_F(OsdFontTest, WindowFollowsTheTextBackToItsOwnSize) {
  QWidget tv;
  tv.resize(1280, 1024);
  tv.show();  // a hidden widget hears of its new size only when shown
  gui::TCustomLabel label;
  OsdWindow osd(&tv, &label, QSize(200, 20), 10006);
  label.SetCaption("Volume - 100 %");
  osd.refresh();
  EXPECT_GT(osd.width(), 200);
  EXPECT_GT(osd.height(), 20);
  tv.resize(394, 294);  // full screen off: a smaller font
  EXPECT_EQ(osd.size(), QSize(200, std::max(20, osd.textRect().bottom() + 1)));
  EXPECT_TRUE(osd.rect().contains(osd.textRect()));
}

}  // namespace
