// The stores' files as users keep them: values longer than the program holds, a folder that
// another copy of the program keeps locked, a file at the size limit, and files that are not read.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>

#include "core/Channels.h"
#include "core/CoreState.h"
#include "core/Schedule.h"
#include "core/Settings.h"
#include "platform/messagebox/MessageBox.h"
#include "platform/profile/Profile.h"
#include "support/TempProgramFolder.h"

namespace {

namespace fs = std::filesystem;

class StoreFiles : public testing::Test {
protected:
  void SetUp() override { ResetCoreState(); }
  void TearDown() override {
    ResetCoreState();
    platform::DropProfileCache();
  }
  testing_support::TempProgramFolder folder_;
};

// Paths of 303 bytes and a channel name of 300: the program holds their first 259 bytes, and a
// start and an end that change nothing leave them as the user wrote them.
TEST_F(StoreFiles, LongValuesTheProgramDidNotChangeStayWhole) {
  const std::string teletext = "/home/u/" + std::string(283, 't') + "/teletext.sh";
  const std::string avi = "/media/disk/" + std::string(283, 'a') + "/a.avi";
  const std::string name(300, 'n');
  ASSERT_EQ(teletext.size(), 303u);
  folder_.write("settings.ini", "[Common]\r\nTeletextSoftName=" + teletext +
                                    "\r\nAviFilename=" + avi + "\r\n");
  folder_.write("channels.ini", "[Common]\r\nNumOfChannels=2\r\n[TVCnl1]\r\nName=One\r\n"
                                "[TVCnl2]\r\nName=" + name + "\r\n");
  LoadSettings();
  LoadChannels();
  EXPECT_EQ(Settings.TeletextSoftName, teletext.substr(0, 259));
  EXPECT_EQ(ChannelTable[1].Name, name.substr(0, 259));
  SaveSettings();
  SaveChannels();

  const std::string settings = folder_.read("settings.ini");
  EXPECT_NE(settings.find("\r\nTeletextSoftName=" + teletext + "\r\n"), std::string::npos);
  EXPECT_NE(settings.find("\r\nAviFilename=" + avi + "\r\n"), std::string::npos);
  EXPECT_NE(folder_.read("channels.ini").find("\r\nName=" + name + "\r\n"), std::string::npos);

  // A value the user changed is the program's: it is written as the program holds it.
  Settings.AviFilename = "b.avi";
  SaveSettings();
  EXPECT_NE(folder_.read("settings.ini").find("\r\nAviFilename=b.avi\r\n"), std::string::npos);
}

// The channel list's delete moves each later channel up a row: a long name moves with its
// channel, and one the user edited is written as edited.
TEST_F(StoreFiles, ALongChannelNameMovesWithItsChannel) {
  const std::string third(280, '3'), fourth(290, '4');
  folder_.write("channels.ini", "[Common]\r\nNumOfChannels=4\r\n[TVCnl1]\r\nName=One\r\n"
                                "[TVCnl2]\r\nName=Two\r\n[TVCnl3]\r\nName=" + third +
                                    "\r\n[TVCnl4]\r\nName=" + fourth + "\r\n");
  LoadChannels();
  ChannelTable[1] = ChannelTable[2];  // row 2 deleted
  ChannelTable[2] = ChannelTable[3];
  ChannelTable[2].Name.back() = 'x';  // and the fourth channel's name edited
  NumOfChannels = 3;
  SaveChannels();

  platform::DropProfileCache();
  const std::string file = folder_.file("channels.ini");
  EXPECT_EQ(platform::GetWholeProfileString(file, "TVCnl2", "Name", ""), third);
  EXPECT_EQ(platform::GetWholeProfileString(file, "TVCnl3", "Name", ""),
            fourth.substr(0, 258) + "x");
}

// Another process's lock of the program folder, through an open file description of its own.
class FolderLockedElsewhere {
public:
  explicit FolderLockedElsewhere(const std::string& folder)
      : fd_(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    locked_ = fd_ >= 0 && flock(fd_, LOCK_EX) == 0;
  }
  ~FolderLockedElsewhere() {
    if (fd_ >= 0) close(fd_);
  }
  bool locked() const { return locked_; }

private:
  int fd_;
  bool locked_ = false;
};

// A copy of the program stopped in the middle of a save holds the folder's lock. The start does
// not wait for it for good: it reads the files, and one box says why nothing can be saved. The
// end's save fails with that reason for each file, and the files keep their bytes.
TEST_F(StoreFiles, AFolderLockedByAStoppedCopyGivesOneBoxAtTheStartAndKeepsTheFiles) {
  const std::string settings = "[Common]\r\nHints=0\r\n";
  const std::string channels = "[Common]\r\nNumOfChannels=1\r\n[TVCnl1]\r\nName=One\r\n";
  folder_.write("settings.ini", settings);
  folder_.write("channels.ini", channels);
  struct NoWait {
    NoWait() { platform::SetProfileLockWaitMs(0); }
    ~NoWait() { platform::SetProfileLockWaitMs(-1); }
  } noWait;
  FolderLockedElsewhere held(folder_.path());
  ASSERT_TRUE(held.locked());
  platform::RecordingMessageBox boxes;

  testing::internal::CaptureStderr();
  LoadSettings();
  LoadChannels();
  LoadSchedule();
  EXPECT_EQ(Settings.Hints, 0);
  EXPECT_EQ(ChannelTable[0].Name, "One");
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_NE(boxes.shown()[0].text.find(folder_.path()), std::string::npos);
  EXPECT_NE(boxes.shown()[0].text.find("cannot be saved"), std::string::npos);

  platform::ProfileWriteFailures unsaved;
  Settings.Hints = 1;
  SaveSettings();
  SaveChannels();
  testing::internal::GetCapturedStderr();

  ASSERT_EQ(unsaved.list().size(), 3u);
  for (const auto& failure : unsaved.list()) EXPECT_EQ(failure.error, EWOULDBLOCK) << failure.file;
  EXPECT_EQ(folder_.read("settings.ini"), settings);
  EXPECT_EQ(folder_.read("channels.ini"), channels);
  EXPECT_FALSE(folder_.exists("remote.ini"));
  EXPECT_EQ(boxes.shown().size(), 1u);
}

// A settings.ini a few bytes under the size limit that lacks keys the save writes: the save
// fails with the reason and keeps the file, so that the next start still reads it.
TEST_F(StoreFiles, ASaveThatWouldGrowSettingsPastTheLimitKeepsTheFileTheNextStartReads) {
  folder_.write("settings.ini", "[Common]\r\nHints=0\r\n");
  fs::resize_file(folder_.file("settings.ini"), platform::kProfileFileMax - 21);  // a hole
  const std::string bytes = folder_.read("settings.ini");
  LoadSettings();
  ASSERT_EQ(Settings.Hints, 0);

  platform::ProfileWriteFailures unsaved;
  testing::internal::CaptureStderr();
  SaveSettings();
  testing::internal::GetCapturedStderr();
  ASSERT_EQ(unsaved.list().size(), 1u);
  EXPECT_EQ(unsaved.list()[0].file, folder_.file("settings.ini"));
  EXPECT_EQ(unsaved.list()[0].error, EFBIG);
  EXPECT_TRUE(folder_.read("settings.ini") == bytes) << "the file changed";

  ResetCoreState();
  platform::DropProfileCache();
  LoadSettings();
  EXPECT_EQ(Settings.Hints, 0) << "the next start reads the file";
}

// Every store's file that exists and is not read is named on standard error, once.
TEST_F(StoreFiles, AStoredFileThatIsNotReadIsNamed) {
  struct Case {
    const char* file;
    std::function<void()> load;
  };
  const Case cases[] = {{"settings.ini", LoadSettings},
                        {"remote.ini", LoadSettings},
                        {"channels.ini", LoadChannels},
                        {"schedule.ini", LoadSchedule}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    testing_support::TempProgramFolder folder;
    folder.write(c.file, "[Common]\r\n");
    fs::resize_file(folder.file(c.file), platform::kProfileFileMax + 1);
    testing::internal::CaptureStderr();
    c.load();
    c.load();
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "vyx: " + folder.file(c.file) +
                  " was not read: File too large (the program reads 16 MiB at most)\n");
    platform::DropProfileCache();
  }
}

}  // namespace
