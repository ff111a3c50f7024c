// Switches for demonstrations and measurements, read from the environment at start:
//   VYX_SCREENSHOT=FILE        after VYX_SCREENSHOT_DELAY ms (default 3000) the visible windows
//                              are drawn into FILE (PNG) and the program ends by its orderly
//                              shut-down; a relative FILE is taken from the folder the program
//                              was started in. Nobody is there to answer a box in such a run,
//                              from the first one on: every box and failure goes to standard
//                              error instead, and a failure makes the exit status 1;
//   VYX_FIRST_FRAME_NOTICE=1   the line "first frame painted" goes to standard output when the
//                              TV window has painted its first picture.
#pragma once

#include <QImage>

// The program's visible windows as they lie on the desktop, the TV window below the panel.
QImage ComposeScreenshot();

// Before the start, when the environment asks for a screenshot: the run has nobody to answer a
// box (UnattendedRun). Each box is then written to standard error and answered as closing it
// answers. A box that reports a failure (any but an information box) fails the run
// (UnansweredBoxShown): a start that stops at a box ends with status 1 at once, any other run at
// its end.
void BeginUnattendedRunFromEnvironment();
// Before the start: the first-frame notice, when the environment asks for it; a relative
// screenshot file made absolute while the current folder is still the one the program was
// started in (the start moves it to the program folder).
void InstallFirstFrameNoticeFromEnvironment();
void FixScreenshotPathFromEnvironment();
// Once every window exists: the screenshot, when the environment asks for one (its handler
// reaches every window).
void ScheduleScreenshotFromEnvironment();

// Set for the screenshot switch's run: nobody answers a box, so the shut-down reports what it
// could not save on standard error only and ends with exit status kUnattendedFailureExitCode when
// anything failed (a file not saved, the screenshot not written: ScreenshotFailed, or a box that
// reports a failure shown: UnansweredBoxShown).
extern bool& UnattendedRun;
extern bool& ScreenshotFailed;
extern bool& UnansweredBoxShown;
constexpr int kUnattendedFailureExitCode = 1;
