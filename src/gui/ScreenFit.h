// Keeps a window on the screen: a window whose texts grew (another language, larger desktop
// fonts) takes the size its contents ask for, and a window that would stick out of the screen's
// free area (the desktop's panels left out) is moved back into it.
#pragma once

#include <QRect>

class QWidget;

namespace gui {

// The free area of the screen the window is on (the primary screen before it is placed); empty
// when there is no screen.
QRect AvailableScreenArea(const QWidget* window);

// With `fitContents`, the window grows to its contents' size hint (never below `minimum`, never
// beyond `area`); then its frame is moved inside `area`, as little as it takes. An empty area
// changes nothing.
void FitIntoArea(QWidget* window, const QRect& area, bool fitContents, QSize minimum = {});

// FitIntoArea on the window's own screen.
void FitOnScreen(QWidget* window, bool fitContents, QSize minimum = {});

}  // namespace gui
