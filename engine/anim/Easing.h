#pragma once
#include <optional>
#include <span>
#include <string_view>
#include <utility>

#include "engine/anim/Ease.h"

namespace engine {

// The standard easing curves over a normalised time in [0, 1].
class Easing {
 public:
  static constexpr float kDefaultOvershoot = 1.70158f;

  // Back curves take the overshoot; the others ignore it.
  static float evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot);
  // "OutBack", "InOutCubic", ... as templates and clip files write them.
  static std::optional<Ease> parse(std::string_view name);
  static const char* name(Ease ease);
  // Every curve by that name.
  static std::span<const std::pair<const char*, Ease>> names();

 private:
  static float outBounce(float t);
  static float inElastic(float t, float period);
};

}  // namespace engine
