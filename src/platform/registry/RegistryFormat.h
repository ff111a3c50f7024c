// The values of one registry key as the real backend stores them in a file: a header line, then
// one line per value, "name=hex bytes", the name with every byte outside printable ASCII, and
// '%' and '=', written as %XX. The text comes from disk, so reading it trusts nothing: a line
// that does not parse is skipped, the rest still counts.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/profile/NameCase.h"
#include "platform/registry/Registry.h"

namespace platform {

class RegistryValues {
public:
  // The first line of every values file.
  static constexpr std::string_view kHeader = "vyx-registry 1";

  // The values of a file's bytes. A file without the header line holds no values.
  static RegistryValues parse(std::string_view text);
  std::string serialize() const;

  const RegistryBytes* find(const std::string& name) const;
  // Replaces the value of that name (in place, keeping the stored spelling) or appends it.
  void set(std::string name, RegistryBytes data);
  // Removes the value of that name; false when there is none.
  bool erase(const std::string& name);
  // The names in their stored order and spelling.
  std::vector<std::string> names() const;
  size_t size() const { return values_.size(); }

private:
  // Registry names fold ASCII letters only (SameRegistryName); the hash folds as they compare.
  // Not noexcept, so that the table keeps each hash (AnsiNameHash says why).
  struct ValueNameHash {
    size_t operator()(const std::string& name) const { return NameHash(name, AsciiCaseFold()); }
  };
  struct ValueNameEqual {
    bool operator()(const std::string& a, const std::string& b) const noexcept {
      return SameRegistryName(a, b);
    }
  };
  void reindex();

  std::vector<std::pair<std::string, RegistryBytes>> values_;  // in stored order
  // name -> its place in values_: a file of n values reads in n look-ups, not n * n compares.
  std::unordered_map<std::string, size_t, ValueNameHash, ValueNameEqual> index_;
};

}  // namespace platform
