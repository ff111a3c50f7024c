// The signals that ask the program to end (SIGTERM, SIGINT, SIGHUP: a kill, Ctrl+C in the
// terminal, the end of a desktop session) end it in order: the signal handler only writes to a
// pipe, and the GUI thread, woken by it, runs the orderly shut-down it was given, as when the
// user quits.
//
// This unit owns those three signals. A second such signal ends the program at once, whether
// the GUI thread has not got round to the shut-down or the shut-down does not end (it hangs, or
// it waits for the user at a message box): the display mode is put back (DisplayMode's emergency
// restore) and the signal takes its default action. Faults (SIGSEGV, SIGABRT) are DisplayMode's
// alone.
#pragma once

#include <functional>

namespace platform {

// Installs the handlers; `shutDown` runs on the GUI thread (the thread that calls this, which
// must run a Qt event loop) at the first of the signals. A second call replaces `shutDown`.
// Signals the program was started with ignored (nohup) stay ignored.
void InstallTerminationSignals(std::function<void()> shutDown);

// Puts the signals' previous handlers back, unless an emergency action still needs them (tests).
void RemoveTerminationSignals();

// What a signal does when no orderly shut-down can answer it (none installed, or one was asked
// for already): `action` runs inside the signal handler, so it must not lock or allocate; then
// the signal goes on to the handler before ours, or its default action.
// Null removes it. While one is set, the handlers stay installed. DisplayMode sets its emergency
// restore here while the display is in a mode the program set.
using TerminationEmergency = void (*)() noexcept;
void SetTerminationEmergency(TerminationEmergency action);

}  // namespace platform
