// The font box: the system's font faces, sorted, each once, with a mark for scalable faces.
#include <QEvent>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>

#include "controls/Rxcombos.h"
#include "controls/RxcombosFontList.h"
#include "gui/Cp1251.h"
#include "gui/ScopedFlag.h"

namespace rxcombos {

namespace {

constexpr int kMarkLeft = 2;
constexpr int kMarkSize = 14;   // the scalable-face mark, drawn square
constexpr int kTextGap = 6;
constexpr int kTypeRole = Qt::UserRole + 1;
// How long the font folders must stay quiet before the fonts are reloaded: installing a font
// package writes many files, and each reload costs a rescan.
constexpr int kFontsSettleMs = 500;

// The mark of a scalable face: two overlapping letters T.
void drawTrueTypeMark(QPainter& p, const QRect& box) {
  p.save();
  QFont f = p.font();
  f.setBold(true);
  f.setPixelSize(kMarkSize - 3);
  p.setFont(f);
  p.setPen(QColor(128, 128, 128));
  p.drawText(box.translated(-2, -1), Qt::AlignCenter, "T");
  p.setPen(QColor(0, 0, 128));
  p.drawText(box.translated(2, 1), Qt::AlignCenter, "T");
  p.restore();
}

class FontDelegate : public QStyledItemDelegate {
public:
  explicit FontDelegate(TFontComboBox* box) : QStyledItemDelegate(box), box_(box) {}

  void paint(QPainter* p, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    const QRect r = option.rect;
    const bool selected = option.state & QStyle::State_Selected;
    p->fillRect(r, selected ? option.palette.highlight() : option.palette.base());
    const int type = index.data(kTypeRole).toInt();
    const QRect mark(r.left() + kMarkLeft, r.top() + (r.height() - kMarkSize) / 2, kMarkSize,
                     kMarkSize);
    if (type & kTrueTypeFontType) drawTrueTypeMark(*p, mark);
    const QString name = index.data().toString();
    p->save();
    if (box_->UseFonts() && (type & kNotSymbolFont)) {
      QFont own = p->font();  // the list's size, whether set in points or in pixels
      own.setFamily(name);
      p->setFont(own);
    }
    p->setPen(selected ? option.palette.highlightedText().color() : option.palette.text().color());
    p->drawText(r.adjusted(kMarkLeft + kMarkSize + kTextGap, 0, 0, 0),
                Qt::AlignVCenter | Qt::TextSingleLine, name);
    p->restore();
  }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return QSize(QStyledItemDelegate::sizeHint(option, index).width() + kMarkSize + kTextGap,
                 box_->MinItemHeight());
  }

private:
  TFontComboBox* box_;
};

}  // namespace

TFontComboBox::TFontComboBox(QWidget* parent) : TOwnerDrawComboBox(parent) {
  setItemDelegate(new FontDelegate(this));
  PopulateList();
  setCurrentIndex(-1);
  connect(this, qOverload<int>(&QComboBox::activated), this, [this](int) {
    if (OnClick) OnClick();
    DoChange();
  });
  fontsSettle_.setSingleShot(true);
  fontsSettle_.setInterval(kFontsSettleMs);
  connect(&fontsSettle_, &QTimer::timeout, this, [this] { fontFoldersChanged(); });
  connect(&fontFolders_, &QFileSystemWatcher::directoryChanged, &fontsSettle_,
          qOverload<>(&QTimer::start));
  watchFontFolders();
}

// The folders fontconfig reads fonts from, those found inside them included. For a folder that
// does not exist yet (~/.local/share/fonts before the first font a user installs) its parent is
// watched, where it will appear.
void TFontComboBox::watchFontFolders() {
  if (!fontFolders_.directories().isEmpty()) fontFolders_.removePaths(fontFolders_.directories());
  QStringList folders;
  for (const std::string& folder : FontFolders()) {
    const QFileInfo info(QString::fromStdString(folder));
    if (info.isDir()) folders << info.absoluteFilePath();
    else if (QFileInfo(info.absolutePath()).isDir()) folders << info.absolutePath();
  }
  folders.removeDuplicates();
  if (!folders.isEmpty()) fontFolders_.addPaths(folders);
}

void TFontComboBox::fontFoldersChanged() {
  ReloadFonts();
  watchFontFolders();
  Reset();
}

int TFontComboBox::MinItemHeight() const {
  return std::max(TOwnerDrawComboBox::MinItemHeight(), kMarkSize - 1);
}

void TFontComboBox::PopulateList() {
  const QSignalBlocker quiet(this);
  clear();
  // Every device lists the installed faces: Linux prints with them too.
  for (const FontFace& face : InstalledFontFaces()) {
    if (!PassesFontOptions(face, options_)) continue;
    addItem(QString::fromStdString(face.family));
    setItemData(count() - 1, FontTypeOf(face), kTypeRole);
  }
  applyItemHeight();
}

std::string TFontComboBox::FontName() const {
  if (currentIndex() < 0 && !isEditable()) return gui::ToCp1251(placeholderText());
  return gui::ToCp1251(currentText());
}

void TFontComboBox::SetFontName(const std::string& name) {
  if (name == FontName()) return;
  showName(gui::FromCp1251(name));
  DoChange();
}

// The face of that name selected; when none is listed, the name shown without a selection.
void TFontComboBox::showName(const QString& name) {
  const QSignalBlocker quiet(this);
  const int index = findText(name, Qt::MatchFixedString);  // any letter case
  setCurrentIndex(index);
  setPlaceholderText(index < 0 ? name : QString());
  if (index < 0 && isEditable()) setEditText(name);
  SyncSimpleList();
}

void TFontComboBox::SetDevice(TFontDevice value) {
  if (value == device_) return;
  device_ = value;
  Reset();
}

void TFontComboBox::SetTrueTypeOnly(bool value) {
  SetOptions(value ? options_ | foTrueTypeOnly : options_ & ~unsigned(foTrueTypeOnly));
}

void TFontComboBox::SetStyle(TOwnerDrawComboStyle value) {
  if (value == Style()) return;
  const QString kept = gui::FromCp1251(FontName());
  TOwnerDrawComboBox::SetStyle(value);
  showName(kept);
}

void TFontComboBox::SetOptions(unsigned value) {
  if (value == options_) return;
  options_ = value;
  Reset();
}

void TFontComboBox::SetUseFonts(bool value) {
  if (value == useFonts_) return;
  useFonts_ = value;
  update();
}

void TFontComboBox::Reset() {
  const QString kept = gui::FromCp1251(FontName());
  {
    gui::ScopedFlag busy(updating_);
    RescanFonts();
    PopulateList();
    showName(kept);
  }
  // A face that left the list, or came into it, keeps its name: only a new name is a change.
  if (gui::FromCp1251(FontName()).compare(kept, Qt::CaseInsensitive) != 0) DoChange();
}

void TFontComboBox::Change() {
  const int face = findText(currentText(), Qt::MatchFixedString);  // any letter case
  if (face >= 0 && face != currentIndex()) {
    const QSignalBlocker quiet(this);
    setCurrentIndex(face);
    setPlaceholderText(QString());
    SyncSimpleList();
  }
  DoChange();
}

bool TFontComboBox::event(QEvent* event) {
  if (event->type() == QEvent::ApplicationFontChange) Reset();
  return TOwnerDrawComboBox::event(event);
}

void TFontComboBox::DoChange() {
  if (!updating_ && OnChange) OnChange();
}

}  // namespace rxcombos
