// Channel names typed with letters that Windows-1251 lacks: kept through the channel list's "Ok",
// channels.ini and a restart, and shown whole in the tray menu, the title, the panel, the OSD and
// the tray tip. Names of Windows-1251 letters are stored in Windows-1251, as before.
#include <QAction>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QWindow>

#include <fstream>
#include <iterator>

#include "PanelFixture.h"
#include "controls/RxLabel.h"
#include "controls/Rxshell.h"
#include "core/Channels.h"
#include "gui/Cp1251.h"
#include "gui/CustomEdit.h"
#include "gui/CustomLabel.h"
#include "support/qt/EventWait.h"
#include "viewer/Clist.h"
#include "viewer/ViewerGlobals.h"
#include "viewer/Vyxu.h"

namespace viewer_test {
namespace {

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

class ChannelNameTextTest : public PanelTest {
protected:
  // The channel list opened on the first row, its name field emptied and holding the keyboard.
  static void openNameField() {
    finishStartup();  // the start-up tick would take the activation from the list
    Form1->SpeedButton2Click();
    Form6->activateWindow();
    ASSERT_TRUE(test_support::RunUntil([] { return Form6->isActiveWindow(); }));
    Form6->Edit2->setFocus();
    ASSERT_TRUE(test_support::RunUntil([] { return Form6->Edit2->hasFocus(); }));
    Form6->Edit2->clear();
  }
  // A key of a German keyboard, as the window gets it.
  static void press(Qt::Key key, const QString& text) {
    for (QEvent::Type t : {QEvent::KeyPress, QEvent::KeyRelease}) {
      QKeyEvent e(t, key, Qt::NoModifier, text);
      QCoreApplication::sendEvent(Form6->windowHandle(), &e);
    }
  }
  // Text an input method commits, as Japanese is typed.
  static void commit(const QString& text) {
    QInputMethodEvent e;
    e.setCommitString(text);
    QCoreApplication::sendEvent(Form6->Edit2, &e);
  }
  // Whether channels.ini holds the line `line`, exactly these bytes.
  bool storedLine(const std::string& line) const {
    std::ifstream in(folder_.file("channels.ini"), std::ios::binary);
    const std::string ini(std::istreambuf_iterator<char>(in), {});
    for (size_t at = ini.find(line); at != std::string::npos; at = ini.find(line, at + 1)) {
      const size_t end = at + line.size();
      const bool lineStart = at == 0 || ini[at - 1] == '\n';
      if (lineStart && (end == ini.size() || ini[end] == '\r' || ini[end] == '\n')) return true;
    }
    return false;
  }
  // Everywhere the panel shows the current channel's name.
  static void expectShown(const QString& name, int row) {
    EXPECT_EQ(Form1->PopupMenu4->actions().at(row)->text(), name) << "tray menu";
    EXPECT_EQ(Form1->windowTitle(), "The Vyx98 - " + name + " (" + QString::number(row + 1) + ")");
    EXPECT_EQ(gui::FromCp1251(Form1->Label1->Caption()), name) << "panel";
    EXPECT_EQ(gui::FromCp1251(Form1->Label2->Caption()), name) << "OSD";
    EXPECT_EQ(Form1->RxTrayIcon1->IconData().tip, name) << "tray tip";
  }
};

TEST_F(ChannelNameTextTest, ATypedNameKeepsEveryCharacterThroughOkAndARestart) {
  const std::string russian = gui::ToCp1251(u("Первый"));
  startWith({kOneStation, {russian, 59.25, 3}});
  openNameField();
  press(Qt::Key_Udiaeresis, u("Ü"));
  press(Qt::Key_Space, " ");
  commit(u("日本"));
  ASSERT_EQ(Form6->Edit2->text(), u("Ü 日本"));
  Form6->Button6->click();  // Ok

  const std::string utf8 = "\xC3\x9C \xE6\x97\xA5\xE6\x9C\xAC";
  EXPECT_EQ(ChannelTable[0].Name, utf8);
  expectShown(u("Ü 日本"), 0);
  EXPECT_EQ(bye(), 0);
  EXPECT_TRUE(storedLine("Name=" + utf8));
  EXPECT_TRUE(storedLine("Name=\xCF\xE5\xF0\xE2\xFB\xE9"))
      << "Первый in Windows-1251, as before";

  TearDown();
  SetUp();
  ASSERT_EQ(start(), 0);
  EXPECT_EQ(ChannelTable[0].Name, utf8);
  expectShown(u("Ü 日本"), 0);
  EXPECT_EQ(Form1->PopupMenu4->actions().at(1)->text(), u("Первый"));
}

// A name longer than the table keeps, or than the title and the tray tip show, is cut between
// two characters.
TEST_F(ChannelNameTextTest, ALongNameIsCutBetweenCharacters) {
  startWith({kOneStation});
  openNameField();
  commit(QString(100, QChar(u'日')));  // 300 bytes of UTF-8
  Form6->Button6->click();
  EXPECT_EQ(ChannelTable[0].Name.size(), 258u);
  EXPECT_EQ(gui::FromCp1251(ChannelTable[0].Name), QString(86, QChar(u'日')));
  EXPECT_EQ(Form1->windowTitle(), "The Vyx98 - " + QString(9, QChar(u'日')));
  EXPECT_EQ(Form1->RxTrayIcon1->IconData().tip, QString(21, QChar(u'日')));
}

}  // namespace
}  // namespace viewer_test
