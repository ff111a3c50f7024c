// The temporary file of a WAV recording, tempwave.tmp. With a RIFF header it is a WAV file from
// its first byte, and its header is written again after every block, so that a recording that
// never stops (a killed program, a machine that went down) still leaves a valid WAV file of all
// but its last block; with NoRiffHeader it holds the bare blocks. Stopping moves it onto the WAV
// file's name, which needs no free space, or copies it there when that lies on another file
// system. Every file operation goes through WavFileIo.
#pragma once

#include <cstdint>
#include <string>

// Creates (or empties) TempWaveFileName and opens it as TempWaveFile; `withHeader` starts it
// with the header of CurrentWavFormat and no sound. False, with errno set, when it cannot be
// made.
bool CreateTempWave(bool withHeader);

// Appends sound; returns the bytes that reached the file (errno says why the rest did not).
size_t AppendTempWave(const uint8_t* data, size_t size);

// Cuts the sound back to its first `dataBytes` bytes: a unit that a failed write left in part.
bool CutTempWave(uint64_t dataBytes);

// Writes the header again with WavByteCount and WavSamplesHeld; `final` also appends the pad
// byte that follows odd data. True at once for a file without a header.
bool UpdateTempWaveHeader(bool final);

// Closes TempWaveFile.
void CloseTempWave();

// What became of the closed temporary file.
struct TempWavePlacement {
  bool placed = false;
  std::string failure;  // when not placed: "Error opening file for write" or "Error writing wave data"
  std::string reason;   // the system's words for it
  std::string keptAs;   // when not placed: where the recording is now
};

// Moves the closed temporary file onto `target`, replacing a file of that name, or copies it
// there when `target` lies on another file system or is to have a header (`withHeader`) where
// the temporary file has none, or the other way round. When that fails the partial copy is
// removed and the recording is kept beside the temporary file (KeepTempWave).
TempWavePlacement PlaceTempWave(const std::string& target, bool withHeader);

// Renames the temporary file to the first free numbered name in its own folder after the WAV
// file's name ("take1.wav", "take2.wav", ...; never "take.wav" itself, which the next recording
// writes), so that no later recording overwrites it. Returns the new name; the temporary file's
// own when it cannot be renamed.
std::string KeepTempWave(const std::string& wavFileName);

// A temporary file that a recording left behind when it never stopped: a file with a header
// is cut back to the sound its header counts and finished as a WAV file (a bare one is taken as
// it is), then kept under a free name (KeepTempWave). Returns that name; "" when there was no
// such file (an empty one is removed).
std::string RecoverTempWave(const std::string& wavFileName);
