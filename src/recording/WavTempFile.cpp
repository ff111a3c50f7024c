#include "recording/WavTempFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include "recording/FileNumbering.h"
#include "recording/OwnedFile.h"
#include "recording/WavFileIo.h"
#include "recording/WavRecording.h"
#include "recording/WavRiffReader.h"
#include "recording/WavRiffWriter.h"
#include "recording/WaveFormat.h"

namespace {

constexpr size_t kCopyBlock = 64 * 1024;
// The most a recorder's header takes; a leftover file's header is looked for in this much.
constexpr size_t kHeadBytes = 4096;
// The numbered names a recording's temporary file, or a copy on its way to the WAV file's name,
// may take when other copies of the program hold the ones before.
constexpr int kNumberedNames = 100;
// The free names a rename tries when each is taken between its look and its rename.
constexpr int kRenameTries = 1000;

std::string folderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string fileNameOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool pwriteFully(WavFileIo& io, int fd, const std::vector<uint8_t>& bytes, off_t at) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = io.pwrite(fd, bytes.data() + done, bytes.size() - done, at + off_t(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = ENOSPC;
      return false;
    }
    done += size_t(n);
  }
  return true;
}

// What a copy puts around the sound: a header before it, the pad byte after odd data, and how
// much of the source's start (its own header) it leaves out.
struct CopyShape {
  off_t skip = 0;
  std::vector<uint8_t> prefix;
  std::vector<uint8_t> suffix;
};

// The copy of the temporary file as the WAV file wants it: with a header or without one.
CopyShape shapeFor(bool withHeader) {
  CopyShape shape;
  if (TempWaveHasHeader && !withHeader) shape.skip = WavHeaderSize(uint32_t(CurrentWavFormat.size()));
  if (!TempWaveHasHeader && withHeader) {
    shape.prefix = WavFileHeader(CurrentWavFormat, WavByteCount, WavSamplesHeld, true);
    if (WavByteCount % 2) shape.suffix.push_back(0);
  }
  return shape;
}

// Renames `from` to `name`, over a file of that name when `replace`; otherwise a file that has
// the name, or takes it between the look and the rename, sends it on to the first free numbered
// name after it, which `name` then says. As rename: -1 with errno set.
int renameToFreeName(WavFileIo& io, const std::string& from, std::string& name, bool replace) {
  if (replace) return io.rename(from, name, true);
  for (int tries = 0; tries < kRenameTries; ++tries) {
    NextFreeFileName(name);
    if (RenameWithoutReplacing(io, from, name) == 0) return 0;
    if (errno != EEXIST) return -1;
    // Taken meanwhile, or a name the look does not see (a link to nothing).
    IncrementFileName(name);
  }
  return -1;
}

bool writeBytes(WavFileIo& io, int fd, const std::vector<uint8_t>& bytes) {
  return WriteFully(io, fd, bytes.data(), bytes.size()) == bytes.size();
}

// Copies the temporary file into `out` in `shape`; false, with errno set, when that fails.
bool copySound(WavFileIo& io, int out, const CopyShape& shape) {
  const int in = io.open(TempWaveFileName, O_RDONLY, 0);
  if (in < 0) return false;
  int failure = ::lseek(in, shape.skip, SEEK_SET) < 0 ? errno : 0;
  if (failure == 0 && !writeBytes(io, out, shape.prefix)) failure = errno;
  std::vector<uint8_t> block(kCopyBlock);
  // A copy in another shape takes the sound alone: not the pad byte after a header's odd data.
  uint64_t left = shape.skip || !shape.prefix.empty() ? WavByteCount : UINT64_MAX;
  while (failure == 0 && left > 0) {
    const ssize_t n = io.read(in, block.data(), size_t(std::min<uint64_t>(block.size(), left)));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) failure = errno;
    if (n <= 0) break;
    left -= uint64_t(n);
    if (WriteFully(io, out, block.data(), size_t(n)) < size_t(n)) failure = errno;
  }
  if (failure == 0 && !writeBytes(io, out, shape.suffix)) failure = errno;
  io.close(in);
  errno = failure;
  return failure == 0;
}

// An empty file with no other name: one that a recording may take for its own.
bool isFreshFile(int fd) {
  struct stat info {};
  return ::fstat(fd, &info) == 0 && info.st_size == 0 && info.st_nlink == 1;
}

// The name of the copy on its way to `target`: "take.wav.part", then "take.wav.1.part", ...
std::string partialName(const std::string& target, int n) {
  return target + (n ? "." + std::to_string(n) : std::string()) + ".part";
}

