// The profile functions' files on disk: other processes writing the same file, changes made
// behind the cache's back, files and folders that cannot be written, symbolic links, left-over
// temporary files, and writes that change no byte.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>

#include "platform/profile/Profile.h"
#include "platform/profile/ProfileFile.h"
#include "support/RenameCounter.h"
#include "support/TempProgramFolder.h"

namespace {

namespace fs = std::filesystem;
using platform::DropProfileCache;
using platform::GetProfileString;
using platform::WriteProfileString;
using testing_support::TempProgramFolder;

// Writes skip the syncs to disk while it lives: the tests write thousands of times.
class NoSync {
public:
  NoSync() { platform::SetProfileSync(false); }
  ~NoSync() { platform::SetProfileSync(true); }
};

std::string nameOf(const std::string& path) { return fs::path(path).filename().string(); }

// Another writer's replacement of a file: a new file renamed over the old one.
void replaceBehindTheCache(const std::string& path, const std::string& bytes) {
  const std::string tmp = path + ".other";
  FILE* f = fopen(tmp.c_str(), "wb");
  fwrite(bytes.data(), 1, bytes.size(), f);
  fclose(f);
  ASSERT_EQ(rename(tmp.c_str(), path.c_str()), 0);
}

TEST(ProfileProcesses, TwoProcessesWritingDifferentKeysOfOneFileKeepAllTheirKeys) {
  TempProgramFolder folder;
  const std::string file = folder.file("p.ini");
  NoSync noSync;
  constexpr int kWrites = 1000;
  auto writeAll = [&](const std::string& prefix) {
    bool ok = true;
    for (int i = 0; i < kWrites; ++i)
      ok = WriteProfileString(file, "S", prefix + std::to_string(i), std::to_string(i)) && ok;
    return ok;
  };

  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) _exit(writeAll("child") ? 0 : 1);
  EXPECT_TRUE(writeAll("parent"));
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child's writes failed";

  DropProfileCache();
  int lost[2] = {0, 0};
  for (int i = 0; i < kWrites; ++i) {
    lost[0] += GetProfileString(file, "S", "parent" + std::to_string(i), "-") == "-";
    lost[1] += GetProfileString(file, "S", "child" + std::to_string(i), "-") == "-";
  }
  EXPECT_EQ(lost[0], 0) << "keys of the parent lost";
  EXPECT_EQ(lost[1], 0) << "keys of the child lost";
}

TEST(ProfileCache, AReadSeesAChangeOnDiskAtOnce) {
  TempProgramFolder folder;
  const std::string file = folder.file("p.ini");
  EXPECT_TRUE(WriteProfileString(file, "S", "k", "1"));
  EXPECT_EQ(GetProfileString(file, "S", "k", "d"), "1");

  replaceBehindTheCache(file, "[S]\nk=2\n");  // same size, another file
  EXPECT_EQ(GetProfileString(file, "S", "k", "d"), "2");

  FILE* f = fopen(file.c_str(), "wb");  // rewritten in place, another size
  fputs("[S]\nk=33\n", f);
  fclose(f);
  EXPECT_EQ(GetProfileString(file, "S", "k", "d"), "33");

  // A write starts from the file as it is now, not from the copy the cache parsed.
  replaceBehindTheCache(file, "[S]\nk=4\nother=5\n");
  {
    platform::ProfileWriteBatch batch;
    EXPECT_TRUE(WriteProfileString(file, "S", "j", "6"));
    replaceBehindTheCache(file, "[S]\nk=7\nother=5\n");
    EXPECT_EQ(GetProfileString(file, "S", "k", "d"), "7");
    EXPECT_EQ(GetProfileString(file, "S", "j", "d"), "6") << "the batch's write is kept";
  }
  EXPECT_EQ(folder.read("p.ini"), "[S]\nk=7\nother=5\nj=6\n");
}

