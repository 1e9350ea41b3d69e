/*
 * Runs each layer of a controller as a state machine of its own, with one table of parameters
 * shared by all layers. On update a layer either takes one transition, or advances its time, fires
 * clip events, follows next states and samples its clip. The setters only write the table, so
 * their effect waits for the next update, while play enters a state and samples it at once. Layers
 * point at states inside the controller, which controller_ keeps alive.
 */
#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
// Switches at most this many times per layer and frame, so states of length 0 cannot spin.
constexpr int kMaxSwitchesPerFrame = 8;
}

void Animator::setControllerName(const std::string& name) { setController(AnimatorController::load(name)); }

// The layers hold raw pointers into the old controller, so reset has to follow the swap before
// anything reads them. A null controller leaves no layers, and update then does nothing.
void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  reset();
}

void Animator::reset() {
  values_.clear();
  layers_.clear();
  if (!controller_) return;
  // A trigger starts unset whatever default the file gives it; only a bool takes its default.
  for (auto& p : controller_->parameters) values_[p.name] = p.defaultValue && p.type == AnimatorController::ParameterType::Bool;
  layers_.resize(controller_->layers.size());
  // Without an object there is nothing to pose, so the layers keep null states until onEnable
  // calls reset again.
  if (!gameObject()) return;
  for (size_t i = 0; i < layers_.size(); ++i) enter(i, controller_->layers[i].find(controller_->layers[i].defaultState), 0);
}

void Animator::onEnable() { reset(); }

// Checks the type as well as the name, so setTrigger on a bool parameter is refused with a warning
// and leaves the table alone.
bool Animator::known(const std::string& name, AnimatorController::ParameterType type) const {
  const AnimatorController::Parameter* p = controller_ ? controller_->parameter(name) : nullptr;
  if (p && p->type == type) return true;
  std::string owner = gameObject() ? gameObject()->name() : "?";
  Log::once("animator-param:" + (controller_ ? controller_->name : std::string()) + "/" + name, LogLevel::Warning,
            "animator of '" + owner + "': no " +
                (type == AnimatorController::ParameterType::Bool ? "bool" : "trigger") + " parameter '" + name + "'");
  return false;
}

void Animator::setTrigger(const std::string& name) {
  if (known(name, AnimatorController::ParameterType::Trigger)) values_[name] = true;
}

void Animator::resetTrigger(const std::string& name) {
  if (known(name, AnimatorController::ParameterType::Trigger)) values_[name] = false;
}

void Animator::setBool(const std::string& name, bool value) {
  if (known(name, AnimatorController::ParameterType::Bool)) values_[name] = value;
}

bool Animator::getBool(const std::string& name) const {
  if (!known(name, AnimatorController::ParameterType::Bool)) return false;
  auto it = values_.find(name);
  return it != values_.end() && it->second;
}

bool Animator::hasParameter(const std::string& name) const { return controller_ && controller_->parameter(name); }

int Animator::layerCount() const { return controller_ ? static_cast<int>(controller_->layers.size()) : 0; }

int Animator::layerIndex(const std::string& name) const {
  for (int i = 0; i < layerCount(); ++i)
    if (controller_->layers[i].name == name) return i;
  return -1;
}

bool Animator::hasState(int layer, const std::string& state) const {
  return layer >= 0 && layer < layerCount() && controller_->layers[layer].find(state);
}

// Samples right away, so the first pose of the state shows without waiting for a step. Time is in
// seconds here, not normalised.
void Animator::enter(size_t layer, const AnimatorController::State* s, double time) {
  layers_[layer] = {s, time};
  sampleLayer(layer);
}

void Animator::play(const std::string& state, int layer, float normalizedTime) {
  if (!controller_) return;
  if (layer < 0)
    for (int i = 0; i < layerCount() && layer < 0; ++i)
      if (hasState(i, state)) layer = i;
  // A layer that is still negative here means that no layer has the state; hasState refuses it
  // just like an index that is too large.
  if (!hasState(layer, state)) {
    Log::once("animator-state:" + controller_->name + "/" + state, LogLevel::Warning,
              "animator of '" + gameObject()->name() + "': no state '" + state + "'");
    return;
  }
  const AnimatorController::State* s = controller_->layers[layer].find(state);
  // Turns normalised time into seconds: 0.5 in a state of length 2 starts at 1.
  enter(static_cast<size_t>(layer), s, static_cast<double>(normalizedTime) * s->length);
}

