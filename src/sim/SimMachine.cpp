#include "sim/SimMachine.h"

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

namespace sim {

namespace {

struct Joined {
  ResetStage stage;
  std::function<void()> reset;
};

// Parts are made on whichever thread first uses them, so the list is locked.
struct Parts {
  std::mutex lock;
  std::vector<Joined> joined;
};

Parts& parts() {
  // Never destroyed, like the parts it lists.
  static Parts& list = *new Parts;
  return list;
}

}  // namespace

void JoinMachine(ResetStage stage, std::function<void()> reset) {
  std::lock_guard hold(parts().lock);
  parts().joined.push_back({stage, std::move(reset)});
}

void ResetMachine() {
  // A copy, run unlocked: a reset may make a part it uses (restoring the display mode makes
  // the desktop), which joins the list.
  std::vector<Joined> order;
  {
    std::lock_guard hold(parts().lock);
    order = parts().joined;
  }
  std::stable_sort(order.begin(), order.end(),
                   [](const Joined& a, const Joined& b) { return a.stage < b.stage; });
  for (const Joined& part : order) part.reset();
}

}  // namespace sim
