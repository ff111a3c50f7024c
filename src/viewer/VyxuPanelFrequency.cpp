// The panel's frequency: the spin edit that tunes, the -0.01/+0.01 buttons and the manual entry
// through Edit3.
#include <QApplication>
#include <QScrollBar>

#include <cctype>
#include <cstdio>
#include <optional>
#include <string>

#include "controls/RxSpeedButton.h"
#include "controls/Rxspin.h"
#include "core/CardFunctions.h"
#include "core/Channels.h"
#include "gui/CustomEdit.h"
#include "gui/UpDown.h"
#include "viewer/KeyboardHook.h"
#include "viewer/ViewerGlobals.h"
#include "viewer/Vyxu.h"
#include "viewer/VyxuScan.h"

namespace {

constexpr double kFineStep = 0.01;

bool onTunerRow() { return CurChannel >= 0 && CurChannel < kAvRow; }

std::string frequencyText(double mhz) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", mhz);
  return text;
}

}  // namespace

// The longest decimal number at the start of the text (after blanks): sign, digits, a '.' with
// digits, an exponent. Only such plain numbers count: "inf", "nan" or hexadecimal forms, which a
// library conversion would take, are none.
std::optional<double> LeadingNumberIn(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  const size_t start = i;
  auto digits = [&] {
    const size_t from = i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
    return i - from;
  };
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  size_t mantissa = digits();
  if (i < text.size() && text[i] == '.') {
    ++i;
    mantissa += digits();
  }
  if (mantissa == 0) return std::nullopt;
  size_t end = i;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (digits() > 0) end = i;
  }
  double value = 0;
  // Locale-free: the program keeps LC_NUMERIC at "C".
  std::sscanf(text.substr(start, end - start).c_str(), "%lf", &value);
  return value;
}

double LeadingNumber(const std::string& text) { return LeadingNumberIn(text).value_or(0); }

void TForm1::attachFrequencyHandlers() {
  RxSpinEdit1->OnChange = [this](QWidget*) { RxSpinEdit1Change(); };
  RxSpinEdit1->OnDblClick = [this](QWidget*) { RxSpinEdit1DblClick(); };
  Edit3->OnDblClick = [this](QWidget*) { Edit3DblClick(); };
  Edit3->OnKeyDown = [this](QWidget*, uint16_t& key, gui::TShiftState shift) {
    Edit3KeyDown(key, shift);
  };
  // The hot keys are off while the entry has the keys, not while it stands open: a click on the
  // TV window gives them back, a click into the entry takes them again.
  KeepHotKeysOffWhileFocused(Edit3);
  RxSpeedButton10->OnClick = [this](gui::TControl*) { RxSpeedButton10Click(); };
  RxSpeedButton9->OnClick = [this](gui::TControl*) { RxSpeedButton9Click(); };
}

void TForm1::RxSpinEdit1Change() {
  if (!onTunerRow()) return;
  const double value = RxSpinEdit1->Value();
  // While a scan runs, its steps tune; the display follows them.
  if (!ScanInProgress()) {
    ChannelRecord& r = ChannelTable[size_t(CurChannel)];
    r.Freq = float(value);
    TuneFrequency(r.Freq);
  }
  ShowFrequency();
}

// The display shows the frequency as it is, also when a channel change left the spin edit's
// value as it was (no change event): without channels the start applies row 0 at 0 MHz, and the
// display kept the design text "000.00", a frequency nothing is tuned to.
void TForm1::ShowFrequency() {
  if (onTunerRow()) Label10->SetCaption(frequencyText(RxSpinEdit1->Value()));
}

// Edit3 takes the keys only while an entry is under way: outside one it never has the focus, so
// the digits typed as channel keys do not collect in it and an Enter does not tune them.
void TForm1::RxSpinEdit1DblClick() {
  manualEntry_ = true;
  Edit3->setFocusPolicy(Qt::StrongFocus);
  RxSpinEdit1->hide();
  Edit3->SetText(RxSpinEdit1->Text());
  Edit3->move(RxSpinEdit1->pos());
  Edit3->raise();
  Edit3->SetFocus();
  Edit3->SelectAll();
  RemoveKeyboardHook();
  UpDown1->setEnabled(false);
}

void TForm1::Edit3DblClick() {
  if (manualEntry_) endManualEntry();
}

// Enter takes the typed frequency; Escape ends the entry and changes nothing, as it does in
// every other field of the program.
void TForm1::Edit3KeyDown(uint16_t& key, gui::TShiftState) {
  if (!manualEntry_) return;
  if (key == gui::VK_RETURN) endManualEntry();
  if (key == gui::VK_ESCAPE) endManualEntry(false);
}

void TForm1::endManualEntry(bool tune) {
  manualEntry_ = false;
  // The focus goes to the focus sink, where the keys are hot keys only.
  if (Edit3->hasFocus()) ScrollBarX->setFocus();
  Edit3->setFocusPolicy(Qt::NoFocus);
  Edit3->move(width() + 100, height() + 100);
  InstallKeyboardHook();
  std::string text = Edit3->Text();
  for (char& c : text)
    if (c == ',') c = '.';
  // The spin edit holds the value within 0..999; its change handler tunes and stores it. A text
  // without a number (a typo, an emptied field) is no frequency: the channel keeps its own.
  if (const std::optional<double> mhz = LeadingNumberIn(text); mhz && tune)
    RxSpinEdit1->SetValue(*mhz);
  RxSpinEdit1->show();
  UpDown1->setEnabled(true);
}

void TForm1::RxSpeedButton10Click() {
  if (onTunerRow()) RxSpinEdit1->SetValue(RxSpinEdit1->Value() - kFineStep);
}

void TForm1::RxSpeedButton9Click() {
  if (onTunerRow()) RxSpinEdit1->SetValue(RxSpinEdit1->Value() + kFineStep);
}
