// The program's own cursors: cursor and animated cursor resources of a module, numbered among
// the program's cursors from 100 up.
#pragma once

#include <QCursor>

#include "controls/Vclutils.h"

namespace vclutils {

// The animated cursor resource (an .ani file of the module) as a cursor. Qt cursors do not
// animate: the cursor shows the first frame, with its hot spot. Raises EResNotFound when the
// module has no such resource and EReadError or EInvalidGraphic when it is damaged.
QCursor LoadAniCursor(const TModule& Instance, const ResourceId& ResID);
// Loads the cursor resource (a .cur file, else an .ani file) and gives it the first free number
// from 100 up among the program's cursors; returns that number. Raises EResNotFound when there
// is neither, EOutOfResources when every number up to 32767 is taken.
int DefineCursor(const TModule& Instance, const ResourceId& ResID);
// A cursor DefineCursor gave a number; null for a number it did not give.
const QCursor* DefinedCursor(int index);

}  // namespace vclutils
