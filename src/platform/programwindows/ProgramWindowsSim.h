// The simulated backend of a started program's window state: every request goes to an ordered
// log that tests read, and the backend can be told to answer that it cannot do it.
#pragma once

#include <vector>

#include "platform/programwindows/ProgramWindows.h"

namespace platform {

struct SimShowRequest {
  int64_t processId = 0;
  ShowCommand command = ShowCommand::kNormal;

  bool operator==(const SimShowRequest&) const = default;
};

class SimProgramWindows : public ProgramWindows {
public:
  // No requests; requests succeed.
  void reset();
  // Requests are still recorded, but answered false.
  void setFails(bool fails) { fails_ = fails; }
  const std::vector<SimShowRequest>& requests() const { return requests_; }

  bool showAs(int64_t processId, ShowCommand command) override;

private:
  std::vector<SimShowRequest> requests_;
  bool fails_ = false;
};

SimProgramWindows& SimProgramWindowsBackend();

}  // namespace platform
