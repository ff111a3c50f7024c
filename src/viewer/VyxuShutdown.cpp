// The orderly shut-down, switching the computer off, and the panel's destroy handler.
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/CMyMixer.h"
#include "core/CardFunctions.h"
#include "core/Channels.h"
#include "core/Schedule.h"
#include "core/Settings.h"
#include "core/SystemUtils.h"
#include "core/TvStandardPath.h"
#include "platform/companion/CompanionLink.h"
#include "platform/cursor/CursorVisibility.h"
#include "platform/displaymode/DisplayMode.h"
#include "platform/messagebox/MessageBox.h"
#include "platform/lock/NamedLock.h"
#include "platform/profile/Profile.h"
#include "platform/shutdown/SystemShutdown.h"
#include "recording/Capt.h"
#include "recording/WavRecording.h"
#include "viewer/ProcessExit.h"
#include "viewer/Schu.h"
#include "viewer/Screenshot.h"
#include "viewer/Startup.h"
#include "viewer/TvScreen.h"
#include "viewer/TvWindowSetup.h"
#include "viewer/ViewerGlobals.h"
#include "viewer/Vyxu.h"

namespace {

constexpr uint32_t kCompanionExitMessage = 0x471;
constexpr const char* kNotSavedCaption = "Error";

// The scheduler's edits are stored when its window closes; one still open at the end is closed
// the same way, so that they are not lost. Edits whose save failed when the window closed (a
// full disk) are saved again, so that a second failure is told with the end's others.
void saveOpenSchedule() {
  if (Form2 && Form2->isVisible())
    Form2->SpeedButton1Click();
  else if (ScheduleUnsaved)
    SaveSchedule();
}

// Likewise the capture window stores its options (abort keys, file numbering) and the two sound
// formats when it closes: an end while it is open closes it first. The TV window's driver is
// still connected, so the capture's sound format can be read from it.
void closeOpenCaptureWindow() {
  if (Form3 && Form3->isVisible()) Form3->FormClose();
}

// The files the shut-down could not write, each with the reason; they keep what they held. A
// run without anyone to answer the box has said so on standard error (the profile functions
// name each file there). Either way the end's status says that something was not saved.
void tellUnsavedFiles(const std::vector<platform::ProfileWriteFailures::Failure>& failures) {
  if (failures.empty() || UnattendedRun) return;
  std::string text = "These files could not be saved; they keep what they held before:\n";
  for (const auto& f : failures)
    text += "\n" + f.file + ": " + platform::ProfileFailureReason(f.error);
  platform::ShowMessageBox(text, kNotSavedCaption, platform::kMbOk | platform::kMbIconStop);
}

// What the shut-down stores of the TV window and the panel. The window's rectangle is stored
// only while there is a window to read it from; the start channel and the panel's place are
// stored in every case.
void storeWindowState(TForm1& panel) {
  if (TvScreenWindow) {
    TvScreenWindow->driverDisconnect();
    panel.StoreTvRect();  // as the user left it: the next start shows it so
  }
  if (CurChannel < kAvRow) StartChannel = CurChannel;
  Settings.CBposX = panel.x();
  Settings.CBposY = panel.y();
  if (Form3) {
    Settings.ImageType = Form3->RadioJpg->isChecked() ? 1 : 0;
    Settings.Gray = Form3->ComboBox11->currentIndex() == 1;
    Settings.ProgressiveJPG = Form3->CheckBox12->isChecked();
    Settings.JpegQuality = uint16_t(Form3->ScrollBar2->value());
  }
}

// The exit code of the end: what was asked for, or a failure when something was not saved, a
// WAV recording's write failed (however the program ends after it: its box answered, or a
// signal or the panel's close while the box is up), or a run without a user failed (a
// screenshot not written, a box nobody read).
int exitCodeOfEnd(bool unsaved) {
  const bool failed = unsaved || WavWriteFailed || ScreenshotFailed || UnansweredBoxShown;
  return std::max(ExitCodeAsked, failed ? viewer::kFailureExitCode : 0);
}

}  // namespace

void QuitWithExitCode(int exitCode) {
  ExitCodeAsked = std::max(ExitCodeAsked, exitCode);
  if (ShutDownRunning) return;
  if (Form1)
    Form1->BYE();
  else
    viewer::ExitProcess(ExitCodeAsked);
}

void TForm1::BYE() {
  // An end asked for while the end runs (a signal or the panel's close while one of its boxes
  // is up) is that end: it goes on from where it waits, and nothing is saved or told twice.
  if (ShutDownRunning) return;
  // A capture in progress is stopped and its file finished first; the capture window then
  // calls BYE again.
  if (DeferQuitWhileCapturing()) return;
  ShutDownRunning = true;
  // The capture driver lets go of the standard path and ends a capture in progress.
  if (ComActive) ComDetach();
  if (TvScreenWindow) TvScreenWindow->stop();
  if (Form3 && !Form3->Button6->isEnabled()) Form3->Button7Click();

  // What the next start needs: window places, start channel, settings, channel list and the
  // edits of an open scheduler. A file that cannot be written is told once the desktop is back.
  platform::ProfileWriteFailures unsaved;
  saveOpenSchedule();
  closeOpenCaptureWindow();
  storeWindowState(*this);
  Settings.TaskBarButton = CheckBox9->isChecked();
  SaveSettings();
  SaveChannels();

  // The desktop as it was, and no TV window.
  CaptureDriverConnected = false;
  platform::DisplayMode& display = platform::DisplayMode::current();
  if (display.modeChanged()) display.restore();
  DestroyTvWindow();

  // The sound: the channel's sound kept on, or the card muted; the master volume and the card
  // line's mute as they were at start.
  if (CheckBox8->isChecked()) ReSet();
  SetMute(CheckBox8->isChecked() ? 0 : 1);
  if (Settings.RestoreVolume) MasterVol->SetValue(uint32_t(StartVolume) * 1000);
  if (SavedLineMute) LineMute->SetValue(1);

  // The remote-control companion hears that we go; the audio plug-in is let go.
  platform::CompanionLink::current().post(kCompanionWindowName, {kCompanionExitMessage, 0, 0});
  FreeAudioDll();

  // The computer goes off when the scheduler's exit alarm asked for it; the cursor is shown
  // again; the process ends.
  if (Form2 && Form2->CheckBox13->isChecked() && Form2->CheckBox14->isChecked() &&
      ExitAlarmFired)
    ShutdownWindows();
  if (Settings.FullScreenMouseHide) platform::CursorVisibility::current().showCursor(true);
  tellUnsavedFiles(unsaved.list());
  // The running lock is let go here, not by the destructors run at exit, whose order against
  // the platform's own objects is not ours to choose.
  RunningMutex.reset();
  viewer::ExitProcess(exitCodeOfEnd(!unsaved.list().empty()));
}

// The system's power-off; whether it was accepted is not looked at.
void ShutdownWindows() {
  if (IsWinNT()) platform::SystemShutdown::current().powerOff();
}

// The window manager's close (Alt+F4) quits in order, as the quit image does. While a capture
// finishes its file the panel stays; the program then ends by itself.
void TForm1::closeEvent(QCloseEvent* event) {
  event->ignore();
  BYE();
}

void TForm1::FormDestroy() {
  if (CaptureDriverConnected && TvScreenWindow) TvScreenWindow->driverDisconnect();
}
