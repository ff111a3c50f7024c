// The format dialog of the WAV recorder, "Set Audio Compression": the format tags on offer (PCM
// and the compressed formats whose encoders are installed, each as far as the sound input
// records it) and the attributes of each.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

class QWidget;

// Results of a format choice.
enum class WavFormatChoiceResult { Ok, Cancel, NotSupported };

// Shows the dialog starting from `block` (a format block); on Ok writes the chosen format into
// `block` (its size unchanged unless the chosen block is longer). It offers the formats that
// wave-input device `deviceId` (-1: the default device) records: PCM as it is, a compressed
// format from its 16-bit PCM input.
WavFormatChoiceResult RunWavFormatDialog(QWidget* owner, std::vector<uint8_t>& block,
                                         int deviceId = -1);

// The formats the dialog offers for device `deviceId`: those of OfferedWavFormats() the device
// records, or whose recording it does not refuse for their format (a device that is busy or
// missing says so when the recording starts).
std::vector<std::vector<uint8_t>> DeviceWavFormats(int deviceId);

// Tests replace the dialog: while a chooser is set, RunWavFormatDialog calls it instead.
// Returns the previous one; an empty chooser restores the dialog.
using WavFormatChooser =
    std::function<WavFormatChoiceResult(QWidget* owner, std::vector<uint8_t>& block)>;
WavFormatChooser SetWavFormatChooser(WavFormatChooser chooser);
