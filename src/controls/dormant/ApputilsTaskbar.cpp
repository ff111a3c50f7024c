#include "controls/dormant/ApputilsTaskbar.h"

#include <QApplication>
#include <QWidget>

#include "controls/VclutilsWindows.h"
#include "controls/dormant/Apputils.h"
#include "controls/dormant/RxpropsComponents.h"

namespace apputils {

namespace {

// Marks the forms this unit made tool windows, so that only those become forms again.
constexpr const char* kMadeToolProperty = "vyxTaskbarTool";

// A window whose flags change is hidden by Qt; it is shown again as it was.
void setTool(QWidget* form, bool tool) {
  const bool shown = form->isVisible();
  form->setWindowFlag(Qt::Tool, tool);
  form->setProperty(kMadeToolProperty, tool);
  if (shown) form->show();
}

}  // namespace

void AppTaskbarIcons(bool AppOnly) {
  QWidget* main = MainForm();
  if (AppOnly) {
    for (QWidget* form : rxprops::ScreenForms()) {
      // A tool window the program made itself stays one.
      if (form != main && form->isWindow() && !form->windowFlags().testFlag(Qt::Tool))
        setTool(form, true);
    }
    if (main) vclutils::SwitchToWindow(main, false);
    return;
  }
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->property(kMadeToolProperty).toBool()) setTool(window, false);
  }
}

}  // namespace apputils
