// Mouse and keyboard input for widget tests: events sent straight to a widget, as a user's
// would arrive.
#pragma once

#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace testing_support {

inline void SendMouse(QWidget* w, QEvent::Type type, Qt::MouseButton button, QPoint at,
                      Qt::MouseButtons held, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QMouseEvent event(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, held, modifiers);
  QCoreApplication::sendEvent(w, &event);
}

// The left button pressed, dragged with and released.
inline void PressAt(QWidget* w, QPoint at) {
  SendMouse(w, QEvent::MouseButtonPress, Qt::LeftButton, at, Qt::LeftButton);
}
inline void MoveTo(QWidget* w, QPoint at) {
  SendMouse(w, QEvent::MouseMove, Qt::NoButton, at, Qt::LeftButton);
}
inline void ReleaseAt(QWidget* w, QPoint at) {
  SendMouse(w, QEvent::MouseButtonRelease, Qt::LeftButton, at, Qt::NoButton);
}

// Digits typed into a field one key at a time, as a user types them.
inline void TypeDigits(QWidget* field, const char* digits) {
  for (const char* c = digits; *c; ++c) {
    const Qt::Key key = Qt::Key(Qt::Key_0 + (*c - '0'));
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(QChar(*c)));
    QCoreApplication::sendEvent(field, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(QChar(*c)));
    QCoreApplication::sendEvent(field, &release);
  }
}

// The user leaves a field for another control of its window (Tab).
inline void LeaveField(QWidget* field) {
  QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
  QCoreApplication::sendEvent(field, &leave);
}

}  // namespace testing_support
