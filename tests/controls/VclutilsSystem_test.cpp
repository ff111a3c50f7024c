// The toolbox's system services: message dialog, previous instance, windows, C strings,
// system errors and shared libraries.
#include "controls/Vclutils.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>
#include <QWidget>

#include <dlfcn.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "controls/ControlsState.h"
#include "gui/Exceptions.h"
#include "platform/companion/CompanionLink.h"
#include "platform/messagebox/MessageBox.h"
#include "sim/SimMachine.h"
#include "sim/SimSystem.h"
#include "sim/SimSystemLog.h"
#include "support/qt/EventWait.h"

namespace {

using namespace vclutils;

TEST(VclutilsMsgDlg, CaptionsIconsAndButtonsByType) {
  using platform::kIdOk, platform::kIdCancel, platform::kIdYes, platform::kIdNo;
  struct Case {
    TMsgDlgType type;
    TMsgDlgButtons buttons;
    const char* caption;
    unsigned icon;
    std::vector<int> shown;
  } cases[] = {
      {mtWarning, mbOK, "Warning", platform::kMbIconWarning, {kIdOk}},
      {mtError, mbCancel | mbOK, "Error", platform::kMbIconStop, {kIdOk, kIdCancel}},
      {mtInformation, mbOK | mbHelp, "Information", platform::kMbIconInformation,
       {kIdOk, platform::kIdHelp}},
      {mtWarning, mbHelp, "Warning", platform::kMbIconWarning, {kIdOk, platform::kIdHelp}},
      {mtConfirmation, mbNo | mbYes | mbCancel, "Confirm", platform::kMbIconQuestion,
       {kIdYes, kIdNo, kIdCancel}},
      {mtError, mbIgnore | mbRetry | mbAbort, "Error", platform::kMbIconStop,
       {mrAbort, mrRetry, mrIgnore}},
      {mtConfirmation, mbYesToAll | mbNoToAll | mbAll | mbNo | mbYes, "Confirm",
       platform::kMbIconQuestion, {mrYes, mrNo, mrAll, mrNoToAll, mrYesToAll}},
      {mtWarning, 0, "Warning", platform::kMbIconWarning, {kIdOk}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    platform::RecordingMessageBox boxes(platform::kIdNo);
    EXPECT_EQ(MsgDlg("Text", c.type, c.buttons), mrNo);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "Text");
    EXPECT_EQ(boxes.shown()[0].caption, c.caption);
    EXPECT_EQ(boxes.shown()[0].flags, c.icon);
    EXPECT_EQ(boxes.shown()[0].buttons, c.shown);
  }
}

// Opening a file through the desktop: noted instead of opened.
class UrlCatcher : public QObject {
  Q_OBJECT
public:
  QList<QUrl> opened;
public slots:
  void open(const QUrl& url) { opened.push_back(url); }
};

// Help answers do not end the dialog: help is shown (the help file opened, or a box saying there
// is none) and the dialog asked again until another button answers.
TEST(VclutilsMsgDlg, HelpOpensTheHelpFileOrSaysThereIsNone) {
  UrlCatcher catcher;
  QDesktopServices::setUrlHandler("file", &catcher, "open");
  std::vector<platform::MessageBoxRequest> shown;
  std::vector<int> answers;
  platform::MessageBoxHandler previous =
      platform::SetMessageBoxHandler([&](const platform::MessageBoxRequest& request) {
        shown.push_back(request);
        const int answer = answers.empty() ? platform::kIdOk : answers.front();
        if (!answers.empty()) answers.erase(answers.begin());
        return answer;
      });
  struct Case {
    const char* helpFile;
    std::vector<int> answers;
    std::vector<std::string> texts;  // every box shown, the dialog's ones as "Text"
    int opened;
  } cases[] = {
      {"", {platform::kIdHelp, platform::kIdOk, platform::kIdCancel},
       {"Text", kNoHelpFileText, "Text"}, 0},
      {"/usr/share/doc/vyx/vyx.html", {platform::kIdHelp, platform::kIdHelp, platform::kIdCancel},
       {"Text", "Text", "Text"}, 2},
      {"/usr/share/doc/vyx/vyx.html", {platform::kIdCancel}, {"Text"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.helpFile);
    HelpFile = c.helpFile;
    shown.clear();
    catcher.opened.clear();
    answers = c.answers;
    EXPECT_EQ(MsgDlg("Text", mtConfirmation, mbOK | mbCancel | mbHelp), mrCancel);
    std::vector<std::string> texts;
    for (const auto& request : shown) texts.push_back(request.text);
    EXPECT_EQ(texts, c.texts);
    ASSERT_EQ(catcher.opened.size(), size_t(c.opened));
    for (const QUrl& url : catcher.opened) EXPECT_EQ(url, QUrl::fromLocalFile(c.helpFile));
  }
  platform::SetMessageBoxHandler(previous);
  QDesktopServices::unsetUrlHandler("file");
  ResetControlsState();
}

TEST(VclutilsVariants, NullOneValueOrAList) {
  EXPECT_TRUE(MakeVariant({}).isNull());
  EXPECT_EQ(MakeVariant({QVariant(7)}), QVariant(7));
  EXPECT_EQ(MakeVariant({QVariant("a")}).typeId(), QMetaType::QString);
  const QVariant many = MakeVariant({QVariant(1), QVariant("two"), QVariant()});
  ASSERT_EQ(many.typeId(), QMetaType::QVariantList);
  EXPECT_EQ(many.toList(), (QVariantList{QVariant(1), QVariant("two"), QVariant()}));
}

// The library's registration entry is called once per registration; a library without one is
// loaded and let go of, and one that cannot be loaded raises LoadDLL's error.
TEST(VclutilsRegisterServer, CallsTheEntryWhenThereIsOne) {
  // Held open here so that its count outlives RegisterServer's unloading.
  void* library = ::dlopen(VYX_TEST_REGISTER_SERVER, RTLD_NOW);
  ASSERT_NE(library, nullptr) << ::dlerror();
  auto* calls = static_cast<int*>(::dlsym(library, "registerCalls"));
  ASSERT_NE(calls, nullptr);
  EXPECT_TRUE(RegisterServer(VYX_TEST_REGISTER_SERVER));
  EXPECT_TRUE(RegisterServer(VYX_TEST_REGISTER_SERVER));
  EXPECT_EQ(*calls, 2);
  ::dlclose(library);
  EXPECT_FALSE(RegisterServer("libc.so.6"));
  EXPECT_THROW(RegisterServer("/nonexistent/libserver.so"), gui::EWin32Error);
  FreeUnusedOle();  // nothing to free on Linux, and nothing to fail
}

class VclutilsInstance : public ::testing::Test {
protected:
  void SetUp() override { sim::ResetMachine(); }
  void TearDown() override {
    ResetControlsState();
    sim::ResetMachine();
  }
};

TEST_F(VclutilsInstance, TheFirstInstanceHoldsItsNameForTheNext) {
  const std::string name = InstanceName("TMainForm", "Viewer");
  EXPECT_FALSE(FindPrevInstance("TMainForm", "Viewer"));
  EXPECT_TRUE(sim::System().lockHeld(name));
  EXPECT_FALSE(FindPrevInstance("TMainForm", "Viewer")) << "this program is the instance";
  // Another program's name is not ours.
  EXPECT_FALSE(FindPrevInstance("TMainForm", "Other"));
  ResetControlsState();
  EXPECT_FALSE(sim::System().lockHeld(name)) << "the name goes with its holder";
}

TEST_F(VclutilsInstance, ASecondInstanceFindsTheFirstAndAsksItToComeForward) {
  const std::string name = InstanceName("TMainForm", "A/B");
  EXPECT_EQ(name.find('/'), std::string::npos);
  sim::System().setHeldElsewhere(name, true);
  EXPECT_TRUE(FindPrevInstance("TMainForm", "A/B"));
  sim::SystemLog().clear();
  ActivatePrevInstance("TMainForm", "A/B");
  const auto posts = sim::SystemLog().only(sim::SystemEvent::Kind::CompanionPost);
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0].name, name);
  EXPECT_EQ(posts[0].a, int64_t(kWmSysCommand));
  EXPECT_EQ(posts[0].b, int64_t(kScRestore));

