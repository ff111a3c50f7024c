#include "viewer/LayoutHelpers.h"

#include <QAbstractButton>
#include <QEvent>
#include <QWidget>

#include "gui/Bitmap.h"
#include "gui/Cp1251.h"
#include "viewer/PanelGeometry.h"

namespace layout {

namespace {

constexpr const char* kShowHint = "ShowHint";
constexpr const char* kHintGate = "HintGate";

// Swallows the tool-tip request of a control whose ShowHint is off.
class HintGate : public QObject {
public:
  using QObject::QObject;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    return event->type() == QEvent::ToolTip && !ShowHint(static_cast<QWidget*>(watched));
  }
};

}  // namespace

std::string Cp(const char* utf8) { return gui::ToCp1251(QString::fromUtf8(utf8)); }

QString Ru(const char* utf8) { return QString::fromUtf8(utf8); }

QPalette DarkFace(QPalette p) {
  const QColor face(58, 64, 74), text(215, 224, 234);
  p.setColor(QPalette::Window, face);
  p.setColor(QPalette::WindowText, text);
  p.setColor(QPalette::Button, QColor(66, 73, 85));
  p.setColor(QPalette::ButtonText, text);
  p.setColor(QPalette::Light, QColor(104, 113, 127));
  p.setColor(QPalette::Midlight, QColor(84, 92, 104));
  p.setColor(QPalette::Mid, QColor(44, 49, 57));
  p.setColor(QPalette::Dark, QColor(20, 22, 26));
  p.setColor(QPalette::Shadow, QColor(8, 9, 11));
  p.setColor(QPalette::Base, gui::ToQColor(panel::kLcd));
  p.setColor(QPalette::Text, gui::ToQColor(panel::kLcdInk));
  p.setColor(QPalette::Highlight, QColor(0, 150, 170));
  p.setColor(QPalette::HighlightedText, Qt::white);
  p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(110, 118, 130));
  p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(110, 118, 130));
  return p;
}

void SetPicture(gui::TImage* image, const QImage& pixels) {
  gui::TBitmap bitmap;
  bitmap.SetImage(pixels);
  image->Picture().SetGraphic(&bitmap);
}

gui::TImage* Image(QWidget* parent, const char* name, const QRect& bounds,
                      const QImage& pixels, bool visible) {
  auto* image = new gui::TImage(parent);
  image->setObjectName(QString::fromLatin1(name));
  image->SetBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
  image->SetTransparent(true);
  if (!pixels.isNull()) SetPicture(image, pixels);
  image->setVisible(visible);
  return image;
}

gui::TCustomLabel* Label(QWidget* parent, const char* name, int x, int y, const std::string& text,
                         gui::TColor color, bool visible) {
  auto* label = new gui::TCustomLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->SetTransparent(true);
  label->SetLeft(x);
  label->SetTop(y);
  gui::TFont font = label->Font();
  font.Color = color;
  label->SetFont(font);
  label->SetCaption(text);
  label->setVisible(visible);
  return label;
}

void SetShowHint(QWidget* control, bool show) {
  control->setProperty(kShowHint, show);
  if (control->property(kHintGate).toBool()) return;
  control->installEventFilter(new HintGate(control));
  control->setProperty(kHintGate, true);
}

bool ShowHint(const QWidget* control) {
  const QVariant value = control->property(kShowHint);
  return !value.isValid() || value.toBool();
}

void ButtonsKeepTheFocusWhereItIs(QWidget* window) {
  for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
    button->setFocusPolicy(Qt::TabFocus);
}

FocusLossHandler::FocusLossHandler(QObject* parent, std::function<void()> handler)
    : QObject(parent), handler_(std::move(handler)) {}

bool FocusLossHandler::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::FocusOut && handler_) handler_();
  return false;
}

}  // namespace layout
