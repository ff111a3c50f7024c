// The panel's tool buttons: scheduler, capture (the capture window or an external capture
// program), channel list, full-screen resolution, settings and the teletext program.
#include <QToolButton>

#include "core/CMyMixer.h"
#include "core/CardFunctions.h"
#include "core/Channels.h"
#include "core/Settings.h"
#include "gui/Cp1251.h"
#include "platform/clock/Clock.h"
#include "platform/messagebox/MessageBox.h"
#include "platform/process/ProcessLauncher.h"
#include "recording/Capt.h"
#include "settings/Custom.h"
#include "viewer/Clist.h"
#include "viewer/KeyboardHook.h"
#include "viewer/Schu.h"
#include "viewer/TvScreen.h"
#include "viewer/TvWindowSetup.h"
#include "viewer/ViewerGlobals.h"
#include "viewer/Vyxu.h"

namespace {

constexpr const char* kFileNotFound = "File not found";
// The capture window stands this far above the desktop's bottom edge.
constexpr int kCaptureWindowMargin = 30;
constexpr uint32_t kPreviewPauseMs = 40;
constexpr unsigned kSettleIntervalMs = 1000;
constexpr int kSettleApplications = 2;

// A window the panel opens comes to the front with the keyboard. With the stay-on-top option it
// stands in the topmost layer with the TV window and the panel (PanelOptions), above them.
void showInFront(QWidget* window) {
  window->show();
  window->raise();
  window->activateWindow();
}

// Command lines are stored as Windows-1251 bytes; programs are named in the system's encoding.
std::string systemCommandLine(const std::string& stored) {
  return gui::FromCp1251(stored).toLocal8Bit().toStdString();
}

}  // namespace

void TForm1::attachToolHandlers() {
  using Handler = void (TForm1::*)();
  const std::pair<QToolButton*, Handler> buttons[] = {
      {SpeedButton4, &TForm1::SpeedButton4Click}, {SpeedButton3, &TForm1::SpeedButton3Click},
      {SpeedButton2, &TForm1::SpeedButton2Click}, {SpeedButton1, &TForm1::SpeedButton1Click},
      {SpeedButton5, &TForm1::SpeedButton5Click}, {SpeedButton6, &TForm1::SpeedButton6Click}};
  for (auto [button, handler] : buttons)
    connect(button, &QToolButton::clicked, this, [this, h = handler] { (this->*h)(); });
  ExternalSettle.SetEnabled(false);
  ExternalSettle.SetInterval(kSettleIntervalMs);
  ExternalSettle.SetOnTimer([this](gui::TTimer*) { externalSettleTick(); });
}

// The scheduler asks for the keyboard hook again when it closes.
void TForm1::SpeedButton4Click() {
  if (Form2) showInFront(Form2);
  hide();
  RemoveKeyboardHook();
  SchedulerRefillPending = true;
}

void TForm1::SpeedButton3Click() {
  SavedMasterVolume = MasterVol ? int32_t(MasterVol->GetValue() * 0.001) : 0;
  if (Settings.UseExternalSoft) {
    startExternalProgram();
    return;
  }
  if (!Form3) return;
  Form3->move((DisplayWidth - Form3->width()) / 2,
              DisplayHeight - Form3->height() - kCaptureWindowMargin);
  showInFront(Form3);
  hide();
  CaptureFormShown = true;
}

// The external program gets the card: the TV window goes, the sound stays at the master volume.
// The TV window comes back when the program ends (the housekeeping tick sees
// ExternalProgramEnded).
void TForm1::startExternalProgram() {
  RemoveKeyboardHook();
  if (TvScreenWindow) TvScreenWindow->driverDisconnect();
  DestroyTvWindow();
  SetMute(0);
  if (MasterVol) MasterVol->SetValue(uint32_t(SavedMasterVolume) * 1000);
  if (Settings.SoundOffOnStart && MasterMute) MasterMute->SetValue(1);
  SpeedButton3->setEnabled(false);

  auto process =
      platform::ProcessLauncher::current().start(systemCommandLine(Settings.ExternalSoftName));
  if (!process) {
    platform::ShowMessageBox(kFileNotFound, Settings.ExternalSoftName, platform::kMbOk);
    ExternalProgramEnded = true;
    SpeedButton3->setEnabled(true);
    return;
  }
  StartExternalProgramWaiter(std::move(process));
  ExternalSettleTicks = kSettleApplications;
  ExternalSettle.SetEnabled(true);
}

void TForm1::externalSettleTick() {
  ReSet();
  if (--ExternalSettleTicks <= 0) ExternalSettle.SetEnabled(false);
}

// Only on a tuner row: the list opens on the current channel and previews it.
void TForm1::SpeedButton2Click() {
  if (CurChannel < 0 || CurChannel >= kAvRow || !Form6) return;
  InputRowStash = {ChannelTable[kAvRow], ChannelTable[kSvhsRow]};
  Form6->Button7Click();
  Form6->SetGridRow(CurChannel + 1);
  showInFront(Form6);
  hide();
  platform::SleepMs(kPreviewPauseMs);
  Form6->StringGrid1Click();
}

// The next resolution, 1..5 round; full screen itself is not switched.
void TForm1::SpeedButton1Click() {
  Settings.FullScreen = Settings.FullScreen + 1 > kFullScreenNoChanges
                            ? kFullScreen320x240
                            : Settings.FullScreen + 1;
  ShowFullScreenMode();
}

void TForm1::SpeedButton5Click() {
  if (Form7) showInFront(Form7);
}

// Started and left alone: the program's end is not looked at. A program that cannot be started
// says so as the external capture program does: a button that does nothing without a word looks
// broken.
void TForm1::SpeedButton6Click() {
  if (!platform::ProcessLauncher::current().start(systemCommandLine(Settings.TeletextSoftName)))
    platform::ShowMessageBox(kFileNotFound, Settings.TeletextSoftName, platform::kMbOk);
}

void ReturnToPanel() {
  if (!Form1) return;
  Form1->show();
  GiveKeyboardToProgram();
}

// The window manager may hand the focus to another program's window when one of ours closes;
// the hot keys would then be dead until the user clicked one of ours.
void GiveKeyboardToProgram() {
  QWidget* window = nullptr;
  if (Form1 && Form1->isVisible())
    window = Form1;
  else if (TvScreenWindow && TvScreenWindow->isVisible())
    window = TvScreenWindow;
  if (!window) return;
  window->raise();
  window->activateWindow();
}
