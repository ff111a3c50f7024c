// Each store's save keeps what another process wrote to its file after the load: it writes what
// this process changed, and a value it did not change only where the file still holds it.
#include <unistd.h>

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

// The scheduler saves at every change: a value changed, saved, and set back is this process's
// change again, and a change whose save failed is written by the next save.
TEST_F(StoreFolder, LaterSavesWriteWhatThisProcessChangedSinceTheLastStoredSave) {
  folder_.write("schedule.ini", "");
  LoadSchedule();
  ScheduleTable[6].EveryDay = 1;
  SaveSchedule();
  EXPECT_EQ(read("schedule.ini", "Scheduler6", "EveryDay"), "1");
  ScheduleTable[6].EveryDay = 0;
  SaveSchedule();
  EXPECT_EQ(read("schedule.ini", "Scheduler6", "EveryDay"), "0");

  // A link to a missing folder in the file's place cannot be written, even by root.
  const std::string file = folder_.file("schedule.ini");
  const std::string kept = folder_.read("schedule.ini");
  ASSERT_EQ(unlink(file.c_str()), 0);
  ASSERT_EQ(symlink(folder_.file("missing/schedule.ini").c_str(), file.c_str()), 0);
  ScheduleTable[6].Hour = 5;
  testing::internal::CaptureStderr();
  SaveSchedule();
  testing::internal::GetCapturedStderr();
  ASSERT_EQ(unlink(file.c_str()), 0);
  folder_.write("schedule.ini", kept);
  SaveSchedule();
  platform::DropProfileCache();
  EXPECT_EQ(read("schedule.ini", "Scheduler6", "Hour"), "5");
}

INSTANTIATE_TEST_SUITE_P(Stores, StoreBaseline, testing::ValuesIn(kStores),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
