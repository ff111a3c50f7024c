#include "platform/messagebox/MessageBox.h"

#include <algorithm>
#include <cstdio>

namespace platform {

namespace {

MessageBoxHandler& currentHandler() {
  static MessageBoxHandler handler;
  return handler;
}

bool has(const std::vector<int>& buttons, int button) {
  return std::find(buttons.begin(), buttons.end(), button) != buttons.end();
}

}  // namespace

int ShowMessageBox(const std::string& text, const std::string& caption, unsigned flags) {
  return ShowMessageBox(MessageBoxRequest{text, caption, flags, {}});
}

int ShowMessageBox(const MessageBoxRequest& request) {
  if (auto& handler = currentHandler()) return handler(request);
  std::fprintf(stderr, "[%s] %s\n", request.caption.c_str(), request.text.c_str());
  return request.buttons.empty() ? kIdOk : DefaultMessageBoxButton(request.buttons);
}

int DefaultMessageBoxButton(const std::vector<int>& buttons) {
  for (int preferred : {kIdOk, kIdYes})
    if (has(buttons, preferred)) return preferred;
  return buttons.empty() ? kIdOk : buttons.front();
}

int EscapeMessageBoxButton(const std::vector<int>& buttons) {
  for (int preferred : {kIdCancel, kIdNo, kIdOk})
    if (has(buttons, preferred)) return preferred;
  return kIdCancel;
}

int EscapeMessageBoxAnswer(const MessageBoxRequest& request) {
  if (!request.buttons.empty()) return EscapeMessageBoxButton(request.buttons);
  switch (request.flags & 0x0F) {
    case kMbOkCancel: return kIdCancel;
    case kMbYesNoCancel: return kIdCancel;
    case kMbYesNo: return kIdNo;
    default: return kIdOk;
  }
}

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler) {
  auto previous = std::move(currentHandler());
  currentHandler() = std::move(handler);
  return previous;
}

RecordingMessageBox::RecordingMessageBox(int answer) : answer_(answer) {
  previous_ = SetMessageBoxHandler([this](const MessageBoxRequest& request) {
    shown_.push_back(request);
    return answer_;
  });
}

RecordingMessageBox::~RecordingMessageBox() { SetMessageBoxHandler(std::move(previous_)); }

}  // namespace platform
