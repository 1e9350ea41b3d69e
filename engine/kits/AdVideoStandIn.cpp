/*
 * Runs a full-screen advertisement as a count-down with buttons. open fills the panel and records
 * it as the one showing, update counts down and reports the end once, and each way out goes
 * through close, which reports the outcome once.
 */
#include "engine/kits/AdVideoStandIn.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/kits/KitSettings.h"
#include "engine/kits/StandInView.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
Ref<AdVideoStandIn> gShowing;
}

AdVideoStandIn* AdVideoStandIn::open(Spec spec) {
  auto* panel = makeStandInView<AdVideoStandIn>(kTemplate);
  if (!panel) {
    if (spec.closed) spec.closed(false);
    return nullptr;
  }
  panel->spec_ = std::move(spec);
  panel->remaining_ = panel->spec_.seconds;
  panel->refresh();
  gShowing = panel;
  return panel;
}

AdVideoStandIn* AdVideoStandIn::showing() { return gShowing.get(); }

void AdVideoStandIn::start() {
  if (ButtonSkip) ButtonSkip->gameObject()->setActive(spec_.rewarded);
  if (TextFinish) TextFinish->setText(spec_.rewarded ? "finish" : "close");
  if (spec_.started) spec_.started();
  refresh();
}

void AdVideoStandIn::update() {
  if (closing_) return;
  // Unscaled time keeps the count-down independent of the game's time scale.
  remaining_ = std::max(0.0, remaining_ - Time::unscaledDeltaTime());
  if (remaining_ <= 0 && !ended_) {
    ended_ = true;
    if (spec_.ended) spec_.ended();
  }
  refresh();
  const std::string outcome = KitSettings::current().getString("ads/outcome", "none");
  if (outcome == "skip")
    close(false);
  else if (outcome == "complete" && ended_)
    close(true);
}

void AdVideoStandIn::refresh() {
  // Rounded up, so 4.2 seconds left reads 5 and the text goes blank only at zero.
  if (TextCountdown) TextCountdown->setText(remaining_ > 0 ? std::to_string(static_cast<int>(std::ceil(remaining_))) : "");
  if (ButtonFinish) ButtonFinish->setInteractable(remaining_ <= 0);
  if (TextCaption) TextCaption->setText(spec_.caption);
}

void AdVideoStandIn::OnPressSkip() { close(false); }

void AdVideoStandIn::OnPressFinish() {
  if (remaining_ <= 0) close(true);
}

void AdVideoStandIn::OnPressAd() {
  if (spec_.clicked) spec_.clicked();
}

void AdVideoStandIn::close(bool watched) {
  if (closing_) return;
  // Set before anything else, so a second press, or an update before the object is gone, cannot
  // report the close twice.
  closing_ = true;
  // An interstitial has nothing to earn: closing it after its count-down is all there is.
  watched = watched && spec_.rewarded;
  World::current().destroy(gameObject());
  // Cleared before the callback, so that showing no longer names this panel and the callback may
  // open the next one.
  if (gShowing == this) gShowing.reset();
  auto closed = std::move(spec_.closed);
  if (closed) closed(watched);
}

}  // namespace engine
