/*
 * Builds the ready-made tweens for transforms, colours, alphas and fills, and forwards bulk
 * actions to the current manager. A shortcut wraps a getter and a setter in a property tween;
 * start then binds it, hands ownership to the manager and returns a weak handle. Punches and
 * shakes instead compute a whole path of offsets up front and add it to the start value. The
 * getters and setters hold bare pointers, so the binding made in start is what ties a tween to the
 * life of its target.
 */
#include "engine/anim/Tweens.h"

#include <cmath>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace engine {

namespace {

enum Property { kPosition = 0, kScale = 1, kRotation = 2 };

// Signed turn from one angle to another, within -180 to 180. From 350 to 10 the remainder is -340,
// which is below -180 and becomes 20; from 10 to 350 it is 340 and becomes -20.
float shortestDelta(float from, float to) {
  float d = std::fmod(to - from, 360.0f);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return d;
}

// Straight runs through equally timed points, from the first to the last.
std::function<Vec3(float)> waypoints(std::vector<Vec3> points) {
  // Needs at least two points, since size() - 2 is unsigned and would wrap. With four points, t =
  // 0.5 gives x = 1.5, so the result lies halfway between points 1 and 2. At t = 1, x is 3 and the
  // index is held at 2, which yields the last point without reading past the end.
  return [points](float t) {
    float x = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(points.size() - 1);
    size_t i = std::min(static_cast<size_t>(x), points.size() - 2);
    return Vec3::lerp(points[i], points[i + 1], x - static_cast<float>(i));
  };
}

// A punch: waypoints swinging to alternate sides and shrinking to nothing, equally timed;
// the swings against the punch are scaled by the elasticity.
std::function<Vec3(float)> punchPath(Vec3 punch, int vibrato, float elasticity) {
  // Zero or negative counts still give one swing, which also keeps the division by n below valid.
  int n = std::max(1, vibrato);
  float back = std::clamp(elasticity, 0.0f, 1.0f);
  std::vector<Vec3> points;
  points.reserve(n + 2);
  // The zero offsets at both ends make the tween leave from the start value and come back to it.
  points.push_back({});
  for (int i = 1; i <= n; ++i) {
    // With four swings and elasticity 0.5, m runs 1, 0.75, 0.5, 0.25 and the waypoints are 1,
    // -0.375, 0.5 and -0.125 times the punch.
    float m = static_cast<float>(n - i + 1) / n;
    points.push_back(punch * (i % 2 == 1 ? m : -m * back));
  }
  points.push_back({});
  return waypoints(std::move(points));
}

// A shake: jolts at random angles, each roughly opposite the last, through equally timed waypoints.
std::function<Vec3(float)> shakePath(Vec3 strength, float duration, int vibrato, float randomness, bool fadeOut) {
  // Here vibrato counts jolts per second, while in a punch it is the total: 10 over half a second
  // gives 5 jolts. Very short shakes still get two.
  int n = std::max(2, static_cast<int>(std::lround(std::max(1, vibrato) * duration)));
  std::vector<Vec3> points;
  points.reserve(n + 2);
  points.push_back({});
  // The random values are drawn when the tween is made, not when it starts, so the finished path
  // is fixed and every pass over it shows the same jolts.
  float angle = Random::range(0.0f, 360.0f);
  float spread = std::clamp(randomness, 0.0f, 180.0f);
  for (int i = 0; i < n; ++i) {
    // A randomness of 0 turns exactly 180 degrees each time, so the shake stays on one line; 90
    // turns by anything from 90 to 270 degrees.
    if (i > 0) angle += 180 + Random::range(-spread, spread);
    // With five jolts and fading on, the strengths run 1, 0.8, 0.6, 0.4, 0.2, and the closing zero
    // point finishes the decay.
    float m = fadeOut ? static_cast<float>(n - i) / n : 1.0f;
    float a = angle * kDeg2Rad;
    // Depth has its own random factor, as the angle covers only x and y. It is drawn even when
    // strength.z is zero, so the number of random values used does not depend on the strength.
    float zSign = Random::range(-1.0f, 1.0f);
    points.push_back({std::cos(a) * strength.x * m, std::sin(a) * strength.y * m, zSign * strength.z * m});
  }
  points.push_back({});
  return waypoints(std::move(points));
}

// The returned function keeps the bare pointer, so a tween using it must be bound to this
// transform. Any value other than scale or rotation means position, here and in setter.
std::function<Vec3()> getter(Transform* t, int property) {
  switch (property) {
    case kScale: return [t] { return t->localScale(); };
    case kRotation: return [t] { return t->localEulerAngles(); };
    default: return [t] { return t->localPosition(); };
  }
}

std::function<void(Vec3)> setter(Transform* t, int property) {
  switch (property) {
    case kScale: return [t](Vec3 v) { t->setLocalScale(v); };
    case kRotation: return [t](Vec3 v) { t->setLocalEulerAngles(v); };
    default: return [t](Vec3 v) { t->setLocalPosition(v); };
  }
}

// Passes its argument through, null included. A null leaves the tween running but unbound, so it
// does not end by itself when its target goes; the warning is logged once per kind of target.
Component* componentOf(Component* c, const char* what) {
  if (!c)
    Log::once(std::string("tween-unbound:") + what, LogLevel::Warning,
              std::string("tween: a ") + what + " that is no component cannot be bound to its object");
  return c;
}

}  // namespace

