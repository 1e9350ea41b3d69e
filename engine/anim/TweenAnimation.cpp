/*
 * Turns the component's settings into a live tween and steers it through one handle. The tween is
 * built in make when play or restart finds no active one; otherwise the existing tween is reused.
 * Disabling kills it, so the next enable with autoPlay builds a new one from the current settings.
 */
#include "engine/anim/TweenAnimation.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

Tween TweenAnimation::make() {
  GameObject& go = target ? *target : *gameObject();
  Transform& t = go.transform();
  auto mode = beyond360 ? RotateMode::Beyond360 : RotateMode::Shortest;
  Tween made;
  switch (kind) {
    case Kind::Move: made = Tweens::move(t, to, duration); break;
    case Kind::LocalMove: made = Tweens::localMove(t, to, duration); break;
    case Kind::Scale: made = Tweens::scale(t, to, duration); break;
    case Kind::Rotate: made = Tweens::rotate(t, to, duration, mode); break;
    case Kind::LocalRotate: made = Tweens::localRotate(t, to, duration, mode); break;
    case Kind::Fade:
      // An alpha target is preferred; a colour target is the fallback when there is none.
      if (auto* a = go.getComponent<AlphaTarget>())
        made = Tweens::fade(*a, toValue, duration);
      else if (auto* c = go.getComponent<ColorTarget>())
        made = Tweens::fade(*c, toValue, duration);
      break;
    case Kind::Color:
      if (auto* c = go.getComponent<ColorTarget>()) made = Tweens::color(*c, toColor, duration);
      break;
    case Kind::Fill:
      if (auto* f = go.getComponent<FillTarget>()) made = Tweens::fill(*f, toValue, duration);
      break;
  }
  // A missing component leaves the handle empty, which reads as inactive. The warning is keyed by
  // object name, so objects sharing a name share one warning.
  if (!made.isActive()) {
    Log::once("tween-animation:" + go.name(), LogLevel::Warning,
              "tween animation on '" + go.name() + "' has nothing to drive");
    return made;
  }
  // Kept after its end so a restart replays it from the values it started with.
  made.setDelay(delay).setEase(ease).setLoops(loops, loopType).setRelative(relative).setUnscaledTime(unscaledTime);
  made.setAutoKill(false);
  if (!id.empty()) made.setId(id);
  return made;
}

void TweenAnimation::play() {
  // A finished tween is kept and still counts as active, so a new one is built only after a kill
  // or when nothing could be driven before.
  if (tween_.isActive())
    tween_.play();
  else
    tween_ = make();
}

void TweenAnimation::restart() {
  if (tween_.isActive())
    tween_.restart();
  else
    tween_ = make();
}

void TweenAnimation::pause() { tween_.pause(); }
void TweenAnimation::complete() { tween_.complete(); }
void TweenAnimation::kill() { tween_.kill(); }

void TweenAnimation::onEnable() {
  if (autoPlay) restart();
}

// Stops without completing, so the object stays where it was. A relative move by 10 cut off at 4
// runs from 4 to 14 after the next enable, if nothing else moved it.
void TweenAnimation::onDisable() { tween_.kill(); }

}  // namespace engine
