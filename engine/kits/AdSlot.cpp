/*
 * Plays the life of one advertisement: load goes from Empty to Loading and a timer settles it as
 * Ready or back to Empty, take moves Ready to Showing, and closed empties it again.
 */
#include "engine/kits/AdSlot.h"

#include "engine/kits/KitSettings.h"
#include "engine/kits/KitTimers.h"
#include "engine/kits/Kits.h"

namespace engine {

AdSlot::AdSlot(std::string network, std::string kind) : network_(std::move(network)), kind_(std::move(kind)) {}

AdSlot::~AdSlot() { reset(); }

std::string AdSlot::settingsPath(const std::string& key) const {
  return "ads/networks/" + network_ + "/" + kind_ + "/" + key;
}

bool AdSlot::load(Done done) {
  if (state_ != State::Empty) return false;
  state_ = State::Loading;
  ++loads_;
  auto& settings = KitSettings::current();
  double delay = settings.getNumber(settingsPath("loadDelay"), 1.0);
  timer_ = Kits::current().timers().after(delay, [this, done = std::move(done)] {
    // Cleared before done runs, so a reset made from within done has no timer to cancel.
    timer_ = 0;
    auto& s = KitSettings::current();
    std::string reason;
    if (!s.getBool(settingsPath("ready"), true))
      reason = "no fill";
    else if (s.chance(s.getNumber(settingsPath("failureRate"), 0)))
      reason = "network error";
    // The new state is set before done is called, so done can already take the advertisement or
    // start another load.
    state_ = reason.empty() ? State::Ready : State::Empty;
    if (done) done(reason.empty(), reason);
  });
  return true;
}

bool AdSlot::take() {
  if (state_ != State::Ready) return false;
  state_ = State::Showing;
  return true;
}

void AdSlot::closed() {
  // Only a shown advertisement is dropped; a loading or ready one stays.
  if (state_ == State::Showing) state_ = State::Empty;
}

void AdSlot::reset() {
  // The timer's function holds this slot, so it must not outlive it; the destructor comes here
  // too, when the kits may already be gone.
  if (timer_ && Kits::currentOrNull()) Kits::current().timers().cancel(timer_);
  timer_ = 0;
  state_ = State::Empty;
}

}  // namespace engine
