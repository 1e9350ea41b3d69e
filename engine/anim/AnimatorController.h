#pragma once
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "engine/anim/AnimationClip.h"

namespace engine {

// The state machines an animator runs: parameters, and layers of states with transitions.
// Read from assets/anim/<name>.xml (root <animator>, docs/animation.md).
class AnimatorController {
 public:
  enum class ParameterType { Trigger, Bool };
  struct Parameter {
    std::string name;
    ParameterType type = ParameterType::Trigger;
    bool defaultValue = false;
  };
  struct State {
    std::string name;
    float length = 1;
    bool loop = false;
    float speed = 1;
    std::string next;  // entered when a state that does not loop reaches its end
    std::shared_ptr<const AnimationClip> clip;
  };
  // Fires when every condition holds: the trigger (if any) is set and each bool has its value.
  struct Transition {
    std::string from;  // "" is any state
    std::string to;
    std::string trigger;
    std::vector<std::pair<std::string, bool>> bools;
  };
  struct Layer {
    std::string name;
    std::vector<State> states;
    std::string defaultState;
    std::vector<Transition> transitions;
    const State* find(const std::string& state) const;
  };

  std::string name;
  std::vector<Parameter> parameters;
  std::vector<Layer> layers;

  const Parameter* parameter(const std::string& name) const;

  static std::shared_ptr<const AnimatorController> load(const std::string& name);
  static std::shared_ptr<AnimatorController> parseText(const std::string& xml, const std::string& source,
                                                       std::string& error);
  static void clearCache();

 private:
  static std::shared_ptr<AnimatorController> parse(const pugi::xml_node& root, const std::string& source,
                                                   std::string& error);
};

}  // namespace engine
