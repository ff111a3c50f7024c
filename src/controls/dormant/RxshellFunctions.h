// The tray icon unit's desktop functions: the about box, an icon taken from a file, and
// opening a file or starting a program (and waiting for it to end).
#pragma once

#include <memory>
#include <string>

#include "gui/Icon.h"

namespace rxshell {

// The about box of the program: captioned "About " and the application's name (the text before
// a '#' in appName; the text after it, when there is one, is the box's first line instead of
// the name), then otherStuff on a line of its own.
void WinAbout(const std::string& appName, const std::string& otherStuff);

// Icon number `id` of a file: an icon file's own picture (it holds one icon: number 0), else the
// icon the desktop's icon theme gives files of its type. Null when there is no such icon.
// Raises EResNotFound when the file does not exist.
std::unique_ptr<gui::TIcon> IconExtract(const std::string& fileName, int id);

enum TExecState { esNormal, esMinimized, esMaximized, esHidden };

// Starts the program fileName with the parameters in startDir (empty: this program's folder);
// a file that is no program is opened with the desktop's opener (xdg-open) instead. The
// program's first windows are shown in the state asked for where the desktop allows it (on X11,
// the windows that carry the started process's id; a document's opener hands the file to a
// process of its own, whose windows escape). Returns the started process's id, or 0 when nothing
// could be started.
int64_t FileExecute(const std::string& fileName, const std::string& params,
                    const std::string& startDir, TExecState state);
// The same, then handles the program's events until the started process has ended (or the
// application is closing down). Returns its exit code, or -1 when nothing could be started or
// the application closed down first.
int FileExecuteWait(const std::string& fileName, const std::string& params,
                    const std::string& startDir, TExecState state);

}  // namespace rxshell
