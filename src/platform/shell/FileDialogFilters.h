// Windows' file-dialog filters as Qt's name filters. A Windows filter is pairs of a description and
// its patterns, all joined by '|', the patterns separated by ';' ("Audio files | *.mp3;*.wav |All
// files |*.*"). Qt takes the patterns only from the parentheses at the end of each name filter,
// separated by blanks: a description alone is read as patterns itself ("All" and "files") and
// lists no file.
#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// One name filter per pair: "Audio files (*.mp3 *.wav)". Blanks around the parts go; "*.*", which
// on Windows matches every name, becomes "*" (Qt's "*.*" wants a dot in the name); a description
// that already ends in patterns ("video files (*.avi)") shows them once, the pair's own.
// A pair without patterns, and a description without its pair, are left out.
QStringList FileDialogNameFilters(const QString& filter);

}  // namespace platform
