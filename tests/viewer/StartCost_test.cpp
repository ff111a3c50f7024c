// Whatever its files hold, the program starts, shows its windows and ends by its orderly
// shut-down within bounded memory and processor time: every numeric key of settings.ini at the
// extremes a hand-edited file can hold, and skins that make the panel's controls or pictures as
// large as their numbers allow. Each case runs the program as a child process under limits, and
// its peak memory is compared with a start on the defaults.
#include <QImage>
#include <QProcess>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "ChildProgram.h"
#include "platform/environment/Environment.h"
#include "support/TempProgramFolder.h"

namespace viewer_test {
namespace {

using testing_support::TempProgramFolder;

// The sanitizer build's program takes several times the memory of a plain one.
constexpr bool kAddressSanitizer =
#if defined(__SANITIZE_ADDRESS__)
    true;
#else
    false;
#endif

// What vyx_bounded_run tells of a run: "exited status peak_kb cpu_ms".
struct ChildCost {
  bool exited = false;    // by exit, not by a signal
  int status = -1;        // the exit code, or the signal that ended it
  int64_t peakRssKb = 0;  // the program's peak resident memory
  int64_t cpuMs = 0;      // user and system time

  bool succeeded() const { return exited && status == 0; }
  std::string describe() const {
    std::ostringstream out;
    out << (exited ? "exit " : "signal ") << status << ", peak " << peakRssKb / 1024 << " MB, "
        << cpuMs << " ms of processor time";
    return out.str();
  }
};

ChildCost readCost(const std::string& file) {
  ChildCost cost;
  std::ifstream in(file);
  int exited = 0;
  if (in >> exited >> cost.status >> cost.peakRssKb >> cost.cpuMs) cost.exited = exited != 0;
  return cost;
}

// Every key of settings.ini read as a number or a flag, by section; remote.ini's RemoteDelay.
const char* const kCommonKeys[] = {
    "TVposX", "TVposY", "TVsizeX", "TVsizeY", "CBposX", "CBposY", "TVstate", "CBState", "Reverse",
    "CapturePeriod", "Hints", "TaskBarButton", "ImgToSingleFile", "RestoreVolume",
    "ProgressiveJPG", "Gray", "JpegQuality", "UseExternalSoft", "Card", "Tuner", "Remote",
    "KeepSound", "RivaTNT", "StayOnTop", "IntellimouseReverse", "MouseStep", "SaturationU",
    "SaturationV", "Driver", "WDMDriver", "FileIncrementVideo", "FileIncrementAudio",
    "NoRiffHeader", "HideStatWindow", "SoundOffOnStart", "WindowStyle", "TvWindowPresent",
    "SideCorrelation", "HideCP", "CaptureFPS", "CaptureFileSize", "CaptureTimeLimitEnabled",
    "CaptureTimeLimit", "AbortKey", "AbortKeyEnabled", "AbortCtrl", "AbortShift",
    "AbortLeftMouse", "AbortRightMouse", "KeepSideCorrelation", "FullScreenMouseHide", "PLL",
    "AudioBuffers", "VideoBuffers", "AudioIsMasterStream", "ForceSetColorspace",
    "MonitorPowerOffIfNoSignal", "MonitorPowerOffDelay"};
const char* const kOsdKeys[] = {
    "OSDEnabled", "OSDDelay", "OSDFontColor", "OSDFontFamily", "OSDFontPitch", "OSDFontCharset",
    "OSDFontHeightMax", "OSDFontWidthMax", "OSDFontHeightMin", "OSDFontWidthMin", "OSDFontWeight",
    "OSDFontItalic", "OSDFontUnderline"};

const char* const kChannels =
    "[Common]\nCurrentChannel=1\nNumOfChannels=2\n"
    "[TVCnl1]\nFreq=49.75\nSystem=SECAM\nName=Sim One\n"
    "[TVCnl2]\nFreq=191.25\nSystem=SECAM\nName=Sim Five\n";

// The files of one start, below its program folder.
struct StartFiles {
  std::string settings;  // settings.ini
  std::string remote;    // remote.ini
  // Anything else: skins and their pictures.
  std::function<void(const TempProgramFolder&)> extra;
};

// Every numeric key of both settings sections, and RemoteDelay, set to `value`.
StartFiles everyNumericKey(const std::string& value) {
  std::ostringstream settings;
  settings << "[Common]\n";
  for (const char* key : kCommonKeys) settings << key << "=" << value << "\n";
  settings << "[OSD]\n";
  for (const char* key : kOsdKeys) settings << key << "=" << value << "\n";
  return {settings.str(), "[Remote]\nRemoteDelay=" + value + "\n", {}};
}

StartFiles osdKey(const std::string& line) { return {"[OSD]\n" + line + "\n", "", {}}; }

void writeFile(const TempProgramFolder& folder, const std::string& relative,
               const std::string& bytes) {
  const std::filesystem::path path = folder.file(relative);
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

// A skin named X with this skin.ini, chosen in settings.ini.
StartFiles skin(const std::string& ini) {
  return {"[Common]\nSkin=X\n", "",
          [ini](const TempProgramFolder& folder) { writeFile(folder, "SKINS/X/skin.ini", ini); }};
}

// "key=" and a decimal or "0x" hexadecimal number.
bool isNumberLine(const std::string& line) {
  const size_t equals = line.find('=');
  if (equals == std::string::npos) return false;
  std::string_view value = std::string_view(line).substr(equals + 1);
  const char* digits = "0123456789";
  if (value.starts_with("0x")) {
    value.remove_prefix(2);
    digits = "0123456789ABCDEFabcdef";
  } else if (value.starts_with("-")) {
    value.remove_prefix(1);
  }
  return !value.empty() && value.find_first_not_of(digits) == std::string_view::npos;
}

// The shipped Amber skin as X, every number of its skin.ini replaced by `number`.
StartFiles amberWithEveryNumber(const std::string& number) {
  return {"[Common]\nSkin=X\n", "", [number](const TempProgramFolder& folder) {
            std::filesystem::create_directories(folder.file("SKINS"));
            std::filesystem::copy(platform::ExecutableFolder() + "SKINS/Amber",
                                  folder.file("SKINS/X"),
                                  std::filesystem::copy_options::recursive);
            std::ifstream in(folder.file("SKINS/X/skin.ini"), std::ios::binary);
            std::ostringstream ini;
            for (std::string line; std::getline(in, line);)
              ini << (isNumberLine(line) ? line.substr(0, line.find('=') + 1) + number : line)
                  << "\n";
            writeFile(folder, "SKINS/X/skin.ini", ini.str());
          }};
}

// A skin whose background is a GIF of `frames` frames of one pixel each.
StartFiles gifBackground(int frames) {
  return {"[Common]\nSkin=X\n", "", [frames](const TempProgramFolder& folder) {
            std::string gif("GIF89a\x01\x00\x01\x00\x80\x00\x00\x00\x00\x00\xff\xff\xff", 19);
            const std::string frame(",\0\0\0\0\x01\0\x01\0\0\x02\x02\x44\x01\0", 15);
            for (int i = 0; i < frames; ++i) gif += frame;
            gif += ';';
            writeFile(folder, "SKINS/X/back.gif", gif);
            writeFile(folder, "SKINS/X/skin.ini",
                      "[MainForm]\nImage=back.gif\nWidth=200\nHeight=100\n");
          }};
}

// One start with the files given, ended by the screenshot that the environment asks for.
ChildCost start(const StartFiles& files, bool& shotTaken, std::string& errors) {
  TempProgramFolder folder;
  writeFile(folder, "settings.ini", files.settings);
  writeFile(folder, "channels.ini", kChannels);
  if (!files.remote.empty()) writeFile(folder, "remote.ini", files.remote);
  if (files.extra) files.extra(folder);
  QProcessEnvironment env =
      ChildProgramEnvironment(folder.path(), QString::fromStdString(folder.file("shot.png")), 1500);
  // The sanitizers reserve address space by the terabyte: there the runner sets no address
  // space limit and the allocator's own limit stops a runaway instead.
  if (kAddressSanitizer)
    env.insert("ASAN_OPTIONS", env.value("ASAN_OPTIONS") + ":hard_rss_limit_mb=3072");
  const std::string result = folder.file("cost.txt");
  QProcess runner;
  runner.setProcessEnvironment(env);
  runner.start(VYX_BOUNDED_RUN, {QString::fromStdString(result), "300",
                                 kAddressSanitizer ? "0" : "4096", VYX_PROGRAM});
  ChildCost cost;
  // A guard against a program that never ends, not a measurement.
  if (!runner.waitForFinished(600000)) return cost;
  errors = runner.readAllStandardError().toStdString();
  cost = readCost(result);
  shotTaken = !QImage(QString::fromStdString(folder.file("shot.png"))).isNull();
  return cost;
}

// The peak of a start on the defaults, measured once.
int64_t defaultPeakKb() {
  static int64_t peak = [] {
    bool shot = false;
    std::string errors;
    return start({"", "", {}}, shot, errors).peakRssKb;
  }();
  return peak;
}

struct Case {
  const char* name;
  std::function<StartFiles()> files;
};

class StartCost : public ::testing::TestWithParam<Case> {};

TEST_P(StartCost, StartsAndEndsWithinBoundedMemory) {
  const int64_t defaults = defaultPeakKb();
  ASSERT_GT(defaults, 0) << "the start on the defaults failed";
  bool shot = false;
  std::string errors;
  const ChildCost cost = start(GetParam().files(), shot, errors);
  EXPECT_TRUE(cost.succeeded()) << cost.describe() << "\n" << errors;
  EXPECT_TRUE(shot) << "no screenshot";
  // What a panel of the screen's size and the program's own growth may add to a default start.
  const int64_t slackKb = (kAddressSanitizer ? 192 : 64) << 10;
  EXPECT_LE(cost.peakRssKb, defaults + slackKb)
      << cost.describe() << "; the defaults took " << defaults / 1024 << " MB";
}

const Case kCases[] = {
    {"IntMin", [] { return everyNumericKey("-2147483648"); }},
    {"IntMax", [] { return everyNumericKey("2147483647"); }},
    {"PastIntMax", [] { return everyNumericKey("2147483648"); }},
    {"TwentyDigits", [] { return everyNumericKey("99999999999999999999"); }},
    {"MinusOne", [] { return everyNumericKey("-1"); }},
    {"Zero", [] { return everyNumericKey("0"); }},
    {"Garbage", [] { return everyNumericKey("garbage"); }},
    {"OsdWidthMinIntMax", [] { return osdKey("OSDFontWidthMin=2147483647"); }},
    {"OsdHeightMaxIntMax", [] { return osdKey("OSDFontHeightMax=2147483647"); }},
    {"OsdHeightMinIntMin", [] { return osdKey("OSDFontHeightMin=-2147483648"); }},
    {"HugeLabel", [] { return skin("[LabelCnlName]\nWidth=32767\nHeight=32767\n"); }},
    {"HugeBackground", [] { return skin("[MainForm]\nWidth=40000\nHeight=40000\n"); }},
    {"AmberPastIntMax", [] { return amberWithEveryNumber("2147483648"); }},
    {"AmberTwentyDigits", [] { return amberWithEveryNumber("99999999999999999999"); }},
    {"GifOfManyFrames", [] { return gifBackground(200000); }},
};

INSTANTIATE_TEST_SUITE_P(Files, StartCost, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace viewer_test
