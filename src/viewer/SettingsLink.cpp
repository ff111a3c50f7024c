#include "viewer/SettingsLink.h"

#include "core/Settings.h"
#include "gui/Cp1251.h"
#include "settings/Custom.h"
#include "settings/SettingsHooks.h"
#include "viewer/KeyboardHook.h"
#include "viewer/TvScreen.h"
#include "viewer/TvWindowSetup.h"
#include "viewer/Vyxu.h"

namespace {

// A TV window counts as made when it exists with its capture driver connected.
bool createTvWindow() {
  CreateTvWindow();
  // Made owned, off the taskbar: the taskbar option gives it its button again.
  if (TvScreenWindow && Form1) Form1->CheckBox9Click();
  if (TvScreenWindow && TvScreenWindow->driverConnected()) return true;
  DestroyTvWindow();
  return false;
}

void destroyTvWindow() {
  if (!TvScreenWindow) return;
  TvScreenWindow->driverDisconnect();
  DestroyTvWindow();
}

void reconnectDriver(int driver) {
  if (!TvScreenWindow) return;
  TvScreenWindow->driverDisconnect();
  TvScreenWindow->driverConnect(driver);
}

// The restyled window is mapped again, which puts it on top of its layer; the dialog the user
// is working in stays in front of it, with the keyboard.
void restyleTvWindow(uint32_t style) {
  if (!TvScreenWindow) return;
  TvScreenWindow->restyle(style, Settings.StayOnTop);
  if (Form7 && Form7->isVisible()) {
    Form7->raise();
    Form7->activateWindow();
  }
}

}  // namespace

void ConnectSettingsDialog() {
  SettingsDialogHooks& hooks = DialogHooks();
  hooks.reSet = [] { if (Form1) Form1->ReSet(); };
  hooks.set34 = [] { if (Form1) Form1->Set34(); };
  hooks.applySaturation = [] { if (Form1) Form1->RxSlider5Change(); };
  hooks.showMainPanel = ReturnToPanel;
  hooks.returnKeyboard = GiveKeyboardToProgram;
  hooks.setMainCaption = [](const std::string& caption) {
    if (Form1) Form1->setWindowTitle(gui::FromCp1251(caption));
  };
  hooks.tvWindowExists = [] { return !TvScreenWindow.isNull(); };
  hooks.reconnectDriver = reconnectDriver;
  hooks.restyleTvWindow = restyleTvWindow;
  hooks.destroyTvWindow = destroyTvWindow;
  hooks.createTvWindow = createTvWindow;
  hooks.makeOsdWindows = MakeOsdWindows;
  hooks.installKeyboardHook = InstallKeyboardHook;
  hooks.removeKeyboardHook = RemoveKeyboardHook;
}
