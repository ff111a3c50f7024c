#include "gui/ScreenFit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace gui {

namespace {

// Where the span [from, from + length) starts once moved into [low, high): as little as it takes,
// and at low when it is longer.
int shiftInto(int from, int length, int low, int high) {
  if (from + length > high) from = high - length;
  return std::max(from, low);
}

}  // namespace

QRect AvailableScreenArea(const QWidget* window) {
  const QScreen* screen = window ? window->screen() : nullptr;
  if (!screen) screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect();
}

void FitIntoArea(QWidget* window, const QRect& area, bool fitContents, QSize minimum) {
  if (!window || area.isEmpty()) return;
  // The frame the window manager adds around the client area (none before the first show).
  const QRect frame = window->frameGeometry();
  const QSize decoration(frame.width() - window->width(), frame.height() - window->height());
  if (fitContents) {
    // Texts changed just now have only asked for new layouts, page by page up to the window:
    // lay out first, then measure.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (QLayout* layout = window->layout()) layout->activate();
    const QSize room = area.size() - decoration;
    const QSize wanted = window->sizeHint().expandedTo(minimum).expandedTo(window->minimumSizeHint());
    window->resize(wanted.boundedTo(room));
  }
  const QSize outer = window->size() + decoration;
  const int x = shiftInto(window->x(), outer.width(), area.left(), area.left() + area.width());
  const int y = shiftInto(window->y(), outer.height(), area.top(), area.top() + area.height());
  if (x != window->x() || y != window->y()) window->move(x, y);
}

void FitOnScreen(QWidget* window, bool fitContents, QSize minimum) {
  FitIntoArea(window, AvailableScreenArea(window), fitContents, minimum);
}

}  // namespace gui
