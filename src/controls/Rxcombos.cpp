// The owner-drawn base and the colour box; the font box is in RxcombosFont.cpp, the simple
// style's open list in RxcombosSimple.cpp.
#include "controls/Rxcombos.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>
#include <QStylePainter>

#include <algorithm>

#include "gui/Cp1251.h"
#include "gui/NumberText.h"

namespace rxcombos {

namespace {

constexpr int kMinItemHeight = 9;
constexpr int kSwatchWidth = 22;
constexpr int kNameLeft = 28;
constexpr int kColorRole = Qt::UserRole + 1;

struct ColorEntry {
  gui::TColor color;
  const char* name;
};

// The basic colours, then none and default: 18 entries, numbered for ColorNames.
constexpr std::array<ColorEntry, 18> kColors = {{
    {gui::clBlack, "Black"},    {gui::clMaroon, "Maroon"}, {gui::clGreen, "Green"},
    {gui::clOlive, "Olive"},    {gui::clNavy, "Navy"},     {gui::clPurple, "Purple"},
    {gui::clTeal, "Teal"},      {gui::clGray, "Gray"},     {gui::clSilver, "Silver"},
    {gui::clRed, "Red"},        {gui::clLime, "Lime"},     {gui::clYellow, "Yellow"},
    {gui::clBlue, "Blue"},      {gui::clFuchsia, "Fuchsia"}, {gui::clAqua, "Aqua"},
    {gui::clWhite, "White"},    {gui::clNone, "None"},     {gui::clDefault, "Default"},
}};
constexpr int kNoneEntry = 16;
constexpr int kDefaultEntry = 17;

QColor qcolor(gui::TColor c) {
  return QColor(gui::GetRValue(c), gui::GetGValue(c), gui::GetBValue(c));
}

// Draws one colour item into `r`: the list's background, the framed swatch and, with names, the
// name beside it.
void drawColorItem(QPainter& p, const QRect& r, gui::TColor color, const QString& name,
                   bool selected, bool names, const QPalette& pal) {
  p.fillRect(r, selected ? pal.highlight() : pal.base());
  QRect swatch = r.adjusted(2, 2, 0, -2);
  swatch.setRight(names ? swatch.left() + kSwatchWidth - 1 : r.right() - 3);
  p.fillRect(swatch, qcolor(TColorComboBox::FrameColor(color, selected)));
  p.fillRect(swatch.adjusted(1, 1, -1, -1), qcolor(color));
  if (!names) return;
  p.setPen(selected ? pal.highlightedText().color() : pal.text().color());
  p.drawText(r.adjusted(kNameLeft, 0, 0, 0), Qt::AlignVCenter | Qt::TextSingleLine, name);
}

class ColorDelegate : public QStyledItemDelegate {
public:
  explicit ColorDelegate(TColorComboBox* box) : QStyledItemDelegate(box), box_(box) {}

  void paint(QPainter* p, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const auto color = gui::TColor(index.data(kColorRole).toInt());
    drawColorItem(*p, option.rect, color, index.data().toString(),
                  option.state & QStyle::State_Selected, box_->DisplayNames(), option.palette);
  }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(), box_->MinItemHeight());
  }

private:
  TColorComboBox* box_;
};

}  // namespace

// --- TOwnerDrawComboBox

TOwnerDrawComboBox::TOwnerDrawComboBox(QWidget* parent) : QComboBox(parent) {
  setInsertPolicy(QComboBox::NoInsert);
  connect(this, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { SyncSimpleList(); });
}

void TOwnerDrawComboBox::SetStyle(TOwnerDrawComboStyle value) {
  if (value == style_) return;
  style_ = value;
  const QSignalBlocker quiet(this);
  const int index = currentIndex();
  const bool hadField = isEditable();
  setEditable(value != csDropDownList);
  if (isEditable() && !hadField) setUpField();
  setCurrentIndex(index);
  applySimpleList();
  updateGeometry();
  update();
}

void TOwnerDrawComboBox::setUpField() {
  // No completion either: the field holds exactly what was typed.
  setCompleter(nullptr);
  // Enter in the field, or leaving it, selects nothing: Qt would pick the item the text names
  // and report it as picked from the list, a click the user never made.
  disconnect(lineEdit(), SIGNAL(returnPressed()), this, nullptr);
  disconnect(lineEdit(), SIGNAL(editingFinished()), this, nullptr);
  connect(lineEdit(), &QLineEdit::textEdited, this, [this] { fieldEdited(); });
}

void TOwnerDrawComboBox::fieldEdited() {
  if (currentIndex() >= 0) {
    // Qt would show the text of "no item" (none) in the field: the typed text is put back.
    QLineEdit* field = lineEdit();
    const QString typed = field->text();
    const int cursor = field->cursorPosition();
    {
      const QSignalBlocker quiet(this);
      setCurrentIndex(-1);
    }
    field->setText(typed);
    field->setCursorPosition(cursor);
    SyncSimpleList();
  }
  Change();
}

