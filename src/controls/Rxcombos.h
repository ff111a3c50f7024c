// Owner-drawn pickers on a combo box: TColorComboBox lists the sixteen basic colours (and
// optionally the none and default entries) as swatches, TFontComboBox the font faces the system
// has, each with a mark for a scalable face. Both fix their item height to their font.
#pragma once

#include <QComboBox>
#include <QFileSystemWatcher>
#include <QListView>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

#include "gui/Colors.h"

namespace rxcombos {

using TNotifyEvent = std::function<void()>;

// csDropDown: a text field with a drop-down list; csSimple: a text field over a list that stays
// open under it, filling the rest of the control; csDropDownList: a choice from the drop-down
// list only.
enum TOwnerDrawComboStyle { csDropDown, csSimple, csDropDownList };

class TOwnerDrawComboBox : public QComboBox {
public:
  explicit TOwnerDrawComboBox(QWidget* parent = nullptr);

  // The item height: the font's character height + 1, at least 9.
  virtual int MinItemHeight() const;
  TOwnerDrawComboStyle Style() const { return style_; }
  virtual void SetStyle(TOwnerDrawComboStyle value);

  // With csSimple, the list under the field (the control's own items, drawn alike); null for
  // the other styles. A click on an item picks it as the drop-down list's would, and the
  // keyboard stays with the field, whose Up and Down keys move through the items.
  QListView* SimpleList() const { return simpleList_; }
  // The list of csSimple is always open: there is nothing to drop down.
  void showPopup() override;
  // csSimple: the field and some eight items under it.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

protected:
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  // Fills the list; run once the control exists and whenever its contents must change.
  virtual void PopulateList() = 0;
  void applyItemHeight();
  // The simple list's current item follows the control's; called where the control's index is
  // set with its signals held back.
  void SyncSimpleList();
  // Runs after the user changed the text of the field (csDropDown, csSimple).
  virtual void Change() {}

private:
  // The field of the styles with one: it holds what the user types, nothing is added to the
  // list (not even by Enter), and its edits run Change.
  void setUpField();
  // Typing leaves no item selected, as in a Windows combo box: the text need not be an item's.
  void fieldEdited();
  void applySimpleList();
  void placeSimpleParts();
  // The field's rectangle in csSimple: the control's top, as high as a combo box.
  QRect simpleFieldRect() const;
  void simpleItemClicked(const QModelIndex& index);

  TOwnerDrawComboStyle style_ = csDropDownList;
  QListView* simpleList_ = nullptr;
};

// Set of options of the colour box.
enum TColorComboOption : unsigned { coIncludeDefault = 1, coIncludeNone = 2 };

class TColorComboBox : public TOwnerDrawComboBox {
public:
  explicit TColorComboBox(QWidget* parent = nullptr);

  // The stored colour; but in a style with a field and no entry selected, the colour of the
  // entry named by the field's text (in any letter case), else the text as an integer, else the
  // stored colour.
  gui::TColor ColorValue() const;
  // Selects the first entry holding `c`; a colour no entry holds leaves nothing selected while
  // ColorValue reads `c`, and a field then shows the colour's name without its "cl".
  // Nothing happens when an entry is selected and `c` is the stored colour.
  void SetColorValue(gui::TColor c);
  // Off: swatches only, each nearly as wide as the box.
  bool DisplayNames() const { return displayNames_; }
  void SetDisplayNames(bool value);
  unsigned Options() const { return options_; }
  void SetOptions(unsigned value);
  // Names that replace the built-in ones, by entry number (0..17); empty lines keep them.
  void SetColorNames(const std::vector<std::string>& names);
  // The stored colour stays, shown as the new style shows it.
  void SetStyle(TOwnerDrawComboStyle value) override;

  // The colour of entry `index` of the list, and its name.
  gui::TColor ItemColor(int index) const;
  // Fired once for every new colour, whether picked or set.
  TNotifyEvent OnChange;
  TNotifyEvent OnClick;

  // The swatch's frame colour for `color`: black for a light colour, white when selected, else
  // the colour itself.
  static gui::TColor FrameColor(gui::TColor color, bool selected);

protected:
  void PopulateList() override;
  void paintEvent(QPaintEvent* event) override;
  // Typing: ColorValue read again; DoChange when it changed.
  void Change() override;

private:
  void showColor();
  void itemPicked(int index);
  void DoChange();

  gui::TColor colorValue_ = gui::clBlack;
  bool displayNames_ = true;
  unsigned options_ = 0;
  std::vector<std::string> colorNames_;
};

// Set of options of the font box.
enum TFontListOption : unsigned {
  foAnsiOnly = 1,
  foTrueTypeOnly = 2,
  foFixedPitchOnly = 4,
  foNoOEMFonts = 8,
  foOEMFontsOnly = 16,
  foScalableOnly = 32,
  foNoSymbolFonts = 64,
};

// Whose faces the font box lists. Linux prints with the faces of the screen, so all three list
// the same faces.
enum TFontDevice { fdScreen, fdPrinter, fdBoth };

class TFontComboBox : public TOwnerDrawComboBox {
public:
  explicit TFontComboBox(QWidget* parent = nullptr);

  // The face name shown; with no face selected, the name last set (which a list-only box
  // shows greyed, so that a stored face that is not installed is still seen and kept).
  std::string FontName() const;
  // Selects the first face equal to `name` in any letter case. When no face matches, a box with
  // a text field shows `name` in it and a list-only box shows it greyed, with nothing selected.
  // Fires OnChange; nothing happens when `name` is the name shown, letter case and all.
  void SetFontName(const std::string& name);
  TFontDevice Device() const { return device_; }
  void SetDevice(TFontDevice value);
  // The set of TFontListOption filters every listed face passes.
  unsigned Options() const { return options_; }
  void SetOptions(unsigned value);
  // foTrueTypeOnly of Options.
  bool TrueTypeOnly() const { return options_ & foTrueTypeOnly; }
  void SetTrueTypeOnly(bool value);
  void SetStyle(TOwnerDrawComboStyle value) override;
  // Each face drawn in its own font.
  bool UseFonts() const { return useFonts_; }
  void SetUseFonts(bool value);
  // Fills the list again, keeping the face shown; OnChange runs when the name shown is then
  // another (in any letter case).
  void Reset();

  int MinItemHeight() const override;

  TNotifyEvent OnChange;
  TNotifyEvent OnClick;

protected:
  void PopulateList() override;
  bool event(QEvent* event) override;
  // Typing: the face the text names (in any letter case) selected, then DoChange.
  void Change() override;

private:
  void DoChange();

  void showName(const QString& name);
  // Linux sends no message when fonts are installed or removed: the box watches fontconfig's
  // font folders and, once they have been quiet for a moment, reloads the fonts and refills.
  void watchFontFolders();
  void fontFoldersChanged();

  TFontDevice device_ = fdScreen;
  unsigned options_ = 0;
  bool useFonts_ = false;
  bool updating_ = false;
  QFileSystemWatcher fontFolders_;
  QTimer fontsSettle_;
};

}  // namespace rxcombos
