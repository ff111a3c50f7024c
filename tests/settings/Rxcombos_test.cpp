// The colour and font boxes: swatch frames, colours outside the list, the names option, and
// faces chosen in any letter case.
#include <QAbstractItemView>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QStyleOptionViewItem>

#include <algorithm>

#include "controls/Rxcombos.h"
#include "controls/RxcombosFontList.h"
#include <gtest/gtest.h>

namespace {

using namespace rxcombos;

TEST(ColorComboBox, SwatchFrames) {
  struct Case {
    gui::TColor color;
    bool selected;
    gui::TColor frame;
  };
  const Case cases[] = {
      {gui::clWhite, false, gui::clBlack}, {gui::clYellow, false, gui::clBlack},
      {gui::clNavy, false, gui::clNavy},   {gui::clNavy, true, gui::clWhite},
      {gui::clGray, false, gui::clGray},   {gui::clSilver, false, gui::clSilver},  // 192 is not light
      {0xC1C0C0, false, gui::clBlack},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TColorComboBox::FrameColor(c.color, c.selected), c.frame) << std::hex << c.color;
}

TEST(ColorComboBox, ColoursInAndOutOfTheList) {
  TColorComboBox box;
  int changes = 0;
  box.OnChange = [&] { ++changes; };
  EXPECT_EQ(box.count(), 16);
  box.SetColorValue(gui::clTeal);
  EXPECT_EQ(box.currentIndex(), 6);
  EXPECT_EQ(changes, 1);
  box.SetColorValue(gui::clTeal);  // unchanged: no event
  EXPECT_EQ(changes, 1);
  box.SetColorValue(0x123456);
  EXPECT_EQ(box.currentIndex(), -1);
  EXPECT_EQ(box.ColorValue(), 0x123456);
  EXPECT_EQ(changes, 2);
  box.activated(15);  // picking white
  EXPECT_EQ(box.ColorValue(), gui::clWhite);
  EXPECT_EQ(changes, 3);
}

TEST(ColorComboBox, OptionsAddNoneAndDefaultAndKeepTheColour) {
  TColorComboBox box;
  box.SetColorValue(gui::clRed);
  box.SetOptions(rxcombos::coIncludeNone | rxcombos::coIncludeDefault);
  ASSERT_EQ(box.count(), 18);
  EXPECT_EQ(box.ItemColor(16), gui::clNone);
  EXPECT_EQ(box.itemText(17), "Default");
  EXPECT_EQ(box.currentIndex(), 9);
  box.SetColorNames({"Schwarz", "", "Grün"});
  EXPECT_EQ(box.itemText(0), "Schwarz");
  EXPECT_EQ(box.itemText(1), "Maroon");
}

TEST(FontComboBox, FacesAreChosenInAnyLetterCase) {
  TFontComboBox box;
  ASSERT_GT(box.count(), 0);
  const QString face = box.itemText(0);
  int changes = 0;
  box.OnChange = [&] { ++changes; };
  box.SetFontName(face.toUpper().toStdString());
  EXPECT_EQ(box.currentIndex(), 0);
  EXPECT_EQ(box.FontName(), face.toStdString());
  EXPECT_EQ(changes, 1);
  box.SetFontName("No Such Face At All");
  EXPECT_EQ(box.currentIndex(), -1);
  EXPECT_EQ(changes, 2);
  EXPECT_GE(box.MinItemHeight(), 13);
}

// Setting the name the box shows changes nothing, whether a face of that name is listed or not.
TEST(FontComboBox, TheNameShownSetAgainChangesNothing) {
  for (TOwnerDrawComboStyle style : {csDropDownList, csDropDown, csSimple}) {
    SCOPED_TRACE(style);
    TFontComboBox box;
    box.SetStyle(style);
    int changes = 0;
    box.OnChange = [&] { ++changes; };
    for (const char* name : {"Not Installed Face", "DejaVu Sans"}) {
      box.SetFontName(name);
      box.SetFontName(name);
      EXPECT_EQ(box.FontName(), name);
    }
    EXPECT_EQ(changes, 2);
  }
}

// The faces the setup script installs: DejaVu Sans (proportional) and DejaVu Sans Mono (fixed
// pitch), both outline faces.
TEST(FontComboBox, OptionsFilterTheInstalledFaces) {
  auto listed = [](unsigned options) {
    TFontComboBox box;
    box.SetOptions(options);
    QStringList faces;
    for (int i = 0; i < box.count(); ++i) faces << box.itemText(i);
    return faces;
  };
  const QStringList all = listed(0);
  ASSERT_TRUE(all.contains("DejaVu Sans"));
  ASSERT_TRUE(all.contains("DejaVu Sans Mono"));
  struct Case {
    unsigned options;
    bool sans, mono;
  } cases[] = {
      {foTrueTypeOnly, true, true},   {foScalableOnly, true, true},
      {foAnsiOnly, true, true},       {foNoSymbolFonts, true, true},
      {foNoOEMFonts, true, true},     {foFixedPitchOnly, false, true},
      {foOEMFontsOnly, false, false}, {foFixedPitchOnly | foTrueTypeOnly, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options);
    const QStringList faces = listed(c.options);
    EXPECT_EQ(faces.contains("DejaVu Sans"), c.sans);
    EXPECT_EQ(faces.contains("DejaVu Sans Mono"), c.mono);
    EXPECT_LE(faces.size(), all.size());
  }
  for (const FontFace& face : InstalledFontFaces()) {
    if (face.family == "DejaVu Sans Mono") {
      EXPECT_TRUE(face.fixedPitch && face.outline);
    }
    if (face.family == "DejaVu Sans") {
      EXPECT_FALSE(face.fixedPitch || face.symbol);
    }
  }
}

TEST(FontComboBox, EachOptionTestsItsOwnProperty) {
  const FontFace plain{"Plain", true, true, false, false, true};
  struct Case {
    const char* name;
    unsigned option;
    FontFace passes, fails;
  } cases[] = {
      {"ANSI", foAnsiOnly, plain, {"Other", true, true, false, false, false}},
      {"TrueType", foTrueTypeOnly, plain, {"Bitmap", false, true, false, false, true}},
      {"fixed pitch", foFixedPitchOnly, {"Mono", true, true, true, false, true}, plain},
      {"scalable", foScalableOnly, plain, {"Fixed sizes", false, false, false, false, true}},
      {"no symbols", foNoSymbolFonts, plain, {"Symbols", true, true, false, true, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(PassesFontOptions(c.passes, c.option));
    EXPECT_FALSE(PassesFontOptions(c.fails, c.option));
  }
  EXPECT_FALSE(PassesFontOptions(plain, foOEMFontsOnly));
  EXPECT_TRUE(PassesFontOptions(plain, foNoOEMFonts));
  EXPECT_EQ(FontTypeOf(plain), kTrueTypeFontType | kNotSymbolFont);
  EXPECT_EQ(FontTypeOf({"Symbols", false, false, false, true, false}), kRasterFontType);
}

TEST(FontComboBox, TrueTypeOnlyDeviceAndStyleKeepTheFace) {
  TFontComboBox box;
  int changes = 0;
  box.OnChange = [&] { ++changes; };
  box.SetFontName("DejaVu Sans Mono");
  changes = 0;
  box.SetTrueTypeOnly(true);
  EXPECT_TRUE(box.TrueTypeOnly());
  EXPECT_EQ(box.Options(), unsigned(foTrueTypeOnly));
  box.SetDevice(fdBoth);
  EXPECT_EQ(box.Device(), fdBoth);
  box.SetStyle(csDropDown);
  EXPECT_TRUE(box.isEditable());
  EXPECT_EQ(box.FontName(), "DejaVu Sans Mono");
  EXPECT_EQ(changes, 0) << "the face stayed listed";
  box.SetTrueTypeOnly(false);
  EXPECT_EQ(box.Options(), 0u);

  // A face that is not listed: a text field shows it, as does a list-only box (greyed).
  box.SetFontName("Not Installed Face");
  EXPECT_EQ(box.currentText(), "Not Installed Face");
  EXPECT_EQ(box.FontName(), "Not Installed Face");
  box.SetStyle(csDropDownList);
  EXPECT_EQ(box.currentIndex(), -1);
  EXPECT_EQ(box.FontName(), "Not Installed Face");
  box.SetOptions(foFixedPitchOnly);
  EXPECT_EQ(box.FontName(), "Not Installed Face") << "kept through a refill";
  box.SetFontName("DejaVu Sans");
  EXPECT_EQ(box.currentIndex(), -1) << "not a fixed-pitch face";
}

// With UseFonts each face's name is drawn in that face at the box's size: "DejaVu Sans Mono" in
// its own fixed-pitch letters reaches further right than in the box's proportional face.
TEST(FontComboBox, UseFontsDrawsEachNameInItsOwnFace) {
  TFontComboBox box;
  const int row = box.findText("DejaVu Sans Mono");
  ASSERT_GE(row, 0);
  auto inkRight = [&](bool useFonts) {
    box.SetUseFonts(useFonts);
    QImage image(600, 44, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont face("DejaVu Sans");
    face.setPixelSize(32);
    painter.setFont(face);
    QStyleOptionViewItem option;
    option.rect = image.rect();
    option.palette.setColor(QPalette::Base, Qt::white);
    option.palette.setColor(QPalette::Text, Qt::black);
    box.view()->itemDelegate()->paint(&painter, option, box.model()->index(row, 0));
    painter.end();
    int right = -1;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (qGray(image.pixel(x, y)) < 128) right = std::max(right, x);
    return right;
  };
  const int ownFace = inkRight(true);
  const int boxFace = inkRight(false);
  EXPECT_GT(ownFace, boxFace + 6) << "own face ends at " << ownFace << ", the box's at "
                                  << boxFace;
}

}  // namespace