TEST(ProfileCache, AReadBatchChecksEachFileOnceAndReadsOneVersion) {
  TempProgramFolder folder;
  const std::string file = folder.file("p.ini");
  folder.write("p.ini", "[S]\nk=1\nj=1\n");
  EXPECT_EQ(GetProfileString(file, "S", "k", "d"), "1");
  {
    platform::ProfileReadBatch batch;
    replaceBehindTheCache(file, "[S]\nk=2\nj=2\n");
    EXPECT_EQ(GetProfileString(file, "S", "k", "d"), "2") << "the first read looks at the disk";
    replaceBehindTheCache(file, "[S]\nk=3\nj=3\n");
    EXPECT_EQ(GetProfileString(file, "S", "j", "d"), "2") << "later reads keep that version";
    EXPECT_TRUE(WriteProfileString(file, "S", "w", "4"));
    EXPECT_EQ(GetProfileString(file, "S", "k", "d"), "3") << "a write reads the disk";
  }
  replaceBehindTheCache(file, "[S]\nk=5\n");
  EXPECT_EQ(GetProfileString(file, "S", "k", "d"), "5");
}

TEST(ProfileWrite, AWriteThatChangesNoByteWritesNothing) {
  TempProgramFolder folder;
  const std::string file = folder.file("p.ini");
  folder.write("p.ini", "[S]\r\nk=v\r\nj=\"w\"\r\n");
  testing_support::RenameCounter renames(folder.path());
  ASSERT_TRUE(renames.ok());

  EXPECT_TRUE(WriteProfileString(file, "S", "k", "v"));
  {
    platform::ProfileWriteBatch batch;
    EXPECT_TRUE(WriteProfileString(file, "s", "K", "v"));
    EXPECT_TRUE(WriteProfileString(file, "S", "j", "\"w\""));
    EXPECT_TRUE(WriteProfileString(file, "S", "k", "changed"));
    EXPECT_TRUE(WriteProfileString(file, "S", "k", "v"));  // and back
  }
  EXPECT_EQ(renames.count("p.ini"), 0);

  EXPECT_TRUE(WriteProfileString(file, "S", "k", "x"));
  EXPECT_EQ(renames.count("p.ini"), 1);
  EXPECT_EQ(folder.read("p.ini"), "[S]\r\nk=x\r\nj=\"w\"\r\n");
}

// The temporary files that interrupted writes of p.ini leave, and names that are not theirs: the
// user's own files named alike, and the temporary files of another file.
const std::string kStaleTemporaries[] = {
    nameOf(platform::profile_file::TemporaryName("p.ini", 0)),
    nameOf(platform::profile_file::TemporaryName("p.ini", 0xC0FFEE42))};
const std::string kOtherFiles[] = {
    "p.ini.tmp-backup", "p.ini.tmp-a1B2c3", "p.ini.vyx-backup", "p.ini.vyx-000000000000",
    "p.ini.vyx-00000001" + kStaleTemporaries[0].substr(18),  // a check that does not fit
    "p.ini.vyx-C0FFEE42" + kStaleTemporaries[1].substr(18), kStaleTemporaries[0] + "0",
    nameOf(platform::profile_file::TemporaryName("q.ini", 0)),
    "x" + kStaleTemporaries[0]};

TEST(ProfileWrite, ASuccessfulWriteRemovesTheFilesStaleTemporaryFiles) {
  TempProgramFolder folder;
  folder.write("p.ini", "[S]\r\nk=1\r\n");
  const auto& stale = kStaleTemporaries;
  const auto& kept = kOtherFiles;
  for (const std::string& name : stale) folder.write(name, "[S]\r\nk=half");
  for (const std::string& name : kept) folder.write(name, "x");

  // A write that fails leaves them: only a finished write knows that they are stale.
  chmod(folder.file("p.ini").c_str(), 0444);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(WriteProfileString(folder.file("p.ini"), "S", "k", "2"));
  testing::internal::GetCapturedStderr();
  for (const std::string& name : stale) EXPECT_TRUE(folder.exists(name)) << name;

  chmod(folder.file("p.ini").c_str(), 0644);
  EXPECT_TRUE(WriteProfileString(folder.file("p.ini"), "S", "k", "2"));
  for (const std::string& name : stale) EXPECT_FALSE(folder.exists(name)) << name;
  for (const std::string& name : kept) EXPECT_TRUE(folder.exists(name)) << name;
}

