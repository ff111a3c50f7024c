// vyx: a TV set, FM radio and recorder for Bt848-family capture cards.
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "looks/LooksLink.h"
#include "viewer/Startup.h"

namespace {

constexpr int kNoDisplayExitCode = 1;

const char* environment(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? value : nullptr;
}

// Whether anything names where the windows go: a display of X11 or Wayland, a Qt platform
// chosen by the environment or by Qt's own -platform switch. Without any, Qt would abort.
bool displayNamed(int argc, char** argv) {
  for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
    if (environment(name)) return true;
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
      return true;
  return false;
}

void tellNoDisplay(const char* why) {
  std::fprintf(stderr,
               "vyx: %s, so there is nowhere to show the windows. Start it in a desktop session, "
               "or without one under xvfb-run (bash scripts/run.sh does so).\n",
               why);
  std::fflush(stderr);
}

QtMessageHandler qtOwnHandler = nullptr;

// Qt ends the process with SIGABRT when its platform (the display named) cannot be opened: the
// program says why and ends with a failure status instead. Every other message is Qt's own.
void onQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (qtOwnHandler) qtOwnHandler(type, context, text);
  if (type != QtFatalMsg || !text.contains("platform plugin")) return;
  const char* display = environment("DISPLAY");
  const char* wayland = environment("WAYLAND_DISPLAY");
  const char* platform = environment("QT_QPA_PLATFORM");
  char why[512];
  std::snprintf(why, sizeof why,
                "the display cannot be opened (DISPLAY=%s, WAYLAND_DISPLAY=%s, QT_QPA_PLATFORM=%s)",
                display ? display : "", wayland ? wayland : "", platform ? platform : "");
  tellNoDisplay(why);
  std::_Exit(kNoDisplayExitCode);
}

}  // namespace

int main(int argc, char** argv) {
  if (!displayNamed(argc, argv)) {
    tellNoDisplay("no display is set (neither DISPLAY nor WAYLAND_DISPLAY)");
    return kNoDisplayExitCode;
  }
  qtOwnHandler = qInstallMessageHandler(onQtMessage);
  // The skin and language appliers sit above the windows the start-up makes: connected first.
  ConnectLooks();
  return viewer::VyxMain(argc, argv);
}
