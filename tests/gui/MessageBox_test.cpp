#include <QAbstractButton>
#include <QApplication>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

#include "gui/QtMessageBox.h"

using namespace gui;
using namespace platform;

TEST(QtMessageBox, FlagsMapToIconButtonsAndEscape) {
  struct Case {
    unsigned flags;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton, escapeButton;
    bool onTop;
  } cases[] = {
      {kMbOk, QMessageBox::NoIcon, QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok, false},
      {kMbOk | kMbIconStop, QMessageBox::Critical, QMessageBox::Ok, QMessageBox::Ok,
       QMessageBox::Ok, false},
      {kMbOkCancel | kMbIconWarning, QMessageBox::Warning, QMessageBox::Ok | QMessageBox::Cancel,
       QMessageBox::Ok, QMessageBox::Cancel, false},
      {kMbYesNo | kMbIconQuestion, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No,
       QMessageBox::Yes, QMessageBox::No, false},
      {kMbIconInformation | kMbSystemModal, QMessageBox::Information, QMessageBox::Ok,
       QMessageBox::Ok, QMessageBox::Ok, true},
      {kMbYesNoCancel | kMbIconQuestion, QMessageBox::Question,
       QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes,
       QMessageBox::Cancel, false},
      {0x2 | kMbIconStop, QMessageBox::Critical, QMessageBox::Ok, QMessageBox::Ok,
       QMessageBox::Ok, false},  // buttons the program never asks for show OK
  };
  for (const Case& c : cases) {
    MessageBoxStyle style = MessageBoxStyleFor(c.flags);
    EXPECT_EQ(style.icon, c.icon) << std::hex << c.flags;
    EXPECT_EQ(style.buttons, c.buttons) << std::hex << c.flags;
    EXPECT_EQ(style.defaultButton, c.defaultButton) << std::hex << c.flags;
    EXPECT_EQ(style.escapeButton, c.escapeButton) << std::hex << c.flags;
    EXPECT_EQ(style.stayOnTop, c.onTop) << std::hex << c.flags;
  }
}

TEST(QtMessageBox, ButtonsMapToResultCodes) {
  EXPECT_EQ(MessageBoxResultFor(QMessageBox::Ok), kIdOk);
  EXPECT_EQ(MessageBoxResultFor(QMessageBox::Cancel), kIdCancel);
  EXPECT_EQ(MessageBoxResultFor(QMessageBox::Yes), kIdYes);
  EXPECT_EQ(MessageBoxResultFor(QMessageBox::No), kIdNo);
  for (int result : {kIdOk, kIdCancel, kIdAbort, kIdRetry, kIdIgnore, kIdYes, kIdNo, kIdNoToAll,
                     kIdYesToAll, kIdHelp})
    EXPECT_EQ(MessageBoxResultFor(StandardButtonFor(result)), result) << result;
  EXPECT_EQ(StandardButtonFor(kIdAll), QMessageBox::NoButton);
}

TEST(MessageBoxButtons, DefaultAndEscapeOfANamedSet) {
  struct Case {
    std::vector<int> buttons;
    int defaultButton, escapeButton;
  } cases[] = {
      {{kIdYes, kIdNo, kIdOk, kIdCancel}, kIdOk, kIdCancel},
      {{kIdYes, kIdNo, kIdYesToAll}, kIdYes, kIdNo},
      {{kIdAbort, kIdRetry, kIdIgnore}, kIdAbort, kIdCancel},
      {{kIdRetry, kIdOk}, kIdOk, kIdOk},
      {{}, kIdOk, kIdCancel},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DefaultMessageBoxButton(c.buttons), c.defaultButton) << c.buttons.size();
    EXPECT_EQ(EscapeMessageBoxButton(c.buttons), c.escapeButton) << c.buttons.size();
  }
}

// A box that names its buttons shows those, answers the one clicked (All too, which has no
// standard button) and, closed without a click, its escape button's result.
TEST(QtMessageBox, ShowsExactlyTheNamedButtons) {
  const MessageBoxRequest request{"Replace the files?", "Confirm", kMbIconQuestion,
                                  {kIdYes, kIdNo, kIdAll, kIdNoToAll, kIdYesToAll}};
  struct Case {
    const char* press;  // a button's text without its '&', or nullptr to close the box
    int result;
  } cases[] = {{"All", kIdAll}, {"No to All", kIdNoToAll}, {nullptr, kIdNo}};
  for (const Case& c : cases) {
    QStringList shown;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      for (QAbstractButton* b : box->buttons()) shown << b->text().remove('&');
      if (!c.press) {
        box->reject();
        return;
      }
      for (QAbstractButton* b : box->buttons())
        if (b->text().remove('&') == c.press) b->click();
    });
    EXPECT_EQ(ShowQtMessageBox(request), c.result) << (c.press ? c.press : "closed");
    shown.sort();
    EXPECT_EQ(shown, QStringList({"All", "No", "No to All", "Yes", "Yes to All"}));
  }
}

// A caption longer than the box's text ("File not found" over a short file name) shows whole in
// the title bar: the box leaves room for it in a bold face beside the title bar's icon and its
// minimise, maximise and close buttons. A caption wider than the screen keeps the box on it.
TEST(QtMessageBox, IsWideEnoughForItsCaption) {
  struct Case {
    MessageBoxRequest request;
    bool fitsWhole;
  } cases[] = {
      {{"a.avi", "File not found", kMbOk | kMbIconStop, {}}, true},
      {{"a.avi", "File not found", kMbIconStop, {kIdYes, kIdNo}}, true},
      {{"?", "Warning!", kMbOk, {}}, true},
      {{"a.avi", std::string(400, 'W'), kMbOk, {}}, false},
  };
  for (const Case& c : cases) {
    int width = 0;
    QString caption;
    QFont font;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      width = box->width();
      caption = box->windowTitle();
      font = box->font();
      box->reject();
    });
    ShowQtMessageBox(c.request);
    font.setBold(true);
    const QFontMetrics metrics(font);
    const int titleBarButtons = 4 * metrics.height();
    const int screen = QApplication::primaryScreen()->availableGeometry().width();
    if (c.fitsWhole) {
      EXPECT_GE(width, metrics.horizontalAdvance(caption) + titleBarButtons) << c.request.caption;
    } else {
      EXPECT_LE(width, screen) << "the box leaves the screen";
    }
  }
}