// What a start does before it reads its files; a missing file leaves its folder alone.
TEST(ProfileWrite, TheStartRemovesTheFilesStaleTemporaryFilesOnly) {
  TempProgramFolder folder;
  for (const std::string& name : kStaleTemporaries) folder.write(name, "[S]\r\nk=half");
  for (const std::string& name : kOtherFiles) folder.write(name, "x");
  platform::RemoveStaleProfileTemporaries(folder.file("missing/p.ini"));
  platform::RemoveStaleProfileTemporaries(folder.file("p.ini"));
  for (const std::string& name : kStaleTemporaries) EXPECT_FALSE(folder.exists(name)) << name;
  for (const std::string& name : kOtherFiles) EXPECT_TRUE(folder.exists(name)) << name;
  EXPECT_FALSE(folder.exists("p.ini"));
}

TEST(ProfileWrite, ADanglingLinkStaysALinkAndItsTargetIsCreated) {
  TempProgramFolder folder;
  fs::create_directory(folder.file("real"));
  fs::create_symlink("real/settings.ini", folder.file("settings.ini"));
  EXPECT_TRUE(WriteProfileString(folder.file("settings.ini"), "S", "k", "v"));
  EXPECT_TRUE(fs::is_symlink(folder.file("settings.ini")));
  EXPECT_EQ(folder.read("real/settings.ini"), "[S]\r\nk=v\r\n");
  EXPECT_EQ(GetProfileString(folder.file("settings.ini"), "S", "k", "d"), "v");
}

std::string readWhole(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Bytes as a failure message can show them: a large file by its size and a hash of its bytes.
std::string shortened(const std::string& bytes) {
  if (bytes.size() <= 4096) return bytes;
  return std::to_string(bytes.size()) + " bytes, hash " +
         std::to_string(std::hash<std::string>{}(bytes));
}

// Every entry under a folder: its kind and bytes, or a link's target.
std::map<std::string, std::string> snapshot(const std::string& folder) {
  std::map<std::string, std::string> out;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const std::string name = entry.path().lexically_relative(folder).string();
    struct stat st {};
    lstat(entry.path().c_str(), &st);
    std::string what = "mode " + std::to_string(st.st_mode) + " ";
    if (entry.is_symlink())
      what += "link " + fs::read_symlink(entry.path()).string();
    else if (entry.is_regular_file())
      what += shortened(readWhole(entry.path()));
    out[name] = what;
  }
  return out;
}

// A file of `size` bytes that begins with a [S] section holding k=old; the rest is a hole.
void writeSparse(const TempProgramFolder& folder, const std::string& name, size_t size) {
  folder.write(name, "[S]\r\nk=old\r\n");
  fs::resize_file(folder.file(name), size);
}

struct FailedSave {
  const char* name;
  std::function<void(const TempProgramFolder&)> prepare;
  const char* file;  // the file written, in the program folder
  int error;         // the reason the line names
  bool rootWrites;   // root may write it anyway: skipped when run as root
  bool unread;       // it exists and cannot be read: a read names it too
};

const FailedSave kFailedSaves[] = {
    {"read-only file",
     [](const TempProgramFolder& f) {
       f.write("p.ini", "[S]\r\nk=old\r\n");
       chmod(f.file("p.ini").c_str(), 0444);
     },
     "p.ini", EACCES, false, false},
    {"missing folder", [](const TempProgramFolder&) {}, "none/p.ini", ENOENT, false, false},
    {"dangling link into a missing folder",
     [](const TempProgramFolder& f) { fs::create_symlink("none/real.ini", f.file("p.ini")); },
     "p.ini", ENOENT, false, false},
    {"link loop",
     [](const TempProgramFolder& f) {
       fs::create_symlink("q.ini", f.file("p.ini"));
       fs::create_symlink("p.ini", f.file("q.ini"));
     },
     "p.ini", ELOOP, false, true},
    {"folder in the file's place",
     [](const TempProgramFolder& f) { fs::create_directory(f.file("p.ini")); }, "p.ini", EISDIR,
     false, true},
    {"FIFO in the file's place, which a read must not wait on",
     [](const TempProgramFolder& f) { mkfifo(f.file("p.ini").c_str(), 0644); }, "p.ini", EINVAL,
     false, true},
    {"file larger than any profile file of the program, which is not read",
     [](const TempProgramFolder& f) { writeSparse(f, "p.ini", platform::kProfileFileMax + 1); },
     "p.ini", EFBIG, false, true},
    {"read-only folder",
     [](const TempProgramFolder& f) {
       fs::create_directory(f.file("ro"));
       f.write("ro/p.ini", "[S]\r\nk=old\r\n");
       chmod(f.file("ro").c_str(), 0555);
     },
     "ro/p.ini", EACCES, true, false},
};

