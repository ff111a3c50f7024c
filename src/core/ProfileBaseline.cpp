#include "core/ProfileBaseline.h"

#include "platform/profile/Profile.h"

std::string ProfileBaseline::read(const std::string& file, const std::string& section,
                                  const std::string& key, const std::string& defaultValue) {
  std::string value = platform::GetProfileString(file, section, key, defaultValue);
  keys_[{file, section, key}] = {value, defaultValue, {}, false};
  return value;
}

void ProfileBaseline::loaded(const std::string& file, const std::string& section,
                             const std::string& key, const std::string& text) {
  Seen& seen = keys_[{file, section, key}];
  seen.loadedText = text;
  seen.loaded = true;
}

void ProfileBaseline::forget(const std::string& file) {
  auto first = keys_.lower_bound({file, {}, {}});
  auto last = first;
  while (last != keys_.end() && std::get<0>(last->first) == file) ++last;
  keys_.erase(first, last);
}

void ProfileBaseline::write(const std::string& file, const std::string& section,
                            const std::string& key, const std::string& text) {
  auto seen = keys_.find({file, section, key});
  if (seen != keys_.end() && seen->second.loaded && seen->second.loadedText == text) {
    platform::WriteProfileStringIfUnchanged(file, section, key, text, seen->second.value,
                                            seen->second.defaultValue);
    return;
  }
  if (!platform::WriteProfileString(file, section, key, text)) return;
  // What a read gives of it once the save is stored (in a batch, reads see its writes).
  const std::string defaultValue = seen != keys_.end() ? seen->second.defaultValue : "";
  written_[{file, section, key}] = {platform::GetProfileString(file, section, key, defaultValue),
                                    defaultValue, text, true};
}

void ProfileBaseline::saved(bool stored) {
  if (stored)
    for (auto& [name, seen] : written_) keys_[name] = std::move(seen);
  written_.clear();
}
