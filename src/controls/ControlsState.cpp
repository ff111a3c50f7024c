// The one instance of the control library's state, and the global names bound to it.
#include "controls/ControlsState.h"

#include <memory>

#include "controls/Pickdate.h"
#include "controls/Rxgif.h"
#include "controls/RxtimerClock.h"
#include "controls/VclutilsCursors.h"
#include "controls/VclutilsScreen.h"
#include "controls/VclutilsSystem.h"
#include "controls/VclutilsWindows.h"
#include "controls/dormant/Apputils.h"
#include "controls/dormant/Rxprgrss.h"
#include "controls/dormant/RxhookList.h"
#include "platform/companion/CompanionWindow.h"
#include "platform/lock/NamedLock.h"

namespace {

ControlsState state;

}  // namespace

ControlsState::ControlsState() = default;
ControlsState::~ControlsState() = default;

Qt::CursorShape& vclutils::WaitCursor = state.WaitCursor;
int& vclutils::detail::WaitCount = state.WaitCount;
std::unique_ptr<vclutils::TScreenCanvas>& vclutils::detail::ScreenCanvasInstance =
    state.ScreenCanvas;
std::map<int, QCursor>& vclutils::detail::Cursors = state.Cursors;
std::map<int, std::shared_ptr<vclutils::TAnimatedCursor>>& vclutils::detail::AnimatedCursors =
    state.AnimatedCursors;
std::vector<std::unique_ptr<platform::NamedLock>>& vclutils::detail::InstanceLocks =
    state.InstanceLocks;
std::vector<std::unique_ptr<platform::CompanionWindow>>& vclutils::detail::InstanceWindows =
    state.InstanceWindows;
std::string& vclutils::HelpFile = state.HelpFile;
bool& rxgif::GIFLoadCorrupted = state.GIFLoadCorrupted;
std::unique_ptr<dateutil::FormatSettings>& dateutil::detail::Settings = state.DateFormatSettings;
std::function<TDateTime()>& dateutil::detail::NowFunction = state.DateNow;
std::shared_ptr<rxtimer::TTimerClock>& rxtimer::detail::DefaultClock = state.TimerClock;
gui::TPoint& pickdate::PopupCalendarSize = state.PopupCalendarSize;
rxgraph::TMappingMethod& rxgraph::DefaultMappingMethod = state.DefaultMappingMethod;
std::unique_ptr<rxprgrss::detail::ProgressList>& rxprgrss::detail::List = state.ProgressList;
std::unique_ptr<rxhook::THookList>& rxhook::detail::List = state.HookList;
std::function<std::string()>& apputils::OnGetDefaultIniName = state.OnGetDefaultIniName;
std::string& apputils::DefCompanyName = state.DefCompanyName;
bool& apputils::RegUseAppTitle = state.RegUseAppTitle;
QPointer<QWidget>& apputils::detail::MainForm = state.MainForm;
std::map<std::string, const QMetaObject*>& apputils::detail::FormClasses = state.FormClasses;

void ResetControlsState() {
  while (state.WaitCount > 0) vclutils::StopWait();
  std::destroy_at(&state);
  std::construct_at(&state);
}
