// The texts of the capture driver's dialogs (video source, video format, compression). On
// Windows the driver draws them; here the program does, so they speak the chosen language: the
// language loader sets each from the language file, and each falls back on its built-in
// Russian text.
#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <string>

enum class DriverText : uint8_t {
  SourceTitle,
  InputGroup,
  SignalSource,
  InputTuner,
  InputComposite,
  InputSVideo,
  PictureGroup,
  Brightness,
  Contrast,
  Saturation,
  Hue,
  Cancel,
  FormatTitle,
  FrameSize,
  ColourFormat,
  ColourRgb24,
  ColourMjpeg,
  CompressionTitle,
  Compressor,
  FullFrames,
  Count
};

// The texts a language file set (Windows-1251), empty where none did; kept in RecordingState.
using DriverDialogTextTable = std::array<std::string, size_t(DriverText::Count)>;
extern DriverDialogTextTable& DriverDialogTexts;

// The text in the chosen language.
QString DriverDialogText(DriverText which);

// Sets a text from a language file (Windows-1251); an index out of range is ignored.
void SetDriverDialogText(int which, const std::string& cp1251);
