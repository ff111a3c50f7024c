#include "viewer/Snapshot.h"

#include <QFile>
#include <QCheckBox>
#include <QComboBox>
#include <QImageReader>
#include <QRadioButton>
#include <QScrollBar>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <system_error>

#include "core/Settings.h"
#include "gui/Bitmap.h"
#include "gui/Exceptions.h"
#include "gui/Image.h"
#include "gui/ScopedFlag.h"
#include "platform/clock/Clock.h"
#include "recording/Capt.h"
#include "viewer/TvScreen.h"
#include "viewer/ViewerGlobals.h"

namespace fs = std::filesystem;

namespace {

constexpr int kSnapshotPreviewRateMs = 66;
// The quality the capture window shows for a stored 0.
constexpr int kDefaultJpegQuality = 50;

QString qtPath(const fs::path& p) { return QFile::decodeName(p.c_str()); }

bool sameLetters(const std::string& a, const std::string& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

// Why a snapshot fails, after the name of the file it would have written.
constexpr const char* kNoTvWindow = "There is no TV window to take the picture from.";
constexpr const char* kNoDriver = "The TV window's capture driver is not connected.";
constexpr const char* kNotWritten =
    "The capture driver gave no picture, or it could not be written.";
constexpr const char* kFolderInTheWay =
    "The folder %s cannot be made: a file of that name is in the way.";
constexpr const char* kFolderNotMade = "The folder %s cannot be made: %s.";

[[noreturn]] void snapshotFailed(const fs::path& file, const std::string& reason) {
  throw gui::EFCreateError(
      gui::FormatText(gui::texts::kFileCreateError, file.c_str()) + "\n" + reason);
}

// The folder the snapshot goes into is there, or the reason it is not.
void checkFolder(const fs::path& folder, const std::error_code& made, const fs::path& file) {
  std::error_code error;
  if (fs::is_directory(folder, error)) return;
  if (fs::exists(folder, error))
    snapshotFailed(file, gui::FormatText(kFolderInTheWay, folder.c_str()));
  const std::error_code why = made ? made : error;
  snapshotFailed(file, gui::FormatText(kFolderNotMade, folder.c_str(), why.message().c_str()));
}

// The driver's message sequence of a snapshot: preview at the snapshot rate, two grabs (the
// second one is the picture), the overlay back on, the frame written as a bitmap file. A frame
// that cannot be saved ends the snapshot, naming `file`, the picture the user asked for.
void captureFrameTo(const fs::path& bmp, const fs::path& file) {
  TvScreen* tv = TvScreenWindow.data();
  if (!tv) snapshotFailed(file, kNoTvWindow);
  if (!tv->driverConnected()) snapshotFailed(file, kNoDriver);
  tv->setPreview(true);
  tv->setPreviewRate(kSnapshotPreviewRateMs);
  tv->grabFrame();
  tv->grabFrame();
  tv->setOverlay(true);
  if (!tv->saveDib(qtPath(bmp))) snapshotFailed(file, kNotWritten);
}

// Removes the intermediate BMP of a JPEG snapshot on every way out.
class RemoveOnExit {
public:
  explicit RemoveOnExit(fs::path file) : file_(std::move(file)) {}
  ~RemoveOnExit() {
    std::error_code ignored;
    fs::remove(file_, ignored);
  }
  RemoveOnExit(const RemoveOnExit&) = delete;
  RemoveOnExit& operator=(const RemoveOnExit&) = delete;

private:
  fs::path file_;
};

void convertToJpeg(const fs::path& bmp, const fs::path& jpg, const JpegOptions& options) {
  RemoveOnExit intermediate(bmp);
  gui::TBitmap b;
  b.LoadFromFile(bmp.string());
  WriteJpegFile(b.Image(), options, jpg);
  ShowSnapshotPreview(jpg);
}

// A name is taken when a picture of either type has it: a JPEG snapshot writes its BMP under the
// same name before it converts it.
bool nameTaken(const fs::path& folder, const std::string& name) {
  std::error_code error;
  return fs::exists(folder / (name + ".bmp"), error) || fs::exists(folder / (name + ".jpg"), error);
}

}  // namespace

std::string FreeSnapshotName(const fs::path& folder, const std::string& name) {
  if (!nameTaken(folder, name)) return name;
  for (int n = 2;; ++n) {
    const std::string numbered = name + " (" + std::to_string(n) + ")";
    if (!nameTaken(folder, numbered)) return numbered;
  }
}

// The capture window's Image page decides; without the window, the stored settings.
SnapshotOptions CurrentSnapshotOptions() {
  SnapshotOptions o;
  if (Form3) {
    o.jpeg = Form3->RadioJpg->isChecked();
    o.encoding.grayscale = Form3->ComboBox11->currentIndex() == 1;
    o.encoding.progressive = Form3->CheckBox12->isChecked();
    o.encoding.quality = Form3->ScrollBar2->value();
    return o;
  }
  o.jpeg = Settings.ImageType != 0;
  o.encoding.grayscale = Settings.Gray != 0;
  o.encoding.progressive = Settings.ProgressiveJPG != 0;
  o.encoding.quality = Settings.JpegQuality == 0 ? kDefaultJpegQuality
                                                 : std::min<int>(Settings.JpegQuality, 100);
  return o;
}

std::string SnapshotName(const std::tm& t) {
  static constexpr const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  char text[64];
  std::snprintf(text, sizeof text, "%.3s %.3s%3d %.2d-%.2d-%.2d %d",
                kDays[std::clamp(t.tm_wday, 0, 6)], kMonths[std::clamp(t.tm_mon, 0, 11)],
                t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, 1900 + t.tm_year);
  return text;
}

fs::path ImagesFolder() {
  std::error_code ignored;  // a folder that cannot be made fails the save
  return ImagesFolder(ignored);
}

fs::path ImagesFolder(std::error_code& error) {
  error.clear();
  const fs::path home = ExeDir.empty() ? fs::current_path() : fs::path(ExeDir);
  std::error_code listing;
  for (const fs::directory_entry& entry : fs::directory_iterator(home, listing)) {
    const std::string name = entry.path().filename().string();
    if (sameLetters(name, "Images") && entry.is_directory(listing)) return entry.path();
  }
  const fs::path folder = home / "Images";
  fs::create_directory(folder, error);
  return folder;
}

void GrabFrame() {
  gui::ScopedFlag previewMode(TvPreviewMode);
  const SnapshotOptions options = CurrentSnapshotOptions();
  std::error_code made;
  const fs::path folder = ImagesFolder(made);
  // A date-and-time name is the snapshot's own: one taken in the same second gets the next free
  // name. The fixed names are overwritten each time.
  const std::string name = Settings.ImgToSingleFile
                               ? FreeSnapshotName(folder, SnapshotName(platform::LocalTimeNow()))
                               : std::string("frame");
  const fs::path bmp = folder / (name + ".bmp");
  const fs::path file = options.jpeg ? folder / (name + ".jpg") : bmp;
  checkFolder(folder, made, file);
  // A frame that could not be saved ends the snapshot: an older file of that name is no
  // picture of now.
  captureFrameTo(bmp, file);
  if (options.jpeg)
    convertToJpeg(bmp, file, options.encoding);
  else
    ShowSnapshotPreview(bmp);
}

void ShowSnapshotPreview(const fs::path& file) {
  QImageReader reader(qtPath(file));
  QImage picture = reader.read();
  if (picture.isNull())
    throw gui::EFOpenError(gui::FormatText(gui::texts::kFileOpenError, file.c_str()));
  SnapshotPreview = std::move(picture);
  if (Form3) {
    gui::TBitmap bitmap;
    bitmap.SetImage(SnapshotPreview);
    Form3->Image1->Picture().SetGraphic(&bitmap);
  }
}
