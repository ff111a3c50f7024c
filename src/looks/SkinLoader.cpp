#include "looks/SkinLoader.h"

#include <QCheckBox>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "gui/Image.h"
#include "gui/JpegImage.h"
#include "core/Settings.h"
#include "platform/profile/Profile.h"
#include "looks/SkinBuiltIn.h"
#include "looks/SkinPaths.h"
#include "looks/SkinReader.h"
#include "looks/SkinSections.h"
#include "viewer/Vyxu.h"

namespace {

// Why the skin.ini at `path` (empty when the skin has none) is no skin, or nothing when it is
// one. A file the profile functions do not read (too large) or that holds no section at all
// (empty, or not a profile file) would leave every control of the panel at its empty default:
// the panel would show no control.
std::string unusable(const std::string& path) {
  if (path.empty()) return "no such file";
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return std::strerror(errno);
  std::fclose(file);
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(path, error);
  if (error) return error.message();
  if (size == 0) return "the file is empty";
  if (size > platform::kProfileFileMax) return "larger than 16 MB";
  if (platform::GetProfileSectionNames(path).empty()) return "the file holds no section";
  return {};
}

// The panel is no larger than the screens can show, whatever its background's place and size.
int windowExtent(int64_t value, int screen) { return int(std::clamp<int64_t>(value, 0, screen)); }

}  // namespace

bool LoadSkin() {
  if (!Form1) return false;
  const std::string ini = SkinIniPath(Settings.Skin);
  const std::string why = unusable(ini);
  if (!why.empty()) {
    skin::SayNotUsed(ini.empty() ? skin::SkinFolder(Settings.Skin) + "skin.ini" : ini,
                     why + "; the panel keeps its built-in look");
    RestoreBuiltInLook();
    return false;
  }
  gui::RegisterJpegImage();
  KeepBuiltInLook();  // for a later choice of "none"
  const skin::Reader reader(skin::SkinFolder(Settings.Skin), ini);
  // One version of the file for the whole skin, read once.
  platform::ProfileReadBatch batch;
  TForm1& panel = *Form1;
  skin::ApplyFrame(reader, panel);
  skin::ApplyButtons(reader, panel);
  skin::ApplySliders(reader, panel);
  skin::ApplyTexts(reader, panel);
  return true;
}

void FinishSkin() {
  if (!Form1) return;
  TForm1& panel = *Form1;
  const gui::TImage& background = *panel.Image2;
  const QSize screen = skin::ScreenBounds();
  panel.resize(windowExtent(int64_t(background.Left()) + background.Width() - 2, screen.width()),
               windowExtent(int64_t(background.Top()) + background.Height(), screen.height()));
  panel.RefreshOptionGlyphs();
  panel.Image3->Picture().Assign(panel.Image9->Picture());
  panel.Image4->Picture().Assign(panel.Image10->Picture());
}
