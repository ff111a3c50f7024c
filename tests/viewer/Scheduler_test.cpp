// The scheduler window: what it shows of the stored entries, how its rows edit them, the program
// lists, closing (always stored and saved) and the exit alarm.
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLabel>

#include "SchedulerFixture.h"
#include "controls/Rxclock.h"
#include "controls/TooleditDate.h"
#include "controls/TooleditMask.h"
#include "controls/utils/Dateutil.h"
#include "core/Channels.h"
#include "gui/Colors.h"
#include "gui/Exceptions.h"
#include "platform/profile/Profile.h"
#include "recording/Capt.h"
#include "sim/SimSystemLog.h"
#include "support/qt/WidgetInput.h"
#include "viewer/Clist.h"
#include "viewer/ViewerGlobals.h"

namespace viewer_test {
namespace {

constexpr LocalTime kNoon{2026, 3, 10, 12, 0, 0};

std::string text(QComboBox* list, int i) { return list->itemText(i).toStdString(); }

TEST_F(SchedulerTest, WindowShowsTheStoredEntriesAndArmsTheRowsItFilled) {
  writeSchedule({{1, 2, {2026, 3, 11, 7, 5, 0}, false, true, false},
                 {2, 1, {2025, 12, 31, 23, 59, 0}, true, false, false},
                 {3, 1, {2026, 13, 40, 6, 0, 0}}});  // no such date
  startAt(kNoon);
  ScheduleRow& r1 = Form2->Row(1);
  EXPECT_EQ(dateutil::ExtractDay(r1.DateEdit->GetDate()), 11);
  EXPECT_EQ(r1.MaskEdit->Text(), "07:05");
  EXPECT_EQ(ScheduleTable[1].TimeText, "07:05");
  EXPECT_TRUE(r1.FullScreen->isChecked());
  EXPECT_FALSE(r1.EveryDay->isChecked());
  EXPECT_TRUE(r1.DateEdit->isVisibleTo(Form2));
  EXPECT_FALSE(r1.Label->isVisibleTo(Form2));
  ScheduleRow& r2 = Form2->Row(2);
  EXPECT_TRUE(r2.EveryDay->isChecked());
  EXPECT_FALSE(r2.DateEdit->isVisibleTo(Form2));
  EXPECT_TRUE(r2.Label->isVisibleTo(Form2));
  EXPECT_EQ(Form2->Row(3).DateEdit->GetDate(), dateutil::Today()) << "a date that cannot be";
  // Filling the controls counts as an edit of every row.
  for (int n = 1; n <= kScheduleRows; ++n) EXPECT_EQ(ScheduleTable[n].Enabled, 1) << n;
  // Past dates in the menu colour, future ones in the window colour.
  EXPECT_EQ(r1.DateEdit->Color(), gui::clWindow);
  EXPECT_EQ(r2.DateEdit->Color(), gui::clMenu);
}

TEST_F(SchedulerTest, TypedTimesPastTheDayBecomeMidnight) {
  startAt(kNoon);
  struct Case {
    const char* typed;
    const char* shown;
    int hour, minute;
  };
  const Case cases[] = {{"24:30", "00:00", 0, 0}, {"23:60", "00:00", 0, 0},
                        {"23:59", "23:59", 23, 59}, {"07:05", "07:05", 7, 5}};
  tooledit::TCustomMaskEdit* field = Form2->Row(4).MaskEdit;
  for (const Case& c : cases) {
    ScheduleTable[4].Enabled = 0;
    field->SetText(c.typed);
    EXPECT_EQ(field->Text(), c.shown) << c.typed;
    EXPECT_EQ(ScheduleTable[4].TimeText, c.shown) << c.typed;
    EXPECT_EQ(ScheduleTable[4].Hour, c.hour) << c.typed;
    EXPECT_EQ(ScheduleTable[4].Min, c.minute) << c.typed;
    EXPECT_EQ(ScheduleTable[4].Enabled, 1) << c.typed;
  }
}

TEST_F(SchedulerTest, TodayButtonDatesAndArmsEveryRow) {
  writeSchedule({{1, 1, {2024, 5, 6, 10, 0, 0}}, {7, 1, {2030, 1, 2, 10, 0, 0}}});
  startAt(kNoon);
  openScheduler();
  for (int n = 1; n <= kScheduleRows; ++n) ScheduleTable[n].Enabled = 0;
  Form2->Button2Click();
  for (int n = 1; n <= kScheduleRows; ++n) {
    EXPECT_EQ(Form2->Row(n).DateEdit->GetDate(), dateutil::Today()) << n;
    EXPECT_EQ(ScheduleTable[n].Enabled, 1) << n;
    EXPECT_EQ(ScheduleTable[n].Year, 2026) << n;
    EXPECT_EQ(ScheduleTable[n].Month, 3) << n;
    EXPECT_EQ(ScheduleTable[n].Day, 10) << n;
  }
}

TEST_F(SchedulerTest, ProgramListsHoldEmptyAndTheListedChannels) {
  writeSchedule({{1, 7, kNoon}, {2, 4, kNoon}});
  startAt(kNoon, 5);
  openScheduler();
  EXPECT_TRUE(ScheduleFormReady);
  EXPECT_FALSE(SchedulerRefillPending);
  for (int n = 1; n <= kScheduleRows; ++n) {
    QComboBox* list = Form2->Row(n).ComboBox;
    ASSERT_EQ(list->count(), 6) << n;
    EXPECT_EQ(text(list, 0), "Пусто");
    EXPECT_EQ(text(list, 1), "(1)  C1");
    EXPECT_EQ(text(list, 5), "(5)  C5");
  }
  EXPECT_EQ(ScheduleTable[1].Channel, 0u) << "channel 7 is no longer listed";
  EXPECT_EQ(Form2->Row(1).ComboBox->currentIndex(), 0);
  EXPECT_EQ(Form2->Row(2).ComboBox->currentIndex(), 4);
  EXPECT_EQ(Form2->Row(2).ComboBox->toolTip().toStdString(), "49.75 MHz");
  EXPECT_TRUE(Form2->Row(1).ComboBox->toolTip().isEmpty());
  // Picking an item shows its hint and arms the row; the entry takes it when the window stores.
  ScheduleTable[3].Enabled = 0;
  Form2->Row(3).ComboBox->setCurrentIndex(2);
  Form2->ComboBoxChange(3);
  EXPECT_EQ(Form2->Row(3).ComboBox->toolTip().toStdString(), "49.75 MHz");
  EXPECT_EQ(ScheduleTable[3].Enabled, 1);
}

// The lists are filled again only when the channel list changed: after a scan here, after the
// channel list's "Ok" below.
TEST_F(SchedulerTest, ProgramListsFollowTheChannelListOnlyWhenItChanged) {
  startAt(kNoon, 2);
  openScheduler();
  Form2->SpeedButton1Click();
  ChannelTable[0].Name = "Renamed";
  openScheduler();
  EXPECT_EQ(text(Form2->Row(1).ComboBox, 1), "(1)  C1");
  Form2->SpeedButton1Click();
  ChannelListChanged = true;  // as the end of a scan sets it
  openScheduler();
  EXPECT_EQ(text(Form2->Row(1).ComboBox, 1), "(1)  Renamed");
}

// The channel list's "Ok" refills the lists: an entry keeps its number, and its item names the
// channel that number holds now, renamed or moved there, which is the channel the entry tunes.
TEST_F(SchedulerTest, ProgramListsFollowTheChannelListsOk) {
  writeSchedule({{1, 2, {2026, 3, 10, 12, 1, 0}}});
  startAt(kNoon, 3);
  openScheduler();
  Form2->SpeedButton1Click();
  Form1->SpeedButton2Click();
  Form6->SetGridRow(2);
  Form6->StringGrid1Click();
  Form6->Edit2->SetText("Zwei");
  Form6->Edit2Exit();
  Form6->Button8Click();  // "Вверх": Zwei is channel 1 now, C1 channel 2
  Form6->Button6Click();

  openScheduler();
  QComboBox* list = Form2->Row(1).ComboBox;
  EXPECT_EQ(text(list, 1), "(1)  Zwei");
  EXPECT_EQ(text(list, 2), "(2)  C1");
  EXPECT_EQ(list->currentIndex(), 2) << "the entry keeps its number";
  Form2->SpeedButton1Click();
  EXPECT_EQ(ScheduleTable[1].Channel, 2u);
  tickAt({2026, 3, 10, 12, 1, 1});
  EXPECT_EQ(CurChannel, 1);
  EXPECT_EQ(Form1->Label1->Caption(), "C1") << "the channel its item named";
}

// Closing takes no value a field cannot hold, and says so in one box: a row's text that is no
// date keeps the date the row held when the user entered it (not today), and an exit time past
// the day keeps the time before it, at which the program then quits.
TEST_F(SchedulerTest, ClosingRefusesADateOrAnExitTimeThatIsNone) {
  writeSchedule({{3, 1, {2026, 3, 20, 8, 0, 0}}});
  startAt(kNoon);
  openScheduler();
  auto enter = [](QWidget* field) {
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(field, &in);
  };
  tooledit::TCustomMaskEdit* exitTime = Form2->MaskEdit11;
  enter(exitTime);
  exitTime->SetText("22:30");
  testing_support::LeaveField(exitTime);
  Form2->CheckBox13->setChecked(true);
  enter(exitTime);
  exitTime->selectAll();
  testing_support::TypeDigits(exitTime, "2500");
  ASSERT_EQ(exitTime->Text(), "25:00");

  const char separator = dateutil::CurrentFormatSettings().dateSeparator;
  tooledit::TDateEdit* date = Form2->Row(3).DateEdit;
  enter(date);
  date->SetText(std::string("31") + separator + "31" + separator + "2026");
  boxes_->clear();
  Form2->SpeedButton1Click();

  ASSERT_EQ(boxes_->shown().size(), 1u);
  const std::string& said = boxes_->shown()[0].text;
  EXPECT_NE(said.find("Row 3: '31"), std::string::npos) << said;
  EXPECT_NE(said.find("is not a valid date"), std::string::npos) << said;
  EXPECT_NE(said.find("'25:00' is not a valid time; it stays 22:30"), std::string::npos) << said;
  EXPECT_EQ(date->GetDate(), dateutil::EncodeDate(2026, 3, 20));
  EXPECT_EQ(exitTime->Text(), "22:30");
  platform::DropProfileCache();
  const std::string file = folder_.file("schedule.ini");
  EXPECT_EQ(platform::GetProfileString(file, "Scheduler3", "Day", ""), "20");
  EXPECT_EQ(platform::GetProfileString(file, "Scheduler3", "Month", ""), "3");

  setLocalTime({2026, 3, 10, 22, 30, 0});
  try {
    Form2->RxClock1->TimerExpired();
    ADD_FAILURE() << "the exit time kept did not quit";
  } catch (const viewer::ProcessExited& e) {
    EXPECT_EQ(e.exitCode, 0);
  }
}

TEST_F(SchedulerTest, EveryWayOfClosingStoresAndSaves) {
  struct Way {
    const char* name;
    void (*close)();
  };
  const Way ways[] = {{"Ok", [] { Form2->SpeedButton1Click(); }},
                      {"X", [] { Form2->Panel3Click(); }},
                      {"system menu", [] { Form2->close(); }}};
  startAt(kNoon, 3);
  int channel = 1;
  for (const Way& w : ways) {
    SCOPED_TRACE(w.name);
    openScheduler();
    ASSERT_TRUE(Form2->isVisible());
    Form2->Row(6).ComboBox->setCurrentIndex(channel);
    Form2->Row(6).EveryDay->setChecked(channel % 2 == 1);
    RehookRequest = false;
    w.close();
    EXPECT_FALSE(Form2->isVisible());
    EXPECT_TRUE(Form1->isVisible());
    EXPECT_TRUE(RehookRequest);
    EXPECT_FALSE(SchedulerRefillPending);
    platform::DropProfileCache();
    const std::string file = folder_.file("schedule.ini");
    EXPECT_EQ(platform::GetProfileString(file, "Scheduler6", "Channel", ""),
              std::to_string(channel));
    EXPECT_EQ(platform::GetProfileString(file, "Scheduler6", "EveryDay", ""),
              channel % 2 == 1 ? "1" : "0");
    ++channel;
  }
}

TEST_F(SchedulerTest, ExitAlarmQuitsAndSwitchesOffOnlyWhenAsked) {
  for (bool switchOff : {true, false}) {
    SCOPED_TRACE(switchOff ? "with switch-off" : "without");
    TearDown();
    SetUp();
    startAt({2026, 3, 10, 21, 59, 58});
    EXPECT_FALSE(Form2->CheckBox14->isEnabled());
    EXPECT_TRUE(Form2->CheckBox14->isChecked());
    Form2->MaskEdit11->SetText("22:00");
    EXPECT_EQ(ExitHour, 22);
    EXPECT_EQ(ExitMinute, 0);
    Form2->CheckBox13->setChecked(true);
    EXPECT_TRUE(Form2->CheckBox14->isEnabled());
    Form2->CheckBox14->setChecked(switchOff);
    Form2->RxClock1->TimerExpired();  // 21:59:58: not yet
    setLocalTime({2026, 3, 10, 22, 0, 0});
    try {
      Form2->RxClock1->TimerExpired();
      ADD_FAILURE() << "the alarm did not quit";
    } catch (const viewer::ProcessExited& e) {
      EXPECT_EQ(e.exitCode, 0);
    }
    EXPECT_TRUE(ExitAlarmFired);
    EXPECT_EQ(sim::SystemLog().only(sim::SystemEvent::Kind::PowerOff).size(),
              switchOff ? 1u : 0u);
  }
}

TEST_F(SchedulerTest, ExitAlarmOffWhenItsBoxIsCleared) {
  startAt({2026, 3, 10, 21, 59, 58});
  Form2->MaskEdit11->SetText("22:00");
  Form2->CheckBox13->setChecked(true);
  Form2->CheckBox13->setChecked(false);
  EXPECT_FALSE(Form2->CheckBox14->isEnabled());
  setLocalTime({2026, 3, 10, 22, 0, 0});
  EXPECT_NO_THROW(Form2->RxClock1->TimerExpired());
  EXPECT_FALSE(ExitAlarmFired);
}

// The exit time holds "00:00" until the user types over it, so every keystroke leaves a whole
// time: "2561" typed from its start passes through "25:00". The clock's refusal waits until the
// user leaves the field, so that it never takes the rest of the typing; the typed values are kept
// and the alarm keeps its last time of the day.
TEST_F(SchedulerTest, ExitTimeTheClockRefusesIsReportedWhenTheFieldIsLeft) {
  startAt(kNoon);
  openScheduler();
  tooledit::TCustomMaskEdit* field = Form2->MaskEdit11;
  boxes_->clear();
  field->setFocus();
  field->setCursorPosition(0);
  testing_support::TypeDigits(field, "2561");
  EXPECT_EQ(field->Text(), "25:61");
  EXPECT_EQ(ExitHour, 25);
  EXPECT_EQ(ExitMinute, 61);
  EXPECT_TRUE(boxes_->shown().empty()) << "a box while typing: " << boxes_->shown().front().text;
  EXPECT_EQ(Form2->RxClock1->AlarmHour(), 20) << "the last time of the day typed, 20:00";

  testing_support::LeaveField(field);
  ASSERT_EQ(boxes_->shown().size(), 1u);
  EXPECT_NE(boxes_->shown()[0].text.find("'25:0:0' is not a valid time"), std::string::npos)
      << boxes_->shown()[0].text;
  EXPECT_EQ(Form2->RxClock1->AlarmHour(), 20) << "the alarm keeps its old time";
  EXPECT_EQ(ExitHour, 25);

  boxes_->clear();
  field->selectAll();
  testing_support::TypeDigits(field, "2130");
  testing_support::LeaveField(field);
  EXPECT_TRUE(boxes_->shown().empty());
  EXPECT_EQ(Form2->RxClock1->AlarmHour(), 21);
  EXPECT_EQ(Form2->RxClock1->AlarmMinute(), 30);
}

// A date typed in another order than the system's (the day first where the month comes first)
// read as today, silently: an entry meant for another day fired tonight. Leaving such a field,
// in the scheduler or in the capture window's alarms, says it is no date; an empty one is today.
TEST_F(SchedulerTest, LeavingADateFieldWithNoDateSaysSo) {
  startAt(kNoon);
  openScheduler();
  const char separator = dateutil::CurrentFormatSettings().dateSeparator;
  const std::string noDate = std::string("31") + separator + "31" + separator + "2026";
  for (tooledit::TDateEdit* field :
       {Form2->Row(2).DateEdit, Form3->DateEdit1, Form3->DateEdit2}) {
    SCOPED_TRACE(field->objectName().toStdString());
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    field->SetText(noDate);
    try {
      QCoreApplication::sendEvent(field, &leave);
      ADD_FAILURE() << "left without a word";
    } catch (const gui::EConvertError& error) {
      EXPECT_NE(error.Message().find("is not a valid date"), std::string::npos) << error.Message();
    }
    field->SetText("");
    EXPECT_NO_THROW(QCoreApplication::sendEvent(field, &leave));
    EXPECT_EQ(field->GetDate(), dateutil::Today());
  }
}

TEST_F(SchedulerTest, CaptionBarDragsTheWindow) {
  startAt(kNoon);
  openScheduler();
  const QPoint from = Form2->pos();
  Form2->Panel1MouseDown(5, 6);
  EXPECT_EQ(Form2->Panel1->palette().color(QPalette::Window), gui::ToQColor(gui::clActiveCaption));
  Form2->Panel1MouseMove(25, 16);
  EXPECT_EQ(Form2->pos(), from + QPoint(20, 10));
  Form2->Panel1MouseUp();
  Form2->Panel1MouseMove(40, 40);
  EXPECT_EQ(Form2->pos(), from + QPoint(20, 10)) << "the drag has ended";
}

}  // namespace
}  // namespace viewer_test
