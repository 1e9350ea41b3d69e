#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/PropertyTween.h"
#include "engine/anim/Sequence.h"
#include "engine/anim/Tween.h"
#include "engine/anim/TweenManager.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/TweenTargets.h"

namespace engine {

enum class RotateMode {
  Shortest,   // each angle takes the short way round
  Beyond360,  // the end angles are used as given, so full turns are made
};

// The tween shortcuts. Each makes a tween bound to the object it animates, started in the next
// tween step; start values are read when it starts (after its delay). Default ease: OutQuad.
class Tweens {
 public:
  static Tween move(Transform& t, Vec3 to, float duration);
  static Tween moveX(Transform& t, float to, float duration);
  static Tween moveY(Transform& t, float to, float duration);
  static Tween localMove(Transform& t, Vec3 to, float duration);
  static Tween localMoveX(Transform& t, float to, float duration);
  static Tween localMoveY(Transform& t, float to, float duration);
  static Tween scale(Transform& t, Vec3 to, float duration);
  static Tween scale(Transform& t, float to, float duration);
  static Tween rotate(Transform& t, Vec3 euler, float duration, RotateMode mode = RotateMode::Shortest);
  static Tween localRotate(Transform& t, Vec3 euler, float duration, RotateMode mode = RotateMode::Shortest);

  // Alpha of a colour target (keeping its colour) or of an alpha target; colour; fill amount.
  static Tween fade(ColorTarget& target, float to, float duration);
  static Tween fade(AlphaTarget& target, float to, float duration);
  static Tween color(ColorTarget& target, Color to, float duration);
  static Tween fill(FillTarget& target, float to, float duration);

  // Damped swing about the start value and back to it; elasticity 0 swings only towards the punch.
  static Tween punchPosition(Transform& t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
  static Tween punchScale(Transform& t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
  static Tween punchRotation(Transform& t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
  // Random jolts (from the engine's random source) about the start value, ending on it.
  // A single strength shakes x and y (position, scale) or z (rotation).
  static Tween shakePosition(Transform& t, float duration, Vec3 strength, int vibrato = 10, float randomness = 90,
                             bool snapping = false, bool fadeOut = true);
  static Tween shakePosition(Transform& t, float duration, float strength = 1, int vibrato = 10,
                             float randomness = 90, bool snapping = false, bool fadeOut = true);
  static Tween shakeRotation(Transform& t, float duration, float strength = 90, int vibrato = 10,
                             float randomness = 90, bool fadeOut = true);
  static Tween shakeScale(Transform& t, float duration, float strength = 1, int vibrato = 10, float randomness = 90,
                          bool fadeOut = true);

  // Any float, Vec2, Vec3 or Color through a getter and a setter; bind it with setTarget.
  template <class T>
  static Tween to(std::function<T()> get, std::function<void(T)> set, T end, float duration);

  static Sequence sequence();

  // Tweens of an object (with children: also of the objects below it).
  static int kill(const GameObject* go, bool includeChildren = false, bool complete = false);
  static int killById(const std::string& id, bool complete = false);
  static int complete(const GameObject* go, bool includeChildren = false);
  static bool isTweening(const GameObject* go, bool playingOnly = false);

 private:
  static Tween start(std::shared_ptr<TweenCore> core, Object* target, GameObject* owner);
  static Tween vector(Transform& t, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to,
                      float duration);
  static Tween axis(Transform& t, std::function<float()> get, std::function<void(float)> set, float to,
                    float duration);
  static Tween rotation(Transform& t, bool local, Vec3 euler, float duration, RotateMode mode);
  static Tween offsetPath(Transform& t, int property, float duration, std::function<Vec3(float)> path);
};

template <class T>
Tween Tweens::to(std::function<T()> get, std::function<void(T)> set, T end, float duration) {
  auto core = std::make_shared<PropertyTween<T>>(std::move(get), std::move(set), end, duration);
  return start(core, nullptr, nullptr);
}

}  // namespace engine
