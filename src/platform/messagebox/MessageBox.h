// The message-box service: every box the program shows goes through ShowMessageBox, so that the
// GUI layer can show it with Qt, a console run can print it, and tests can record it.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

// Buttons, icons and modality, with the values of Windows' message boxes.
enum MessageBoxFlags : unsigned {
  kMbOk = 0x0,
  kMbOkCancel = 0x1,
  kMbYesNoCancel = 0x3,
  kMbYesNo = 0x4,
  kMbIconStop = 0x10,
  kMbIconQuestion = 0x20,
  kMbIconWarning = 0x30,
  kMbIconInformation = 0x40,
  kMbSystemModal = 0x1000,
};

// Results: the button pressed. All, No to All and Yes to All are the control library's own.
enum MessageBoxResult : int {
  kIdOk = 1,
  kIdCancel = 2,
  kIdAbort = 3,
  kIdRetry = 4,
  kIdIgnore = 5,
  kIdYes = 6,
  kIdNo = 7,
  kIdAll = 8,
  kIdNoToAll = 9,
  kIdYesToAll = 10,
  // The Help button: it does not end the control library's message dialog, which shows help
  // and then asks again.
  kIdHelp = 11,
};

struct MessageBoxRequest {
  std::string text;     // bytes, as the program holds its texts (Windows-1251 or UTF-8)
  std::string caption;
  unsigned flags = kMbOk;  // the icon and modality; the buttons too unless `buttons` names them
  // When not empty, exactly these buttons in this order, each named by its result (the control
  // library's message dialog offers any set of them).
  std::vector<int> buttons;
};

using MessageBoxHandler = std::function<int(const MessageBoxRequest&)>;

// Shows a box through the installed handler; without one, prints it to stderr and answers kIdOk.
int ShowMessageBox(const std::string& text, const std::string& caption, unsigned flags);
// The same for a request that may name its buttons; without a handler the answer is the default
// button's.
int ShowMessageBox(const MessageBoxRequest& request);

// Of a set of named buttons: the default one (OK, else Yes, else the first), and the one that Esc
// and closing the box answer (Cancel, else No, else OK; kIdCancel when none is there).
int DefaultMessageBoxButton(const std::vector<int>& buttons);
int EscapeMessageBoxButton(const std::vector<int>& buttons);
// The answer of a box closed without a button pressed: its escape button's, by its named buttons
// or by the buttons its flags give (OK; Cancel; No of Yes and No).
int EscapeMessageBoxAnswer(const MessageBoxRequest& request);

// Installs a handler (an empty one restores the default) and returns the previous one.
MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler);

// A test double: while it lives, every box is recorded and answered with `answer`.
class RecordingMessageBox {
public:
  explicit RecordingMessageBox(int answer = kIdOk);
  ~RecordingMessageBox();
  RecordingMessageBox(const RecordingMessageBox&) = delete;
  RecordingMessageBox& operator=(const RecordingMessageBox&) = delete;

  const std::vector<MessageBoxRequest>& shown() const { return shown_; }
  void setAnswer(int answer) { answer_ = answer; }
  void clear() { shown_.clear(); }

private:
  std::vector<MessageBoxRequest> shown_;
  int answer_;
  MessageBoxHandler previous_;
};

}  // namespace platform