void PrintTo(const FailedSave& c, std::ostream* os) { *os << c.name; }

class ProfileFailedSave : public testing::TestWithParam<FailedSave> {};

TEST_P(ProfileFailedSave, ChangesNothingAndSaysWhichFileAndWhyInOneLine) {
  const FailedSave& c = GetParam();
  if (c.rootWrites && geteuid() == 0) GTEST_SKIP() << "root writes it anyway";
  TempProgramFolder folder;
  c.prepare(folder);
  const std::string file = folder.file(c.file);
  const auto before = snapshot(folder.path());

  testing::internal::CaptureStderr();
  const bool written = WriteProfileString(file, "S", "k", "new");
  bool batched = true;
  {
    // In a batch, the write fails at once (a file that cannot be read) or when it is stored.
    platform::ProfileWriteBatch batch;
    for (const char* key : {"j", "i", "h"})
      batched = WriteProfileString(file, "S", key, "new") && batched;
    batched = batch.flush() && batched;
  }
  const std::string said = testing::internal::GetCapturedStderr();

  EXPECT_FALSE(written);
  EXPECT_FALSE(batched);
  EXPECT_EQ(snapshot(folder.path()), before);
  EXPECT_EQ(GetProfileString(file, "S", "j", "d"), "d") << "the cache forgot the change";
  const std::string reason = platform::ProfileFailureReason(c.error);
  const std::string line = "vyx: " + file + " was not saved: " + reason + "\n";
  const std::string unread = c.unread ? "vyx: " + file + " was not read: " + reason + "\n" : "";
  EXPECT_EQ(said, line + unread + line)
      << "one line for the write, one for the whole batch, and one for its read";
  chmod(folder.file("ro").c_str(), 0755);
}

INSTANTIATE_TEST_SUITE_P(Cases, ProfileFailedSave, testing::ValuesIn(kFailedSaves),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           for (char& ch : name)
                             if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return name;
                         });

// The profile functions read files up to kProfileFileMax bytes; a larger one reads as missing,
// without its bytes being read into memory, and standard error names it once, however often it
// is read (and again once it was read meanwhile).
TEST(ProfileRead, AFileOverTheSizeLimitReadsAsMissingOneAtTheLimitIsRead) {
  TempProgramFolder folder;
  writeSparse(folder, "at.ini", platform::kProfileFileMax);
  writeSparse(folder, "over.ini", platform::kProfileFileMax + 1);
  const std::string over = folder.file("over.ini");
  testing::internal::CaptureStderr();
  EXPECT_EQ(GetProfileString(folder.file("at.ini"), "S", "k", "d"), "old");
  EXPECT_EQ(GetProfileString(over, "S", "k", "d"), "d");
  EXPECT_EQ(GetProfileString(over, "S", "j", "d"), "d");
  EXPECT_TRUE(platform::GetProfileSectionNames(over).empty());
  const std::string once = testing::internal::GetCapturedStderr();
  EXPECT_EQ(once,
            "vyx: " + over + " was not read: File too large (the program reads 16 MiB at most)\n");

  testing::internal::CaptureStderr();
  fs::resize_file(over, platform::kProfileFileMax);
  EXPECT_EQ(GetProfileString(over, "S", "k", "d"), "old");
  fs::resize_file(over, platform::kProfileFileMax + 2);
  EXPECT_EQ(GetProfileString(over, "S", "k", "d"), "d");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), once);
}