  sim::System().setHeldElsewhere(name, false);
  sim::SystemLog().clear();
  EXPECT_FALSE(ActivatePrevInstance("TMainForm", "A/B"));
  EXPECT_TRUE(sim::SystemLog().only(sim::SystemEvent::Kind::CompanionPost).empty());
}

TEST_F(VclutilsInstance, TheFirstInstanceComesForwardWhenTheNextAsks) {
  QWidget window;
  window.show();
  window.showMinimized();
  ASSERT_TRUE(window.isMinimized());
  ASSERT_FALSE(FindPrevInstance("TMainForm", "Viewer"));
  // What the next instance's ActivatePrevInstance posts.
  ASSERT_TRUE(platform::CompanionLink::current().post(InstanceName("TMainForm", "Viewer"),
                                                      {kWmSysCommand, kScRestore, 0}));
  EXPECT_TRUE(window.isMinimized()) << "heard later, not inside the post";
  EXPECT_TRUE(test_support::RunUntil([&] { return !window.isMinimized(); }));
  // Other messages are not requests to come forward.
  window.showMinimized();
  platform::CompanionLink::current().post(InstanceName("TMainForm", "Viewer"), {0x470, 0, 0});
  QCoreApplication::processEvents();
  EXPECT_TRUE(window.isMinimized());
}

