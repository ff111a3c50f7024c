#include "gui/ElidedComboBox.h"

#include <QAbstractItemView>
#include <QScrollBar>
#include <QHelpEvent>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QToolTip>

#include <algorithm>

namespace gui {

namespace {
// The room a style keeps between the field's edge and its text.
constexpr int kTextMargin = 4;
}  // namespace

int ElidedComboBox::fieldWidth() const {
  QStyleOptionComboBox option;
  initStyleOption(&option);
  const QRect field =
      style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
  return std::max(0, field.width() - kTextMargin);
}

QString ElidedComboBox::ShownText() const {
  return fontMetrics().elidedText(currentText(), Qt::ElideMiddle, fieldWidth());
}

void ElidedComboBox::showPopup() {
  int widest = 0;
  for (int i = 0; i < count(); ++i)
    widest = std::max(widest, view()->fontMetrics().horizontalAdvance(itemText(i)));
  view()->setMinimumWidth(widest + 4 * kTextMargin + view()->verticalScrollBar()->sizeHint().width());
  QComboBox::showPopup();
}

void ElidedComboBox::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionComboBox option;
  initStyleOption(&option);
  painter.drawComplexControl(QStyle::CC_ComboBox, option);
  option.currentText = ShownText();
  painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

// The whole text as the tool tip, only while it is shortened; a tool tip of its own wins.
bool ElidedComboBox::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip && toolTip().isEmpty()) {
    const auto* help = static_cast<QHelpEvent*>(event);
    if (ShownText() != currentText())
      QToolTip::showText(help->globalPos(), currentText(), this);
    else
      QToolTip::hideText();
    return true;
  }
  return QComboBox::event(event);
}

}  // namespace gui
