// Message boxes and modal dialogs stand above the program's windows: with stay-on-top the panel
// and the TV window are in the window manager's topmost layer, and a box outside it, or one that
// belongs to none of the program's windows, opened under them with the program waiting for it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <memory>

#include "gui/ModalDialog.h"
#include "gui/QtMessageBox.h"
#include "platform/messagebox/MessageBox.h"
#include "support/qt/EventWait.h"

namespace {

// Runs the event loop until `done` holds, within the tests' event bound.
bool ProcessUntil(const std::function<bool()>& done) { return test_support::RunUntil(done); }

// What a user sees of a box once it is up.
struct Seen {
  QWidget* parent = nullptr;
  bool onTop = false;
  bool hasKeyboard = false;
  bool insideScreen = false;
};

class ModalDialogTest : public ::testing::Test {
protected:
  void SetUp() override { previous_ = platform::SetMessageBoxHandler(gui::ShowQtMessageBox); }
  void TearDown() override {
    CloseProgram();
    platform::SetMessageBoxHandler(std::move(previous_));
  }

  static QWidget* ShowWindow(const char* name, bool onTop, QPoint at) {
    auto* window = new QWidget;
    window->setWindowTitle(name);
    window->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    window->setGeometry(QRect(at, QSize(300, 200)));
    window->show();
    return window;
  }

  // The panel and the TV window of the program, in or out of the topmost layer. The panel has
  // the keyboard, or none of them when the user works in another program.
  void ShowProgram(bool stayOnTop, bool panelHasKeyboard) {
    tv_ = ShowWindow("TV window", stayOnTop, {100, 50});
    panel_ = ShowWindow("panel", stayOnTop, {100, 300});
    // A window of another program that took the keyboard and went away.
    other_ = ShowWindow("another program", false, {400, 50});
    ASSERT_TRUE(ProcessUntil([this] { return other_->isActiveWindow(); }));
    other_->hide();
    ASSERT_TRUE(ProcessUntil([] { return !QApplication::activeWindow(); }));
    if (!panelHasKeyboard) return;
    panel_->activateWindow();
    ASSERT_TRUE(ProcessUntil([this] { return panel_->isActiveWindow(); }));
  }

  void CloseProgram() {
    delete tv_;
    delete panel_;
    delete other_;
    ProcessUntil([] { return !QGuiApplication::focusWindow(); });
  }

  // Once the open dialog has the keyboard (or after a generous wait) notes what is seen and
  // runs `then` (by default the dialog is rejected, which answers a box with its escape button).
  Seen* WhenDialogIsUp(std::function<void(QDialog*)> then = {}) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    const QDeadlineTimer bound(test_support::kEventBoundMs);
    QObject::connect(timer, &QTimer::timeout, timer, [this, timer, bound, then] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!dialog || (!dialog->isActiveWindow() && !bound.hasExpired())) return;
      seen_.parent = dialog->parentWidget();
      seen_.onTop = dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
      seen_.hasKeyboard = dialog->isActiveWindow();
      seen_.insideScreen =
          dialog->screen()->availableGeometry().contains(dialog->frameGeometry());
      timer->deleteLater();
      if (then)
        then(dialog);
      else
        dialog->reject();
    });
    timer->start();
    return &seen_;
  }

  QPointer<QWidget> tv_, panel_, other_;
  Seen seen_;

private:
  platform::MessageBoxHandler previous_;
};

TEST_F(ModalDialogTest, BoxStandsAboveTheProgramsWindowsWithTheKeyboardAndGivesItBack) {
  struct Case {
    const char* name;
    bool stayOnTop;
    bool panelHasKeyboard;
    unsigned flags;
    bool boxOnTop;
  };
  const Case cases[] = {
      {"stay on top, the panel has the keyboard", true, true, platform::kMbOk, true},
      {"stay on top, the user works in another program", true, false, platform::kMbOk, true},
      {"stay on top off", false, true, platform::kMbOk, false},
      {"stay on top off, a system-modal box", false, true, platform::kMbSystemModal, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CloseProgram();
    ShowProgram(c.stayOnTop, c.panelHasKeyboard);
    if (HasFatalFailure()) return;
    const Seen* seen = WhenDialogIsUp();
    EXPECT_EQ(platform::ShowMessageBox("Cannot create file", "vyx", c.flags), platform::kIdOk);
    // The box belongs to a shown window of the program (the one with the keyboard, if any), so
    // that the window manager keeps it above that window.
    if (c.panelHasKeyboard)
      EXPECT_EQ(seen->parent, panel_.data());
    else
      EXPECT_TRUE(seen->parent == panel_.data() || seen->parent == tv_.data());
    EXPECT_EQ(seen->onTop, c.boxOnTop);
    EXPECT_TRUE(seen->hasKeyboard);
    EXPECT_TRUE(seen->insideScreen);
    if (c.panelHasKeyboard) {
      EXPECT_TRUE(ProcessUntil([this] { return panel_->isActiveWindow(); }))
          << "the panel gets the keyboard back";
    }
  }
}

// A box about a window that sticks out of the screen opens inside the screen.
TEST_F(ModalDialogTest, BoxOverAWindowOffTheScreenOpensInsideTheScreen) {
  ShowProgram(true, true);
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  panel_->move(screen.right() - 20, screen.bottom() - 20);
  const Seen* seen = WhenDialogIsUp();
  platform::ShowMessageBox("Please enter a time from 00:00 to 23:59.", "Warning!",
                           platform::kMbOk | platform::kMbIconWarning);
  EXPECT_EQ(seen->parent, panel_.data());
  EXPECT_TRUE(seen->insideScreen);
}

// The window a box belongs to may be destroyed while the box is open (the box then goes with
// it); the program is answered with the box's escape button instead of crashing.
TEST_F(ModalDialogTest, BoxWhoseWindowIsDestroyedAnswersWithItsEscapeButton) {
  ShowProgram(true, true);
  WhenDialogIsUp([this](QDialog*) { delete panel_; });
  EXPECT_EQ(platform::ShowMessageBox("Replace the file?", "vyx",
                                     platform::kMbYesNo | platform::kMbIconQuestion),
            platform::kIdNo);
  EXPECT_FALSE(panel_);
}

// The program's own modal dialogs (capture formats, file names) follow the same rules.
TEST_F(ModalDialogTest, ModalDialogTakesTheTopmostLayerAndGivesTheKeyboardBack) {
  ShowProgram(true, true);
  QInputDialog dialog(panel_);
  const Seen* seen = WhenDialogIsUp([](QDialog* d) { d->accept(); });
  EXPECT_EQ(gui::ExecModal(dialog), QDialog::Accepted);
  EXPECT_TRUE(seen->onTop);
  EXPECT_TRUE(seen->hasKeyboard);
  EXPECT_TRUE(seen->insideScreen);
  EXPECT_TRUE(ProcessUntil([this] { return panel_->isActiveWindow(); }));
}

}  // namespace
