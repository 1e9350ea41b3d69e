/*
 * Evaluates a keyed curve by finding the segment around t and blending its two ends; the search
 * relies on keys in ascending time order.
 */
#include "game/foundation/AnimationCurve.h"

#include <cstddef>

namespace game {

float AnimationCurve::Evaluate(float t) const {
  // Without keys the curve is the identity.
  if (keys_.empty()) return t;
  if (t <= keys_.front().time) return keys_.front().value;
  if (t >= keys_.back().time) return keys_.back().value;
  std::size_t i = 1;
  while (i < keys_.size() && keys_[i].time < t) ++i;
  const Keyframe& a = keys_[i - 1];
  const Keyframe& b = keys_[i];
  float span = b.time - a.time;
  if (span <= 0) return b.value;
  float s = (t - a.time) / span;
  float s2 = s * s, s3 = s2 * s;
  float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
  // Tangents are slopes per unit of time, so span scales them to the segment's 0 to 1 parameter.
  return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace game
