// The one-pixel frame of the program's frameless windows (the scheduler, the capture window and
// the channel list): white down the left edge, grey along the bottom and up the right edge.
#pragma once

class QWidget;

namespace gui {

// Paints the frame on the window's edges; its paintEvent calls it after the window's own paint.
void PaintWindowFrame(QWidget& window);

}  // namespace gui
