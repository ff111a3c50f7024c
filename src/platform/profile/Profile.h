// The profile (INI) functions, with the rules of the Windows profile-string calls: section and
// key names compare case-insensitively, values are trimmed and lose one pair of surrounding
// quotes, a value read is cut to 259 bytes (a longer one stays whole in the file unless a write
// changes it), a default loses its trailing blanks, new keys go to the end
// of their section and new sections to the end of the file, unknown lines are kept, CRLF, LF and
// a lone CR each end a line, a UTF-8 byte-order mark is skipped and kept, bytes are kept as they
// are (Windows-1251).
//
// Parsed files are cached, and every read (outside a read batch, below) checks by a stat that
// the file on disk is still the one parsed, so a change by another process or by hand is seen at
// once. A write reads the file as it is on disk under a lock of its folder, changes it and
// replaces it atomically, so that processes writing one file keep each other's keys; a file whose
// bytes would not change is not written. The wait for that lock is bounded: a process that holds
// it for good (a copy stopped in the middle of a save) makes writes fail, not hang. A write that
// fails changes nothing and prints one line on standard error naming the file and the reason; a
// file that exists but cannot be read is named there too, once. The functions and the cache
// belong to the GUI thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// Longest value a read returns: the profile functions read into 260-byte buffers.
constexpr size_t kProfileValueMax = 259;

// Largest file the profile functions read. The program's own files hold a few kilobytes; a file
// larger than this was not written by it, and reading it would cost memory and time in
// proportion. Such a file reads as missing and is never written (EFBIG, "File too large"), as a
// file that cannot be read; a write that would make a file larger fails the same way and leaves
// the file as it was.
constexpr size_t kProfileFileMax = 16 << 20;

// The value of [section] key in file, or `defaultValue` when the file, section or key is missing.
std::string GetProfileString(const std::string& file, const std::string& section,
                             const std::string& key, const std::string& defaultValue);

// The same, not cut to kProfileValueMax: for a store that writes back a longer value the user
// wrote where the program still holds its first kProfileValueMax bytes.
std::string GetWholeProfileString(const std::string& file, const std::string& section,
                                  const std::string& key, const std::string& defaultValue);

// The reason a profile function gives for an errno value of its failures, for the user's eyes:
// strerror's text, or what the profile functions mean by EWOULDBLOCK (another process holds the
// folder's lock) and EFBIG (a file larger than a read takes).
std::string ProfileFailureReason(int error);

// Sets [section] key = value in file, creating file, section and key as needed. A value that is
// what a read returns of a longer stored value (its first kProfileValueMax bytes) leaves that
// value as it is: reading a value and writing it back changes nothing. A symbolic link
// stays a link: the file it points at is written (created when its folder exists). False when
// the file could not be written (the old file is then left as it was: a read-only file, a missing
// or read-only folder, a full disk, a link to a missing folder, a file that would grow past
// kProfileFileMax, a folder whose lock another process holds), when the file exists but could
// not be read (it is never replaced by one holding only this key), or when the names could not
// be read back as themselves (an empty key; a line break, '=' or a leading ';' or '[' in the
// key; a line break or ']' in the section).
bool WriteProfileString(const std::string& file, const std::string& section,
                        const std::string& key, const std::string& value);

// Sets [section] key = value as WriteProfileString does, unless the file, as it stands when the
// write is stored (at once, or when the batch ends), holds the key with a value that no longer
// reads as `seen` (read with `defaultValue`): another process or the user changed the key after
// this process read `seen` there, and that change is kept. A key the file no longer holds is
// written. A save of values this process did not change writes them this way, so that two
// copies of the program on one folder keep each other's changes.
bool WriteProfileStringIfUnchanged(const std::string& file, const std::string& section,
                                   const std::string& key, const std::string& value,
                                   const std::string& seen, const std::string& defaultValue);

// Removes [section] key, respectively the whole [section] (the first of duplicates), under the
// same rules as a write: nothing to remove is no change and true; false when the file could not
// be written.
bool DeleteProfileKey(const std::string& file, const std::string& section,
                      const std::string& key);
bool DeleteProfileSection(const std::string& file, const std::string& section);

// The names of the file's sections in file order, each once; none for a missing file.
std::vector<std::string> GetProfileSectionNames(const std::string& file);

// While a ProfileWriteBatch lives, writes to any file are collected in the cache (reads see them)
// and applied to each file as it is on disk when the outermost batch ends, one write per file: a
// save of 2,000 keys writes the file once, and not at all when no byte changes.
class ProfileWriteBatch {
public:
  ProfileWriteBatch();
  ~ProfileWriteBatch();
  ProfileWriteBatch(const ProfileWriteBatch&) = delete;
  ProfileWriteBatch& operator=(const ProfileWriteBatch&) = delete;

  // Writes the collected changes now; false when a file could not be written.
  bool flush();
};

// While a ProfileWriteFailures lives, every file that a write or a batch could not store is also
// noted here, with the reason (an errno value), so that the caller can tell the user. A file is
// noted once, at its first failure.
class ProfileWriteFailures {
public:
  struct Failure {
    std::string file;
    int error = 0;
  };

  ProfileWriteFailures();
  ~ProfileWriteFailures();
  ProfileWriteFailures(const ProfileWriteFailures&) = delete;
  ProfileWriteFailures& operator=(const ProfileWriteFailures&) = delete;

  const std::vector<Failure>& list() const { return failures_; }
  // What the profile functions call at a failure: notes it in the innermost living collector.
  static void Note(const std::string& file, int error);

private:
  std::vector<Failure> failures_;
  ProfileWriteFailures* outer_;
};

// What RemoveStaleProfileTemporaries found of the file's folder.
enum class ProfileFolderState : uint8_t {
  kUsable,       // its lock was taken (or it has no locks, or does not exist)
  kFoundLocked,  // another process held its lock for the whole wait: nothing was removed, and
                 // writes there fail until it lets go. Said on standard error; the first such
                 // wait for the folder since its lock was last taken.
  kStillLocked,  // the same, found again
};

// Removes the temporary files that interrupted writes of `file` left beside it (a kill or a power
// cut during a save): only files that the profile functions made, by their names. It takes the
// folder's lock that every write holds from the temporary file's creation to its rename, so a
// temporary file another running copy is writing now is never among them; where the file system
// has no locks, or another process holds the lock past the bounded wait, nothing is removed.
ProfileFolderState RemoveStaleProfileTemporaries(const std::string& file);

// For fuzzing and tests only: with false, writes no longer sync the file and its folder to disk
// (still atomic for every reader, but a power cut may lose them).
void SetProfileSync(bool sync);

// For tests only: how long a write waits for another process's lock of the folder (real
// milliseconds; the default is a few seconds, restored by a negative value).
void SetProfileLockWaitMs(int ms);

// While a ProfileReadBatch lives, each file is checked on disk at its first read only, not at
// every read: a load of 2,000 keys costs one stat, and it reads one version of the file even
// when another process replaces the file half way through.
class ProfileReadBatch {
public:
  ProfileReadBatch();
  ~ProfileReadBatch();
  ProfileReadBatch(const ProfileReadBatch&) = delete;
  ProfileReadBatch& operator=(const ProfileReadBatch&) = delete;
};

// Forgets every cached file, so the next read parses the file again (tests), and which files and
// folders were said to be unreadable or locked. Changes a batch has not written yet are dropped
// with it.
void DropProfileCache();

}  // namespace platform
