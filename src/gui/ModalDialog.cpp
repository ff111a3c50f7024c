#include "gui/ModalDialog.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QWidget>

#include "gui/ScreenFit.h"

namespace gui {

namespace {

// A window a dialog can stand above: shown, not minimised, no menu, tip or splash, and none the
// window manager leaves alone or that never takes the keyboard (an overlay over the screen).
bool isOwnerWindow(const QWidget* window) {
  if (!window || !window->isWindow() || !window->isVisible() || window->isMinimized()) return false;
  const Qt::WindowFlags flags = window->windowFlags();
  if (flags & (Qt::X11BypassWindowManagerHint | Qt::WindowDoesNotAcceptFocus |
               Qt::WindowTransparentForInput))
    return false;
  switch (window->windowType()) {
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::SplashScreen:
    case Qt::Desktop:
      return false;
    default:
      return true;
  }
}

bool staysOnTop(const QWidget* window) {
  return window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

// Shown in front of everything with the keyboard, its frame inside the screen's free area.
void bringToFront(QDialog& dialog) {
  FitOnScreen(&dialog, false);
  dialog.raise();
  dialog.activateWindow();
}

}  // namespace

QWidget* DialogOwner() {
  if (QWidget* modal = QApplication::activeModalWidget(); isOwnerWindow(modal)) return modal;
  if (QWidget* active = QApplication::activeWindow(); isOwnerWindow(active)) return active;
  QWidget* shown = nullptr;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (!isOwnerWindow(window)) continue;
    if (staysOnTop(window)) return window;
    if (!shown) shown = window;
  }
  return shown;
}

bool ProgramStaysOnTop(const QWidget* except) {
  for (const QWidget* window : QApplication::topLevelWidgets())
    if (window != except && isOwnerWindow(window) && staysOnTop(window)) return true;
  return false;
}

int ExecModal(QDialog& dialog) {
  QPointer<QWidget> hadKeyboard = QApplication::activeWindow();
  if (!dialog.isVisible()) {
    // The flag is a window-manager hint taken when the window is mapped: set before showing.
    if (!staysOnTop(&dialog) && ProgramStaysOnTop(&dialog))
      dialog.setWindowFlag(Qt::WindowStaysOnTopHint);
    if (dialog.windowModality() == Qt::NonModal) dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
  }
  bringToFront(dialog);
  const int result = dialog.exec();
  if (hadKeyboard && hadKeyboard.data() != &dialog && isOwnerWindow(hadKeyboard))
    hadKeyboard->activateWindow();
  return result;
}

}  // namespace gui
