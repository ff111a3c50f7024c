// System services of the control library's toolbox: the message dialog, finding the program's
// previous instance, showing and docking windows, C strings, system errors and shared libraries.
#pragma once

#include <QVariant>

#include <cstdint>
#include <memory>
#include <string>

class QWidget;

namespace vclutils {

// --- the message dialog ------------------------------------------------------------------------

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum TMsgDlgBtn : unsigned {
  mbYes = 0x1, mbNo = 0x2, mbOK = 0x4, mbCancel = 0x8, mbAbort = 0x10, mbRetry = 0x20,
  mbIgnore = 0x40, mbAll = 0x80, mbNoToAll = 0x100, mbYesToAll = 0x200, mbHelp = 0x400,
};
using TMsgDlgButtons = unsigned;
// Modal results; the same numbers as the message box's.
enum TModalResult : int {
  mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6,
  mrNo = 7, mrAll = 8, mrNoToAll = 9, mrYesToAll = 10,
};

// The message dialog through the program's message-box service: captioned "Warning", "Error",
// "Information", "Confirm" or, for mtCustom, with the application's title, with the type's
// icon, and the buttons asked for in the order Yes, No, OK, Cancel, Abort, Retry, Ignore, All,
// No to All, Yes to All, Help (OK when no button but Help is asked for). Help opens HelpFile as
// a whole (the desktop's viewer for its type; there are no help topics, so HelpCtx is not used),
// or says that there is none, and the dialog then stays for an answer. Returns the modal result
// of the button chosen; closing the dialog answers Cancel, else No, else OK where one is there,
// else mrCancel.
int MsgDlg(const std::string& Msg, TMsgDlgType AType, TMsgDlgButtons AButtons, int HelpCtx = 0);

// The application's help file, which MsgDlg's Help button opens; empty while the program has none.
extern std::string& HelpFile;
inline constexpr const char* kNoHelpFileText = "There is no help file for this program.";
inline constexpr const char* kHelpFileFailedText = "The help file %s cannot be opened.";

// --- the previous instance ---------------------------------------------------------------------

// The name under which an instance of the program with that main window class and title makes
// itself known.
std::string InstanceName(const std::string& MainFormClass, const std::string& ATitle);
// True when another instance with that main window class and title runs in this session. When
// none runs, this program becomes that instance: it holds the name from now on, so that the
// next one finds it, and hears the next ones' requests to come forward under that name (its
// active window, else its first visible main window, is restored and activated).
bool FindPrevInstance(const std::string& MainFormClass, const std::string& ATitle);
// When a previous instance runs, asks it to restore and activate its main window (a
// WM_SYSCOMMAND SC_RESTORE message to the window of InstanceName) and returns whether the
// request was delivered; false when there is no previous instance.
bool ActivatePrevInstance(const std::string& MainFormClass, const std::string& ATitle);

// The activation request's message and parameter.
inline constexpr uint32_t kWmSysCommand = 0x112;
inline constexpr uint32_t kScRestore = 0xF120;

// --- windows -----------------------------------------------------------------------------------

// Show commands, with the values of Windows.
enum TShowCommand : int {
  SW_HIDE = 0, SW_SHOWNORMAL = 1, SW_SHOWMINIMIZED = 2, SW_SHOWMAXIMIZED = 3,
  SW_SHOWNOACTIVATE = 4, SW_SHOW = 5, SW_MINIMIZE = 6, SW_SHOWMINNOACTIVE = 7, SW_SHOWNA = 8,
  SW_RESTORE = 9,
};
// The window shown, hidden, minimized, maximized or restored as the command says. Linux gives a
// program no switch for the window manager's own animations, so they stay as the desktop has
// them.
void ShowWinNoAnimate(QWidget* Handle, int CmdShow);

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
// Docks a window into a container: no frame, a child of the container, placed along the edge
// Align names in its own height or width (filling the container with alClient, at the
// container's top-left corner with alNone), shown when asked.
void MergeForm(QWidget* AControl, QWidget* AForm, TAlign Align, bool Show);

// --- C strings ---------------------------------------------------------------------------------

// A zero-terminated copy of the string.
std::unique_ptr<char[]> StrPAlloc(const std::string& S);
// The string's characters, zero-terminated, as a pointer into the string.
char* StringToPChar(std::string& S);

// --- system errors and shared libraries --------------------------------------------------------

// Raises EWin32Error "Win32 Error.  Code: %d.\n%s" with the code and the system's text for it
// (strerror); a code of 0 raises nothing.
void RaiseWin32Error(int ErrorCode);
// When OK is false, RaiseWin32Error with errno as the failed call left it.
void CheckWin32(bool OK);

// A C++ variant of the class library's kind: null for no values, the value itself for one, a
// list (QVariantList) of them for more.
QVariant MakeVariant(const QVariantList& Values);

// Opens the shared library (dlopen, every symbol resolved now). Raises EWin32Error with errno
// (ELIBACC when the loader left none) and the loader's own text when it cannot be loaded. The
// handle is dlclose's.
void* LoadDLL(const std::string& LibName);

// The entry a shared library exports for registering itself: extern "C" int
// DllRegisterServer(void). Its result is not looked at.
inline constexpr const char* kRegisterServerEntry = "DllRegisterServer";
// Loads the library with LoadDLL (its errors pass on), calls its registration entry when it
// exports one, and unloads it again. True when the entry was there and called.
bool RegisterServer(const std::string& ModuleName);
// Frees the system's idle automation libraries on Windows. On Linux there are none: it does
// nothing.
void FreeUnusedOle();

}  // namespace vclutils
