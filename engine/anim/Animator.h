#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"

namespace engine {

// Where a layer of an animator is.
struct AnimatorStateInfo {
  std::string name;          // "" when the animator has no such layer or no controller
  float normalizedTime = 0;  // time / length; past 1 once a state ends, the loop count for loops
  float length = 0;
  bool loop = false;
  float speed = 1;
  bool isName(const std::string& n) const { return !name.empty() && name == n; }
};

// The animator stand-in: runs its controller's layers, switches states on triggers and bools (at
// once; there are no blended transitions), and drives each state's clip on the object. Parameters
// and states start afresh each time the object is enabled. Advanced in its update.
class Animator : public Component {
 public:
  const char* typeName() const override { return "Animator"; }

  // Template field: the controller file anim/<name>.
  void setControllerName(const std::string& name);
  void setController(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* controller() const { return controller_.get(); }
  float speed = 1;
  bool unscaledTime = false;

  void setTrigger(const std::string& name);
  void resetTrigger(const std::string& name);
  void setBool(const std::string& name, bool value);
  bool getBool(const std::string& name) const;
  bool hasParameter(const std::string& name) const;

  // Enters a state from its start (or at a normalised time); layer -1 takes the first layer that has it.
  void play(const std::string& state, int layer = -1, float normalizedTime = 0);
  AnimatorStateInfo currentState(int layer = 0) const;
  bool isInTransition(int /*layer*/ = 0) const { return false; }
  int layerCount() const;
  int layerIndex(const std::string& name) const;
  bool hasState(int layer, const std::string& state) const;

 protected:
  void onEnable() override;
  void update() override;

 private:
  struct LayerState {
    const AnimatorController::State* state = nullptr;
    double time = 0;
  };
  void reset();
  void enter(size_t layer, const AnimatorController::State* s, double time);
  bool tryTransitions(size_t layer);
  void step(size_t layer, double dt);
  void sampleLayer(size_t layer);
  bool known(const std::string& name, AnimatorController::ParameterType type) const;

  std::shared_ptr<const AnimatorController> controller_;
  std::map<std::string, bool> values_;  // triggers and bools
  std::vector<LayerState> layers_;
};

}  // namespace engine
