// The simple style of the owner-drawn combo box: a text field at the top with a list under it
// that stays open. The list is a view of the box's own items, drawn by the box's own delegate;
// the box draws the field's frame itself and lays the field and the list out over its area.
#include <QLineEdit>
#include <QResizeEvent>
#include <QPainter>
#include <QStyleOptionFrame>

#include "controls/Rxcombos.h"

namespace rxcombos {

namespace {

constexpr int kSimpleListRows = 8;

}  // namespace

void TOwnerDrawComboBox::applySimpleList() {
  if (style_ != csSimple) {
    if (!simpleList_) return;
    delete simpleList_;
    simpleList_ = nullptr;
    // Qt places the field again (beside the arrow) as after a resize.
    QResizeEvent resized(size(), size());
    QComboBox::resizeEvent(&resized);
    return;
  }
  if (simpleList_) return;
  simpleList_ = new QListView(this);
  simpleList_->setModel(model());
  simpleList_->setRootIndex(rootModelIndex());
  simpleList_->setModelColumn(modelColumn());
  simpleList_->setItemDelegate(itemDelegate());
  simpleList_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  simpleList_->setSelectionMode(QAbstractItemView::SingleSelection);
  // The keyboard stays with the field, as in the drop-down styles.
  simpleList_->setFocusPolicy(Qt::NoFocus);
  connect(simpleList_, &QAbstractItemView::clicked, this,
          [this](const QModelIndex& index) { simpleItemClicked(index); });
  SyncSimpleList();
  placeSimpleParts();
  simpleList_->show();
}

void TOwnerDrawComboBox::SyncSimpleList() {
  if (!simpleList_) return;
  const QModelIndex index = model()->index(currentIndex(), modelColumn(), rootModelIndex());
  if (!index.isValid()) {
    simpleList_->clearSelection();
    simpleList_->setCurrentIndex(QModelIndex());
    return;
  }
  simpleList_->setCurrentIndex(index);
  simpleList_->scrollTo(index);
}

// As a pick from the drop-down list: the item becomes current, then activated.
void TOwnerDrawComboBox::simpleItemClicked(const QModelIndex& index) {
  if (!index.isValid()) return;
  setCurrentIndex(index.row());
  emit activated(index.row());
  emit textActivated(itemText(index.row()));
}

void TOwnerDrawComboBox::showPopup() {
  if (style_ != csSimple) QComboBox::showPopup();
}

QRect TOwnerDrawComboBox::simpleFieldRect() const {
  return QRect(0, 0, width(), std::min(height(), QComboBox::sizeHint().height()));
}

// The field inside its frame and the list under it; Qt's own placing of the field (for the
// drop-down styles, beside an arrow) is undone after each event that makes it.
void TOwnerDrawComboBox::placeSimpleParts() {
  if (!simpleList_) return;
  const QRect field = simpleFieldRect();
  if (QLineEdit* edit = lineEdit()) {
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    edit->setGeometry(field.adjusted(frame, frame, -frame, -frame));
  }
  simpleList_->setGeometry(0, field.bottom() + 1, width(), std::max(0, height() - field.height()));
}

void TOwnerDrawComboBox::resizeEvent(QResizeEvent* event) {
  QComboBox::resizeEvent(event);
  placeSimpleParts();
}

void TOwnerDrawComboBox::showEvent(QShowEvent* event) {
  QComboBox::showEvent(event);
  placeSimpleParts();
}

void TOwnerDrawComboBox::paintEvent(QPaintEvent* event) {
  if (style_ != csSimple) return QComboBox::paintEvent(event);
  QPainter p(this);
  QStyleOptionFrame frame;
  frame.initFrom(this);
  frame.rect = simpleFieldRect();
  frame.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, this);
  frame.midLineWidth = 0;
  frame.state |= QStyle::State_Sunken;
  style()->drawPrimitive(QStyle::PE_PanelLineEdit, &frame, &p, this);
}

QSize TOwnerDrawComboBox::sizeHint() const {
  QSize size = QComboBox::sizeHint();
  if (style_ == csSimple) size.rheight() += kSimpleListRows * MinItemHeight() + 4;
  return size;
}

QSize TOwnerDrawComboBox::minimumSizeHint() const {
  QSize size = QComboBox::minimumSizeHint();
  if (style_ == csSimple) size.rheight() += MinItemHeight() + 4;
  return size;
}

}  // namespace rxcombos
