// A window of this program that other programs of the session post messages to by its name
// (the receiving side of CompanionLink): while the handle lives, every message posted to the
// name reaches the handler on the thread that opened it, one at a time, after the post returned.
//
// On the wire (real backend) it is the local socket CompanionLink connects to: a socket of the
// name in the temporary folder, one record of kCompanionRecordSize bytes per connection.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/companion/CompanionLink.h"

namespace platform {

class CompanionWindow {
public:
  virtual ~CompanionWindow() = default;
  CompanionWindow(const CompanionWindow&) = delete;
  CompanionWindow& operator=(const CompanionWindow&) = delete;

protected:
  CompanionWindow() = default;
};

using CompanionHandler = std::function<void(const CompanionMessage&)>;

class CompanionWindowBackend {
public:
  virtual ~CompanionWindowBackend() = default;
  // The window, or null when the name cannot be taken (an empty name, or one another program
  // listens under).
  virtual std::unique_ptr<CompanionWindow> open(const std::string& name,
                                                CompanionHandler handler) = 0;

  // The simulated session's windows under the simulation switch, else local sockets.
  static CompanionWindowBackend& current();
};

}  // namespace platform
