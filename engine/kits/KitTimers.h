#pragma once
#include <functional>
#include <vector>

namespace engine {

class Runtime;

// The stand-in kits' clock: calls due after some seconds of real (unscaled) time, run in the frame's
// event phase, so whatever a kit answers reaches the game between frames, never inside the call
// that asked for it. A call due now runs at the next frame's start.
class KitTimers {
 public:
  explicit KitTimers(Runtime& runtime);
  ~KitTimers();
  KitTimers(const KitTimers&) = delete;
  KitTimers& operator=(const KitTimers&) = delete;

  // Returns an id for cancel().
  int after(double seconds, std::function<void()> fn);
  void cancel(int id);
  size_t pending() const { return calls_.size(); }
  void runDue();

 private:
  struct Call {
    int id;
    double at;
    std::function<void()> fn;
  };
  Runtime& runtime_;
  std::vector<Call> calls_;
  int hook_ = 0;
  int nextId_ = 1;
};

}  // namespace engine
