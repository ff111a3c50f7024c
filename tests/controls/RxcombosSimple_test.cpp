// The combo boxes' simple style: a text field at the top and the list open under it, with the
// field as wide as the control; a click in the list picks an item as the drop-down list would,
// the list follows every way the current item changes, and the other styles have no such list.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include "controls/Rxcombos.h"

namespace {

using namespace rxcombos;

void click(QAbstractItemView& list, int row) {
  const QPoint at = list.visualRect(list.model()->index(row, 0)).center();
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent event(type, QPointF(at), list.viewport()->mapToGlobal(QPointF(at)),
                      Qt::LeftButton, type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(list.viewport(), &event);
  }
}

void key(QWidget* widget, Qt::Key which) {
  QKeyEvent press(QEvent::KeyPress, which, Qt::NoModifier);
  QApplication::sendEvent(widget, &press);
}

int currentRow(const QListView* list) { return list->currentIndex().row(); }

}  // namespace

TEST(SimpleComboBox, FieldOverAnOpenList) {
  TColorComboBox box;
  box.resize(150, 220);
  EXPECT_EQ(box.SimpleList(), nullptr);
  box.SetStyle(csSimple);
  box.show();
  QListView* list = box.SimpleList();
  ASSERT_NE(list, nullptr);
  ASSERT_NE(box.lineEdit(), nullptr);
  EXPECT_TRUE(list->isVisible());

  // The field at the top, across the whole width inside its frame; the list fills the rest.
  const QRect field = box.lineEdit()->geometry();
  EXPECT_EQ(field.left(), box.width() - 1 - field.right()) << "no room kept for an arrow";
  EXPECT_LT(field.bottom(), list->geometry().top());
  EXPECT_EQ(list->geometry().bottom(), box.height() - 1);
  EXPECT_EQ(list->geometry().width(), box.width());
  EXPECT_GT(list->geometry().height(), 5 * box.MinItemHeight());
  EXPECT_EQ(list->model()->rowCount(), 16);
  EXPECT_GT(box.sizeHint().height(), 8 * box.MinItemHeight());

  // Nothing drops down: the list is open already.
  box.showPopup();
  EXPECT_FALSE(box.view()->isVisible());

  // Back to a drop-down style: no list, and the field beside the arrow again.
  box.SetStyle(csDropDown);
  EXPECT_EQ(box.SimpleList(), nullptr);
  EXPECT_LT(box.lineEdit()->geometry().right(), field.right());
}

TEST(SimpleComboBox, ClicksKeysAndValuesMoveTheSameItem) {
  TColorComboBox box;
  box.resize(150, 400);
  box.SetStyle(csSimple);
  box.show();
  QListView* list = box.SimpleList();
  ASSERT_NE(list, nullptr);
  int changes = 0, clicks = 0;
  box.OnChange = [&] { ++changes; };
  box.OnClick = [&] { ++clicks; };

  box.SetColorValue(gui::clTeal);
  EXPECT_EQ(currentRow(list), 6);
  changes = 0;

  click(*list, 9);
  EXPECT_EQ(box.ColorValue(), gui::clRed);
  EXPECT_EQ(box.currentIndex(), 9);
  EXPECT_EQ(currentRow(list), 9);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(clicks, 1);

  key(box.lineEdit(), Qt::Key_Down);
  EXPECT_EQ(box.currentIndex(), 10);
  EXPECT_EQ(currentRow(list), 10);
  EXPECT_EQ(box.ColorValue(), gui::clLime);

  // A colour no item holds leaves the list without a current item.
  box.SetColorValue(gui::TColor(0x123456));
  EXPECT_EQ(currentRow(list), -1);
  // A refill keeps the list on the box's items.
  box.SetColorValue(gui::clWhite);
  box.SetOptions(coIncludeNone | coIncludeDefault);
  EXPECT_EQ(list->model()->rowCount(), 18);
  EXPECT_EQ(currentRow(list), 15);
}

TEST(SimpleComboBox, FontBoxSelectsTheFaceInTheList) {
  TFontComboBox box;
  box.resize(200, 300);
  box.SetStyle(csSimple);
  ASSERT_NE(box.SimpleList(), nullptr);
  ASSERT_GT(box.count(), 0) << "the machine lists no face";
  const int last = box.count() - 1;
  box.SetFontName(box.itemText(last).toLower().toStdString());
  EXPECT_EQ(currentRow(box.SimpleList()), last);
  box.SetFontName("Not Installed Face");
  EXPECT_EQ(currentRow(box.SimpleList()), -1);
  EXPECT_EQ(box.lineEdit()->text(), "Not Installed Face");
}