// Common last step of the shortcuts. Without a manager nothing would own or step the tween, so it
// is dropped and an empty handle returned. A null target leaves it unbound, as sequences and the
// generic getter and setter form need.
Tween Tweens::start(std::shared_ptr<TweenCore> core, Object* target, GameObject* owner) {
  TweenManager* m = TweenManager::currentOrNull();
  if (!m) {
    Log::error("tween: no tween manager is running");
    return {};
  }
  if (target) core->bind(target, owner);
  // Taken before core is moved from. The handle does not keep the tween alive; the manager's list
  // does.
  std::weak_ptr<TweenCore> w = core;
  m->add(std::move(core));
  return Tween(w);
}

Tween Tweens::vector(Transform& t, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to,
                     float duration) {
  auto core = std::make_shared<PropertyTween<Vec3>>(std::move(get), std::move(set), to, duration);
  return start(core, &t, t.gameObject());
}

Tween Tweens::axis(Transform& t, std::function<float()> get, std::function<void(float)> set, float to,
                   float duration) {
  auto core = std::make_shared<PropertyTween<float>>(std::move(get), std::move(set), to, duration);
  return start(core, &t, t.gameObject());
}

Tween Tweens::move(Transform& t, Vec3 to, float duration) {
  Transform* p = &t;
  return vector(t, [p] { return p->position(); }, [p](Vec3 v) { p->setPosition(v); }, to, duration);
}

// The setter reads the position again at each step and replaces only x, so a moveY or other code
// can change the remaining axes at the same time.
Tween Tweens::moveX(Transform& t, float to, float duration) {
  Transform* p = &t;
  return axis(t, [p] { return p->position().x; },
              [p](float x) {
                Vec3 v = p->position();
                p->setPosition({x, v.y, v.z});
              },
              to, duration);
}

Tween Tweens::moveY(Transform& t, float to, float duration) {
  Transform* p = &t;
  return axis(t, [p] { return p->position().y; },
              [p](float y) {
                Vec3 v = p->position();
                p->setPosition({v.x, y, v.z});
              },
              to, duration);
}

Tween Tweens::localMove(Transform& t, Vec3 to, float duration) {
  Transform* p = &t;
  return vector(t, getter(p, kPosition), setter(p, kPosition), to, duration);
}

// Same scheme as moveX, but in the parent's space.
Tween Tweens::localMoveX(Transform& t, float to, float duration) {
  Transform* p = &t;
  return axis(t, [p] { return p->localPosition().x; },
              [p](float x) {
                Vec3 v = p->localPosition();
                p->setLocalPosition({x, v.y, v.z});
              },
              to, duration);
}

Tween Tweens::localMoveY(Transform& t, float to, float duration) {
  Transform* p = &t;
  return axis(t, [p] { return p->localPosition().y; },
              [p](float y) {
                Vec3 v = p->localPosition();
                p->setLocalPosition({v.x, y, v.z});
              },
              to, duration);
}

