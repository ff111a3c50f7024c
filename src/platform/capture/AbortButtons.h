// The mouse buttons that end a capture, watched on the whole desktop while it runs: a press of
// one of them anywhere on the screen (on another program's window or on the desktop, where the
// program's own windows see no event) calls the handler, as Windows' capture driver stops on a
// click anywhere. Only a press that begins while the watch runs counts: a button held since
// before the capture started does not end it.
#pragma once

#include <QTimer>

#include <functional>

namespace platform {

class AbortButtons {
public:
  // How often the buttons are read: often enough to see the shortest click.
  static constexpr int kPollMs = 15;

  // Watches nothing when neither button is asked for.
  AbortButtons(bool left, bool right, std::function<void()> pressed);

private:
  void poll();

  bool left_;
  bool right_;
  std::function<void()> pressed_;
  bool leftWasDown_ = false;
  bool rightWasDown_ = false;
  QTimer timer_;
};

}  // namespace platform
