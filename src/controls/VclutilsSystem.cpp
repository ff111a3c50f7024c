#include "controls/VclutilsSystem.h"

#include <QApplication>
#include <QDesktopServices>
#include <QUrl>
#include <QWidget>

#include <dlfcn.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>
#include <vector>

#include "controls/ControlsState.h"
#include "gui/Exceptions.h"
#include "gui/VyxApplication.h"
#include "controls/VclutilsWindows.h"
#include "platform/companion/CompanionLink.h"
#include "platform/companion/CompanionWindow.h"
#include "platform/messagebox/MessageBox.h"
#include "platform/lock/NamedLock.h"

namespace vclutils {

namespace {

constexpr const char* kInformationCaption = "Information";

const char* captionOf(TMsgDlgType type) {
  switch (type) {
    case mtWarning: return "Warning";
    case mtError: return "Error";
    case mtInformation: return kInformationCaption;
    case mtConfirmation: return "Confirm";
    case mtCustom: break;
  }
  return nullptr;
}

unsigned iconOf(TMsgDlgType type) {
  switch (type) {
    case mtWarning: return platform::kMbIconWarning;
    case mtError: return platform::kMbIconStop;
    case mtInformation: return platform::kMbIconInformation;
    case mtConfirmation: return platform::kMbIconQuestion;
    case mtCustom: break;
  }
  return 0;
}

std::vector<int> buttonsOf(TMsgDlgButtons buttons) {
  static constexpr std::pair<TMsgDlgBtn, TModalResult> kOrder[] = {
      {mbYes, mrYes},       {mbNo, mrNo},         {mbOK, mrOk},           {mbCancel, mrCancel},
      {mbAbort, mrAbort},   {mbRetry, mrRetry},   {mbIgnore, mrIgnore},   {mbAll, mrAll},
      {mbNoToAll, mrNoToAll}, {mbYesToAll, mrYesToAll},
  };
  std::vector<int> shown;
  for (const auto& [button, result] : kOrder)
    if (buttons & button) shown.push_back(result);
  if (shown.empty()) shown.push_back(mrOk);
  if (buttons & mbHelp) shown.push_back(platform::kIdHelp);
  return shown;
}

// Help in the message dialog: the help file opened, or a box saying why not.
void showHelp() {
  const std::string& file = HelpFile;
  if (file.empty()) {
    platform::ShowMessageBox(kNoHelpFileText, kInformationCaption, platform::kMbIconInformation);
    return;
  }
  if (!QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(file)))) {
    platform::ShowMessageBox(gui::FormatText(kHelpFileFailedText, file.c_str()), "Error",
                             platform::kMbIconStop);
  }
}

// The previous instance's lock, taken now; null when the system refused it.
std::unique_ptr<platform::NamedLock> takeInstanceLock(const std::string& name) {
  return platform::NamedLockBackend::current().create(name);
}

// The window to bring forward: the active one, else the first visible main window.
QWidget* windowToActivate() {
  if (QWidget* active = QApplication::activeWindow()) return active;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible() && window->windowType() == Qt::Window) return window;
  }
  return nullptr;
}

// A later instance's request: the program's window restored and brought to the front.
void heardRequest(const platform::CompanionMessage& message) {
  if (message.message != kWmSysCommand || message.first != kScRestore) return;
  QWidget* window = windowToActivate();
  if (!window) return;
  if (window->isMinimized()) window->showNormal();
  SwitchToWindow(window, true);
}

}  // namespace

int MsgDlg(const std::string& Msg, TMsgDlgType AType, TMsgDlgButtons AButtons, int /*HelpCtx*/) {
  const char* caption = captionOf(AType);
  const platform::MessageBoxRequest request{
      Msg, caption ? caption : gui::VyxApplication::Title(), iconOf(AType), buttonsOf(AButtons)};
  for (;;) {
    const int result = platform::ShowMessageBox(request);
    if (result != platform::kIdHelp) return result;
    showHelp();
  }
}

// --- the previous instance ---------------------------------------------------------------------

std::string InstanceName(const std::string& MainFormClass, const std::string& ATitle) {
  std::string name = MainFormClass + ":" + ATitle;
  // The name also names a socket in the temporary folder.
  std::replace(name.begin(), name.end(), '/', '_');
  return name;
}

