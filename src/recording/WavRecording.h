// The WAV recorder of the recording window's Audio tab. Recording streams the blocks of the wave
// input into a temporary file (tempwave.tmp beside the WAV file) with one write per block, and
// keeps that file a valid WAV file as it grows (WavTempFile.h); stopping turns it into the WAV
// file: a RIFF/WAVE file, or the bare blocks for streams that carry their own framing. The
// window's handlers call these functions and keep only their buttons.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "recording/CMyWaveIn.h"
#include "recording/WavEncoder.h"

class QWidget;

// The WAV path in use.
extern std::string& WavFileName;
// Where the blocks go while recording: beside the WAV file (WavTempFileNameFor, or a numbered
// name after it when another copy of the program records there), set when the window is made
// and again at each start.
extern std::string& TempWaveFileName;
// The open temporary file while recording, else -1; whether it starts with a RIFF header.
extern int& TempWaveFile;
extern bool& TempWaveHasHeader;
// The recorder in use (WAV recording or the test mode), null when none exists.
extern CMyWaveIn*& WavRecorder;
// Bytes of sound in the temporary file since the start, and the sample frames a decoder makes
// of them (the file's "fact").
extern uint32_t& WavByteCount;
extern uint32_t& WavSamplesHeld;
// The format of the next recording, MaxWavFormatSize bytes; empty until one was chosen in this
// run (ChooseWavFormat).
extern std::vector<uint8_t>& CurrentWavFormat;

// The encoder of a recording in a compressed format (the wave input then records PCM); null for
// PCM recordings. It lives until the recording's file is written.
extern std::unique_ptr<WavEncoder>& WavCoder;
// What cut the running or last recording short, as its box says it ("Write error" and the file
// and reason, "Encoding error: ...", the size limit); empty when nothing did.
extern std::string& WavFailure;
// The recording was cut short by a failed write; the window then ends the program.
extern bool& WavWriteFailed;
// True while StopWavRecording runs.
extern bool& WavStopping;
// The one file the running recording's stop may write over: its WAV file's name when a file had
// that name as the name was chosen (NoteWavFileName); empty when none had. The file it was then
// is WavReplaceableStat: a file that another copy's stop put under the name since is not it.
extern std::string& WavReplaceableFile;
extern struct stat& WavReplaceableStat;

// A relative name made absolute against the program folder; an absolute name as it is.
std::string ResolveWavFileName(const std::string& name);
// The temporary file for the WAV file `wavFileName`: tempwave.tmp in the same folder (the
// folder of the resolved name).
std::string WavTempFileNameFor(const std::string& wavFileName);

// WavFileName was chosen for the recording, at its start or by the user while it runs: a file
// that has that name now is one the user chose to replace. A file that appears under the name
// later (another copy of the program recording to it) is never written over.
void NoteWavFileName();

// Starts a recording into the temporary file beside WavFileName, with a RIFF header unless
// `noRiffHeader` (WavByteCount := 0; the format from the saved one when none was chosen yet; an
// encoder when it is compressed; a new WavRecorder owned by `owner` with SecBuffer `secBuffer`
// and DeviceId `deviceId`, handing its blocks to `onData`). A temporary file left by an earlier
// recording is kept first (RecoverLeftoverWav). Returns true when the recording runs. "Error
// creating file" with the file and the reason when the temporary file cannot be made (the WAV
// file's folder is missing); the device's error box when it cannot start (the recorder is then
// deleted); the encoder's reason in an "Error" box when the format cannot be made.
bool StartWavRecording(QWidget* owner, int secBuffer, int deviceId, bool noRiffHeader,
                       CMyWaveIn::TDataEvent onData);

// Appends one block to the temporary file (compressed first when an encoder is in use), counts
// what reached it in whole units (sample frames, codec packets) and brings the file's header up
// to date. Returns false when the recording must stop: a write failed, the encoder failed or the
// WAV file reached its size limit (WavFailure says which; its box comes when the file is
// written). The caller then stops the recording with StopWavRecording (it may do so from inside
// the data handler).
bool AppendWavBlock(const uint8_t* data, uint32_t size);

// Stops and deletes WavRecorder (the last partly filled buffer is appended first), flushes the
// encoder, finishes the temporary file's header and makes it the WAV file: a RIFF/WAVE file, or
// with `noRiffHeader` the bare blocks (after calling `pickNextFreeName` when given). A file that
// took the WAV file's name during the recording (NoteWavFileName) stays: the recording takes the
// first free numbered name after it. `onRecordedFile` learns where the recording is, before any
// box. One box tells what cut the recording short and where the recording is, or why the WAV
// file could not be written and where the recording was kept instead, or that it went to a
// numbered name. Returns true when the WAV file (or that numbered name) holds the recording.
// Harmless when nothing records, and while a stop runs.
bool StopWavRecording(QWidget* owner, bool noRiffHeader,
                      const std::function<void()>& pickNextFreeName = nullptr,
                      const std::function<void(const std::string&)>& onRecordedFile = nullptr);

// True while a WAV recording (not the test mode) runs.
bool WavRecordingRunning();

// Keeps the recording each temporary file beside the WAV file holds when its recording never
// stopped (its program was killed): finished as a WAV file and renamed beside it
// (RecoverTempWave), with a box that names it; a temporary file that another copy of the program
// holds is left alone. Returns the first one's name, or "" when there was none.
std::string RecoverLeftoverWav();