AnimatorStateInfo Animator::currentState(int layer) const {
  if (layer < 0 || layer >= static_cast<int>(layers_.size()) || !layers_[layer].state) return {};
  const LayerState& l = layers_[layer];
  AnimatorStateInfo info;
  info.name = l.state->name;
  info.length = l.state->length;
  info.loop = l.state->loop;
  info.speed = l.state->speed;
  // Neither clamped nor wrapped: time 1.25 in a state of length 0.5 gives 2.5. A state of length 0
  // counts as ended.
  info.normalizedTime = l.state->length > 0 ? static_cast<float>(l.time / l.state->length) : 1.0f;
  return info;
}

// Takes at most one transition and returns whether it did; update then skips step for this layer
// in that frame. A trigger is cleared in the shared table, so a later layer waiting for the same
// one no longer sees it. A trigger that fires nothing stays set until resetTrigger or reset.
bool Animator::tryTransitions(size_t layer) {
  const auto& def = controller_->layers[layer];
  const AnimatorController::State* now = layers_[layer].state;
  // Transitions from any state come first, then those of the current state, each in file order.
  for (int pass = 0; pass < 2; ++pass)
    for (const auto& t : def.transitions) {
      bool fromAny = t.from.empty();
      if (fromAny != (pass == 0)) continue;
      if (!fromAny && (!now || t.from != now->name)) continue;
      if (fromAny && now && t.to == now->name) continue;  // would restart itself every frame
      if (!t.trigger.empty() && !values_[t.trigger]) continue;
      // True when there are no bools, which leaves the trigger as the only condition.
      bool ok = std::all_of(t.bools.begin(), t.bools.end(), [&](auto& b) { return values_[b.first] == b.second; });
      if (!ok) continue;
      if (!t.trigger.empty()) values_[t.trigger] = false;  // a trigger is used up by the transition it fires
      enter(layer, def.find(t.to), 0);
      return true;
    }
  return false;
}

void Animator::step(size_t layer, double dt) {
  LayerState& l = layers_[layer];
  if (!l.state) return;
  double from = l.time;
  l.time += dt * l.state->speed;
  if (l.state->clip && dt > 0) {
    WrapMode mode = l.state->loop ? WrapMode::Loop : WrapMode::Once;
    // An event may destroy this component, so the Ref is tested before the work goes on.
    Ref<Component> alive(this);
    l.state->clip->fireEvents(*gameObject(), from, l.time, mode);
    if (!alive) return;
  }
  const auto& def = controller_->layers[layer];
  // Time past the end carries over: a state of length 1 at time 1.05 hands about 0.05 to its next
  // state. That state may already be over as well, hence the loop.
  for (int i = 0; i < kMaxSwitchesPerFrame; ++i) {
    LayerState& cur = layers_[layer];
    // Summed frame times can fall a hair short of the length; the tolerance keeps that from
    // holding the state for another frame.
    if (cur.state->loop || cur.state->next.empty() || cur.time < cur.state->length - 1e-6) break;
    double over = std::max(0.0, cur.time - cur.state->length);
    enter(layer, def.find(cur.state->next), 0);
    layers_[layer].time = over;
  }
  sampleLayer(layer);
}

// update visits the layers in index order, so where two clips drive the same property the later
// layer's value stays.
void Animator::sampleLayer(size_t layer) {
  const LayerState& l = layers_[layer];
  if (!l.state || !l.state->clip || !gameObject()) return;
  WrapMode mode = l.state->loop ? WrapMode::Loop : WrapMode::Once;
  l.state->clip->sample(*gameObject(), l.state->clip->wrapTime(l.time, mode));
}

void Animator::update() {
  if (!controller_) return;
  // This speed scales all layers alike; step multiplies it by the speed of each state.
  double dt = (unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()) * speed;
  Ref<Component> alive(this);
  for (size_t i = 0; i < layers_.size() && alive; ++i) {
    if (tryTransitions(i)) continue;
    step(i, dt);
  }
}

}  // namespace engine
