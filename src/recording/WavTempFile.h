// The temporary file of a WAV recording, tempwave.tmp. With a RIFF header it is a WAV file from
// its first byte, and its header is written again after every block, so that a recording that
// never stops (a killed program, a machine that went down) still leaves a valid WAV file of all
// but its last block; with NoRiffHeader it holds the bare blocks. Stopping moves it onto the WAV
// file's name, which needs no free space, or copies it there when that lies on another file
// system. Every file operation goes through WavFileIo.
//
// A recording holds its temporary file from its start until the file is in place (OwnedFile.h).
// A second copy of the program recording in the same folder takes the next free name
// (tempwave1.tmp, tempwave2.tmp, ...), and the recovery of a killed recording leaves every held
// file alone.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The temporary file names in the folder of `tempName` (tempwave.tmp, then tempwave1.tmp, ...)
// that name a file, tempwave.tmp first, then by number.
std::vector<std::string> TempWaveFilesBeside(const std::string& tempName);

// Makes the temporary file and opens it as TempWaveFile, held: TempWaveFileName (tempwave.tmp)
// or, when another copy holds that or it keeps a recording, the first free numbered name after
// it, which TempWaveFileName then says. `withHeader` starts it with the header of
// CurrentWavFormat and no sound. False, with errno set, when it cannot be made.
bool CreateTempWave(bool withHeader);

// Appends sound; returns the bytes that reached the file (errno says why the rest did not).
size_t AppendTempWave(const uint8_t* data, size_t size);

// Cuts the sound back to its first `dataBytes` bytes: a unit that a failed write left in part.
bool CutTempWave(uint64_t dataBytes);

// Writes the header again with WavByteCount and WavSamplesHeld; `final` also appends the pad
// byte that follows odd data. True at once for a file without a header.
bool UpdateTempWaveHeader(bool final);

// Closes TempWaveFile, which lets go of it.
void CloseTempWave();

// What became of the closed temporary file.
struct TempWavePlacement {
  bool placed = false;
  std::string placedAs;  // when placed: the target, or the free name after it that took it
  std::string failure;  // when not placed: "Error opening file for write" or "Error writing wave data"
  std::string reason;   // the system's words for it
  std::string keptAs;   // when not placed: where the recording is now
};

// Moves the finished temporary file (still held) onto `target`, or copies it there when `target`
// lies on another file system or is to have a header (`withHeader`) where the temporary file has
// none, or the other way round. A file of that name is replaced only when `replace`; otherwise
// the recording takes the first free numbered name after it ("take1.wav", ...), without ever
// writing over a file, and `placedAs` says which. A copy is written
// beside `target` under a name of its own ("take.wav.part") and renamed onto `target` once it is
// whole and on the disk, so that `target` never holds part of a recording; the temporary file
// goes only then. When that fails the partial copy is removed, `target` is left as it was and
// the recording is kept beside the temporary file (KeepTempWave).
TempWavePlacement PlaceTempWave(const std::string& target, bool withHeader, bool replace);

// Renames the temporary file `tempName` to the first free numbered name in its own folder after
// the WAV file's name ("take1.wav", "take2.wav", ...; never "take.wav" itself, which the next
// recording writes), so that no later recording overwrites it. Returns the new name; `tempName`
// when it cannot be renamed.
std::string KeepTempWave(const std::string& tempName, const std::string& wavFileName);

// A temporary file that a recording left behind when it never stopped: a file with a header
// is cut back to the sound its header counts and finished as a WAV file (a bare one is taken as
// it is), then kept under a free name (KeepTempWave). Returns that name; "" when there was no
// such file (an empty one is removed), when another copy holds it (its recording runs), or when
// another name in its folder holds the same file (a stop that linked it to its WAV name and was
// killed before it removed the temporary name, which goes now).
std::string RecoverTempWave(const std::string& tempName, const std::string& wavFileName);
