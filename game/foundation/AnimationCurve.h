#pragma once
#include <vector>

namespace game {

// A curve of keys with tangents, evaluated as cubic Hermite segments; held flat outside its keys.
class AnimationCurve {
 public:
  struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
  };

  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {}
  // (0, 0) to (1, 1), a straight line: the tweens' default.
  static AnimationCurve Default() { return AnimationCurve({{0, 0, 0, 1}, {1, 1, 1, 0}}); }

  bool empty() const { return keys_.empty(); }
  const std::vector<Keyframe>& keys() const { return keys_; }
  void setKeys(std::vector<Keyframe> keys) { keys_ = std::move(keys); }
  float Evaluate(float t) const;

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace game
