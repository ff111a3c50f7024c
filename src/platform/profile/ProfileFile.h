// The file side of the profile functions: reading a profile file with the stamp that tells a
// later read whether it changed, the lock that makes a write's read-modify-write whole between
// processes, and the atomic replacement of a file by its new bytes.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <ctime>
#include <string>

namespace platform::profile_file {

// What a file on disk looked like when it was read: a file replaced by another (our own atomic
// writes, most editors) has a new inode even when size and time happen to match.
struct Stamp {
  bool exists = false;
  dev_t dev = 0;
  ino_t ino = 0;
  off_t size = -1;
  struct timespec mtime {};

  bool operator==(const Stamp& o) const;
};

// The stamp of the file that `path` names now (following symbolic links).
Stamp StampOf(const std::string& path);

// The whole file and the stamp of what was read. A missing file reads as no bytes and a stamp
// that does not exist; false (with errno set) when it exists but cannot be read, also when it
// holds more than kProfileFileMax bytes (EFBIG: nothing past the size is read).
bool ReadFile(const std::string& path, std::string& bytes, Stamp& stamp);

// The file that a write of `path` replaces: `path` itself, or the file a symbolic link (or a
// chain of them) points at, even one that does not exist yet. False, with errno set, when the
// links loop or the final file's folder does not exist: the link is then left as it is.
bool WriteTarget(const std::string& path, std::string& target);

// An exclusive advisory lock on the folder that holds `file`, held while the object lives, so that
// the read-modify-write of one process does not interleave with another's. The folder is locked
// rather than the file: every write replaces the file, and the file may not exist yet. Where
// the file system has no locks, the write goes ahead unlocked.
//
// Another process may hold the lock for good (a copy of the program stopped in the middle of a
// save), so the wait for it is bounded (LockWaitMs). Once a wait for a folder has run out, later
// locks of that folder in this process only try once, until one is taken: a start or an end
// that touches four files waits once, not four times.
class FolderLock {
public:
  explicit FolderLock(const std::string& file);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // Whether the lock was taken (false where the file system has none, or the folder is missing,
  // or another process holds it).
  bool held() const { return fd_ >= 0; }
  // Whether another process held the lock for the whole wait: the write must not go ahead.
  bool busy() const { return busy_; }
  // Whether this lock's wait was the first that ran out for its folder since one was last taken:
  // the one to tell the user about.
  bool firstBusy() const { return firstBusy_; }

private:
  int fd_ = -1;
  bool busy_ = false;
  bool firstBusy_ = false;
};

// How long a FolderLock waits for another process's lock, in milliseconds of real time (the
// other process runs in real time, also on the simulated machine). Tests shorten it; a negative
// value restores the default.
void SetLockWaitMs(int ms);
// Forgets which folders a wait ran out for (tests).
void ForgetBusyFolders();
int LockWaitMs();

// The name of a temporary file beside `target` that a Replace of it makes, from a random number:
// "<name>.vyx-" and twelve hex digits, the last four a check of the rest and of the name, so that
// a file the user named alike is never taken for one of ours.
std::string TemporaryName(const std::string& target, uint32_t random);

// Replaces `target` by a file holding `bytes`: written beside it, synced, then renamed over it,
// so the file is either the old one or the new one. The new file keeps the old one's mode and
// owner. A file that the user may not write (no write permission, or no write bit at all, as
// Windows' read-only attribute) is left alone. After a replacement, the temporary files that
// interrupted writes of the same file left behind are removed. Call it under a FolderLock.
// False, with errno set and nothing changed, on any failure.
bool Replace(const std::string& target, const std::string& bytes);

// Removes the temporary files that interrupted Replace calls of `target` left beside it. Call it
// under a held FolderLock: every Replace runs under one, so none of them is being written then.
void RemoveStaleTemporaries(const std::string& target);

// Whether Replace syncs the file and its folder to disk (the default). Fuzzing and tests turn it
// off, where a sync per write would cost most of the run time.
void SetSync(bool sync);

}  // namespace platform::profile_file
