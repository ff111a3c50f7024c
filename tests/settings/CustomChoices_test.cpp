// The settings dialog's driver, aspect and caption-bar choices: the capture driver and the
// TV-standard path, the aspect ratio, the second caption bar and the frame, and the OSD font
// preview against the OSD's own font.
#include <QButtonGroup>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>

#include "core/TvStandardPath.h"
#include "gui/Colors.h"
#include "gui/FontRequest.h"
#include "settings/CustomInternal.h"
#include "settings/SettingsFixture.h"
#include "sim/SimVideoDevices.h"
#include "support/qt/EventWait.h"
#include "support/qt/WidgetInput.h"
#include "viewer/OsdWindow.h"

namespace {

class DialogChoicesTest : public SettingsDialogTest {
protected:
  void choose(QButtonGroup* group, int id) { group->button(id)->click(); }
};

// VfW detaches the path, WDM attaches it, and "Auto" attaches it only where a capture device
// with a tuner is present; without one it stores the choice and leaves the path as it was.
TEST_F(DialogChoicesTest, DriverChoiceAttachesOrDetachesTheStandardPath) {
  struct Case {
    const char* what;
    bool attachedBefore;
    int choice;
    bool tuner;
    bool lookupFails;
    bool attachedAfter;
    bool reSet;
  };
  const Case cases[] = {
      {"VfW", true, 0, true, false, false, true},
      {"WDM", false, 1, false, false, true, true},
      {"WDM, the devices cannot be looked through", false, 1, true, true, false, false},
      {"Auto with a tuner", false, 2, true, false, true, true},
      {"Auto without a tuner", false, 2, false, false, false, false},
      {"Auto without a tuner keeps an attached path", true, 2, false, false, true, false},
  };
  TForm7& form = dialog();
  for (const Case& c : cases) {
    ComDetach();
    sim::VideoDevices().reset();
    ComActive = c.attachedBefore;
    if (c.attachedBefore) {
      ASSERT_TRUE(ComAttach());
    }
    Settings.WDMDriver = 7;
    sim::VideoDevices().devices()[0].hasTuner = c.tuner;
    sim::VideoDevices().setLookupFails(c.lookupFails);
    calls.clear();

    choose(form.RadioGroup2Items, c.choice);

    EXPECT_EQ(Settings.WDMDriver, uint32_t(c.choice)) << c.what;
    EXPECT_EQ(ComActive, c.attachedAfter) << c.what;
    EXPECT_EQ(sim::VideoDevices().openBindings(), c.attachedAfter ? 1 : 0) << c.what;
    EXPECT_EQ(calls, c.reSet ? std::vector<std::string>{"reSet"} : std::vector<std::string>{})
        << c.what;
  }
}

TEST_F(DialogChoicesTest, CaptureDriverIsReconnectedOnlyToAnExistingTvWindow) {
  std::vector<int> reconnected;
  DialogHooks().reconnectDriver = [&](int driver) { reconnected.push_back(driver); };
  TForm7& form = dialog();
  choose(form.RadioGroup4Items, 2);
  EXPECT_EQ(Settings.Driver, 2u);
  Settings.TvWindowPresent = 0;
  choose(form.RadioGroup4Items, 1);
  EXPECT_EQ(Settings.Driver, 1u);
  EXPECT_EQ(reconnected, std::vector<int>{2});
}

TEST_F(DialogChoicesTest, AspectAndItsKeepingPlaceTheTvWindowAgain) {
  TForm7& form = dialog();
  choose(form.RadioGroup3Items, 2);
  EXPECT_EQ(Settings.SideCorrelation, 2);
  EXPECT_EQ(calls, std::vector<std::string>{"set34"});

  calls.clear();
  form.CheckBox9->setChecked(!form.CheckBox9->isChecked());
  form.CheckBox9->setChecked(true);
  EXPECT_EQ(Settings.KeepSideCorrelation, 1);
  form.CheckBox9->setChecked(false);
  EXPECT_EQ(Settings.KeepSideCorrelation, 0);
  // Placed again when keeping is switched on, not when it is switched off.
  EXPECT_EQ(calls, std::vector<std::string>{"set34"});
}

QColor windowColour(const QLabel* panel) { return panel->palette().color(QPalette::Window); }

TEST_F(DialogChoicesTest, CaptionPanelsFollowTheActivationAndLieOutOfView) {
  TForm7& form = dialog();
  for (const QLabel* panel : {form.Panel1, form.Panel3}) {
    EXPECT_LT(panel->geometry().bottom(), 0) << "above the client area";
    EXPECT_EQ(panel->palette().color(QPalette::WindowText), gui::ToQColor(gui::clCaptionText));
  }
  form.Timer2Timer();
  EXPECT_EQ(windowColour(form.Panel1), gui::ToQColor(gui::clInactiveCaption));
  form.show();
  form.activateWindow();
  ASSERT_TRUE(test_support::RunUntil([&] { return form.isActiveWindow(); }));
  form.Timer2Timer();
  for (const QLabel* panel : {form.Panel1, form.Panel3})
    EXPECT_EQ(windowColour(panel), gui::ToQColor(gui::clActiveCaption));
}

TEST_F(DialogChoicesTest, CaptionBarDragsTheDialogAndItsCloseBoxHidesIt) {
  bool panelShown = false;
  DialogHooks().showMainPanel = [&] { panelShown = true; };
  TForm7& form = dialog();
  form.show();
  const QPoint from = form.pos();
  testing_support::PressAt(form.Panel1, {5, 6});
  EXPECT_EQ(windowColour(form.Panel3), gui::ToQColor(gui::clActiveCaption));
  testing_support::MoveTo(form.Panel1, {25, 16});
  EXPECT_EQ(form.pos(), from + QPoint(20, 10));
  testing_support::ReleaseAt(form.Panel1, {25, 16});
  testing_support::MoveTo(form.Panel1, {40, 40});
  EXPECT_EQ(form.pos(), from + QPoint(20, 10)) << "the drag has ended";

  testing_support::PressAt(form.Panel3, {5, 5});
  testing_support::ReleaseAt(form.Panel3, {5, 5});
  EXPECT_FALSE(form.isVisible());
  EXPECT_TRUE(panelShown);
}

TEST_F(DialogChoicesTest, DialogHasItsOnePixelFrame) {
  TForm7& form = dialog();
  form.show();
  const QImage image = form.grab().toImage();
  const int w = image.width(), h = image.height();
  const QRgb grey = gui::ToQColor(0x808080).rgb();
  EXPECT_EQ(image.pixel(0, h / 2), QColor(Qt::white).rgb()) << "left";
  EXPECT_EQ(image.pixel(0, 0), QColor(Qt::white).rgb()) << "from the top-left corner";
  EXPECT_EQ(image.pixel(w / 2, h - 1), grey) << "bottom";
  EXPECT_EQ(image.pixel(w - 1, h / 2), grey) << "right";
}

// The preview is drawn with the font the OSD makes at the same size, whatever the choices.
TEST_F(DialogChoicesTest, PreviewFontIsTheOsdFont) {
  struct Case {
    int widthMin;
    uint8_t pitch, family, charset;
    int32_t weight;
    uint8_t italic;
  };
  const Case cases[] = {
      {0, 0, 0x00, 1, 400, 0},   {9, 1, 0x30, 204, 700, 0}, {20, 2, 0x10, 161, 100, 1},
      {-5, 8, 0x20, 0, 0, 0},    {3, 0, 0x40, 2, 900, 1},   {0, 1, 0x50, 255, 500, 0},
  };
  Settings.OSDFontFace = std::string(40, 'Z');
  Settings.OSDFontHeightMin = 14;
  Settings.OSDFontHeightMax = 28;
  for (const Case& c : cases) {
    Settings.OSDFontWidthMin = c.widthMin;
    Settings.OSDFontPitch = c.pitch;
    Settings.OSDFontFamily = c.family;
    Settings.OSDFontCharset = c.charset;
    Settings.OSDFontWeight = c.weight;
    Settings.OSDFontItalic = c.italic;
    EXPECT_EQ(gui::FontOfRequest(OsdPreviewRequest(14, c.widthMin)), OsdQFont(OsdFontFor(0)))
        << "width " << c.widthMin << " pitch " << int(c.pitch) << " family " << int(c.family);
    const int widthAtMax = c.widthMin + 14;  // the OSD's width grows with its height
    EXPECT_EQ(gui::FontOfRequest(OsdPreviewRequest(28, widthAtMax)), OsdQFont(OsdFontFor(640)))
        << "at the largest size, width " << c.widthMin;
  }
}

}  // namespace
