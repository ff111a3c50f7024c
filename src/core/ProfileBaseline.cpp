#include "core/ProfileBaseline.h"

#include "platform/profile/Profile.h"

std::string ProfileBaseline::read(const std::string& file, const std::string& section,
                                  const std::string& key, const std::string& defaultValue) {
  std::string value = platform::GetProfileString(file, section, key, defaultValue);
  std::string whole;
  if (value.size() == platform::kProfileValueMax) {
    whole = platform::GetWholeProfileString(file, section, key, defaultValue);
    if (whole.size() == value.size()) whole.clear();
  }
  keys_[{file, section, key}] = {value, defaultValue, {}, false, std::move(whole)};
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
  const std::string& whole = wholeOf(file, section, key, text);
  if (!platform::WriteProfileString(file, section, key, whole)) return;
  // What a read gives of it once the save is stored (in a batch, reads see its writes).
  const std::string defaultValue = seen != keys_.end() ? seen->second.defaultValue : "";
  written_[{file, section, key}] = {platform::GetProfileString(file, section, key, defaultValue),
                                    defaultValue, text, true, whole != text ? whole : ""};
}

// Its own key's whole value first; else that of a key of the same name in another section.
const std::string& ProfileBaseline::wholeOf(const std::string& file, const std::string& section,
                                            const std::string& key,
                                            const std::string& text) const {
  if (text.size() != platform::kProfileValueMax) return text;
  auto cutFrom = [&](const Seen& seen) { return seen.whole.compare(0, text.size(), text) == 0; };
  auto own = keys_.find({file, section, key});
  if (own != keys_.end() && !own->second.whole.empty() && cutFrom(own->second))
    return own->second.whole;
  for (auto it = keys_.lower_bound({file, {}, {}});
       it != keys_.end() && std::get<0>(it->first) == file; ++it)
    if (std::get<2>(it->first) == key && !it->second.whole.empty() && cutFrom(it->second))
      return it->second.whole;
  return text;
}

void ProfileBaseline::saved(bool stored) {
  if (stored)
    for (auto& [name, seen] : written_) keys_[name] = std::move(seen);
  written_.clear();
}
