#include "controls/dormant/RxshellFunctions.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QIcon>
#include <QMimeDatabase>

#include <atomic>
#include <thread>

#include "gui/Cp1251.h"
#include "gui/Exceptions.h"
#include "platform/messagebox/MessageBox.h"
#include "platform/process/ProcessLauncher.h"
#include "platform/programwindows/ProgramWindows.h"

namespace rxshell {

namespace {

constexpr int kThemeIconSize = 32;
constexpr const char* kDesktopOpener = "xdg-open";

// The file name quoted for a command line, so that blanks in it stay part of it.
std::string quoted(const std::string& fileName) { return "\"" + fileName + "\""; }

std::unique_ptr<platform::LaunchedProcess> launch(const std::string& fileName,
                                                  const std::string& params,
                                                  const std::string& startDir) {
  platform::ProcessLauncher& launcher = platform::ProcessLauncher::current();
  std::string line = quoted(fileName);
  if (!params.empty()) line += " " + params;
  if (auto process = launcher.start(line, startDir)) return process;
  return launcher.start(std::string(kDesktopOpener) + " " + quoted(fileName), startDir);
}

platform::ShowCommand showCommandOf(TExecState state) {
  switch (state) {
    case esMinimized: return platform::ShowCommand::kMinimized;
    case esMaximized: return platform::ShowCommand::kMaximized;
    case esHidden: return platform::ShowCommand::kHidden;
    case esNormal: break;
  }
  return platform::ShowCommand::kNormal;
}

// The started program, its first windows to be shown as asked (a best effort, which the
// desktop may not allow).
std::unique_ptr<platform::LaunchedProcess> execute(const std::string& fileName,
                                                   const std::string& params,
                                                   const std::string& startDir, TExecState state) {
  auto process = launch(fileName, params, startDir);
  if (process) platform::ProgramWindows::current().showAs(process->id(), showCommandOf(state));
  return process;
}

std::unique_ptr<gui::TIcon> iconOfImage(const QImage& image) {
  auto icon = std::make_unique<gui::TIcon>();
  const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
  icon->SetFromImage(pixels, [&](int x, int y) { return qAlpha(pixels.pixel(x, y)) == 0; }, 32);
  return icon;
}

// The theme's icon for files of this one's type.
std::unique_ptr<gui::TIcon> themeIcon(const QString& path) {
  const QMimeType type = QMimeDatabase().mimeTypeForFile(path);
  QIcon icon = QIcon::fromTheme(type.iconName(), QIcon::fromTheme(type.genericIconName()));
  if (icon.isNull()) return nullptr;
  const QImage image = icon.pixmap(kThemeIconSize, kThemeIconSize).toImage();
  if (image.isNull()) return nullptr;
  return iconOfImage(image);
}

}  // namespace

void WinAbout(const std::string& appName, const std::string& otherStuff) {
  const size_t hash = appName.find('#');
  const std::string name = appName.substr(0, hash);
  const std::string firstLine = hash == std::string::npos ? appName : appName.substr(hash + 1);
  platform::ShowMessageBox(firstLine + "\n" + otherStuff, "About " + name,
                           platform::kMbOk | platform::kMbIconInformation);
}

std::unique_ptr<gui::TIcon> IconExtract(const std::string& fileName, int id) {
  const QString path = gui::FromCp1251(fileName);
  if (!QFileInfo(path).isFile()) {
    throw gui::EResNotFound(gui::FormatText(gui::texts::kResourceNotFound, fileName.c_str()));
  }
  if (id != 0) return nullptr;
  QFile file(path);
  if (file.open(QIODevice::ReadOnly)) {
    const QByteArray bytes = file.readAll();
    try {
      auto icon = std::make_unique<gui::TIcon>();
      icon->LoadFromBytes(reinterpret_cast<const uint8_t*>(bytes.constData()),
                          size_t(bytes.size()));
      if (!icon->Empty()) return icon;
    } catch (const gui::Exception&) {
      // Not an icon file: the theme's icon for its type.
    }
  }
  return themeIcon(path);
}

int64_t FileExecute(const std::string& fileName, const std::string& params,
                    const std::string& startDir, TExecState state) {
  auto process = execute(fileName, params, startDir, state);
  return process ? process->id() : 0;
}

int FileExecuteWait(const std::string& fileName, const std::string& params,
                    const std::string& startDir, TExecState state) {
  std::shared_ptr<platform::LaunchedProcess> process = execute(fileName, params, startDir, state);
  if (!process) return -1;
  // The waiting thread shares the handle, and wakes this thread's event loop when the program
  // has ended; meanwhile this thread handles its events.
  struct Outcome {
    int code = -1;
    std::atomic<bool> ended{false};
  };
  auto outcome = std::make_shared<Outcome>();
  std::thread([process, outcome] {
    outcome->code = process->wait();
    outcome->ended.store(true);
    if (QCoreApplication* app = QCoreApplication::instance())
      QMetaObject::invokeMethod(app, [] {}, Qt::QueuedConnection);
  }).detach();
  while (!outcome->ended.load()) {
    if (QCoreApplication::closingDown() || !QCoreApplication::instance()) return -1;
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  }
  return outcome->code;
}

}  // namespace rxshell
