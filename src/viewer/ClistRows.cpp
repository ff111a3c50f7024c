// The channel list's row buttons: revert, commit and cancel, moving, adding, deleting, and
// "Set for all". The rules live in ChannelListModel; here the window shows their result and
// previews the new selection where the rules call for it.
#include <QListWidget>
#include <QPushButton>

#include "core/Channels.h"
#include "viewer/Clist.h"
#include "viewer/Range.h"
#include "viewer/Schu.h"
#include "viewer/Vyxu.h"

void TForm6::revert() {
  model_.Revert();
  showGrid();
}

// The selection is back on the first row: the editors show it and the card previews it, or the
// next edit would land in that row with the values of the row selected before.
void TForm6::Button7Click() {
  revert();
  StringGrid1Click();
}

void TForm6::Button6Click() {
  model_.Commit();
  // The hiding cancels, which after a scan would bring back the channel watched before it: the
  // channel chosen here stays.
  channelBeforeScan_.reset();
  hide();
  if (Form4) Form4->hide();
  // The scheduler's program lists name the committed channels the next time it shows.
  ChannelListChanged = true;
  // The tray menu lists the committed channels, the current one checked.
  if (Form1) {
    Form1->ClearMenu();
    Form1->FillMenu();
    Form1->ReSet();
    CheckChannelMenuItem(CurChannel);
  }
}

// The channel applied again is the one watched before a scan, which tuned the first channel at
// its end: after a cancelled scan the user is back where they were.
void TForm6::Button10Click() {
  revert();
  CurChannel = ChannelBeforeScan(CurChannel);
  hide();
  if (Form4) Form4->hide();
  if (Form1) Form1->ReSet();
}

void TForm6::Button8Click() {
  if (model_.MoveUp()) showGrid();
}

void TForm6::Button9Click() {
  if (model_.MoveDown()) showGrid();
}

void TForm6::afterAdd(bool added) {
  if (!added) return;
  showGrid();
  StringGrid1Click();
}

void TForm6::Button13Click() {
  if (!Form4) return;
  const NewRowDefaults defaults = Form4->Defaults();
  afterAdd(model_.AddRow(defaults.lowerLimit, defaults));
}

// Nothing without a selected found frequency.
void TForm6::Button2Click() {
  QListWidgetItem* selected = ListBox1->currentItem();
  if (!Form4 || !selected) return;
  afterAdd(model_.AddRow(selected->text().toStdString(), Form4->Defaults()));
}

void TForm6::Button3Click() {
  if (!Form4 || ListBox1->count() == 0) return;
  afterAdd(model_.AddRows(FoundEntries(), Form4->Defaults()));
}

// The row that takes the deleted one's place is previewed: the editors would otherwise go on
// showing the deleted channel while their edits land in the row now selected.
void TForm6::Button1Click() {
  model_.Delete();
  showGrid();
  StringGrid1Click();
}

// The emptied row is what "Ok" would store now: the editors show it, as after a delete, so
// that a name typed there goes with the values the user sees.
void TForm6::Button4Click() {
  model_.DeleteAll();
  showGrid();
  StringGrid1Click();
}

void TForm6::Button5Click() { ListBox1->clear(); }

void TForm6::setForAll(ChannelValue value) {
  model_.SetForAll(value);
  showGrid();
}

void TForm6::SpeedButton2Click() { setForAll(kVolume); }
void TForm6::SpeedButton3Click() { setForAll(kBrightness); }
void TForm6::SpeedButton4Click() { setForAll(kContrast); }
void TForm6::SpeedButton5Click() { setForAll(kHue); }
void TForm6::SpeedButton6Click() { setForAll(kSaturation); }
