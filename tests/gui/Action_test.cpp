// Actions linked to controls.
#include "gui/Action.h"

#include <gtest/gtest.h>

#include <memory>

#include "gui/Controls.h"
#include "gui/CustomLabel.h"

namespace {

using namespace gui;

TEST(Action, LinkingFillsDefaultsAndChangesFollow) {
  TAction action;
  action.SetCaption("Play");
  action.SetHint("Start playing");
  TCustomLabel named;
  named.SetCaption("Own");
  named.SetAction(&action);
  EXPECT_EQ(named.Caption(), "Own") << "linking keeps a caption that is set";
  EXPECT_EQ(named.toolTip().toStdString(), "Start playing");
  TCustomLabel plain;
  plain.SetAction(&action);
  EXPECT_EQ(plain.Caption(), "Play");

  action.SetCaption("Pause");
  action.SetEnabled(false);
  EXPECT_EQ(named.Caption(), "Pause") << "a change is taken as it comes";
  EXPECT_FALSE(named.Enabled());
  EXPECT_FALSE(plain.Enabled());
}

TEST(Action, AClickWithoutOnClickExecutesTheEnabledAction) {
  TAction action;
  int runs = 0;
  action.OnExecute = [&](TAction*) { ++runs; };
  EXPECT_TRUE(action.Execute());
  action.SetEnabled(false);
  EXPECT_FALSE(action.Execute());
  EXPECT_EQ(runs, 1);
}

TEST(Action, EitherSideMayGoFirst) {
  auto action = std::make_unique<TAction>();
  auto label = std::make_unique<TCustomLabel>();
  label->SetAction(action.get());
  action.reset();
  EXPECT_EQ(label->Action(), nullptr);
  action = std::make_unique<TAction>();
  label->SetAction(action.get());
  label.reset();
  action->SetCaption("no control left to tell");
}

}  // namespace
