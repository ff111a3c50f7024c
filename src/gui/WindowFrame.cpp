#include "gui/WindowFrame.h"

#include <QPainter>
#include <QWidget>

#include "gui/Colors.h"

namespace gui {

namespace {

constexpr TColor kFrameShadow = 0x808080;

}  // namespace

// The top edge stays unpainted: the window's caption bar lies along it.
void PaintWindowFrame(QWidget& window) {
  QPainter p(&window);
  const int w = window.width(), h = window.height();
  p.setPen(Qt::white);
  p.drawLine(0, 0, 0, h - 2);
  p.setPen(ToQColor(kFrameShadow));
  p.drawLine(0, h - 1, w - 2, h - 1);
  p.drawLine(w - 1, h - 1, w - 1, 1);
}

}  // namespace gui
