// A drop-down list whose texts may be longer than its field, such as sound device names: the
// field shows the chosen text shortened in its middle ("Simulated…(default)"), the whole text
// shows as its tool tip, and the open list is as wide as its widest text.
#pragma once

#include <QComboBox>

namespace gui {

class ElidedComboBox : public QComboBox {
public:
  using QComboBox::QComboBox;

  // The chosen text as the field draws it: whole when it fits, else shortened in its middle.
  QString ShownText() const;
  void showPopup() override;

protected:
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;

private:
  int fieldWidth() const;
};

}  // namespace gui