Tween Tweens::scale(Transform& t, Vec3 to, float duration) {
  Transform* p = &t;
  return vector(t, getter(p, kScale), setter(p, kScale), to, duration);
}

Tween Tweens::scale(Transform& t, float to, float duration) { return scale(t, Vec3{to, to, to}, duration); }

// World and local turns differ only in the accessors; the handling of the end angles is shared.
Tween Tweens::rotation(Transform& t, bool local, Vec3 euler, float duration, RotateMode mode) {
  Transform* p = &t;
  std::function<Vec3()> get = local ? getter(p, kRotation) : std::function<Vec3()>([p] { return p->eulerAngles(); });
  std::function<void(Vec3)> set =
      local ? setter(p, kRotation) : std::function<void(Vec3)>([p](Vec3 v) { p->setEulerAngles(v); });
  auto core = std::make_shared<PropertyTween<Vec3>>(std::move(get), std::move(set), euler, duration);
  if (mode == RotateMode::Shortest) {
    // A bare pointer, because a shared one stored in the tween's own callback would form a cycle
    // and the tween would never be freed.
    TweenCore* c = core.get();
    // The short way depends on the start angles, so the end is worked out in this callback rather
    // than here. A start of 350 with an end of 10 becomes 370: the turn goes 20 degrees forwards
    // instead of 340 back.
    core->setPrepare([c](Vec3& s, Vec3& e) {
      // Read inside the callback because the caller can set relative only after the tween has been
      // made.
      if (c->relative) return;  // an offset is turned as given
      e = {s.x + shortestDelta(s.x, e.x), s.y + shortestDelta(s.y, e.y), s.z + shortestDelta(s.z, e.z)};
    });
  }
  return start(core, &t, t.gameObject());
}

Tween Tweens::rotate(Transform& t, Vec3 euler, float duration, RotateMode mode) {
  return rotation(t, false, euler, duration, mode);
}

Tween Tweens::localRotate(Transform& t, Vec3 euler, float duration, RotateMode mode) {
  return rotation(t, true, euler, duration, mode);
}

// Each step takes the current colour and swaps its alpha, so changes made to red, green and blue
// meanwhile are kept.
Tween Tweens::fade(ColorTarget& target, float to, float duration) {
  ColorTarget* p = &target;
  auto core = std::make_shared<PropertyTween<float>>([p] { return p->color().a; },
                                                     [p](float a) { p->setColor(p->color().withAlpha(a)); }, to,
                                                     duration);
  // The target interface need not be a component, and only a component gives the tween an object
  // to be bound to and found by.
  Component* c = componentOf(dynamic_cast<Component*>(p), "colour target");
  return start(core, c, c ? c->gameObject() : nullptr);
}

Tween Tweens::fade(AlphaTarget& target, float to, float duration) {
  AlphaTarget* p = &target;
  auto core = std::make_shared<PropertyTween<float>>([p] { return p->alpha(); }, [p](float a) { p->setAlpha(a); },
                                                     to, duration);
  Component* c = componentOf(dynamic_cast<Component*>(p), "alpha target");
  return start(core, c, c ? c->gameObject() : nullptr);
}

// Writes the whole colour, alpha included, so a fade running on the same target would compete with
// it.
Tween Tweens::color(ColorTarget& target, Color to, float duration) {
  ColorTarget* p = &target;
  auto core = std::make_shared<PropertyTween<Color>>([p] { return p->color(); }, [p](Color v) { p->setColor(v); },
                                                     to, duration);
  Component* c = componentOf(dynamic_cast<Component*>(p), "colour target");
  return start(core, c, c ? c->gameObject() : nullptr);
}

Tween Tweens::fill(FillTarget& target, float to, float duration) {
  FillTarget* p = &target;
  auto core = std::make_shared<PropertyTween<float>>([p] { return p->fillAmount(); },
                                                     [p](float f) { p->setFillAmount(f); }, to, duration);
  Component* c = componentOf(dynamic_cast<Component*>(p), "fill target");
  return start(core, c, c ? c->gameObject() : nullptr);
}

