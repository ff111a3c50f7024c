// The settings dialog's OSD font samples in either language: each shows its whole text, at the
// asked size where the box holds it, else smaller with the size stated; drawn in a font of
// another character set the text shows as that set's code page reads it.
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <string>

#include "LanguageFixture.h"
#include "core/Settings.h"
#include "looks/Language.h"
#include "settings/CustomInternal.h"

namespace language_test {
namespace {

struct Ink {
  int pixels = 0;
  QRect rect;
};

Ink inkOf(const QImage& image, QRgb color) {
  Ink ink;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) == color) {
        ++ink.pixels;
        ink.rect |= QRect(x, y, 1, 1);
      }
  return ink;
}

// The sample drawn in the OSD font at its asked size into more room than it can need.
Ink wholeSampleInk(const QString& text, int height, QRgb color) {
  const QFont font = gui::FontOfRequest(OsdPreviewRequest(height, 0));
  const QFontMetrics metrics(font);
  QImage image(metrics.horizontalAdvance(text) * 2 + 100, metrics.height() * 3,
               QImage::Format_RGB32);
  image.fill(qRgb(255, 0, 255));
  {
    QPainter p(&image);
    p.setFont(font);
    p.setPen(QColor(color));
    p.drawText(image.rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
  }
  return inkOf(image, color);
}

class OsdSampleLookTest : public LanguageTest {
protected:
  void SetUp() override {
    LanguageTest::SetUp();
    installShippedLanguages();
    writeSetting("Language", "English");
    startWithChannels(1);
    Form7->show();
    Form7->PageControl1->setCurrentWidget(Form7->TabSheet4);
    processEvents();
    Settings.OSDFontColor = 0xFFFF00;  // cyan as BGR
    Settings.OSDFontWidthMin = Settings.OSDFontWidthMax = 0;
  }
  void TearDown() override {
    Form7->hide();
    LanguageTest::TearDown();
  }
  // The two samples drawn now.
  std::pair<QImage, QImage> samples() {
    Form7->CheckBox6Click();
    return {Form7->StaticText1->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
            Form7->StaticText2->pixmap().toImage().convertToFormat(QImage::Format_RGB32)};
  }
  static constexpr QRgb kCyan = qRgb(0, 255, 255);
};

// The samples stood blank until the preview timer's next second after the page was opened.
TEST_F(OsdSampleLookTest, OpeningThePageDrawsTheSamplesAtOnce) {
  Form7->PageControl1->setCurrentWidget(Form7->TabSheet5);
  Form7->StaticText1->clear();
  Form7->StaticText2->clear();
  Form7->PageControl1->setCurrentWidget(Form7->TabSheet4);
  EXPECT_FALSE(Form7->StaticText1->pixmap().isNull());
  EXPECT_FALSE(Form7->StaticText2->pixmap().isNull());
}

// Cut, the sample would be narrower for its height than the whole text; the default sizes show
// it at its own size, larger ones shrunk to the box with their share stated in black.
TEST_F(OsdSampleLookTest, SamplesShowWholeInEitherLanguage) {
  struct Sizes {
    int min, max;
  };
  for (const char* language : {"Russian", "English"}) {
    LoadLanguage(language);
    for (const Sizes sizes : {Sizes{14, 28}, Sizes{40, 60}, Sizes{100, 200}}) {
      Settings.OSDFontHeightMin = sizes.min;
      Settings.OSDFontHeightMax = sizes.max;
      const auto [small, large] = samples();
      struct Box {
        const QImage* image;
        int height;
        QString text;
      };
      const Box boxes[] = {{&small, sizes.min, Form7->Label58->text()},
                           {&large, sizes.max, Form7->Label57->text()}};
      for (const auto& [image, height, text] : boxes) {
        const std::string where =
            std::string(language) + " at " + std::to_string(height) + ": " + text.toStdString();
        const Ink shown = inkOf(*image, kCyan);
        const Ink whole = wholeSampleInk(text, height, kCyan);
        ASSERT_GT(shown.pixels, 0) << where;
        const double shape = double(shown.rect.width()) / shown.rect.height();
        const double wholeShape = double(whole.rect.width()) / whole.rect.height();
        EXPECT_NEAR(shape / wholeShape, 1.0, 0.12) << where;
        // Whole: clear of the box's last column and row.
        const bool fitsAsAsked = whole.rect.right() < image->width() - 1 &&
                                 whole.rect.bottom() < image->height() - 1;
        if (sizes.min == 14) {
          EXPECT_TRUE(fitsAsAsked) << where << ": the default sizes fit";
        }
        if (fitsAsAsked) {
          EXPECT_EQ(shown.pixels, whole.pixels) << where << ": at its own size";
        }
        EXPECT_EQ(inkOf(*image, qRgb(0, 0, 0)).pixels > 0, !fitsAsAsked)
            << where << ": the size is stated only when shrunk";
      }
    }
  }
}

// The English sample in DejaVu Serif reached the box's last row at 60 pixels and looked cut, with
// no share stated; 70 pixels shrunk to that same size. Each sample now ends clear of the box's
// bottom and right edges, and one smaller than asked says so.
TEST_F(OsdSampleLookTest, LargeSamplesEndClearOfTheBoxsEdges) {
  LoadLanguage("English");
  Settings.OSDFontFace = "DejaVu Serif";
  Settings.OSDFontHeightMin = 14;
  for (const int height : {50, 60, 70}) {
    Settings.OSDFontHeightMax = height;
    const QImage large = samples().second;
    const std::string where = "DejaVu Serif at " + std::to_string(height);
    const Ink shown = inkOf(large, kCyan);
    ASSERT_GT(shown.pixels, 0) << where;
    EXPECT_LT(shown.rect.bottom(), large.height() - 1) << where << ": on the bottom edge";
    EXPECT_LT(shown.rect.right(), large.width() - 1) << where << ": on the right edge";
    const Ink whole = wholeSampleInk(Form7->Label57->text(), height, kCyan);
    const bool asAsked = shown.pixels == whole.pixels;
    EXPECT_EQ(inkOf(large, qRgb(0, 0, 0)).pixels > 0, !asAsked)
        << where << ": the size is stated only when shrunk";
  }
}

TEST_F(OsdSampleLookTest, SampleReadsItsTextInTheCodePageOfTheSet) {
  LoadLanguage("Russian");
  Settings.OSDFontHeightMin = 14;
  Settings.OSDFontHeightMax = 28;
  const QString russian = Form7->Label57->text();
  ASSERT_EQ(russian, QString::fromUtf8("OSD Font max OSD Шрифт макс"));
  struct Case {
    int charset;
    const char* shown;
  };
  for (const Case c : {Case{1, "OSD Font max OSD Шрифт макс"},
                       Case{0, "OSD Font max OSD Øðèôò ìàêñ"},
                       Case{161, "OSD Font max OSD Ψπθτς μΰκρ"}}) {
    Settings.OSDFontCharset = uint8_t(c.charset);
    const QImage large = samples().second;
    EXPECT_EQ(inkOf(large, kCyan).pixels,
              wholeSampleInk(QString::fromUtf8(c.shown), 28, kCyan).pixels)
        << "set " << c.charset;
  }
  Settings.OSDFontCharset = 1;
}

}  // namespace
}  // namespace language_test
