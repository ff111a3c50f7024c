// Where skins live: the program folder's SKINS, one folder per skin. Every name on the way (SKINS,
// the skin's folder, a picture's sub-folders and file) is looked up in any letter case, as the
// skins were written for a file system that ignores case.
#include <QByteArrayView>
#include <QListWidget>
#include <QString>

#include <filesystem>
#include <optional>
#include <system_error>

#include "gui/Cp1251.h"
#include "platform/profile/NameCase.h"
#include "looks/SkinLoader.h"
#include "looks/SkinPaths.h"
#include "viewer/ViewerGlobals.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kSkinsFolder = "SKINS";

// A folder entry's name as the names in settings and skin files (Windows-1251) spell it; nothing
// when the name has a character that Windows-1251 lacks: a setting keeps such a name in UTF-8,
// and finds the folder by its exact spelling.
std::optional<std::string> ansiSpelling(const std::string& entry) {
  const QString text = skin::EntryName(entry);
  for (QChar c : text)
    if (c != u'?' && gui::ToCp1251Char(c) == '?') return std::nullopt;
  return gui::ToCp1251(text);
}

// `name` is Windows-1251 and compares as the profile functions compare names: "Зима" finds the
// folder "ЗИМА".
bool sameNameAnyCase(const std::string& entry, const std::string& name) {
  const std::optional<std::string> spelled = ansiSpelling(entry);
  return spelled && platform::SameName(*spelled, name, platform::AnsiCaseFold());
}

// The entry of `folder` named `name` in any letter case; the exact name first.
std::string entryAnyCase(const std::string& folder, const std::string& name) {
  std::error_code error;
  if (fs::exists(fs::path(folder) / name, error)) return name;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string candidate = it->path().filename().string();
    if (sameNameAnyCase(candidate, name)) return candidate;
  }
  return name;
}

}  // namespace

namespace skin {

std::string FindAnyCase(const std::string& folder, const std::string& relative) {
  std::string path = folder;
  if (!path.empty() && path.back() != '/') path += '/';
  size_t begin = 0;
  while (begin <= relative.size()) {
    size_t end = relative.find_first_of("/\\", begin);
    if (end == std::string::npos) end = relative.size();
    const std::string part = relative.substr(begin, end - begin);
    if (!part.empty()) {
      const bool last = end == relative.size();
      path += entryAnyCase(path, part);
      if (!last) path += '/';
    }
    begin = end + 1;
  }
  return path;
}

QString EntryName(const std::string& entry) {
  const QByteArrayView bytes(entry.data(), qsizetype(entry.size()));
  return bytes.isValidUtf8() ? QString::fromUtf8(bytes) : gui::FromCp1251(entry);
}

std::string SkinFolder(const std::string& name) {
  return FindAnyCase(ExeDir, std::string(kSkinsFolder) + "/" + name) + "/";
}

}  // namespace skin

std::string SkinIniPath(const std::string& name) {
  const std::string path = skin::FindAnyCase(skin::SkinFolder(name), "skin.ini");
  std::error_code error;
  return fs::is_regular_file(path, error) ? path : std::string();
}

// A missing SKINS folder lists "none" only.
QStringList SkinFolderNames() {
  QStringList names{"none"};
  const std::string skins = skin::FindAnyCase(ExeDir, kSkinsFolder);
  std::error_code error;
  for (fs::directory_iterator it(skins, error), end; !error && it != end; it.increment(error)) {
    std::error_code kind;
    if (it->is_directory(kind))
      names << skin::EntryName(it->path().filename().string());
  }
  return names;
}

void FillSkinList(QListWidget* ListBox2) { ListBox2->addItems(SkinFolderNames()); }

void FillSkinList(QStringList& ListBox2) { ListBox2 << SkinFolderNames(); }
