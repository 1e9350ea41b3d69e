#pragma once
#include <array>
#include <string>

#include "engine/anim/AnimationClip.h"

namespace engine {

class GameObject;

// Reads and writes the properties curves drive.
class ClipBinding {
 public:
  static GameObject* resolve(GameObject& root, const std::string& path);
  static std::array<float, 4> read(GameObject& go, ClipProperty property);
  static void write(GameObject& go, ClipProperty property, const std::array<float, 4>& value);
  // Writes one curve's value, keeping channels the curve does not drive.
  static void apply(GameObject& root, const ClipCurve& curve, const std::array<float, 4>& value);
  static int channels(ClipProperty property);
};

}  // namespace engine
