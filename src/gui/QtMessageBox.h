// The message-box service shown with Qt: texts, icon and buttons of a platform::ShowMessageBox
// request become a modal QMessageBox, and the clicked button the result code.
#pragma once

#include <QMessageBox>

#include "platform/messagebox/MessageBox.h"

namespace gui {

struct MessageBoxStyle {
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons = QMessageBox::Ok;
  QMessageBox::StandardButton defaultButton = QMessageBox::Ok;
  // The answer of Esc and of closing the box.
  QMessageBox::StandardButton escapeButton = QMessageBox::Ok;
  bool stayOnTop = false;  // kMbSystemModal
};

// Stop, question, warning and information icons; OK, OK/Cancel and Yes/No buttons (any other
// button code shows OK). Esc answers OK, Cancel, or No for Yes/No.
MessageBoxStyle MessageBoxStyleFor(unsigned flags);
// The result code of a standard button (kIdOk for one the program never shows).
int MessageBoxResultFor(QMessageBox::StandardButton button);
// The standard button of a result code; NoButton for kIdAll, which Qt has no button for.
QMessageBox::StandardButton StandardButtonFor(int result);

// Shows the box modally above the program's windows (gui/ModalDialog.h) and returns the result
// code. A request that names its buttons shows exactly those, in its order; closing it without
// one answers its escape button's result (platform::EscapeMessageBoxButton).
int ShowQtMessageBox(const platform::MessageBoxRequest& request);
// Makes ShowQtMessageBox the program's message-box service.
void InstallQtMessageBox();

}  // namespace gui
