// The six windows at their default sizes in Russian and in English: every text the language
// file sets fits its control, and a control that grew with its text lies over no sibling it
// left free before; screenshots of every window (and every page) written to VYX_SCREENSHOT_DIR.
#include <QAbstractButton>
#include <QFontMetrics>
#include <QComboBox>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "LanguageFixture.h"
#include "platform/capture/CaptureWindow.h"
#include "recording/CaptInternal.h"
#include "recording/VideoFormatDialog.h"
#include "recording/VideoSourceDialog.h"
#include "gui/ScreenFit.h"
#include "looks/Language.h"
#include "viewer/Range.h"
#include "viewer/Schu.h"
#include "viewer/ScreenshotPath.h"

namespace language_test {
namespace {

struct Window {
  LanguageWindow id;
  const char* file;
};

const Window kWindows[] = {{LanguageWindow::Panel, "panel"},
                           {LanguageWindow::Scheduler, "scheduler"},
                           {LanguageWindow::Capture, "capture_window"},
                           {LanguageWindow::ScanDialog, "scan_dialog"},
                           {LanguageWindow::ChannelList, "channel_list"},
                           {LanguageWindow::Settings, "settings"}};

QWidget* windowOf(LanguageWindow id) { return LanguageTargetControl({0, id, {}, nullptr, -1}); }

// Where the text stands, the room it has, and the room it needs; none for a control without a
// single-line caption.
struct Room {
  int has = 0;
  int needs = 0;
};

Room roomOf(QWidget* w) {
  // A label of our own that sizes itself is checked by the overlaps.
  if (auto* own = dynamic_cast<gui::TCustomLabel*>(w)) {
    if (own->AutoSize() || own->WordWrap() || own->Caption().empty()) return {};
    return {own->width(), own->Canvas().TextWidth(own->Caption())};
  }
  if (auto* button = qobject_cast<QAbstractButton*>(w)) {
    if (button->text().isEmpty()) return {};
    return {button->width() + 2, button->sizeHint().width()};
  }
  if (auto* label = qobject_cast<QLabel*>(w)) {
    if (label->wordWrap() || label->text().isEmpty()) return {};
    return {label->width(), label->fontMetrics().horizontalAdvance(label->text())};
  }
  if (auto* group = qobject_cast<QGroupBox*>(w))
    return {group->width(), group->fontMetrics().horizontalAdvance(group->title()) + 16};
  return {};
}

using Geometries = std::map<const QWidget*, QRect>;

class LanguageLookTest : public LanguageTest {
protected:
  // Every page of the window in view in turn: captions that show must fit. Screenshots of a
  // skinned program are named after the skin.
  void checkWindow(const Window& window, const char* language, const std::string& skin = "") {
    QWidget* form = windowOf(window.id);
    auto* pages = form->findChild<QTabWidget*>("PageControl1");
    const int count = pages ? pages->count() : 1;
    for (int page = 0; page < count; ++page) {
      if (pages) pages->setCurrentIndex(page);
      processEvents();
      for (const LanguageTarget& t : LanguageTargets()) {
        if (t.window != window.id || t.kind != LanguageTargetKind::Caption) continue;
        QWidget* w = LanguageTargetControl(t);
        if (!w->isVisibleTo(form)) continue;
        const Room room = roomOf(w);
        EXPECT_LE(room.needs, room.has) << language << ": " << window.file << "'s " << t.name
                                        << " clips \"" << captionOf(w).toStdString() << '"'
                                        << " (" << room.needs << " > " << room.has << ")";
      }
      const std::string name = (skin.empty() ? "" : skin + "_") + window.file +
                               (pages ? "_" + std::to_string(page) : "") + "_" + language + ".png";
      EXPECT_TRUE(form->grab().save(viewer_test::screenshotPath(name.c_str())));
    }
    if (pages) pages->setCurrentIndex(0);
  }