// Base of the punches and shakes: the value shown is the start value plus path(e), with e running
// from 0 to 1. The end value passed to the tween is ignored by the shape function.
Tween Tweens::offsetPath(Transform& t, int property, float duration, std::function<Vec3(float)> path) {
  Transform* p = &t;
  auto core = std::make_shared<PropertyTween<Vec3>>(getter(p, property), setter(p, property), Vec3{}, duration);
  core->setShape([path](const Vec3& s, const Vec3&, float e) { return s + path(e); });
  // The waypoints are equally timed, and the default ease would crowd the swings towards the end
  // of the tween's time axis unevenly.
  core->ease = Ease::Linear;
  return start(core, &t, t.gameObject());
}

Tween Tweens::punchPosition(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity) {
  return offsetPath(t, kPosition, duration, punchPath(punch, vibrato, elasticity));
}

// The punch is added to the scale, not multiplied: 0.2 on a scale of 1 peaks at 1.2.
Tween Tweens::punchScale(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity) {
  return offsetPath(t, kScale, duration, punchPath(punch, vibrato, elasticity));
}

Tween Tweens::punchRotation(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity) {
  return offsetPath(t, kRotation, duration, punchPath(punch, vibrato, elasticity));
}

Tween Tweens::shakePosition(Transform& t, float duration, Vec3 strength, int vibrato, float randomness,
                            bool snapping, bool fadeOut) {
  Tween tw = offsetPath(t, kPosition, duration, shakePath(strength, duration, vibrato, randomness, fadeOut));
  return tw.setSnapping(snapping);
}

Tween Tweens::shakePosition(Transform& t, float duration, float strength, int vibrato, float randomness,
                            bool snapping, bool fadeOut) {
  // The z strength is zero, so a flat shake keeps its depth.
  return shakePosition(t, duration, Vec3{strength, strength, 0}, vibrato, randomness, snapping, fadeOut);
}

Tween Tweens::shakeRotation(Transform& t, float duration, float strength, int vibrato, float randomness,
                            bool fadeOut) {
  // Only the z turn matters on a flat screen: the path's second axis drives it.
  auto path = shakePath(Vec3{0, strength, 0}, duration, vibrato, randomness, fadeOut);
  // Moves the path's y offset to the z angle. As y is the sine of the jolt angle times the
  // strength, a strength of 90 at a jolt angle of 30 degrees turns by 45.
  return offsetPath(t, kRotation, duration, [path](float e) {
    Vec3 v = path(e);
    return Vec3{0, 0, v.y};
  });
}

Tween Tweens::shakeScale(Transform& t, float duration, float strength, int vibrato, float randomness,
                         bool fadeOut) {
  return offsetPath(t, kScale, duration, shakePath(Vec3{strength, strength, 0}, duration, vibrato, randomness,
                                                   fadeOut));
}

// A sequence has no target of its own, so it is started unbound.
Sequence Tweens::sequence() {
  auto core = std::make_shared<SequenceCore>();
  // start returns a plain tween handle, so the typed pointer for the Sequence handle is kept here.
  std::weak_ptr<SequenceCore> w = core;
  // An inactive handle means no manager took the core, which then dies on return; the caller gets
  // an empty sequence.
  if (!start(core, nullptr, nullptr).isActive()) return {};
  return Sequence(w);
}

// Like the other forwards below, does nothing and reports zero or false when no manager is
// running.
int Tweens::kill(const GameObject* go, bool includeChildren, bool complete) {
  TweenManager* m = TweenManager::currentOrNull();
  return m ? m->kill(go, includeChildren, complete) : 0;
}

int Tweens::killById(const std::string& id, bool complete) {
  TweenManager* m = TweenManager::currentOrNull();
  return m ? m->killById(id, complete) : 0;
}

int Tweens::complete(const GameObject* go, bool includeChildren) {
  TweenManager* m = TweenManager::currentOrNull();
  return m ? m->complete(go, includeChildren) : 0;
}

bool Tweens::isTweening(const GameObject* go, bool playingOnly) {
  TweenManager* m = TweenManager::currentOrNull();
  return m && m->isTweening(go, playingOnly);
}

}  // namespace engine
