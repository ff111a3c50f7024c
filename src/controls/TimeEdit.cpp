#include "controls/TimeEdit.h"

#include "controls/TooleditMask.h"

namespace tooledit {

namespace {

// Hours, ':' and minutes: the first hour digit may be left blank.
constexpr const char* kTimeMask = "!90:00;1;_";

}  // namespace

TCustomMaskEdit* NewTimeEdit(QWidget* parent, const QString& name, const QRect& r) {
  auto* edit = new TCustomMaskEdit(parent);
  edit->setObjectName(name);
  edit->SetEditMask(kTimeMask);
  edit->setGeometry(r);
  return edit;
}

}  // namespace tooledit
