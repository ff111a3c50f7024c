#include "platform/profile/Profile.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/profile/IniDocument.h"
#include "platform/profile/ProfileFile.h"

namespace platform {

namespace {

using profile_file::Stamp;

// One change to a file: a key set, a key set unless it no longer reads as seen, a key deleted
// or a whole section erased.
struct PendingWrite {
  enum class Kind : uint8_t { kSet, kSetIfUnchanged, kDeleteKey, kEraseSection };
  std::string section, key, value;
  Kind kind = Kind::kSet;
  std::string seen, seenDefault;  // kSetIfUnchanged: the value read earlier, and its default
};

// A parsed file as the cache keeps it: the bytes read and their stamp, the document parsed from
// them with the writes of a running batch applied, and whether the file could be read at all (an
// unreadable file is never replaced).
struct CachedFile {
  std::string bytes;
  IniDocument doc;
  Stamp stamp;
  bool readable = true;
  int readError = 0;
  std::vector<PendingWrite> pending;  // a batch's writes, stored when the batch ends
  int refusedInBatch = 0;             // why a batch's write was refused, said when it ends
  uint64_t checkedInReadBatch = 0;    // the read batch that last checked the file on disk
};

std::map<std::string, std::unique_ptr<CachedFile>>& cache() {
  static std::map<std::string, std::unique_ptr<CachedFile>> files;
  return files;
}

int batchDepth = 0;

// The outermost running read batch, numbered from 1; 0 while none runs.
int readBatchDepth = 0;
uint64_t readBatchCount = 0;
uint64_t currentReadBatch() { return readBatchDepth > 0 ? readBatchCount : 0; }

// What a read returns of a default: trailing blanks go, as the Windows profile functions drop
// them.
std::string trimmedDefault(const std::string& value) {
  size_t end = value.find_last_not_of(" \t");
  return end == std::string::npos ? std::string() : value.substr(0, end + 1);
}

// What GetProfileString returns of [section] key in `doc`; GetWholeProfileString's when `whole`.
std::string readValue(const IniDocument& doc, const std::string& section, const std::string& key,
                      const std::string& defaultValue, bool whole = false) {
  std::optional<std::string_view> value = doc.find(section, key);
  std::string out = value ? std::string(*value) : trimmedDefault(defaultValue);
  if (!whole && out.size() > kProfileValueMax) out.resize(kProfileValueMax);
  return out;
}

// Whether the write would read back as what a read returns now of a value longer than that: the
// writer gave back what it read and did not change it, and the value stays as the user wrote it.
bool keepsLongerValue(const IniDocument& doc, const PendingWrite& w) {
  std::optional<std::string_view> stored = doc.find(w.section, w.key);
  return stored && stored->size() > kProfileValueMax &&
         IniDocument::valueRead(w.value) == stored->substr(0, kProfileValueMax);
}

// Applied to the document as the file stands when it is stored, or as the cache holds it in a
// batch (where the store applies it once more to the file on disk when that changed meanwhile).
void apply(IniDocument& doc, const PendingWrite& w) {
  switch (w.kind) {
    case PendingWrite::Kind::kSet:
      if (!keepsLongerValue(doc, w)) doc.set(w.section, w.key, w.value);
      break;
    case PendingWrite::Kind::kSetIfUnchanged:
      if (keepsLongerValue(doc, w)) break;
      if (!doc.find(w.section, w.key) || readValue(doc, w.section, w.key, w.seenDefault) == w.seen)
        doc.set(w.section, w.key, w.value);
      break;
    case PendingWrite::Kind::kDeleteKey: doc.erase(w.section, w.key); break;
    case PendingWrite::Kind::kEraseSection: doc.eraseSection(w.section); break;
  }
}

void applyWrites(IniDocument& doc, const std::vector<PendingWrite>& writes) {
  for (const PendingWrite& w : writes) apply(doc, w);
}

// The files that exist but could not be read, each with the reason said for it: a file is named
// once on standard error, not at every read (an unreadable file is tried again at each).
std::map<std::string, int>& unreadTold() {
  static std::map<std::string, int> files;
  return files;
}

void tellUnread(const std::string& path, int error) {
  auto [told, added] = unreadTold().emplace(path, error);
  if (!added && told->second == error) return;
  told->second = error;
  std::fprintf(stderr, "vyx: %s was not read: %s\n", path.c_str(),
               ProfileFailureReason(error).c_str());
}

void reload(const std::string& path, CachedFile& file) {
  file.readable = profile_file::ReadFile(path, file.bytes, file.stamp);
  file.readError = file.readable ? 0 : errno;
  if (file.readable)
    unreadTold().erase(path);
  else
    tellUnread(path, file.readError);
  file.doc = file.readable ? IniDocument::parse(file.bytes) : IniDocument();
  applyWrites(file.doc, file.pending);
}

// The cached document of `path`, parsed again whenever the file on disk is no longer the one it
// was parsed from: another process (or the user) may change it at any moment, and a stat is
// cheap next to a parse. A read batch checks each file once.
CachedFile& load(const std::string& path) {
  auto& slot = cache()[path];
  const uint64_t batch = currentReadBatch();
  if (!slot) {
    slot = std::make_unique<CachedFile>();
    reload(path, *slot);
  } else if (batch != 0 && slot->checkedInReadBatch == batch) {
    return *slot;
  } else if (!slot->readable || !(profile_file::StampOf(path) == slot->stamp)) {
    reload(path, *slot);
  }
  slot->checkedInReadBatch = batch;
  return *slot;
}

ProfileWriteFailures* collecting = nullptr;

// A save that failed changed nothing: the cache forgets the writes, so the next read sees the
// file as it still is on disk, and one line on standard error says which file and why.
bool failed(const std::string& path, int error) {
  cache().erase(path);
  std::fprintf(stderr, "vyx: %s was not saved: %s\n", path.c_str(),
               ProfileFailureReason(error).c_str());
  ProfileWriteFailures::Note(path, error);
  return false;
}

// The document of `bytes` with `writes` applied. The cached one serves, without a parse, when
// the file still holds the bytes it was parsed from; `writesInCache` says it has them applied.
IniDocument updated(const std::string& path, const std::string& bytes,
                    const std::vector<PendingWrite>& writes, bool writesInCache) {
  auto cached = cache().find(path);
  if (cached != cache().end() && cached->second->readable && cached->second->bytes == bytes) {
    IniDocument doc = std::move(cached->second->doc);
    if (!writesInCache) applyWrites(doc, writes);
    return doc;
  }
  IniDocument doc = IniDocument::parse(bytes);
  applyWrites(doc, writes);
  return doc;
}

// Applies `writes` to the file as it is on disk now, under the folder's lock, so that a write of
// another process between our read and our replacement is not lost. A file whose bytes come out
// the same is not written at all, and one that would grow past what a read takes is not
// written either: the next start would not read it, nor ever write it again.
bool store(const std::string& path, const std::vector<PendingWrite>& writes, bool writesInCache) {
  std::string target;
  if (!profile_file::WriteTarget(path, target)) return failed(path, errno);
  profile_file::FolderLock lock(target);
  if (lock.busy()) return failed(path, EWOULDBLOCK);
  auto file = std::make_unique<CachedFile>();
  if (!profile_file::ReadFile(target, file->bytes, file->stamp)) return failed(path, errno);

  file->doc = updated(path, file->bytes, writes, writesInCache);
  std::string out = file->doc.serialize();
  if (out.size() > kProfileFileMax) return failed(path, EFBIG);
  if (out != file->bytes) {
    if (!profile_file::Replace(target, out)) return failed(path, errno);
    file->bytes = std::move(out);
    file->stamp = profile_file::StampOf(path);
  }
  file->checkedInReadBatch = currentReadBatch();
  cache()[path] = std::move(file);
  return true;
}

// Stores one change at once, or within a batch collects it for the batch's end.
bool change(const std::string& file, PendingWrite write) {
  if (batchDepth == 0) return store(file, {std::move(write)}, false);

  CachedFile& cached = load(file);
  // A file that exists but could not be read is never replaced by one holding only this change.
  if (!cached.readable) {
    cached.refusedInBatch = cached.readError;
    return false;
  }
  apply(cached.doc, write);
  cached.pending.push_back(std::move(write));
  return true;
}

}  // namespace

std::string GetProfileString(const std::string& file, const std::string& section,
                             const std::string& key, const std::string& defaultValue) {
  return readValue(load(file).doc, section, key, defaultValue);
}

std::string GetWholeProfileString(const std::string& file, const std::string& section,
                                  const std::string& key, const std::string& defaultValue) {
  return readValue(load(file).doc, section, key, defaultValue, true);
}

std::string ProfileFailureReason(int error) {
  if (error == EWOULDBLOCK) return "another process holds the lock of its folder";
  if (error == EFBIG) return "File too large (the program reads 16 MiB at most)";
  return std::strerror(error);
}

bool WriteProfileString(const std::string& file, const std::string& section,
                        const std::string& key, const std::string& value) {
  if (!IniDocument::storable(section, key)) return false;
  return change(file, {section, key, value, PendingWrite::Kind::kSet, {}, {}});
}

bool WriteProfileStringIfUnchanged(const std::string& file, const std::string& section,
                                   const std::string& key, const std::string& value,
                                   const std::string& seen, const std::string& defaultValue) {
  if (!IniDocument::storable(section, key)) return false;
  return change(file,
                {section, key, value, PendingWrite::Kind::kSetIfUnchanged, seen, defaultValue});
}

bool DeleteProfileKey(const std::string& file, const std::string& section,
                      const std::string& key) {
  return change(file, {section, key, {}, PendingWrite::Kind::kDeleteKey, {}, {}});
}

bool DeleteProfileSection(const std::string& file, const std::string& section) {
  return change(file, {section, {}, {}, PendingWrite::Kind::kEraseSection, {}, {}});
}

std::vector<std::string> GetProfileSectionNames(const std::string& file) {
  return load(file).doc.sectionNames();
}

ProfileWriteBatch::ProfileWriteBatch() { ++batchDepth; }

ProfileWriteBatch::~ProfileWriteBatch() {
  if (--batchDepth == 0) flush();
}

// Stores each file's writes; a file whose writes were refused gets its one line and loses them.
bool ProfileWriteBatch::flush() {
  std::vector<std::pair<std::string, int>> refused;
  std::vector<std::pair<std::string, std::vector<PendingWrite>>> files;
  for (auto& [path, file] : cache()) {
    if (file->refusedInBatch != 0)
      refused.emplace_back(path, file->refusedInBatch);
    else if (!file->pending.empty())
      files.emplace_back(path, std::exchange(file->pending, std::vector<PendingWrite>{}));
  }
  bool ok = true;
  for (const auto& [path, error] : refused) {
    failed(path, error);
    ok = false;
  }
  for (const auto& [path, writes] : files) ok = store(path, writes, true) && ok;
  return ok;
}

ProfileWriteFailures::ProfileWriteFailures() : outer_(std::exchange(collecting, this)) {}

ProfileWriteFailures::~ProfileWriteFailures() { collecting = outer_; }

void ProfileWriteFailures::Note(const std::string& file, int error) {
  if (!collecting) return;
  for (const Failure& f : collecting->failures_)
    if (f.file == file) return;
  collecting->failures_.push_back({file, error});
}

ProfileReadBatch::ProfileReadBatch() {
  if (readBatchDepth++ == 0) ++readBatchCount;
}

ProfileReadBatch::~ProfileReadBatch() { --readBatchDepth; }

ProfileFolderState RemoveStaleProfileTemporaries(const std::string& file) {
  std::string target;
  if (!profile_file::WriteTarget(file, target)) return ProfileFolderState::kUsable;
  profile_file::FolderLock lock(target);
  if (lock.held()) profile_file::RemoveStaleTemporaries(target);
  if (!lock.busy()) return ProfileFolderState::kUsable;
  if (!lock.firstBusy()) return ProfileFolderState::kStillLocked;
  const std::string folder = target.substr(0, target.find_last_of('/') + 1);
  std::fprintf(stderr,
               "vyx: another process holds the lock of the folder %s; gave up waiting after "
               "%d ms. Nothing can be saved there until it lets go.\n",
               folder.empty() ? "." : folder.c_str(), profile_file::LockWaitMs());
  return ProfileFolderState::kFoundLocked;
}

void DropProfileCache() {
  cache().clear();
  unreadTold().clear();
  profile_file::ForgetBusyFolders();
}

void SetProfileSync(bool sync) { profile_file::SetSync(sync); }

void SetProfileLockWaitMs(int ms) { profile_file::SetLockWaitMs(ms); }

}  // namespace platform
