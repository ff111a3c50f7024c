// Each store's save keeps what another process wrote to its file after the load: it writes what
// this process changed, and a value it did not change only where the file still holds it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/Channels.h"
#include "core/CoreState.h"
#include "core/Schedule.h"
#include "core/Settings.h"
#include "platform/profile/Profile.h"
#include "support/TempProgramFolder.h"

namespace {

struct StoreCase {
  const char* name;
  const char* file;
  std::function<void()> load, save, changeMine;
  const char* mySection;  // nullptr: this process changes nothing in the file
  const char* myKey;
  const char* myValue;  // what this process's change writes
  const char* theirSection;
  const char* theirKey;  // a key this process loaded and did not change
};

const StoreCase kStores[] = {
    {"settings", "settings.ini", LoadSettings, SaveSettings, [] { Settings.Reverse = 1; },
     "Common", "Reverse", "1", "OSD", "OSDDelay"},
    {"remote", "remote.ini", LoadSettings, SaveSettings, [] {}, nullptr, nullptr, nullptr,
     "Remote", "RemoteDelay"},
    {"channels", "channels.ini", LoadChannels, SaveChannels, [] { StartChannel = 1; }, "Common",
     "CurrentChannel", "2", "TVCnl2", "Name"},
    {"schedule", "schedule.ini", LoadSchedule, SaveSchedule,
     [] { ScheduleTable[3].Enabled = 1; }, "Scheduler3", "Enabled", "1", "Scheduler7", "Hour"},
};

void PrintTo(const StoreCase& c, std::ostream* os) { *os << c.name; }

class StoreFolder : public testing::Test {
protected:
  void SetUp() override { ResetCoreState(); }
  void TearDown() override {
    ResetCoreState();
    platform::DropProfileCache();
  }
  std::string read(const char* file, const char* section, const char* key) {
    return platform::GetProfileString(folder_.file(file), section, key, "?");
  }

  testing_support::TempProgramFolder folder_;
};

class StoreBaseline : public StoreFolder, public testing::WithParamInterface<StoreCase> {};

TEST_P(StoreBaseline, ASaveKeepsWhatAnotherProcessChangedSinceTheLoad) {
  const StoreCase& c = GetParam();
  folder_.write("channels.ini", "[Common]\r\nNumOfChannels=2\r\n");
  c.load();
  c.changeMine();
  // Another copy, which loaded the same files, changes one value and ends first.
  ASSERT_TRUE(
      platform::WriteProfileString(folder_.file(c.file), c.theirSection, c.theirKey, "77"));
  c.save();

  platform::DropProfileCache();
  EXPECT_EQ(read(c.file, c.theirSection, c.theirKey), "77");
  if (c.myKey) {
    EXPECT_EQ(read(c.file, c.mySection, c.myKey), c.myValue);
  }
}

// Where both copies changed one value, the one that saves last wins.
TEST_F(StoreFolder, AValueBothChangedIsTheLastSavesOne) {
  LoadSettings();
  Settings.Hints = 0;
  ASSERT_TRUE(platform::WriteProfileString(folder_.file("settings.ini"), "Common", "Hints", "7"));
  SaveSettings();
  platform::DropProfileCache();
  EXPECT_EQ(read("settings.ini", "Common", "Hints"), "0");
}

INSTANTIATE_TEST_SUITE_P(Stores, StoreBaseline, testing::ValuesIn(kStores),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