// Copies the temporary file onto `target` in `shape` by way of a held copy beside it, which is
// on the disk before it takes `target`'s name (or, unless `replace`, the free name after it that
// `target` then says); false, with errno set, when that fails (the copy is then removed).
// `opened` says whether the copy was made.
bool copyIntoPlace(WavFileIo& io, std::string& target, const CopyShape& shape, bool replace,
                   bool* opened) {
  std::string partial;
  int out = -1;
  for (int n = 0; out < 0 && n < kNumberedNames; ++n) {
    partial = partialName(target, n);
    out = OpenOwnedFile(io, partial, O_WRONLY | O_CREAT, 0644);
    // A copy that a killed run left under this name is removed, never written into: a stop
    // killed between its link and its unlink left it as the WAV file too.
    if (out >= 0 && !isFreshFile(out)) {
      io.unlink(partial);
      io.close(out);
      out = OpenOwnedFile(io, partial, O_WRONLY | O_CREAT | O_EXCL, 0644);
    }
    if (out < 0 && errno != EWOULDBLOCK) break;
  }
  *opened = out >= 0;
  if (out < 0) return false;
  int failure = copySound(io, out, shape) ? 0 : errno;
  // A failed sync may be the first word of a write that did not reach the disk.
  if (failure == 0 && io.sync(out) != 0) failure = errno;
  // Renamed while still held, so that no other copy can take the name in between.
  if (failure == 0 && renameToFreeName(io, partial, target, replace) != 0) failure = errno;
  if (failure != 0) io.unlink(partial);
  io.close(out);
  errno = failure;
  return failure == 0;
}

// The number of the temporary file named `name` after the one named `first` ("tempwave.tmp",
// "tempwave7.tmp" -> 7, as IncrementFileName numbers them): 0 for `first` itself, -1 for any
// other name, one with leading zeros or more than four digits among them.
int tempNameNumber(const std::string& name, const std::string& first) {
  if (GetFileBaseName(name) != first.substr(0, first.size() - GetFileExtension(first).size()) ||
      GetFileExtension(name) != GetFileExtension(first))
    return -1;
  const std::string digits = name.substr(GetFileBaseName(name).size(),
                                         name.size() - first.size());
  if (digits.empty()) return 0;
  if (digits.size() > 4 || digits != GetFileNumber(name) || digits == "0") return -1;
  return std::stoi(digits);
}

// Another name in the folder of `tempName` for the file `file` (a stop that linked the recording
// to its WAV name was killed before it removed the temporary name); "" when there is none. The
// folder is looked through whatever the link count says: some file systems always say 1.
std::string otherNameFor(const std::string& tempName, const struct stat& file) {
  const std::string folder = folderOf(tempName);
  std::error_code error;
  const std::string where = folder.empty() ? "." : folder;
  for (const auto& entry : std::filesystem::directory_iterator(where, error)) {
    const std::string name = folder + entry.path().filename().string();
    if (name != tempName && NamesFile(name, file)) return name;
  }
  return "";
}

// The sound of a leftover file with a header, as far as its header counts it and the file
// holds it; its header and length made to agree. False when it could not be written.
bool finishLeftover(WavFileIo& io, int fd, const RiffWaveLayout& layout, uint64_t fileSize) {
  const uint64_t held = fileSize - layout.dataOffset;
  uint32_t data = layout.dataSize;
  std::optional<uint32_t> samples = layout.factSamples;
  if (held < data) {
    // Shorter than its header says: whole units only, and the samples they hold.
    const uint32_t unit = WavUnitBytes(layout.format);
    const uint32_t kept = uint32_t(held - held % unit);
    const uint32_t counted = WavSampleCount(kept, layout.format);
    if (samples && counted == 0 && data > 0) *samples = uint32_t(uint64_t(*samples) * kept / data);
    else if (samples) *samples = counted;
    data = kept;
  }
  const uint64_t end = layout.dataOffset + data;
  if (io.truncate(fd, off_t(end)) != 0) return false;
  const uint8_t zero = 0;
  if (data % 2 && io.pwrite(fd, &zero, 1, off_t(end)) != 1) return false;
  auto le32 = [](uint32_t v) {
    return std::vector<uint8_t>{uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
  };
  return pwriteFully(io, fd, le32(uint32_t(end + data % 2 - 8)), 4) &&
         pwriteFully(io, fd, le32(data), off_t(layout.dataOffset - 4)) &&
         (!samples || pwriteFully(io, fd, le32(*samples), off_t(layout.factOffset)));
}

}  // namespace

std::vector<std::string> TempWaveFilesBeside(const std::string& tempName) {
  std::vector<std::pair<int, std::string>> found;
  const std::string folder = folderOf(tempName);
  const std::string first = fileNameOf(tempName);
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder.empty() ? "." : folder, error)) {
    const std::string name = entry.path().filename().string();
    const int n = tempNameNumber(name, first);
    if (n >= 0) found.emplace_back(n, folder + name);
  }
  std::sort(found.begin(), found.end());
  std::vector<std::string> names;
  for (const auto& file : found) names.push_back(file.second);
  return names;
}