TEST(VclutilsWindows, ShowsWindowsAsTheCommandSays) {
  QWidget window;
  ShowWinNoAnimate(&window, SW_SHOW);
  EXPECT_TRUE(window.isVisible());
  ShowWinNoAnimate(&window, SW_SHOWMAXIMIZED);
  EXPECT_TRUE(window.isMaximized());
  ShowWinNoAnimate(&window, SW_MINIMIZE);
  EXPECT_TRUE(window.isMinimized());
  ShowWinNoAnimate(&window, SW_RESTORE);
  EXPECT_FALSE(window.isMinimized());
  EXPECT_FALSE(window.isMaximized());
  ShowWinNoAnimate(&window, SW_HIDE);
  EXPECT_FALSE(window.isVisible());
  ShowWinNoAnimate(nullptr, SW_SHOW);
}

TEST(VclutilsWindows, MergeFormDocksAFormAlongAnEdge) {
  struct Case {
    TAlign align;
    QRect geometry;
  } cases[] = {
      {alNone, QRect(0, 0, 50, 30)},     {alTop, QRect(0, 0, 200, 30)},
      {alBottom, QRect(0, 70, 200, 30)}, {alLeft, QRect(0, 0, 50, 100)},
      {alRight, QRect(150, 0, 50, 100)}, {alClient, QRect(0, 0, 200, 100)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.align);
    QWidget container;
    container.resize(200, 100);
    auto* form = new QWidget;
    form->resize(50, 30);
    MergeForm(&container, form, c.align, true);
    EXPECT_EQ(form->parentWidget(), &container);
    EXPECT_FALSE(form->isWindow());
    EXPECT_EQ(form->geometry(), c.geometry);
    EXPECT_FALSE(form->isHidden());
  }
  QWidget container;
  auto* hidden = new QWidget;
  MergeForm(&container, hidden, alClient, false);
  EXPECT_TRUE(hidden->isHidden());
}

TEST(VclutilsStrings, CopiesAndPointsIntoStrings) {
  std::string text("ab\0c", 4);
  auto copy = StrPAlloc("abc");
  EXPECT_STREQ(copy.get(), "abc");
  char* p = StringToPChar(text);
  p[0] = 'x';
  EXPECT_EQ(text[0], 'x');
}

TEST(VclutilsErrors, RaisesTheSystemsErrorWithItsText) {
  try {
    RaiseWin32Error(ENOENT);
    FAIL() << "no exception";
  } catch (const gui::EWin32Error& e) {
    EXPECT_EQ(e.ErrorCode, ENOENT);
    EXPECT_EQ(e.Message(), std::string("Win32 Error.  Code: 2.\n") + std::strerror(ENOENT));
  }
  EXPECT_NO_THROW(RaiseWin32Error(0));
  EXPECT_NO_THROW(CheckWin32(true));
  errno = EACCES;
  EXPECT_THROW(CheckWin32(false), gui::EWin32Error);
}

TEST(VclutilsErrors, LoadsSharedLibrariesOrSaysWhyNot) {
  void* handle = LoadDLL("libc.so.6");
  EXPECT_NE(handle, nullptr);
  try {
    LoadDLL("/nonexistent/libnothing.so");
    FAIL() << "no exception";
  } catch (const gui::EWin32Error& e) {
    EXPECT_NE(e.ErrorCode, 0);
    EXPECT_EQ(e.Message().rfind("Win32 Error.  Code: ", 0), 0u);
    EXPECT_NE(e.Message().find("libnothing.so"), std::string::npos) << e.Message();
  }
}

}  // namespace

#include "VclutilsSystem_test.moc"
