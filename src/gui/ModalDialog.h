// Modal dialogs and message boxes above the program's windows. With the stay-on-top option the
// TV window and the panel stand in the window manager's topmost layer; a box in a lower layer, or
// one that belongs to none of the program's windows, opens under them, and the program looks
// frozen behind a modal box nobody can see. Every box and modal dialog runs through ExecModal.
#pragma once

class QDialog;
class QWidget;

namespace gui {

// The window a dialog opened now belongs to and is centred over: an open modal dialog, else the
// window with the keyboard, else a shown window of the program, one in the topmost layer first.
// Null while the program shows no window.
QWidget* DialogOwner();

// Whether one of the program's shown windows (other than `except`) stands in the topmost layer.
bool ProgramStaysOnTop(const QWidget* except = nullptr);

// Runs `dialog` modally and returns QDialog::exec's result. The dialog takes the topmost layer
// when one of the program's shown windows stands in it, opens in front with the keyboard and
// inside the screen, and when it closes the window that had the keyboard gets it back (the
// window manager may hand it to another program's window).
int ExecModal(QDialog& dialog);

}  // namespace gui