int TOwnerDrawComboBox::MinItemHeight() const {
  return std::max(fontMetrics().height() + 1, kMinItemHeight);
}

void TOwnerDrawComboBox::applyItemHeight() {
  // The delegates answer with MinItemHeight; the view asks again after a reset.
  if (view()) view()->doItemsLayout();
  if (simpleList_) simpleList_->doItemsLayout();
}

void TOwnerDrawComboBox::changeEvent(QEvent* event) {
  QComboBox::changeEvent(event);
  if (event->type() == QEvent::FontChange) applyItemHeight();
  placeSimpleParts();
}

// --- TColorComboBox

TColorComboBox::TColorComboBox(QWidget* parent) : TOwnerDrawComboBox(parent) {
  setItemDelegate(new ColorDelegate(this));
  PopulateList();
  connect(this, qOverload<int>(&QComboBox::activated), this, [this](int i) { itemPicked(i); });
}

gui::TColor TColorComboBox::FrameColor(gui::TColor color, bool selected) {
  if (selected) return gui::clWhite;
  const bool light = gui::GetRValue(color) > 192 || gui::GetGValue(color) > 192 ||
                     gui::GetBValue(color) > 192;
  return light ? gui::clBlack : color;
}

void TColorComboBox::PopulateList() {
  const QSignalBlocker quiet(this);
  clear();
  for (int n = 0; n < int(kColors.size()); ++n) {
    if (n == kNoneEntry && !(options_ & coIncludeNone)) continue;
    if (n == kDefaultEntry && !(options_ & coIncludeDefault)) continue;
    const bool own = n < int(colorNames_.size()) && !colorNames_[n].empty();
    const QString name = own ? gui::FromCp1251(colorNames_[n]) : QString::fromLatin1(kColors[n].name);
    addItem(name);
    setItemData(count() - 1, int(kColors[n].color), kColorRole);
  }
  showColor();
  applyItemHeight();
}

gui::TColor TColorComboBox::ItemColor(int index) const {
  return gui::TColor(itemData(index, kColorRole).toInt());
}

gui::TColor TColorComboBox::ColorValue() const {
  if (Style() == csDropDownList || currentIndex() >= 0) return colorValue_;
  const QString text = currentText();
  const int named = findText(text, Qt::MatchFixedString);  // any letter case
  if (named >= 0) return ItemColor(named);
  int number = 0;
  if (gui::TryStrToInt(gui::ToCp1251(text), number)) return gui::TColor(number);
  return colorValue_;
}

void TColorComboBox::SetColorValue(gui::TColor c) {
  if (currentIndex() >= 0 && c == colorValue_) return;
  colorValue_ = c;
  showColor();
  update();
  DoChange();
}

// The first entry holding the stored colour selected; without one, a field shows the colour's
// name as colours are written ("clRed", "$00123456") without its "cl".
void TColorComboBox::showColor() {
  int index = -1;
  for (int i = 0; i < count() && index < 0; ++i)
    if (ItemColor(i) == colorValue_) index = i;
  {
    const QSignalBlocker quiet(this);
    setCurrentIndex(index);
    if (index < 0 && isEditable()) {
      std::string name = gui::ColorToString(colorValue_);
      if (name.rfind("cl", 0) == 0) name.erase(0, 2);
      setEditText(QString::fromStdString(name));
    }
  }
  SyncSimpleList();
}

void TColorComboBox::Change() {
  const gui::TColor typed = ColorValue();
  if (typed == colorValue_) return;
  colorValue_ = typed;
  DoChange();
}

void TColorComboBox::SetStyle(TOwnerDrawComboStyle value) {
  if (value == Style()) return;
  TOwnerDrawComboBox::SetStyle(value);
  // A style with a field shows the stored colour there, by name when no entry holds it.
  showColor();
}

void TColorComboBox::SetDisplayNames(bool value) {
  if (value == displayNames_) return;
  displayNames_ = value;
  update();
}

void TColorComboBox::SetOptions(unsigned value) {
  if (value == options_) return;
  options_ = value;
  PopulateList();
}

void TColorComboBox::SetColorNames(const std::vector<std::string>& names) {
  colorNames_ = names;
  PopulateList();
}

void TColorComboBox::itemPicked(int index) {
  if (index >= 0 && ItemColor(index) != colorValue_) {
    colorValue_ = ItemColor(index);
    DoChange();
  }
  if (OnClick) OnClick();
}

void TColorComboBox::DoChange() {
  if (OnChange) OnChange();
}

void TColorComboBox::paintEvent(QPaintEvent* event) {
  // The simple style's field is a text field like any other; its list shows the swatches.
  if (Style() == csSimple) return TOwnerDrawComboBox::paintEvent(event);
  QStylePainter p(this);
  QStyleOptionComboBox option;
  initStyleOption(&option);
  option.currentText.clear();
  p.drawComplexControl(QStyle::CC_ComboBox, option);
  if (currentIndex() < 0) return;
  const QRect field =
      style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
  drawColorItem(p, field, colorValue_, currentText(), false, displayNames_, palette());
}

}  // namespace rxcombos
