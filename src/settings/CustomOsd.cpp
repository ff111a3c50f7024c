// The "Окно" page's OSD font: face, colour, character set, pitch, family, weight, italic,
// underline and the smallest and largest sizes, with a preview of both sizes.
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QTabWidget>

#include <algorithm>
#include <cstdint>

#include "controls/Rxcombos.h"
#include "core/Settings.h"
#include "gui/CharsetText.h"
#include "gui/FontRequest.h"
#include "settings/Custom.h"
#include "settings/CustomInternal.h"
#include "settings/OsdFontNames.h"
#include "settings/OsdSampleFit.h"

namespace {

constexpr QRgb kPreviewBackground = 0xFF00FF;
constexpr int kNoteMargin = 2;  // pixels between a shrunk sample's size note and the box's edge

// The value of the item chosen in `box`, by its name; `fallback` when none is chosen.
int32_t chosenValue(const QComboBox* box, std::span<const osd_font::NamedValue> names,
                    int32_t fallback) {
  return osd_font::ValueOfName(names, box->currentText().toStdString(), fallback);
}

QColor qcolor(uint32_t c) { return QColor(int(c & 0xFF), int(c >> 8 & 0xFF), int(c >> 16 & 0xFF)); }

}  // namespace

// The OSD font's request at one size, from the settings as the OSD reads them.
gui::FontRequest OsdPreviewRequest(int height, int width) {
  gui::FontRequest wanted;
  wanted.height = height;
  wanted.width = width;
  wanted.weight = Settings.OSDFontWeight;
  wanted.italic = Settings.OSDFontItalic != 0;
  wanted.underline = Settings.OSDFontUnderline != 0;
  wanted.charset = Settings.OSDFontCharset;
  wanted.pitchAndFamily = Settings.OSDFontPitch | Settings.OSDFontFamily;
  wanted.face = Settings.OSDFontFace;
  return wanted;
}

void TForm7::loadOsdFont() {
  FontComboBox1->SetFontName(Settings.OSDFontFace);
  ColorComboBox1->SetColorValue(gui::TColor(Settings.OSDFontColor));
  ComboBox6->setCurrentIndex(osd_font::IndexOfValue(osd_font::Charsets(), Settings.OSDFontCharset));
  ComboBox7->setCurrentIndex(osd_font::IndexOfValue(osd_font::Pitches(), Settings.OSDFontPitch));
  ComboBox8->setCurrentIndex(osd_font::IndexOfValue(osd_font::Families(), Settings.OSDFontFamily));
  ComboBox9->setCurrentIndex(osd_font::IndexOfValue(osd_font::Weights(),
                                                    Settings.OSDFontWeight / 100 * 100));
  Edit35->setText(QString::number(Settings.OSDFontHeightMin));
  Edit36->setText(QString::number(Settings.OSDFontWidthMin));
  Edit37->setText(QString::number(Settings.OSDFontHeightMax));
  Edit38->setText(QString::number(Settings.OSDFontWidthMax));
  CheckBox5->setChecked(Settings.OSDFontItalic != 0);
  CheckBox6->setChecked(Settings.OSDFontUnderline != 0);
}

void TForm7::FontComboBox1Change() {
  Settings.OSDFontFace = FontComboBox1->FontName();
  CheckBox6Click();
}

void TForm7::ColorComboBox1Change() {
  Settings.OSDFontColor = uint32_t(ColorComboBox1->ColorValue());
  CheckBox6Click();
}

void TForm7::ComboBox6Change() {
  Settings.OSDFontCharset =
      uint8_t(chosenValue(ComboBox6, osd_font::Charsets(), Settings.OSDFontCharset));
  CheckBox6Click();
}

void TForm7::ComboBox7Change() {
  Settings.OSDFontPitch = uint8_t(chosenValue(ComboBox7, osd_font::Pitches(), Settings.OSDFontPitch));
  CheckBox6Click();
}

void TForm7::ComboBox8Change() {
  Settings.OSDFontFamily =
      uint8_t(chosenValue(ComboBox8, osd_font::Families(), Settings.OSDFontFamily));
  CheckBox6Click();
}

void TForm7::ComboBox9Change() {
  Settings.OSDFontWeight = std::max(ComboBox9->currentIndex(), 0) * 100;
  CheckBox6Click();
}

void TForm7::CheckBox5Click() {
  Settings.OSDFontItalic = CheckBox5->isChecked();
  CheckBox6Click();
}

void TForm7::Edit35Change() {
  Settings.OSDFontHeightMin = IntegerOf(Edit35->text());
  CheckBox6Click();
}

void TForm7::Edit36Change() {
  Settings.OSDFontWidthMin = IntegerOf(Edit36->text());
  CheckBox6Click();
}

void TForm7::Edit37Change() {
  Settings.OSDFontHeightMax = IntegerOf(Edit37->text());
  CheckBox6Click();
}

void TForm7::Edit38Change() {
  Settings.OSDFontWidthMax = IntegerOf(Edit38->text());
  CheckBox6Click();
}

void TForm7::CheckBox6Click() {
  if (!isVisible() || PageControl1->currentWidget() != TabSheet4) return;
  Settings.OSDFontUnderline = CheckBox6->isChecked();
  drawPreview(StaticText1, Settings.OSDFontHeightMin, Settings.OSDFontWidthMin, Label58->text());
  drawPreview(StaticText2, Settings.OSDFontHeightMax, Settings.OSDFontWidthMax, Label57->text());
}

void TForm7::Timer1Timer() {
  if (isVisible()) CheckBox6Click();
}

// The text in the OSD font at one size, from the top-left corner, on the OSD's key colour: the
// font is made as the OSD makes its own, from every choice of the page, and the text read as the
// OSD reads its texts in the font's character set. A sample too large for its box is drawn at
// the largest size that shows it whole, its share of the asked size stated in the corner.
void TForm7::drawPreview(QLabel* target, int height, int width, const QString& text) {
  const QString shown = gui::TextInCharset(text, Settings.OSDFontCharset);
  const gui::FontRequest wanted = OsdPreviewRequest(height, width);
  QPixmap picture(target->size());
  picture.fill(QColor::fromRgb(kPreviewBackground));
  OsdSampleFit fit = FitOsdSample(wanted, shown, picture.size());
  QRect noteRoom;
  if (fit.percent < 100) {
    const QFontMetrics metrics(target->font());
    const int noteWidth = metrics.horizontalAdvance(QStringLiteral("100%")) + kNoteMargin * 2;
    noteRoom = QRect(picture.width() - noteWidth, 0, noteWidth, picture.height());
    fit = FitOsdSample(wanted, shown, QSize(noteRoom.left(), picture.height()));
  }
  QPainter p(&picture);
  p.setFont(gui::FontOfRequest(fit.font));
  p.setPen(qcolor(Settings.OSDFontColor));
  p.drawText(picture.rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, shown);
  if (!noteRoom.isNull()) {
    p.setFont(target->font());
    p.setPen(target->palette().color(QPalette::WindowText));
    p.drawText(noteRoom.adjusted(0, 0, -kNoteMargin, 0), Qt::AlignRight | Qt::AlignBottom,
               QString::number(fit.percent) + '%');
  }
  p.end();
  target->setPixmap(picture);
}
