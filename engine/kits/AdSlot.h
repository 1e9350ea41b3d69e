#pragma once
#include <functional>
#include <string>

namespace engine {

// One advertisement kind of one stand-in network (rewarded video, interstitial, banner or native):
// loads take "loadDelay" seconds and fail when the kind is not "ready" in the kit settings or by
// its "failureRate"; a shown advertisement empties the slot. Settings live under
// "ads/networks/<network>/<kind>".
class AdSlot {
 public:
  enum class State { Empty, Loading, Ready, Showing };
  AdSlot(std::string network, std::string kind);
  ~AdSlot();
  AdSlot(const AdSlot&) = delete;
  AdSlot& operator=(const AdSlot&) = delete;

  // Starts a load unless one runs or an advertisement is ready or showing; done(ok, reason) runs
  // later, between frames. False when nothing was started.
  using Done = std::function<void(bool ok, const std::string& reason)>;
  bool load(Done done);
  bool ready() const { return state_ == State::Ready; }
  State state() const { return state_; }
  // The ready advertisement goes on screen: the slot is empty once it closes.
  bool take();
  void closed();
  // Forgets a load in progress (its done never runs).
  void reset();
  // Loads started so far.
  int loads() const { return loads_; }
  const std::string& network() const { return network_; }
  const std::string& kind() const { return kind_; }
  std::string settingsPath(const std::string& key) const;

 private:
  std::string network_, kind_;
  State state_ = State::Empty;
  int timer_ = 0;
  int loads_ = 0;
};

}  // namespace engine
