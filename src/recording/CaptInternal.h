// Helpers the capture window's files share: the TV window it drives, colours, file names, the
// capture's sound format in the registry, and the dialogs that stand in for the driver's.
#pragma once

#include <QEvent>
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gui/Colors.h"
#include "platform/capture/AviAudioEncoder.h"
#include "platform/capture/AviWriter.h"

class QComboBox;
class QInputDialog;
class QWidget;
class TForm3;
namespace platform {
class CaptureWindow;
}

namespace capt {

// The TV window whose driver captures, or null (then every capture request is skipped).
platform::CaptureWindow* TvWindow();

void SetBackground(QWidget* widget, gui::TColor colour);

// `setting` as it stands, or the program folder with `name` when it is empty.
std::string DefaultedPath(const std::string& setting, const char* name);
// The mount point of the file system that holds `path`: the "drive" the free-space labels name.
std::string VolumeOf(const std::string& path);
// The wave-input devices into the list: the default device first, marked " (default)".
void LoadWaveDevices(QComboBox* list);
// A file name as the labels show it.
QString FromFileName(const std::string& path);
// Whether the file opens for reading.
bool FileOpens(const std::string& path);
// The file in the desktop's program for its type; a box says so when none could be started.
void OpenDocument(const std::string& path);
// The box for a file that is not there: its name, "File not found".
void ShowFileNotFound(const std::string& path);

// The capture's sound format: read from "Audio Format V" into the driver (a format the capture
// cannot record here is left unused), and stored back as the driver holds it.
void RestoreAviAudioFormat();
void StoreAviAudioFormat();
// The encoders of the compressed sound formats (the WAV recorder's codec module).
platform::AviAudioEncoderFactory AviSoundEncoders();

// The dialogs that stand in for the driver's (CaptureLinks' own when it has them): the sound
// format of a capture and its compression; false when cancelled.
bool ChooseAviAudioFormat(QWidget* owner, platform::AviAudioFormat* format);
bool ChooseVideoCodec(QWidget* owner, platform::AviVideoCodec* codec);
// The compression dialog with `codec` chosen, in the chosen language.
std::unique_ptr<QInputDialog> VideoCodecDialog(QWidget* owner, platform::AviVideoCodec codec);

// The window's settings of the Image page from the settings block.
void LoadImageOptions(TForm3& form);
// A click on the scope.
bool ScopeEvent(TForm3& form, QEvent* event);

}  // namespace capt
