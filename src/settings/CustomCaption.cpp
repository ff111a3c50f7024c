// The settings dialog's own caption bar and frame. The dialog has the desktop's caption, and its
// two caption panels, "Settings" (drags the dialog) and "X" (closes it), lie above the client
// area, out of view, as the dialog's layout has always placed them; they still work as they do
// on the program's frameless windows, and a timer keeps their colour with the dialog's
// activation.
#include <QLabel>
#include <QPaintEvent>

#include "gui/Colors.h"
#include "gui/WindowFrame.h"
#include "settings/Custom.h"

namespace {

constexpr int kCaptionTop = -20;
constexpr int kCaptionHeight = 18;
constexpr int kCloseWidth = 18;

QLabel* captionPanel(QWidget* dialog, const char* name, const char* text, const QRect& where) {
  auto* panel = new QLabel(QString::fromLatin1(text), dialog);
  panel->setObjectName(QString::fromLatin1(name));
  panel->setGeometry(where);
  panel->setAutoFillBackground(true);
  gui::SetPaletteColor(panel, QPalette::Window, gui::clInactiveCaption);
  panel->installEventFilter(dialog);
  return panel;
}

}  // namespace

void TForm7::createCaptionBar(int clientWidth) {
  Panel1 = captionPanel(this, "Panel1", "Settings",
                        {0, kCaptionTop, clientWidth - kCloseWidth - 1, kCaptionHeight});
  Panel3 = captionPanel(this, "Panel3", "X",
                        {clientWidth - kCloseWidth - 1, kCaptionTop, kCloseWidth, kCaptionHeight});
  Panel3->setAlignment(Qt::AlignCenter);
}

// The panels' text takes the caption text colour once the dialog is made.
void TForm7::colourCaptionText() {
  for (QLabel* panel : {Panel1, Panel3})
    gui::SetPaletteColor(panel, QPalette::WindowText, gui::clCaptionText);
}

void TForm7::Timer2Timer() {
  const gui::TColor colour = isActiveWindow() ? gui::clActiveCaption : gui::clInactiveCaption;
  for (QLabel* panel : {Panel1, Panel3}) gui::SetPaletteColor(panel, QPalette::Window, colour);
  if (isVisible()) update();  // the frame is drawn again over whatever covered it
}

void TForm7::Panel1MouseDown(int x, int y) { captionDrag_.press({x, y}, {Panel1, Panel3}); }
void TForm7::Panel1MouseMove(int x, int y) { captionDrag_.move({x, y}); }
void TForm7::Panel1MouseUp() { captionDrag_.release(); }

bool TForm7::routeCaptionMouse(QObject* watched, QEvent* event) {
  return gui::RouteCaptionMouse(watched, event, Panel1, Panel3,
                                {[this](int x, int y) { Panel1MouseDown(x, y); },
                                 [this](int x, int y) { Panel1MouseMove(x, y); },
                                 [this] { Panel1MouseUp(); }, [this] { Panel3Click(); }});
}

// The one-pixel frame: white down the left edge, grey along the bottom and up the right edge.
void TForm7::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  gui::PaintWindowFrame(*this);
}
