#pragma once
#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"

namespace engine {

// One clip of a clip player: where it is, how fast it runs, and how much it counts when clips blend.
struct ClipState {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;
  double time = 0;  // running time; the clip's own time is wrapped from it
  float speed = 1;
  float weight = 1;
  bool enabled = false;
  WrapMode wrapMode = WrapMode::Default;  // Default: the clip's own mode
  // Cross-fade: the weight moves towards fadeTo by fadeRate per second; at 0 the state stops.
  float fadeTo = 1;
  float fadeRate = 0;

  float length() const { return clip ? clip->length : 0; }
  WrapMode effectiveWrap() const {
    return wrapMode == WrapMode::Default && clip ? clip->wrapMode : (wrapMode == WrapMode::Default ? WrapMode::Once : wrapMode);
  }
  float localTime() const { return clip ? clip->wrapTime(time, effectiveWrap()) : 0; }
  float normalizedTime() const { return length() > 0 ? static_cast<float>(time / length()) : 1; }
  void setNormalizedTime(float t) { time = t * length(); }
};

}  // namespace engine
