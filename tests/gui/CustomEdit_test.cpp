#include "gui/CustomEdit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>

#include <functional>
#include <string>
#include <vector>

using namespace gui;

namespace {

// What the window system does to a field's focus, and which of the field's enter and exit
// events follow: the focus a field gets as its window opens enters it; its window's losing and
// regaining the activation neither leaves nor enters it again; hidden with its window and shown
// again, it is entered anew.
TEST(CustomEdit, EnteredAsItsWindowOpensNotAsItComesBack) {
  QWidget window;
  auto* field = new TCustomEdit(&window);
  field->SetText("40");
  std::vector<std::string> events;
  field->OnEnter = [&](QWidget*) { events.push_back("enter"); };
  field->OnExit = [&](QWidget*) { events.push_back("exit"); };
  auto focus = [&](QEvent::Type type, Qt::FocusReason reason) {
    QFocusEvent e(type, reason);
    QApplication::sendEvent(field, &e);
  };
  struct Step {
    const char* what;
    std::function<void()> act;
    std::vector<std::string> events;
  };
  const Step steps[] = {
      {"the window opens with the field focused",
       [&] {
         window.show();
         focus(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
       },
       {"enter"}},
      {"another window is activated", [&] { focus(QEvent::FocusOut, Qt::ActiveWindowFocusReason); },
       {}},
      {"the window comes back", [&] { focus(QEvent::FocusIn, Qt::ActiveWindowFocusReason); }, {}},
      {"the context menu", [&] { focus(QEvent::FocusOut, Qt::PopupFocusReason); }, {}},
      {"the context menu closes", [&] { focus(QEvent::FocusIn, Qt::PopupFocusReason); }, {}},
      {"the window is hidden and opened again",
       [&] {
         window.hide();
         focus(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
         window.show();
         focus(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
       },
       {"enter"}},
      {"Tab to another control", [&] { focus(QEvent::FocusOut, Qt::TabFocusReason); }, {"exit"}},
      {"a click back", [&] { focus(QEvent::FocusIn, Qt::MouseFocusReason); }, {"enter"}},
  };
  for (const Step& step : steps) {
    events.clear();
    field->deselect();
    step.act();
    EXPECT_EQ(events, step.events) << step.what;
  }
  events.clear();
  field->deselect();
  focus(QEvent::FocusOut, Qt::TabFocusReason);
  focus(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
  EXPECT_EQ(events, (std::vector<std::string>{"exit", "enter"})) << "left, then the window opens";
  EXPECT_EQ(field->selectedText(), "40") << "entered, the text is selected";
}

}  // namespace
