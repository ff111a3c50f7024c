#include "looks/LooksLink.h"

#include "core/Settings.h"
#include "looks/Language.h"
#include "looks/SkinBuiltIn.h"
#include "looks/SkinLoader.h"
#include "settings/SettingsHooks.h"

namespace {

// A skin that was not applied leaves the panel its built-in size: finishing it would size the
// panel from the built-in background, which is two pixels narrower than the panel.
void applySkin() {
  if (LoadSkin()) FinishSkin();
}

// Without a skin the panel keeps its own pictures.
void applyStartSkin() {
  if (NoSkin(Settings.Skin)) return;
  applySkin();
}

}  // namespace

void ConnectLooks() {
  LooksHooks& hooks = Looks();
  hooks.applySkin = applySkin;
  hooks.applyStartSkin = applyStartSkin;
  hooks.restoreBuiltInLook = RestoreBuiltInLook;
  hooks.skinExists = [](const std::string& skin) { return !SkinIniPath(skin).empty(); };
  hooks.loadLanguage = LoadLanguage;
  hooks.fillSkinList = [](QListWidget* list) { FillSkinList(list); };
  hooks.fillLanguageList = FillLanguageList;
}
