#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "engine/anim/Ease.h"

namespace engine {

class GameObject;

// How a clip's time runs past its end.
enum class WrapMode { Default, Once, Loop, PingPong, ClampForever };

// What a curve drives on the object at its path.
enum class ClipProperty { LocalPosition, LocalScale, LocalEulerAngles, Active, Color, Alpha, Fill };

struct ClipKey {
  float time = 0;
  std::array<float, 4> value{};
  Ease ease = Ease::Linear;  // towards the next key
};

// Keys for one property (all its channels, or one channel such as "localPosition.y").
struct ClipCurve {
  std::string path;  // child path from the animated object, "" for the object itself
  ClipProperty property = ClipProperty::LocalPosition;
  int channel = -1;  // -1: every channel of the property
  bool step = false;  // hold each key's value until the next
  std::vector<ClipKey> keys;
  int channels() const;
  std::array<float, 4> evaluate(float time) const;
};

// A named function called on the animated object's components when the clip's time passes it.
struct ClipEvent {
  float time = 0;
  std::string function;
  std::string argument;
  enum class Type { None, String, Int, Float, Bool } type = Type::None;
};

// Keyframed curves and events over a length; read from assets/anim/<name>.xml (docs/animation.md).
class AnimationClip {
 public:
  std::string name;
  float length = 0;
  WrapMode wrapMode = WrapMode::Once;
  std::vector<ClipCurve> curves;
  std::vector<ClipEvent> events;  // by time

  // The clip file anim/<name> (cached); null, with the reason logged once, when missing or broken.
  static std::shared_ptr<const AnimationClip> load(const std::string& name);
  // A <clip> element; null with the reason in error.
  static std::shared_ptr<AnimationClip> parse(const pugi::xml_node& element, const std::string& source,
                                              std::string& error);
  static std::shared_ptr<AnimationClip> parseText(const std::string& xml, const std::string& source,
                                                  std::string& error);
  static void clearCache();

  // Applies every curve at a time of the clip (no events, no wrapping).
  void sample(GameObject& root, float time) const;
  // The clip's local time for a running time under a wrap mode.
  float wrapTime(double time, WrapMode mode) const;
  // Calls the events the running time passed going from `from` to `to` (forward only).
  void fireEvents(GameObject& target, double from, double to, WrapMode mode) const;
  // Calls an event's function on the target's components: their message handlers, then their
  // registered methods. An event nobody takes is logged once.
  void dispatch(GameObject& target, const ClipEvent& e) const;
  void sortEvents();
};

}  // namespace engine
