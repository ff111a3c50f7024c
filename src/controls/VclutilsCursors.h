// The program's own cursors: cursor and animated cursor resources of a module, numbered among
// the program's cursors from 100 up.
#pragma once

#include <QCursor>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

#include "controls/Vclutils.h"

namespace vclutils {

// An animated cursor. Qt's cursors are still pictures, so it is its frames in display order,
// each a cursor with its hot spot and display time, and a timer that steps the widgets it is
// shown on through them at those times.
class TAnimatedCursor {
public:
  struct TFrame {
    QCursor Cursor;
    int Msecs = 0;
  };
  // At least one frame.
  explicit TAnimatedCursor(std::vector<TFrame> frames);
  ~TAnimatedCursor();
  TAnimatedCursor(const TAnimatedCursor&) = delete;
  TAnimatedCursor& operator=(const TAnimatedCursor&) = delete;

  const std::vector<TFrame>& Frames() const { return frames_; }
  // The frame shown now.
  int Step() const { return step_; }
  const QCursor& Current() const { return frames_[size_t(step_)].Cursor; }
  // Shows the cursor on the widget and animates it there until the widget is gone or shows
  // another cursor through ShowOn or SetDefinedCursor.
  void ShowOn(QWidget* widget);

private:
  void advance();
  bool shows(const QWidget* widget) const;

  std::vector<TFrame> frames_;
  int step_ = 0;
  std::vector<QPointer<QWidget>> widgets_;
  QTimer timer_;
};

// The animated cursor of an .ani file's bytes: its steps in order, each shown for its display
// time (a time of 0 counts as one sixtieth of a second). Raises EReadError or EInvalidGraphic
// when the file is damaged.
std::shared_ptr<TAnimatedCursor> ReadAnimatedCursor(const std::string& bytes);
// The animated cursor resource (an .ani file of the module). Raises EResNotFound when the module
// has no such resource, and ReadAnimatedCursor's errors.
std::shared_ptr<TAnimatedCursor> LoadAnimatedCursor(const TModule& Instance,
                                                    const ResourceId& ResID);
// The same resource's first frame, with its hot spot, where a still cursor is wanted.
QCursor LoadAniCursor(const TModule& Instance, const ResourceId& ResID);
// Loads the cursor resource (a .cur file, else an animated .ani file) and gives it the first free
// number from 100 up among the program's cursors; returns that number. Raises EResNotFound when
// there is neither, EOutOfResources when every number up to 32767 is taken.
int DefineCursor(const TModule& Instance, const ResourceId& ResID);
// A cursor DefineCursor gave a number (an animated one's first frame); null for a number it did
// not give.
const QCursor* DefinedCursor(int index);
// The animation of a number DefineCursor gave to an animated cursor; null otherwise.
TAnimatedCursor* DefinedAnimatedCursor(int index);
// Shows cursor number `index` on the widget, animated when it is an animated cursor. False (and
// the widget's cursor unchanged) for a number DefineCursor did not give.
bool SetDefinedCursor(QWidget* widget, int index);

}  // namespace vclutils
