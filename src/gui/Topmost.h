// Keeping a window above the windows of other programs, as a topmost window is kept on Windows:
// the window stays where it is, as it is, and on the screen while it changes layer.
#pragma once

class QWidget;

namespace gui {

// Puts a top-level window into the layer above normal windows (or back among them) without
// moving, sizing, activating or hiding it. A window that has no native window yet takes the
// layer when it is first shown. Once put above, the window tells the window manager its layer
// again each time it is shown (see Topmost.cpp).
void SetTopmost(QWidget* window, bool topmost);

// Whether the window asks to stay above normal windows.
bool IsTopmost(const QWidget* window);

}  // namespace gui
