// The skins shipped beside the program, applied at the start and from the settings' list.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QToolButton>

#include <filesystem>

#include "SkinFixture.h"
#include "controls/Exgrad.h"
#include "controls/RxLabel.h"
#include "controls/Rxslider.h"
#include "controls/Rxspin.h"
#include "core/Settings.h"
#include "gui/CustomLabel.h"
#include "gui/Image.h"
#include "platform/environment/Environment.h"
#include "settings/Custom.h"
#include "viewer/Clist.h"
#include "viewer/LayoutHelpers.h"
#include "viewer/Range.h"
#include "viewer/Schu.h"
#include "viewer/ViewerGlobals.h"
#include "viewer/Vyxu.h"

namespace skin_test {
namespace {

class ShippedSkinTest : public viewer_test::PanelTest {
protected:
  // The shipped SKINS folder copied into the program folder.
  void installShippedSkins() {
    std::filesystem::copy(platform::ExecutableFolder() + "SKINS", folder_.file("SKINS"),
                          std::filesystem::copy_options::recursive);
  }
  // A skin dresses the panel and nothing else: the scheduler, the scan dialog and the channel
  // list keep the built-in dark face.
  static void expectBuiltInFaceAround(const char* skin) {
    const QColor face = layout::DarkFace(QPalette()).color(QPalette::Window);
    for (QWidget* window : {static_cast<QWidget*>(Form2), static_cast<QWidget*>(Form4),
                            static_cast<QWidget*>(Form6)})
      EXPECT_EQ(window->palette().color(QPalette::Window), face)
          << skin << ": " << window->objectName().toStdString();
  }
  // The skin chosen in the settings dialog's list.
  static void choose(const char* skin) {
    const QList<QListWidgetItem*> items = Form7->ListBox2->findItems(skin, Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1) << skin;
    Form7->ListBox2->setCurrentItem(items[0]);
    Form7->ListBox2Click();
  }
};

struct Case {
  const char* skin;
  QSize panel;
  bool ownPictures;  // every picture of the panel comes from the skin
};
// A case is reported by its skin: printed byte by byte, its padding would be read unset.
void PrintTo(const Case& c, std::ostream* os) { *os << c.skin; }

class ShippedSkinStart : public ShippedSkinTest, public ::testing::WithParamInterface<Case> {};

TEST_P(ShippedSkinStart, TheStartAppliesTheStoredSkinAndSizesThePanel) {
  const Case& c = GetParam();
  installShippedSkins();
  writeSetting("Skin", c.skin);
  startWithChannels(2);
  TForm1& p = *Form1;
  EXPECT_EQ(p.size(), c.panel);
  expectBuiltInFaceAround(c.skin);
  for (const gui::TImage* i : {p.Image1, p.Image3, p.Image4, p.Image11, p.Image14, p.Image15,
                               p.Image20, p.Image21, p.ImageC, p.ImageN})
    EXPECT_EQ(i->Picture().Graphic() != nullptr, c.ownPictures) << i->objectName().toStdString();
  EXPECT_EQ(p.RxSlider2->Orientation() == rxslider::soVertical, c.ownPictures);
  EXPECT_EQ(p.RxSlider2->GetImage(rxslider::siVThumb)->Image() ==
                p.RxSlider7->GetImage(rxslider::siVThumb)->Image(),
            !c.ownPictures);
}

INSTANTIATE_TEST_SUITE_P(Skins, ShippedSkinStart,
                         ::testing::Values(Case{"Amber", {409, 161}, true},
                                           Case{"Graphite", {344, 150}, true}),
                         [](const auto& info) { return std::string(info.param.skin); });

TEST_F(ShippedSkinTest, NoneKeepsTheBuiltInLook) {
  installShippedSkins();
  writeSetting("Skin", "NONE");
  startWithChannels(2);
  EXPECT_EQ(Form1->size(), QSize(409, 161));
  EXPECT_EQ(Form1->Image2->Picture().Width(), 409);
  EXPECT_EQ(SkinFolderNames().size(), 3);
}

// The settings dialog's skin list applies each skin at once, and "none" gives the built-in
// look back without a restart, pixel for pixel. The windows around the panel keep their face.
TEST_F(ShippedSkinTest, TheDialogSwitchesSkinsAndBackToNoneAtOnce) {
  installShippedSkins();
  startWithChannels(2);
  const QImage builtIn = Form1->grab().toImage();
  for (const auto& [skin, size] : {std::pair{"Graphite", QSize(344, 150)},
                                   std::pair{"Amber", QSize(409, 161)},
                                   std::pair{"none", QSize(409, 161)}}) {
    choose(skin);
    EXPECT_EQ(Settings.Skin, skin);
    EXPECT_EQ(Form1->size(), size) << skin;
    EXPECT_EQ(Form1->grab().toImage() == builtIn, std::string(skin) == "none") << skin;
    expectBuiltInFaceAround(skin);
  }
  EXPECT_EQ(Form1->RxSlider2->Orientation(), rxslider::soVertical);
  choose("none");  // a second time changes nothing
  EXPECT_EQ(Form1->grab().toImage(), builtIn);
}

// A skin's frequency field in a font taller than the built-in one: "none" gives the field its
// height, arrows and the whole look back (the field is never lower than its font).
TEST_F(ShippedSkinTest, NoneAfterATallerFieldFontGivesTheFieldItsPlaceBack) {
  installShippedSkins();
  std::filesystem::create_directories(folder_.file("SKINS/Tall"));
  folder_.write("SKINS/Tall/skin.ini",
                "[FreqSpin]\nTop=101\nLeft=30\nWidth=91\nHeight=30\nFontName=Monospace\n"
                "FontSize=24\n");
  startWithChannels(2);
  const QRect field = Form1->RxSpinEdit1->geometry();
  const QImage builtIn = Form1->grab().toImage();
  choose("Tall");
  ASSERT_EQ(Form1->RxSpinEdit1->Font().Size(), 24);
  choose("none");
  EXPECT_EQ(Form1->RxSpinEdit1->geometry(), field);
  EXPECT_EQ(Form1->grab().toImage(), builtIn);
}

// A panel that started with a skin, in another language than the built-in texts, goes back to
// the built-in look as well, its option labels sized to their texts.
TEST_F(ShippedSkinTest, NoneAfterAStartWithASkinGivesTheBuiltInLook) {
  installShippedSkins();
  std::filesystem::copy(platform::ExecutableFolder() + "Languages", folder_.file("Languages"),
                        std::filesystem::copy_options::recursive);
  writeSetting("Skin", "Graphite");
  writeSetting("Language", "English");
  startWithChannels(2);
  ASSERT_EQ(Form1->size(), QSize(344, 150));
  choose("none");
  TForm1& p = *Form1;
  EXPECT_EQ(p.size(), QSize(409, 161));
  EXPECT_EQ(p.Image2->Picture().Width(), 409);
  EXPECT_EQ(p.Image2->geometry(), QRect(0, 0, 409, 161));
  EXPECT_EQ(SkinEndColorActive, 16776960u);
  EXPECT_EQ(p.Gradient1->EndColor(), SkinEndColorActive);
  EXPECT_EQ(p.RxLabel1->ShadowSize(), 1);
  EXPECT_NE(p.SpeedButton5->icon().cacheKey(), 0);
  for (gui::TCustomLabel* label : {p.Label4, p.Label5, p.Label6, p.Label7, p.Label8, p.Label9})
    EXPECT_GE(label->Width(), label->Canvas().TextWidth(label->Caption())) << label->Caption();
}

}  // namespace
}  // namespace skin_test
