// The colour and font boxes in the styles with a text field: what the field's text means, what
// typing into it fires, that Enter adds nothing to the lists, and a font installed while the box
// is open showing up in its list.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "controls/Rxcombos.h"
#include "controls/RxcombosFontList.h"
#include "support/qt/EventWait.h"

namespace {

using namespace rxcombos;

void key(QWidget* widget, int which, const QString& text = QString()) {
  QKeyEvent press(QEvent::KeyPress, which, Qt::NoModifier, text);
  QApplication::sendEvent(widget, &press);
  QKeyEvent release(QEvent::KeyRelease, which, Qt::NoModifier, text);
  QApplication::sendEvent(widget, &release);
}

// Types `text` over the whole field, one key at a time, as the user does.
void typeOver(QLineEdit* field, const QString& text) {
  field->selectAll();
  for (QChar c : text) key(field, c.toUpper().unicode(), QString(c));
}

void pressEnter(QLineEdit* field) { key(field, Qt::Key_Return); }

const TOwnerDrawComboStyle kFieldStyles[] = {csDropDown, csSimple};

}  // namespace

// The field's text is read as an item's name in any letter case, else as a number, else the
// stored colour stands; each key that gives a new colour runs OnChange once.
TEST(ColorComboBoxField, TypingReadsTheTextAsAColour) {
  struct Case {
    const char* typed;
    gui::TColor color;
    int changes;
  } cases[] = {
      {"Teal", gui::clTeal, 1},
      {"navy", gui::clNavy, 1},
      {"255", gui::clRed, 3},       // 2, 25, 255
      {"$FF0000", gui::clBlue, 6},  // $F, $FF, $FF0 ...
      {"0x00FF00", gui::clLime, 5}, // 0x0 is 0 (black), then 0xF ...
      {"Teal2", gui::clTeal, 1},    // a text that names nothing keeps the colour read last
      {"clRed", gui::clWhite, 0},
  };
  for (TOwnerDrawComboStyle style : kFieldStyles) {
    SCOPED_TRACE(style);
    for (const Case& c : cases) {
      SCOPED_TRACE(c.typed);
      TColorComboBox box;
      box.SetStyle(style);
      box.SetColorValue(gui::clWhite);
      ASSERT_EQ(box.currentIndex(), 15);
      int changes = 0;
      box.OnChange = [&] { ++changes; };
      typeOver(box.lineEdit(), c.typed);
      EXPECT_EQ(box.lineEdit()->text(), c.typed) << "the field keeps what was typed";
      EXPECT_EQ(box.currentIndex(), -1);
      EXPECT_EQ(box.ColorValue(), c.color);
      EXPECT_EQ(changes, c.changes);
    }
  }
}

// Enter, or leaving the field, takes nothing into the list and selects nothing: no click, and no
// change beyond what the typing fired, also for a text that names an item.
TEST(ColorComboBoxField, EnterAddsNoItemAndClicksNothing) {
  const char* typed[] = {"Teal2", "Teal"};
  for (TOwnerDrawComboStyle style : kFieldStyles) {
    for (const char* text : typed) {
      SCOPED_TRACE(text);
      TColorComboBox box;
      box.SetStyle(style);
      int changes = 0, clicks = 0;
      box.OnChange = [&] { ++changes; };
      box.OnClick = [&] { ++clicks; };
      typeOver(box.lineEdit(), text);
      ASSERT_EQ(changes, 1) << "\"Teal\" on the way";
      pressEnter(box.lineEdit());
      emit box.lineEdit()->editingFinished();  // as when the focus leaves
      EXPECT_EQ(box.count(), 16);
      for (int i = 0; i < box.count(); ++i) EXPECT_NE(box.itemText(i), "Teal2");
      EXPECT_EQ(box.currentIndex(), -1);
      EXPECT_EQ(box.lineEdit()->text(), text);
      EXPECT_EQ(box.ColorValue(), gui::clTeal);
      EXPECT_EQ(changes, 1);
      EXPECT_EQ(clicks, 0);
    }
  }
}

// A new style shows the stored colour as that style does: a field gets its name, also for a
// colour no entry holds; the change fires nothing, and the colour reads the same.
TEST(ColorComboBoxField, ANewStyleShowsTheStoredColour) {
  struct Case {
    gui::TColor color;
    const char* text;
    int index;
  } cases[] = {{0x123456, "$00123456", -1}, {gui::clTeal, "Teal", 6}};
  for (TOwnerDrawComboStyle style : kFieldStyles) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.text);
      TColorComboBox box;
      box.SetColorValue(c.color);
      int changes = 0;
      box.OnChange = [&] { ++changes; };
      box.SetStyle(style);
      EXPECT_EQ(box.lineEdit()->text(), c.text);
      EXPECT_EQ(box.ColorValue(), c.color);
      box.SetStyle(csDropDownList);
      EXPECT_EQ(box.currentIndex(), c.index);
      EXPECT_EQ(box.ColorValue(), c.color);
      EXPECT_EQ(changes, 0);
    }
  }
}

