// remote.ini's two sections and the code translation.
#include "viewer/RemoteKeys.h"

#include <cctype>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "core/CBT848.h"
#include "core/ProfileValues.h"
#include "core/Settings.h"
#include "platform/environment/Environment.h"
#include "platform/profile/Profile.h"

namespace pv = profile_values;

const std::array<RemoteKeyName, kRemoteKeys> kRemoteKeyNames = {{
    {"NONE", kRemoteNone},          {"POWER", kRemotePower},
    {"MOUSEMODE", kRemoteMouseMode}, {"FULLSCREEN", kRemoteFullScreen},
    {"NUM1", kRemoteNum1},          {"NUM2", kRemoteNum2},
    {"NUM3", kRemoteNum3},          {"NUM4", kRemoteNum4},
    {"NUM5", kRemoteNum5},          {"NUM6", kRemoteNum6},
    {"NUM7", kRemoteNum7},          {"NUM8", kRemoteNum8},
    {"NUM9", kRemoteNum9},          {"NUM0", kRemoteNum0},
    {"CHNLUP", kRemoteChannelUp},   {"CHNLDN", kRemoteChannelDown},
    {"VOLUP", kRemoteVolUp},        {"VOLDN", kRemoteVolDown},
    {"CANCEL", kRemoteCancel},      {"ENTER", kRemoteEnter},
    {"VIDEO", kRemoteVideo},        {"SIZE", kRemoteSize},
    {"FREQPLUS", kRemoteFreqPlus},  {"FREQMINUS", kRemoteFreqMinus},
    {"MUTE", kRemoteMute},          {"SOURCE", kRemoteSource},
    {"BUTTON1", kRemoteButton1},    {"BUTTON2", kRemoteButton2},
    {"TVFM", kRemoteTvFm},
}};

namespace {

std::string remoteFile() { return platform::ProgramFolder() + "remote.ini"; }

std::string read(const std::string& file, const char* section, const char* key,
                 const char* fallback) {
  return platform::GetProfileString(file, section, key, fallback);
}

}  // namespace

void LoadRemoteParams() {
  platform::ProfileReadBatch oneVersion;
  const std::string file = remoteFile();
  auto decimal = [&](const char* key, const char* fallback) {
    return pv::ParseDecimal(read(file, "Remote", key, fallback));
  };
  auto hex = [&](const char* key, const char* fallback) {
    return static_cast<uint16_t>(pv::ParseHex(read(file, "Remote", key, fallback)));
  };
  NeedToReset = static_cast<uint32_t>(decimal("NeedToReset", "1"));
  decimal("MakeEvenValue", "0");  // read for the file's sake; nothing uses it
  ShiftBT = hex("ShiftBT", "0x03");
  ShiftResult = hex("ShiftResult", "0x00");
  Mask1 = hex("Mask1", "0x3F");
  Mask2 = hex("Mask2", "0xFF");
  // remote.ini's MouseStep, where it has one, wins over settings.ini's; without one the step
  // stays as settings.ini gave it: the settings dialog stores it there, and a default here would
  // undo the user's choice at every start.
  Settings.MouseStep = decimal("MouseStep", std::to_string(Settings.MouseStep).c_str());
  Settings.RemoteDelay = static_cast<uint32_t>(decimal("RemoteDelay", "500"));
}

// A code the receiver can deliver: hexadecimal digits (the "0x" optional) of a number from 1 to
// FFFF. None when the text holds no digits or a number the receiver never reads.
std::optional<uint16_t> KeyCodeOf(std::string_view text) {
  size_t at = text.find_first_not_of(" \t");
  if (at == std::string_view::npos) return std::nullopt;
  if (text.substr(at, 2) == "0x" || text.substr(at, 2) == "0X") at += 2;
  if (at >= text.size() || !std::isxdigit(static_cast<unsigned char>(text[at])))
    return std::nullopt;
  const uint32_t code = pv::ParseHex(text);
  if (code == 0 || code > 0xFFFF) return std::nullopt;
  return static_cast<uint16_t>(code);
}

// A key without a usable code keeps the receiver's idle reading, which never acts (below); the
// user is told once for each such row, since the key would otherwise seem dead for no reason.
void LoadRemoteKeyCodes() {
  platform::ProfileReadBatch oneVersion;
  const std::string file = remoteFile();
  for (int i = 0; i < kRemoteKeys; ++i) {
    const char* key = kRemoteKeyNames[i].key;
    const std::string text = read(file, "KeyCodesTV", key, "0xFF");
    const std::optional<uint16_t> code = KeyCodeOf(text);
    RemoteKeyTable[i] = code.value_or(kRemoteIdleCode);
    if (!code && kRemoteKeyNames[i].number != kRemoteNone) {
      std::fprintf(stderr,
                   "vyx: remote.ini [KeyCodesTV] %s=%s is no key code (1 to FFFF; 0 is what the "
                   "receiver reads while no key is pressed): that key does nothing\n",
                   key, text.c_str());
    }
  }
}

uint8_t TranslateRemoteCode(uint16_t code) {
  if (code == kRemoteIdleCode) return kRemoteNone;
  for (int i = 0; i < kRemoteKeys; ++i)
    if (RemoteKeyTable[i] == code) return kRemoteKeyNames[i].number;
  return kRemoteNone;
}
