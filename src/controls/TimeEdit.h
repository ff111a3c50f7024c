// The time edit of the scheduler's entries and exit time and of the capture window's start and
// stop times: a mask edit of hours, ':' and minutes.
#pragma once

#include <QRect>
#include <QString>

class QWidget;

namespace tooledit {

class TCustomMaskEdit;

// A mask edit named `name`, placed at r in parent, with the time mask "!90:00;1;_" (the first
// hour digit may be left blank).
TCustomMaskEdit* NewTimeEdit(QWidget* parent, const QString& name, const QRect& r);

}  // namespace tooledit
