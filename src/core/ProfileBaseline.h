// What the stores read from their profile files at load, so that a save writes back only what
// this process changed. Two copies of the program may run on one folder: each saves every key at
// its end, and without this the copy that ends last would write back its start-up values over
// the other's changes. A key whose text a save would write is still the text of the value as
// loaded is written only where the file, as it stands at the save, still reads as this process
// read it; a key this process changed is written in any case.
//
// A value longer than a read returns (the program holds its first 259 bytes) is remembered
// whole, so that the save writes it back as the user wrote it where the program still holds
// what it read: at its own key (which the profile functions keep by themselves), and at another
// key of the same name in the same file (a channel's name that moved to another row).
#pragma once

#include <map>
#include <string>
#include <tuple>

class ProfileBaseline {
public:
  // GetProfileString, remembering what it returned (and the whole value, when it was cut).
  std::string read(const std::string& file, const std::string& section, const std::string& key,
                   const std::string& defaultValue);
  // Once a load is done: the text a save would write of [section] key for the values as loaded.
  void loaded(const std::string& file, const std::string& section, const std::string& key,
              const std::string& text);
  // Forgets what was read of `file`, as a new load of it begins.
  void forget(const std::string& file);

  // Writes [section] key = text: at once when it is not the text as loaded (or the key was not
  // loaded), else unless another process changed the key since the load. A text that is what
  // the read of a longer value of a key of this name in the file returned is written as that
  // whole value.
  void write(const std::string& file, const std::string& section, const std::string& key,
             const std::string& text);
  // After a save's writes: when the files were stored, what it wrote at once counts as loaded
  // from now on (a later save of a value set back is this process's change too); when they were
  // not, it stays a change that the next save writes again.
  void saved(bool stored);

private:
  using Name = std::tuple<std::string, std::string, std::string>;  // file, section, key
  struct Seen {
    std::string value, defaultValue;  // what the read returned, and the default it was given
    std::string loadedText;
    bool loaded = false;
    std::string whole;  // the value as the file held it, where the read cut it
  };
  // The text to write for [section] key = text: the whole value it was cut from, or itself.
  const std::string& wholeOf(const std::string& file, const std::string& section,
                             const std::string& key, const std::string& text) const;
  std::map<Name, Seen> keys_;
  std::map<Name, Seen> written_;  // by the save under way
};

// The baseline of settings.ini, remote.ini, channels.ini and schedule.ini.
extern ProfileBaseline& StoresAsLoaded;