bool CreateTempWave(bool withHeader) {
  WavFileIo& io = WavFileIo::current();
  CloseTempWave();
  TempWaveHasHeader = withHeader;
  int fd = -1;
  for (int n = 0; fd < 0 && n < kNumberedNames; ++n) {
    if (n > 0) IncrementFileName(TempWaveFileName);
    fd = OpenOwnedFile(io, TempWaveFileName, O_WRONLY | O_CREAT, 0644);
    if (fd < 0 && errno != EWOULDBLOCK) return false;
    // A recording that could not be kept when it was found stays as it is, as does a file
    // that is a WAV file too.
    if (fd >= 0 && !isFreshFile(fd)) {
      io.close(fd);
      fd = -1;
    }
  }
  if (fd < 0) {
    errno = EEXIST;
    return false;
  }
  TempWaveFile = fd;
  if (!withHeader) return true;
  const std::vector<uint8_t> header = WavFileHeader(CurrentWavFormat, 0, 0, false);
  if (WriteFully(io, TempWaveFile, header.data(), header.size()) == header.size()) return true;
  const int error = errno;
  // Removed while still held: no other copy can have taken it meanwhile.
  io.unlink(TempWaveFileName);
  CloseTempWave();
  errno = error;
  return false;
}

size_t AppendTempWave(const uint8_t* data, size_t size) {
  return WriteFully(WavFileIo::current(), TempWaveFile, data, size);
}

bool CutTempWave(uint64_t dataBytes) {
  const uint64_t header = TempWaveHasHeader ? WavHeaderSize(uint32_t(CurrentWavFormat.size())) : 0;
  return WavFileIo::current().truncate(TempWaveFile, off_t(header + dataBytes)) == 0 &&
         ::lseek(TempWaveFile, 0, SEEK_END) >= 0;
}

bool UpdateTempWaveHeader(bool final) {
  if (!TempWaveHasHeader) return true;
  WavFileIo& io = WavFileIo::current();
  bool padded = false;
  if (final && WavByteCount % 2) {
    // Without room for the pad byte the RIFF chunk ends with the file, which readers take.
    const uint8_t zero = 0;
    padded = WriteFully(io, TempWaveFile, &zero, 1) == 1;
  }
  return pwriteFully(io, TempWaveFile,
                     WavFileHeader(CurrentWavFormat, WavByteCount, WavSamplesHeld, padded), 0);
}

void CloseTempWave() {
  if (TempWaveFile >= 0) WavFileIo::current().close(TempWaveFile);
  TempWaveFile = -1;
}

TempWavePlacement PlaceTempWave(const std::string& target, bool withHeader, bool replace) {
  WavFileIo& io = WavFileIo::current();
  TempWavePlacement result;
  result.placedAs = target;
  const bool asItIs = withHeader == TempWaveHasHeader;
  if (asItIs && renameToFreeName(io, TempWaveFileName, result.placedAs, replace) == 0) {
    result.placed = true;
    return result;
  }
  const bool copy = !asItIs || errno == EXDEV;
  result.placedAs = target;
  bool opened = false;
  if (copy && copyIntoPlace(io, result.placedAs, shapeFor(withHeader), replace, &opened)) {
    io.unlink(TempWaveFileName);
    result.placed = true;
    return result;
  }
  result.reason = std::strerror(errno);
  result.placedAs.clear();
  result.failure = opened ? "Error writing wave data" : "Error opening file for write";
  // Half a copy would be a second, shorter recording: the whole one stays beside the temporary
  // file.
  result.keptAs = KeepTempWave(TempWaveFileName, target);
  return result;
}

std::string KeepTempWave(const std::string& tempName, const std::string& wavFileName) {
  WavFileIo& io = WavFileIo::current();
  std::string name = folderOf(tempName) + fileNameOf(wavFileName);
  // Never the WAV file's own name: a recording without numbered names writes exactly that name
  // and would replace the kept one without a word.
  IncrementFileName(name);
  return renameToFreeName(io, tempName, name, false) == 0 ? name : tempName;
}

std::string RecoverTempWave(const std::string& tempName, const std::string& wavFileName) {
  WavFileIo& io = WavFileIo::current();
  // Held by another copy: its recording runs.
  const int fd = OpenOwnedFile(io, tempName, O_RDWR, 0);
  if (fd < 0) return "";
  struct stat info {};
  std::vector<uint8_t> head(kHeadBytes);
  ssize_t got = ::fstat(fd, &info) == 0 ? io.read(fd, head.data(), head.size()) : -1;
  // The recording is in place already: only the stop's last step, removing this name, was left.
  if (got >= 0 && !otherNameFor(tempName, info).empty()) {
    io.unlink(tempName);
    io.close(fd);
    return "";
  }
  if (got <= 0) {
    if (got == 0) io.unlink(tempName);  // nothing was recorded into it
    io.close(fd);
    return "";
  }
  head.resize(size_t(got));
  // A file without a header was recorded without one: it is kept as it is.
  if (const auto layout = ReadRiffWaveLayout(head))
    finishLeftover(io, fd, *layout, uint64_t(info.st_size));
  // Renamed while still held, so that no copy starting meanwhile takes it for its own.
  const std::string kept = KeepTempWave(tempName, wavFileName);
  io.close(fd);
  return kept;
}
