// Paths below the program folder's SKINS, looked up in any letter case.
#pragma once

#include <QString>

#include <string>

namespace skin {

// folder + relative, each name of `relative` (separated by '/' or '\') replaced by the entry of
// that name in any letter case where one exists; kept as written where none does.
std::string FindAnyCase(const std::string& folder, const std::string& relative);

// The named skin's folder, with a trailing '/'.
std::string SkinFolder(const std::string& name);

// A folder entry's name as the skin and language lists show it: names here are UTF-8; one that
// is not (copied as it was from a Windows disk) is Windows-1251. Chosen from a list, the name
// finds its entry again.
QString EntryName(const std::string& entry);

}  // namespace skin
