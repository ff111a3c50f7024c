// The simulated desktop's mouse pointer: where the cursor is, which buttons are held, and every
// synthetic request the program made of it (moves, button events, activity nudges), in order.
// The cursor stays on the current display mode's screen (sim::Desktop()), as a real one does.
#pragma once

#include <vector>

namespace sim {

struct PointerPos {
  int x = 0;
  int y = 0;
  friend bool operator==(const PointerPos&, const PointerPos&) = default;
};

enum class PointerButton { Left, Middle, Right };
enum class PointerAction { Down, Up, DoubleClick };

struct PointerEvent {
  enum class Kind { Move, Button, Nudge };
  Kind kind = Kind::Move;
  PointerPos pos;  // where the cursor was after the request
  PointerButton button = PointerButton::Left;
  PointerAction action = PointerAction::Down;
  friend bool operator==(const PointerEvent&, const PointerEvent&) = default;
};

class SimPointer {
public:
  // Cursor at (0, 0), no requests.
  void reset() { *this = SimPointer(); }

  PointerPos position() const { return pos_; }
  // Moves the cursor, kept on the screen, and records the request.
  void moveTo(PointerPos p);
  // The user moves the mouse: the cursor goes there, nothing is recorded.
  void userMove(PointerPos p) { pos_ = clamped(p); }
  // The user presses or releases a button wherever the cursor is (on the desktop, on another
  // program's window): the button's state changes, nothing is recorded.
  void userButton(PointerButton which, bool down) { held_[index(which)] = down; }
  bool buttonDown(PointerButton which) const { return held_[index(which)]; }
  // A synthetic button event: recorded, and the button's state follows it.
  void button(PointerButton which, PointerAction action);
  void nudge();

  const std::vector<PointerEvent>& events() const { return events_; }
  void clearEvents() { events_.clear(); }

private:
  static PointerPos clamped(PointerPos p);
  static int index(PointerButton which) { return static_cast<int>(which); }

  PointerPos pos_;
  bool held_[3] = {false, false, false};
  std::vector<PointerEvent> events_;
};

// The pointer of the one simulated machine.
SimPointer& Pointer();

}  // namespace sim