  static Geometries geometries(QWidget* form) {
    Geometries g;
    for (const QWidget* w : form->findChildren<QWidget*>()) g[w] = w->geometry();
    return g;
  }

  // A control that moved or grew with its text must not cover a sibling it did not cover.
  static void expectNoNewOverlap(QWidget* form, const Geometries& before, const char* file) {
    for (const QWidget* w : form->findChildren<QWidget*>()) {
      if (!w->isVisibleTo(form) || before.at(w) == w->geometry()) continue;
      for (const QWidget* other : w->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other == w || !other->isVisibleTo(form)) continue;
        if (before.at(w).intersects(before.at(other))) continue;
        EXPECT_FALSE(w->geometry().intersects(other->geometry()))
            << file << ": " << w->objectName().toStdString() << " over "
            << other->objectName().toStdString();
      }
    }
  }
};

// Under the built-in look ("none") and each shipped skin, which dresses the panel alone.
class EveryWindowLook : public LanguageLookTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(EveryWindowLook, HoldsItsTextsInRussianAndEnglish) {
  const std::string skin = GetParam();
  installShippedLanguages();
  std::filesystem::copy(platform::ExecutableFolder() + "SKINS", folder_.file("SKINS"),
                        std::filesystem::copy_options::recursive);
  writeSetting("Language", "Russian");
  writeSetting("Skin", skin);
  startWithChannels(3);
  const std::string shots = skin == "none" ? "" : skin;
  std::map<LanguageWindow, Geometries> russian;
  for (const Window& w : kWindows) {
    windowOf(w.id)->show();
    processEvents();
    checkWindow(w, "ru", shots);
    russian[w.id] = geometries(windowOf(w.id));
  }
  LoadLanguage("English");
  for (const Window& w : kWindows) {
    processEvents();
    checkWindow(w, "en", shots);
    // The settings dialog places its controls in layouts, which keep them apart.
    if (w.id != LanguageWindow::Settings)
      expectNoNewOverlap(windowOf(w.id), russian[w.id], w.file);
  }
}

// Every text a dialog shows: window title, labels, group titles, buttons and list items.
QStringList textsOf(QDialog& dialog) {
  QStringList texts{dialog.windowTitle()};
  for (QWidget* w : dialog.findChildren<QWidget*>()) {
    if (auto* label = qobject_cast<QLabel*>(w)) texts << label->text();
    if (auto* group = qobject_cast<QGroupBox*>(w)) texts << group->title();
    if (auto* button = qobject_cast<QAbstractButton*>(w)) texts << button->text();
    if (auto* combo = qobject_cast<QComboBox*>(w))
      for (int i = 0; i < combo->count(); ++i) texts << combo->itemText(i);
  }
  return texts;
}

bool cyrillic(const QString& text) {
  return std::any_of(text.begin(), text.end(),
                     [](QChar c) { return c.unicode() >= 0x400 && c.unicode() < 0x500; });
}

// The windows a window manager frames carry their titles in the windows' language (the capture
// window, channel list and scheduler kept their English titles over Russian texts).
TEST_F(LanguageLookTest, WindowTitlesSpeakTheChosenLanguage) {
  installShippedLanguages();
  writeSetting("Language", "Russian");
  startWithChannels(1);
  const LanguageWindow framed[] = {LanguageWindow::Scheduler, LanguageWindow::Capture,
                                   LanguageWindow::ScanDialog, LanguageWindow::ChannelList,
                                   LanguageWindow::Settings};
  for (const char* language : {"Russian", "English"}) {
    LoadLanguage(language);
    for (LanguageWindow id : framed) {
      const QString title = windowOf(id)->windowTitle();
      EXPECT_EQ(cyrillic(title), std::string(language) == "Russian")
          << language << ": \"" << title.toStdString() << '"';
    }
  }
}

// The capture driver's three dialogs (video source, video format, compression) speak the
// language the windows speak: Russian titles by default, no Russian word left in English.
TEST_F(LanguageLookTest, TheDriversDialogsSpeakTheChosenLanguage) {
  installShippedLanguages();
  startWithChannels(1);
  const std::vector<QSize> sizes{{768, 576}, {384, 288}};
  struct Language {
    const char* name;
    const char* file;
    const char* sourceTitle;
  };
  for (const Language& language : {Language{"Russian", "ru", "Источник видео"},
                                   Language{"English", "en", "Video source"}}) {
    LoadLanguage(language.name);
    VideoSourceDialog source(nullptr);
    VideoFormatDialog format(nullptr, sizes, sizes[0], platform::AviVideoCodec::Mjpeg);
    const std::unique_ptr<QInputDialog> codec =
        capt::VideoCodecDialog(nullptr, platform::AviVideoCodec::Raw);
    EXPECT_EQ(source.windowTitle(), QString::fromUtf8(language.sourceTitle));
    const std::pair<QDialog*, const char*> dialogs[] = {
        {&source, "video_source"}, {&format, "video_format"}, {codec.get(), "video_compression"}};
    for (auto [dialog, file] : dialogs) {
      dialog->show();
      processEvents();
      for (const QString& text : textsOf(*dialog)) {
        if (std::string(language.file) == "en") {
          EXPECT_FALSE(cyrillic(text)) << file << ": \"" << text.toStdString() << '"';
        }
      }
      const std::string shot = std::string(file) + "_" + language.file + ".png";
      EXPECT_TRUE(dialog->grab().save(viewer_test::screenshotPath(shot.c_str())));
      dialog->hide();
    }
    EXPECT_TRUE(cyrillic(codec->windowTitle()) == (std::string(language.file) == "ru"));
  }
}

INSTANTIATE_TEST_SUITE_P(Skins, EveryWindowLook, ::testing::Values("none", "Amber", "Graphite"),
                         [](const auto& info) { return std::string(info.param); });

// The settings dialog in either language, placed anywhere on a 1024x768 or an 800x600 screen:
// it takes the size its texts need and lies inside the screen. Switched to Russian while shown
// near the right edge of the screen it is on, it grows and stays inside.
TEST_F(LanguageLookTest, SettingsDialogFitsTheScreenInEitherLanguage) {
  installShippedLanguages();
  writeSetting("Language", "English");
  startWithChannels(1);
  TForm7& form = *Form7;
  const QSize stored(464, 398);
  for (const char* language : {"Russian", "English"}) {
    LoadLanguage(language);
    for (const QRect& area : {QRect(0, 0, 1024, 768), QRect(0, 0, 800, 600)}) {
      for (const QPoint& at : {area.bottomRight() - QPoint(60, 40), QPoint(-300, -200)}) {
        form.move(at);
        gui::FitIntoArea(&form, area, true, stored);
        const std::string where = std::string(language) + " on " +
                                  std::to_string(area.width()) + "x" +
                                  std::to_string(area.height());
        EXPECT_TRUE(area.contains(form.frameGeometry())) << where;
        EXPECT_GE(form.width(), form.sizeHint().width()) << where;
        EXPECT_GE(form.height(), form.sizeHint().height()) << where;
      }
    }
  }

  const QRect screen = gui::AvailableScreenArea(&form);
  form.show();
  processEvents();
  const int englishWidth = form.width();
  form.move(screen.right() - form.frameGeometry().width() - 2, screen.top() + 10);
  const QList<QListWidgetItem*> russian = form.ListBox3->findItems("Russian", Qt::MatchExactly);
  ASSERT_EQ(russian.size(), 1);
  form.ListBox3->setCurrentItem(russian[0]);
  form.ListBox3Click();
  processEvents();
  EXPECT_GT(form.width(), englishWidth) << "the Russian texts are longer";
  EXPECT_TRUE(screen.contains(form.frameGeometry()))
      << form.x() << "," << form.y() << " " << form.width() << "x" << form.height();
  form.hide();
}

}  // namespace
}  // namespace language_test
