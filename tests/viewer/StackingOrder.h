// The order of the program's top-level windows on the screen as an X11 window manager keeps it
// by default: a window comes on top when it is mapped (shown) and when it is raised, and leaves
// the stack when it is hidden. The offscreen platform keeps no order of its own.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace viewer_test {

class StackingOrder : public QObject {
public:
  StackingOrder() { qApp->installEventFilter(this); }
  ~StackingOrder() override { qApp->removeEventFilter(this); }

  // Whether `upper` lies above `lower` (both shown).
  bool above(const QWidget* upper, const QWidget* lower) const {
    const auto u = std::find(stack_.begin(), stack_.end(), upper);
    const auto l = std::find(stack_.begin(), stack_.end(), lower);
    return u != stack_.end() && l != stack_.end() && u > l;
  }

  // Windows already shown when the recording starts lie below, in no particular order.
  void takeShown() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible()) onTop(w);
  }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || !w->isWindow()) return false;
    switch (event->type()) {
      case QEvent::Show:
      case QEvent::ZOrderChange:
        if (w->isVisible() || event->type() == QEvent::Show) onTop(w);
        break;
      case QEvent::Hide:
        std::erase(stack_, w);
        break;
      default:
        break;
    }
    return false;
  }

private:
  void onTop(const QWidget* w) {
    std::erase(stack_, w);
    stack_.push_back(w);
  }
  std::vector<const QWidget*> stack_;  // bottom first
};

}  // namespace viewer_test
