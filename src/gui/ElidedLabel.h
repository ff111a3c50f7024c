// A one-line label for texts that may be longer than its room, such as file paths: a text that
// does not fit is drawn shortened in its middle ("/home/…/news.avi"), and the whole text shows as
// the label's tool tip. text() is always the whole text.
#pragma once

#include <QLabel>

namespace gui {

class ElidedLabel : public QLabel {
public:
  using QLabel::QLabel;

  // The text as drawn: the whole text when it fits the label's width, else shortened in its
  // middle to fit.
  QString ShownText() const;

protected:
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;
};

}  // namespace gui
