// The scheduler window: its making, closing (store and save), the 100 ms tick with the caption
// colours and the frame, the caption bar's drag, and the exit alarm.
#include "viewer/Schu.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>

#include <string>

#include "controls/Rxclock.h"
#include "controls/TooleditDate.h"
#include "controls/TooleditMask.h"
#include "core/ProfileValues.h"
#include "core/Schedule.h"
#include "gui/Colors.h"
#include "gui/Cp1251.h"
#include "gui/ScreenFit.h"
#include "gui/VyxApplication.h"
#include "gui/WindowFrame.h"
#include "platform/messagebox/MessageBox.h"
#include "viewer/LayoutHelpers.h"
#include "viewer/SchuGeometry.h"
#include "viewer/ViewerGlobals.h"
#include "viewer/Vyxu.h"

namespace {

constexpr const char* kMidnight = "00:00";
constexpr const char* kRefusedCaption = "Warning!";
constexpr uint16_t kHoursPerDay = 24;
constexpr uint16_t kMinutesPerHour = 60;

// "HH:MM", each part padded to two digits.
std::string timeText(int hour, int minute) {
  auto twoDigits = [](int v) {
    std::string s = profile_values::FormatDecimal(v);
    return s.size() == 1 ? "0" + s : s;
  };
  return twoDigits(hour) + ":" + twoDigits(minute);
}

void setBackground(QLabel* label, gui::TColor color) {
  gui::SetPaletteColor(label, QPalette::Window, color);
}

void setTextColour(QLabel* label, gui::TColor color) {
  gui::SetPaletteColor(label, QPalette::WindowText, color);
}

}  // namespace

TForm2::TForm2(QWidget* owner)
    : QWidget(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint) {
  Form2 = this;
  setObjectName("Form2");
  setWindowTitle("Vyx Video Scheduler");
  // The built-in dark face, whatever skin the panel wears; the edits keep their own colours.
  setPalette(layout::DarkFace(palette()));
  setAutoFillBackground(true);
  setFixedSize(schedule_layout::kWidth, schedule_layout::kHeight);
  emptyProgram_ = layout::Cp("Пусто");
  createHeader();
  for (int n = 1; n <= kScheduleRows; ++n) createRow(n);
  createFooter();
  createCaption();
  attachHandlers();
  rememberOnEntry();
  MaskEdit11->SetText(kMidnight);
  exitOnEntry_ = kMidnight;
  if (DisplayWidth > 0 && DisplayHeight > 0)
    move((DisplayWidth - width()) / 2, (DisplayHeight - height()) / 2);

  LoadSchedule();
  ChannelListChanged = true;
  loadRows();
  UpdateEveryDayVisibility();
  MarkPastEntries();
  setTextColour(Panel1, gui::clCaptionText);
  setTextColour(Panel3, gui::clCaptionText);
  // Entries fire for times from now on, not for any before the program started.
  SchedulerLastTick = CalendarSecondsNow();
}

TForm2::~TForm2() { FormDestroy(); }

// Showing the stored entries runs the rows' change handlers, which mark each changed row
// Enabled; nothing is stored back yet (the program lists are not filled).
void TForm2::loadRows() {
  for (int n = 1; n <= kScheduleRows; ++n) {
    const ScheduleEntry& e = ScheduleTable[size_t(n)];
    ScheduleRow& row = Row(n);
    // A stored date that does not exist shows as today.
    TDateTime date = 0;
    if (!dateutil::TryEncodeDate(e.Year, e.Month, e.Day, date)) date = 0;
    row.DateEdit->SetDate(date);
    row.EveryDay->setChecked(e.EveryDay != 0);
    row.FullScreen->setChecked(e.FullScreen != 0);
  }
  for (int n = 1; n <= kScheduleRows; ++n) {
    ScheduleEntry& e = ScheduleTable[size_t(n)];
    e.TimeText = timeText(e.Hour, e.Min);
    Row(n).MaskEdit->SetText(e.TimeText);
  }
  for (int n = 1; n <= kScheduleRows; ++n) dateOnEntry_[size_t(n - 1)] = Row(n).DateEdit->GetDate();
}

// A field entered again after its text was refused (the focus kept in it) keeps what it held
// before that text.
void TForm2::rememberOnEntry() {
  for (int n = 1; n <= kScheduleRows; ++n) {
    tooledit::TDateEdit& field = *Row(n).DateEdit;
    field.OnEnter = [this, n, &field](QWidget*) {
      if (!HoldsNoDate(field)) dateOnEntry_[size_t(n - 1)] = field.GetDate();
    };
  }
  MaskEdit11->OnEnter = [this](QWidget*) {
    if (ExitHour < kHoursPerDay && ExitMinute < kMinutesPerHour) exitOnEntry_ = MaskEdit11->Text();
  };
}

void TForm2::SetEmptyProgramText(const std::string& text) {
  emptyProgram_ = text;
  for (int n = 1; n <= kScheduleRows; ++n) {
    QComboBox* list = Row(n).ComboBox;
    if (list->count() > 0) list->setItemText(0, gui::FromCp1251(text));
  }
}

// --- Closing: every way stores and saves --------------------------------------------------------