// A colour no item holds shows its name, without "cl", in the field; the name reads back as that
// colour. The list-only style shows nothing and still reads the colour.
TEST(ColorComboBoxField, AColourOutsideTheListShowsItsName) {
  struct Case {
    gui::TColor color;
    const char* text;
  } cases[] = {
      {0x123456, "$00123456"},
      {gui::clBtnFace, "BtnFace"},
      {gui::clNone, "None"},
  };
  for (TOwnerDrawComboStyle style : kFieldStyles) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.text);
      TColorComboBox box;
      box.SetStyle(style);
      int changes = 0;
      box.OnChange = [&] { ++changes; };
      box.SetColorValue(c.color);
      EXPECT_EQ(box.currentIndex(), -1);
      EXPECT_EQ(box.lineEdit()->text(), c.text);
      EXPECT_EQ(box.ColorValue(), c.color);
      EXPECT_EQ(changes, 1);
      box.SetColorValue(gui::clTeal);
      EXPECT_EQ(box.lineEdit()->text(), "Teal");
      EXPECT_EQ(box.ColorValue(), gui::clTeal);
    }
  }
  TColorComboBox list;
  list.SetColorValue(0x123456);
  EXPECT_EQ(list.currentIndex(), -1);
  EXPECT_EQ(list.currentText(), "");
  EXPECT_EQ(list.ColorValue(), 0x123456);
}

// Typing selects the face the text names, in any letter case, and runs OnChange for every edit;
// Enter adds no face that is not installed.
TEST(FontComboBoxField, TypingSelectsTheFaceAndEnterAddsNone) {
  for (TOwnerDrawComboStyle style : kFieldStyles) {
    SCOPED_TRACE(style);
    TFontComboBox box;
    box.SetStyle(style);
    const int faces = box.count();
    const int mono = box.findText("DejaVu Sans Mono");
    ASSERT_GE(mono, 0);
    int changes = 0;
    box.OnChange = [&] { ++changes; };

    typeOver(box.lineEdit(), "dejavu sans mono");
    EXPECT_EQ(box.currentIndex(), mono);
    EXPECT_EQ(box.FontName(), "DejaVu Sans Mono");
    EXPECT_EQ(changes, 16) << "one for each key";

    changes = 0;
    typeOver(box.lineEdit(), "No Such Face");
    EXPECT_EQ(box.currentIndex(), -1);
    EXPECT_EQ(changes, 12);
    pressEnter(box.lineEdit());
    EXPECT_EQ(box.count(), faces);
    EXPECT_EQ(box.findText("No Such Face"), -1);
    EXPECT_EQ(box.FontName(), "No Such Face");
    EXPECT_EQ(changes, 12);
  }
}

namespace {

// The process's fonts from a configuration of its own: one font folder, its cache beside it.
// The test programs' pinned fonts come back afterwards.
class OwnFontFolder {
public:
  // The font folder is made now or, without `made`, by the first Install.
  explicit OwnFontFolder(bool made) {
    const char* pinned = std::getenv("FONTCONFIG_FILE");
    if (pinned) pinned_ = pinned;
    fonts_ = dir_.filePath("fonts");
    if (made) QDir().mkpath(fonts_);
    const QString conf = dir_.filePath("fonts.conf");
    QFile file(conf);
    if (file.open(QIODevice::WriteOnly)) {
      file.write(QString("<?xml version=\"1.0\"?>\n<fontconfig><dir>%1</dir><cachedir>%2</cachedir>"
                         "</fontconfig>\n")
                     .arg(fonts_, dir_.filePath("cache"))
                     .toUtf8());
    }
    file.close();
    setenv("FONTCONFIG_FILE", conf.toLocal8Bit().constData(), 1);
    ReloadFonts();
  }
  ~OwnFontFolder() {
    if (pinned_) setenv("FONTCONFIG_FILE", pinned_->c_str(), 1);
    else unsetenv("FONTCONFIG_FILE");
    ReloadFonts();
  }
  bool Install(const char* file) {
    QDir().mkpath(fonts_);
    return QFile::copy(QString("/usr/share/fonts/truetype/dejavu/") + file,
                       fonts_ + "/" + file);
  }

private:
  QTemporaryDir dir_;
  QString fonts_;
  std::optional<std::string> pinned_;
};

}  // namespace

// Linux sends no font-change message: the box sees the font folders change and fills its list
// again, keeping the face shown; also when the folder itself is new (a user's first font). The
// name shown stays the same, so nothing changes for OnChange.
TEST(FontComboBoxField, AFaceInstalledWhileTheBoxIsOpenIsListed) {
  for (bool folderMade : {true, false}) {
    SCOPED_TRACE(folderMade ? "into a font folder" : "into a new font folder");
    OwnFontFolder folder(folderMade);
    TFontComboBox box;
    box.show();
    box.SetFontName("DejaVu Sans");
    ASSERT_EQ(box.findText("DejaVu Serif"), -1);
    int changes = 0;
    box.OnChange = [&] { ++changes; };

    ASSERT_TRUE(folder.Install("DejaVuSerif.ttf"));
    EXPECT_TRUE(test_support::RunUntil([&] { return box.findText("DejaVu Serif") >= 0; }));
    ASSERT_TRUE(folder.Install("DejaVuSans.ttf"));
    EXPECT_TRUE(test_support::RunUntil([&] { return box.currentIndex() >= 0; }));
    EXPECT_EQ(box.currentText(), "DejaVu Sans");
    EXPECT_EQ(changes, 0) << "the face shown came into the list under the name it had";
  }
}
