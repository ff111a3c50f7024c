// What the settings dialog asks of the main panel and the TV window, which live above it: the
// viewer fills these in when it creates the windows. An unset hook does nothing (and one that
// answers reports "no"), so the dialog also works on its own, as in its tests.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class QListWidget;
class QWidget;

struct SettingsDialogHooks {
  std::function<void()> reSet;            // the current channel applied again
  std::function<void()> set34;            // the TV window's rectangle stored and re-placed
  std::function<void()> applySaturation;  // the panel's saturation applied again
  std::function<void()> showMainPanel;
  std::function<void()> returnKeyboard;   // the program's shown windows take the keyboard back
  std::function<void(const std::string&)> setMainCaption;
  // The TV window: whether one exists, its capture driver reconnected to index, its window
  // style changed at once (the stored rectangle kept), destroyed with its driver disconnected,
  // created again (false when that failed: then there is none).
  std::function<bool()> tvWindowExists;
  std::function<void(int)> reconnectDriver;
  std::function<void(uint32_t)> restyleTvWindow;
  std::function<void()> destroyTvWindow;
  std::function<bool()> createTvWindow;
  // The TV window's OSD windows made, when it exists and has none.
  std::function<void()> makeOsdWindows;
  std::function<void()> installKeyboardHook;
  std::function<void()> removeKeyboardHook;
};

// A request for a file to open: the chooser shows `filter` ("Exe files|*.exe") and starts at
// `fileName`; the file must exist.
struct OpenFileRequest {
  std::string defaultExtension;
  std::string fileName;
  std::string filter;
  QWidget* owner = nullptr;
};
// The chosen file, or nothing when the user cancelled.
using OpenFileChooser = std::function<std::optional<std::string>(const OpenFileRequest&)>;
// Opens a link ("mailto:...", "https://...") with the desktop; false when nothing opened it.
using LinkOpener = std::function<bool(const std::string&)>;

// What the settings dialog and the start-up ask of the skin and language appliers, which dress
// every window and so live above them all (src/looks): they fill these in (ConnectLooks) before
// the windows are made. An unset hook does nothing, and one that answers reports "no".
struct LooksHooks {
  // The skin the settings value Skin names, applied to the main panel, which then takes the
  // size of its background.
  std::function<void()> applySkin;
  // The start-up's: as applySkin, but nothing when the value names no skin.
  std::function<void()> applyStartSkin;
  // The panel's look as it was before the first skin.
  std::function<void()> restoreBuiltInLook;
  // Whether the named skin has a skin.ini below the program folder's SKINS.
  std::function<bool(const std::string&)> skinExists;
  // Every text of the named language (a file in the program folder's Languages, or the built-in
  // texts) set on the windows that exist.
  std::function<void(const std::string&)> loadLanguage;
  // The dialog's lists of the skins and the languages the program folder offers.
  std::function<void(QListWidget*)> fillSkinList;
  std::function<void(QListWidget*)> fillLanguageList;
};

SettingsDialogHooks& DialogHooks();
LooksHooks& Looks();
// The file chooser: the desktop's file dialog unless a test put another in place.
OpenFileChooser& FileChooser();
// The link opener: the desktop's, or on the simulated machine one that only records.
LinkOpener& OpenLink();