bool FindPrevInstance(const std::string& MainFormClass, const std::string& ATitle) {
  const std::string name = InstanceName(MainFormClass, ATitle);
  auto& held = detail::InstanceLocks;
  for (const auto& lock : held) {
    if (lock->name() == name) return false;  // this program is that instance
  }
  auto lock = takeInstanceLock(name);
  if (!lock) return false;
  if (lock->alreadyExisted()) return true;
  held.push_back(std::move(lock));
  // From now on this program is the instance the next ones ask to come forward.
  if (auto window = platform::CompanionWindowBackend::current().open(name, heardRequest))
    detail::InstanceWindows.push_back(std::move(window));
  return false;
}

bool ActivatePrevInstance(const std::string& MainFormClass, const std::string& ATitle) {
  if (!FindPrevInstance(MainFormClass, ATitle)) return false;
  return platform::CompanionLink::current().post(InstanceName(MainFormClass, ATitle),
                                                 {kWmSysCommand, kScRestore, 0});
}

// --- windows -----------------------------------------------------------------------------------

void ShowWinNoAnimate(QWidget* Handle, int CmdShow) {
  if (!Handle) return;
  switch (CmdShow) {
    case SW_HIDE: Handle->hide(); break;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE: Handle->showMinimized(); break;
    case SW_SHOWMAXIMIZED: Handle->showMaximized(); break;
    case SW_SHOWNORMAL:
    case SW_RESTORE: Handle->showNormal(); break;
    default: Handle->show(); break;
  }
}

void MergeForm(QWidget* AControl, QWidget* AForm, TAlign Align, bool Show) {
  if (!AControl || !AForm) return;
  AForm->hide();
  AForm->setParent(AControl, Qt::Widget);
  const QRect area = AControl->contentsRect();
  const QSize size = AForm->size();
  switch (Align) {
    case alNone: AForm->move(area.topLeft()); break;
    case alTop: AForm->setGeometry(area.left(), area.top(), area.width(), size.height()); break;
    case alBottom:
      AForm->setGeometry(area.left(), area.bottom() + 1 - size.height(), area.width(),
                         size.height());
      break;
    case alLeft: AForm->setGeometry(area.left(), area.top(), size.width(), area.height()); break;
    case alRight:
      AForm->setGeometry(area.right() + 1 - size.width(), area.top(), size.width(),
                         area.height());
      break;
    case alClient: AForm->setGeometry(area); break;
  }
  AForm->setVisible(Show);
}

// --- C strings ---------------------------------------------------------------------------------

std::unique_ptr<char[]> StrPAlloc(const std::string& S) {
  auto copy = std::make_unique<char[]>(S.size() + 1);
  std::memcpy(copy.get(), S.c_str(), S.size() + 1);
  return copy;
}

char* StringToPChar(std::string& S) { return S.data(); }

// --- system errors and shared libraries --------------------------------------------------------

void RaiseWin32Error(int ErrorCode) {
  if (ErrorCode == 0) return;
  throw gui::EWin32Error(
      ErrorCode, gui::FormatText(gui::texts::kWin32Error, ErrorCode, std::strerror(ErrorCode)));
}

void CheckWin32(bool OK) {
  if (!OK) RaiseWin32Error(errno);
}

void* LoadDLL(const std::string& LibName) {
  errno = 0;
  void* handle = ::dlopen(LibName.c_str(), RTLD_NOW);
  if (handle) return handle;
  const int code = errno != 0 ? errno : ELIBACC;
  const char* reason = ::dlerror();
  throw gui::EWin32Error(code, gui::FormatText(gui::texts::kWin32Error, code,
                                                reason ? reason : std::strerror(code)));
}

// --- variants and servers ----------------------------------------------------------------------

QVariant MakeVariant(const QVariantList& Values) {
  if (Values.isEmpty()) return {};
  if (Values.size() == 1) return Values.front();
  return Values;
}

bool RegisterServer(const std::string& ModuleName) {
  const std::unique_ptr<void, int (*)(void*)> library(LoadDLL(ModuleName), ::dlclose);
  using TRegisterEntry = int (*)();
  auto entry = reinterpret_cast<TRegisterEntry>(::dlsym(library.get(), kRegisterServerEntry));
  if (entry) entry();
  return entry != nullptr;
}

void FreeUnusedOle() {}

}  // namespace vclutils