void TForm2::refuseBadValues() {
  std::string refused;
  for (int n = 1; n <= kScheduleRows; ++n) {
    tooledit::TDateEdit& field = *Row(n).DateEdit;
    if (!HoldsNoDate(field)) continue;
    const std::string typed = field.Text();
    field.SetDate(dateOnEntry_[size_t(n - 1)]);
    refused += "Row " + profile_values::FormatDecimal(n) + ": '" + typed +
               "' is not a valid date; the row keeps " + field.Text() + ".\n";
  }
  if (ExitHour >= kHoursPerDay || ExitMinute >= kMinutesPerHour) {
    const std::string typed = MaskEdit11->Text();
    MaskEdit11->SetText(exitOnEntry_);
    refused += "Exit time: '" + typed + "' is not a valid time; it stays " + exitOnEntry_ + ".\n";
  }
  if (refused.empty()) return;
  refused.pop_back();  // the last line's break
  platform::ShowMessageBox(refused, kRefusedCaption, platform::kMbOk | platform::kMbIconWarning);
}

void TForm2::storeAndClose() {
  refuseBadValues();
  StoreScheduleFromForm();
  SaveSchedule();
  SchedulerRefillPending = false;
  RehookRequest = true;
  hide();
  ReturnToPanel();
}

void TForm2::Panel3Click() { storeAndClose(); }

void TForm2::SpeedButton1Click() { storeAndClose(); }

void TForm2::FormClose() { storeAndClose(); }

void TForm2::closeEvent(QCloseEvent* event) {
  FormClose();
  event->accept();
}

void TForm2::FormDestroy() {
  if (Form1) Form1->show();
}

// --- The 100 ms tick ----------------------------------------------------------------------------

void TForm2::paintCaption(bool active) {
  const gui::TColor colour = active ? gui::clActiveCaption : gui::clInactiveCaption;
  setBackground(Panel1, colour);
  setBackground(Panel3, colour);
}

// The program lists are filled the first time the window shows after start-up, and again
// whenever the channel list changed since (a scan, or the channel list's "Ok"): an entry keeps
// its channel number, so its item must name the channel that number holds now.
void TForm2::Timer1Timer() {
  paintCaption(isActiveWindow());
  if (isVisible()) update();
  if (SchedulerRefillPending && ChannelListChanged) {
    FillProgramCombos();
    ChannelListChanged = false;
  }
}

// The window's one-pixel frame.
void TForm2::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  gui::PaintWindowFrame(*this);
}

// --- The caption bar ----------------------------------------------------------------------------

bool TForm2::eventFilter(QObject* watched, QEvent* event) {
  return gui::RouteCaptionMouse(watched, event, Panel1, Panel3,
                                {[this](int x, int y) { Panel1MouseDown(x, y); },
                                 [this](int x, int y) { Panel1MouseMove(x, y); },
                                 [this] { Panel1MouseUp(); }, [this] { Panel3Click(); }});
}

void TForm2::Panel1MouseDown(int x, int y) { captionDrag_.press({x, y}, {Panel1, Panel3}); }
void TForm2::Panel1MouseMove(int x, int y) { captionDrag_.move({x, y}); }
void TForm2::Panel1MouseUp() { captionDrag_.release(); }

// --- Exit at a time -----------------------------------------------------------------------------

void TForm2::CheckBox13Click() {
  const bool armed = CheckBox13->isChecked();
  if (armed) RxClock1->SetAlarmEnabled(true);
  CheckBox14->setEnabled(armed);
  if (!armed) RxClock1->SetAlarmEnabled(false);
}

// The clock's alarm follows the typed time while the clock takes it; a time it refuses (24 hours
// and more, 60 minutes and more) is reported when the user leaves the field. The field starts at
// "00:00", so each keystroke leaves a whole time, and a box raised on the way ("25:00" on the way
// to "25:61") would take the rest of the typing away. The typed values are kept either way.
void TForm2::MaskEdit11Change() {
  const std::string text = MaskEdit11->Text();
  ExitHour = uint16_t(profile_values::ParseDecimal(text.substr(0, 2)));
  ExitMinute = uint16_t(profile_values::ParseDecimal(text.size() > 3 ? text.substr(3, 2) : ""));
  if (ExitHour < kHoursPerDay && ExitMinute < kMinutesPerHour) setExitAlarm();
}

// Leaving the exit time shows the clock's conversion error for a time it refuses, and keeps the
// user in the field.
void TForm2::MaskEdit11Exit() {
  if (ExitHour < kHoursPerDay && ExitMinute < kMinutesPerHour) return;
  if (MaskEdit11->CanFocus()) MaskEdit11->SetFocus();
  setExitAlarm();
}

void TForm2::setExitAlarm() {
  try {
    RxClock1->SetAlarmHour(uint8_t(ExitHour));
    RxClock1->SetAlarmMinute(uint8_t(ExitMinute));
  } catch (...) {
    gui::VyxApplication::HandleException();
  }
}

// BYE switches the computer off when both exit options are checked.
void TForm2::RxClock1Alarm() {
  ExitAlarmFired = true;
  if (Form1) Form1->BYE();
}

// Whenever it is shown the window lies inside the screen's free area.
void TForm2::showEvent(QShowEvent* event) {
  gui::FitOnScreen(this, false);
  QWidget::showEvent(event);
}