// A save must not leave a file that the next start would not read: one that a new key would
// grow past the limit keeps its bytes, and the write fails with the reason. A write that does
// not make it larger is stored.
TEST(ProfileWrite, AWriteThatWouldGrowAFilePastTheReadLimitFailsAndKeepsIt) {
  TempProgramFolder folder;
  NoSync noSync;
  writeSparse(folder, "p.ini", platform::kProfileFileMax - 5);
  const std::string bytes = folder.read("p.ini");
  const std::string file = folder.file("p.ini");
  testing::internal::CaptureStderr();
  EXPECT_FALSE(WriteProfileString(file, "S", "new", "1"));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "vyx: " + file +
                " was not saved: File too large (the program reads 16 MiB at most)\n");
  EXPECT_TRUE(folder.read("p.ini") == bytes) << "the file changed";
  EXPECT_EQ(GetProfileString(file, "S", "new", "d"), "d");

  EXPECT_TRUE(WriteProfileString(file, "S", "k", "new"));
  EXPECT_EQ(fs::file_size(file), bytes.size());
  DropProfileCache();
  EXPECT_EQ(GetProfileString(file, "S", "k", "d"), "new");
}

// Another process's lock of a folder, through an open file description of its own: a lock this
// process takes through another one waits for it as for another process's.
class FolderLockedElsewhere {
public:
  explicit FolderLockedElsewhere(const std::string& folder)
      : fd_(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    locked_ = fd_ >= 0 && flock(fd_, LOCK_EX) == 0;
  }
  ~FolderLockedElsewhere() { release(); }
  bool locked() const { return locked_; }
  void release() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
  }

private:
  int fd_;
  bool locked_ = false;
};

// Waits for a folder's lock this long while it lives.
class LockWait {
public:
  explicit LockWait(int ms) { platform::SetProfileLockWaitMs(ms); }
  ~LockWait() { platform::SetProfileLockWaitMs(-1); }
};

// A copy of the program stopped in the middle of a save holds the folder's lock for good. The
// start's clean-up and every write wait for it a bounded time (here 10 ms, then not again until
// the lock is taken), change nothing and say why; once it lets go, all works again.
TEST(ProfileLock, AFolderLockedForGoodMakesWritesFailInBoundedTimeAndSayWhy) {
  TempProgramFolder folder;
  const std::string before = "[S]\r\nk=old\r\n";
  folder.write("p.ini", before);
  const std::string file = folder.file("p.ini");
  const std::string stale = nameOf(platform::profile_file::TemporaryName(file, 7));
  folder.write(stale, "[S]\r\nk=ha");
  LockWait shortWait(10);
  FolderLockedElsewhere held(folder.path());
  ASSERT_TRUE(held.locked());

  testing::internal::CaptureStderr();
  EXPECT_EQ(platform::RemoveStaleProfileTemporaries(file),
            platform::ProfileFolderState::kFoundLocked);
  EXPECT_EQ(platform::RemoveStaleProfileTemporaries(folder.file("q.ini")),
            platform::ProfileFolderState::kStillLocked);
  const bool written = WriteProfileString(file, "S", "k", "new");
  bool batched = true;
  {
    platform::ProfileWriteBatch batch;
    batched = WriteProfileString(file, "S", "j", "new") && batch.flush();
  }
  const std::string said = testing::internal::GetCapturedStderr();

  EXPECT_FALSE(written);
  EXPECT_FALSE(batched);
  EXPECT_EQ(folder.read("p.ini"), before);
  EXPECT_TRUE(folder.exists(stale));
  const std::string notSaved =
      "vyx: " + file + " was not saved: another process holds the lock of its folder\n";
  EXPECT_EQ(said, "vyx: another process holds the lock of the folder " + folder.path() +
                      "; gave up waiting after 10 ms. Nothing can be saved there until it lets "
                      "go.\n" +
                      notSaved + notSaved);

  held.release();
  EXPECT_EQ(platform::RemoveStaleProfileTemporaries(file), platform::ProfileFolderState::kUsable);
  EXPECT_FALSE(folder.exists(stale));
  EXPECT_TRUE(WriteProfileString(file, "S", "k", "new"));
  EXPECT_EQ(folder.read("p.ini"), "[S]\r\nk=new\r\n");
}

}  // namespace
