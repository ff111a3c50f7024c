#include "platform/profile/ProfileFile.h"

#include "platform/profile/Profile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <set>
#include <string_view>
#include <vector>

namespace platform::profile_file {

namespace {

// As many links as the kernel follows in one path before it gives up.
constexpr int kMaxLinks = 40;

// A temporary file is "<name>.vyx-" and twelve hex digits: eight of a random number, four of
// the check (checkOf).
constexpr std::string_view kTemporaryMark = ".vyx-";
constexpr size_t kRandomDigits = 8;
constexpr size_t kCheckDigits = 4;
// New names tried before a write gives up (each taken one was another write's, or a stale one).
constexpr int kTemporaryTries = 100;

// A few seconds: another copy's save takes milliseconds, so a lock held longer is held by one
// that does not go on (stopped, or hung on a dead network disk).
constexpr int kDefaultLockWaitMs = 5000;

std::atomic<bool> syncToDisk{true};
std::atomic<int> lockWaitMs{kDefaultLockWaitMs};

// The folders whose last lock wait ran out: their next lock only tries once.
std::set<std::string>& busyFolders() {
  static std::set<std::string> folders;
  return folders;
}

std::string folderOf(const std::string& path) {
  auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
  auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Keeps the errno of a failed call through the clean-up that follows it.
struct SavedErrno {
  int value = errno;
  ~SavedErrno() { errno = value; }
};

bool writeAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) {
      errno = ENOSPC;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

// Makes a finished rename survive a crash.
void syncFolderOf(const std::string& path) {
  int fd = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Whether the user may write the file. One without any write bit counts as read-only even for
// root, as Windows' read-only attribute holds for administrators too.
bool writable(const std::string& path, const struct stat& st) {
  if ((st.st_mode & 0222) == 0) {
    errno = EACCES;
    return false;
  }
  return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

// FNV-1a of the file's name and the random digits, folded to 16 bits.
uint16_t checkOf(std::string_view name, std::string_view random) {
  uint32_t hash = 2166136261u;
  for (std::string_view part : {name, kTemporaryMark, random})
    for (char c : part) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return static_cast<uint16_t>(hash ^ (hash >> 16));
}

// The check's four hex digits, as a temporary file's name ends in them.
std::string checkDigits(std::string_view name, std::string_view random) {
  char check[kCheckDigits + 1];
  std::snprintf(check, sizeof check, "%04x", checkOf(name, random));
  return check;
}

bool isHexDigits(std::string_view text) {
  for (char c : text)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

// Whether `entry` is a name that TemporaryName gives for the file `name`: the user's own
// "settings.ini.vyx-backup" or a copy named alike by hand is not.
bool isTemporaryOf(std::string_view entry, std::string_view name) {
  if (entry.size() != name.size() + kTemporaryMark.size() + kRandomDigits + kCheckDigits)
    return false;
  if (entry.substr(0, name.size()) != name) return false;
  entry.remove_prefix(name.size());
  if (entry.substr(0, kTemporaryMark.size()) != kTemporaryMark) return false;
  entry.remove_prefix(kTemporaryMark.size());
  return isHexDigits(entry) &&
         entry.substr(kRandomDigits) == checkDigits(name, entry.substr(0, kRandomDigits));
}

uint32_t randomNumber() {
  uint32_t value = 0;
  if (::getrandom(&value, sizeof value, GRND_NONBLOCK) == sizeof value) return value;
  // No entropy yet (early boot): the process, the time and a count still differ between tries.
  static std::atomic<uint32_t> count{0};
  struct timespec now {};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<uint32_t>(::getpid()) * 2654435761u ^ static_cast<uint32_t>(now.tv_nsec) ^
         (count++ << 20);
}

// A new temporary file beside `target`, open for writing; its name in `tmp`.
int createTemporary(const std::string& target, std::string& tmp) {
  for (int i = 0; i < kTemporaryTries; ++i) {
    tmp = TemporaryName(target, randomNumber());
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;  // errno is EEXIST
}

// Writes `bytes` into a new temporary file beside `target`, with the old file's mode and owner;
// the temporary file's name on success.
bool writeTemporary(const std::string& target, const std::string& bytes, const struct stat* old,
                    std::string& tmp) {
  int fd = createTemporary(target, tmp);
  if (fd < 0) return false;
  bool ok = writeAll(fd, bytes);
  if (ok && old && (old->st_uid != ::geteuid() || old->st_gid != ::getegid()))
    (void)::fchown(fd, old->st_uid, old->st_gid);  // only root may; others keep their own
  ok = ok && ::fchmod(fd, old ? (old->st_mode & 07777) : 0644) == 0;
  ok = ok && (!syncToDisk || ::fsync(fd) == 0);
  if (::close(fd) != 0) ok = false;
  if (!ok) {
    SavedErrno keep;
    ::unlink(tmp.c_str());
  }
  return ok;
}

// The wait for a folder's lock is a blocking flock, so that the kernel queues this process
// behind the holder (a poll would rarely find the lock free between two saves of a busy copy).
// A timer of this thread interrupts it at short intervals with a signal of its own, whose
// handler does nothing, until the wait is over; an interval rather than one shot, so that a
// tick that comes just before the flock begins is followed by another.
int lockTickSignal() { return SIGRTMIN + 7; }
constexpr long kLockTickNs = 20'000'000;

void onLockTick(int) {}

bool lockTickInstalled() {
  static const bool installed = [] {
    struct sigaction action {};
    action.sa_handler = onLockTick;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no SA_RESTART: the flock returns EINTR
    return ::sigaction(lockTickSignal(), &action, nullptr) == 0;
  }();
  return installed;
}

uint64_t monotonicMs() {
  struct timespec now {};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<uint64_t>(now.tv_sec) * 1000 + static_cast<uint64_t>(now.tv_nsec) / 1000000;
}

// Takes the lock of `fd` within `ms`; false, with errno EWOULDBLOCK, when it is still held then.
bool lockWithin(int fd, int ms) {
  struct sigevent event {};
  event.sigev_notify = SIGEV_THREAD_ID;
  event.sigev_signo = lockTickSignal();
  event._sigev_un._tid = static_cast<pid_t>(::gettid());
  timer_t timer{};
  if (!lockTickInstalled() || ::timer_create(CLOCK_MONOTONIC, &event, &timer) != 0) {
    errno = EWOULDBLOCK;  // no timer to end the wait: as if it ran out at once
    return false;
  }
  struct itimerspec ticks {};
  ticks.it_value.tv_nsec = kLockTickNs;
  ticks.it_interval.tv_nsec = kLockTickNs;
  ::timer_settime(timer, 0, &ticks, nullptr);
  const uint64_t deadline = monotonicMs() + static_cast<uint64_t>(ms);
  int rc;
  while ((rc = ::flock(fd, LOCK_EX)) != 0 && errno == EINTR && monotonicMs() < deadline) {
  }
  SavedErrno keep;
  ::timer_delete(timer);
  if (rc != 0 && keep.value == EINTR) keep.value = EWOULDBLOCK;
  return rc == 0;
}

Stamp stampFrom(const struct stat& st) {
  Stamp s;
  s.exists = true;
  s.dev = st.st_dev;
  s.ino = st.st_ino;
  s.size = st.st_size;
  s.mtime = st.st_mtim;
  return s;
}

}  // namespace

bool Stamp::operator==(const Stamp& o) const {
  if (exists != o.exists) return false;
  return !exists || (dev == o.dev && ino == o.ino && size == o.size &&
                     mtime.tv_sec == o.mtime.tv_sec && mtime.tv_nsec == o.mtime.tv_nsec);
}

Stamp StampOf(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? stampFrom(st) : Stamp{};
}

bool ReadFile(const std::string& path, std::string& bytes, Stamp& stamp) {
  bytes.clear();
  stamp = Stamp{};
  // Not blocking on the open: a FIFO in the file's place must not hang the program.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return errno == ENOENT || errno == ENOTDIR;  // no file: nothing to read
  struct stat st {};
  bool ok = ::fstat(fd, &st) == 0;
  if (ok && !S_ISREG(st.st_mode)) {
    errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    ok = false;
  }
  if (ok && static_cast<uint64_t>(st.st_size) > kProfileFileMax) {
    errno = EFBIG;
    ok = false;
  }
  if (ok) {
    stamp = stampFrom(st);
    if (st.st_size > 0) bytes.reserve(static_cast<size_t>(st.st_size));
  }
  char buf[65536];
  while (ok) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n > 0 && bytes.size() + static_cast<size_t>(n) > kProfileFileMax) {
      errno = EFBIG;  // it grew while we read it
      ok = false;
    } else if (n > 0) {
      bytes.append(buf, static_cast<size_t>(n));
    } else if (n == 0) {
      break;
    } else if (errno != EINTR) {
      ok = false;
    }
  }
  SavedErrno keep;
  ::close(fd);
  if (!ok) stamp = Stamp{};
  return ok;
}

bool WriteTarget(const std::string& path, std::string& target) {
  target = path;
  for (int links = 0;; ++links) {
    struct stat st {};
    if (::lstat(target.c_str(), &st) != 0) {
      if (errno != ENOENT) return false;
      break;  // a file to be created; its folder is checked below
    }
    if (!S_ISLNK(st.st_mode)) return true;
    if (links == kMaxLinks) {
      errno = ELOOP;
      return false;
    }
    std::vector<char> buf(static_cast<size_t>(st.st_size) + 2);
    ssize_t n = ::readlink(target.c_str(), buf.data(), buf.size());
    if (n < 0) return false;
    std::string link(buf.data(), static_cast<size_t>(n));
    target = !link.empty() && link.front() == '/' ? link : folderOf(target) + "/" + link;
  }
  struct stat folder {};
  if (::stat(folderOf(target).c_str(), &folder) != 0) return false;
  if (!S_ISDIR(folder.st_mode)) {
    errno = ENOTDIR;
    return false;
  }
  return true;
}

FolderLock::FolderLock(const std::string& file) {
  const std::string folder = folderOf(file);
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;  // the write fails on its own
  int rc;
  while ((rc = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
  }
  if (rc == 0) {
    fd_ = fd;
  } else if (errno != EWOULDBLOCK) {
    ::close(fd);  // no locks on this file system
    return;
  } else if (busyFolders().count(folder) == 0 && LockWaitMs() > 0 &&
             lockWithin(fd, LockWaitMs())) {
    fd_ = fd;
  } else {
    const bool noLocks = errno != EWOULDBLOCK;
    ::close(fd);
    if (noLocks) return;
  }
  busy_ = fd_ < 0;
  if (busy_)
    firstBusy_ = busyFolders().insert(folder).second;
  else
    busyFolders().erase(folder);
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);  // closing releases the lock
}

bool Replace(const std::string& target, const std::string& bytes) {
  struct stat old {};
  const bool hadFile = ::stat(target.c_str(), &old) == 0;
  if (!hadFile && errno != ENOENT) return false;
  if (hadFile && !S_ISREG(old.st_mode)) {
    errno = S_ISDIR(old.st_mode) ? EISDIR : EINVAL;
    return false;
  }
  if (hadFile && !writable(target, old)) return false;

  std::string tmp;
  if (!writeTemporary(target, bytes, hadFile ? &old : nullptr, tmp)) return false;
  if (std::rename(tmp.c_str(), target.c_str()) != 0) {
    SavedErrno keep;
    ::unlink(tmp.c_str());
    return false;
  }
  if (syncToDisk) syncFolderOf(target);
  RemoveStaleTemporaries(target);
  return true;
}

// Temporary files of earlier writes of `target` that a kill or a crash left behind. Under the
// folder lock no other write of ours is under way, so every one of them is stale.
void RemoveStaleTemporaries(const std::string& target) {
  const std::string folder = folderOf(target);
  const std::string name = nameOf(target);
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  std::vector<std::string> stale;
  while (const dirent* entry = ::readdir(dir))
    if (isTemporaryOf(entry->d_name, name)) stale.push_back(folder + "/" + entry->d_name);
  ::closedir(dir);
  for (const std::string& path : stale) ::unlink(path.c_str());
}

void SetSync(bool sync) { syncToDisk = sync; }

void SetLockWaitMs(int ms) { lockWaitMs = ms < 0 ? kDefaultLockWaitMs : ms; }

int LockWaitMs() { return lockWaitMs; }

void ForgetBusyFolders() { busyFolders().clear(); }

std::string TemporaryName(const std::string& target, uint32_t random) {
  char digits[kRandomDigits + 1];
  std::snprintf(digits, sizeof digits, "%08x", random);
  return target + std::string(kTemporaryMark) + digits + checkDigits(nameOf(target), digits);
}

}  // namespace platform::profile_file
