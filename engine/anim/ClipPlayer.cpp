/*
 * Plays clips by name, one alone or several mixed by weight during a cross-fade. play, crossFade
 * and stop set up the clip states; update then advances the running ones, samples the mix and
 * retires those that have ended or faded out. states_ owns its entries through unique_ptr, so a
 * pointer to an entry stays good when the vector grows.
 */
#include "engine/anim/ClipPlayer.h"

#include <algorithm>
#include <map>

#include "engine/anim/ClipBinding.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

void ClipPlayer::setClips(std::vector<std::string> names) {
  clipNames_ = std::move(names);
  for (auto& n : clipNames_) findOrLoad(n);
}

// A known name keeps its ClipState and only gets the new clip, so time, weight and pointers to the
// state survive.
void ClipPlayer::addClip(std::shared_ptr<const AnimationClip> clip, const std::string& name) {
  if (!clip) return;
  std::string key = name.empty() ? clip->name : name;
  if (ClipState* s = state(key)) {
    s->clip = std::move(clip);
    return;
  }
  auto s = std::make_unique<ClipState>();
  s->name = key;
  s->clip = std::move(clip);
  states_.push_back(std::move(s));
  // The first clip added becomes the default when none has been set.
  if (defaultClip_.empty()) defaultClip_ = key;
}

ClipState* ClipPlayer::state(const std::string& name) {
  for (auto& s : states_)
    if (s->name == name) return s.get();
  return nullptr;
}

bool ClipPlayer::hasClip(const std::string& name) const {
  return std::any_of(states_.begin(), states_.end(), [&](auto& s) { return s->name == name; });
}

ClipState* ClipPlayer::findOrLoad(const std::string& name) {
  if (ClipState* s = state(name)) return s;
  if (auto clip = AnimationClip::load(name)) {
    addClip(clip, name);
    return state(name);
  }
  return nullptr;
}

// Names that already have a state return at once, so only clips that failed to load in setClips
// are tried again.
void ClipPlayer::awake() {
  for (auto& n : clipNames_) findOrLoad(n);
}

// A clip that is already playing is left alone. onDisable stops them all, so enabling the object
// again starts the default clip from 0.
void ClipPlayer::onEnable() {
  if (playAutomatically && !defaultClip_.empty() && !isPlaying()) play(defaultClip_);
}

void ClipPlayer::onDisable() { stop(); }

bool ClipPlayer::play(const std::string& name) {
  const std::string& want = name.empty() ? defaultClip_ : name;
  ClipState* target = want.empty() ? nullptr : findOrLoad(want);
  if (!target) {
    Log::once("clip-play:" + gameObject()->name() + "/" + want, LogLevel::Warning,
              "'" + gameObject()->name() + "' has no clip '" + want + "' to play");
    return false;
  }
  for (auto& s : states_) s->enabled = false;
  target->enabled = true;
  target->time = 0;
  target->weight = 1;
  target->fadeRate = 0;
  // The replacement stays in the state, so changing the player's wrapMode later does not reach a
  // state that has taken it.
  if (target->wrapMode == WrapMode::Default) target->wrapMode = wrapMode;
  // Shows the first pose now instead of at the next update.
  sample();
  return true;
}

bool ClipPlayer::crossFade(const std::string& name, float fadeLength) {
  if (fadeLength <= 0) return play(name);
  ClipState* target = findOrLoad(name);
  // play handles the failure: it logs the warning and returns false, or starts the default clip if
  // the name is empty.
  if (!target) return play(name);
  // A clip that is still running keeps its time and weight, so fading back to it does not jump.
  if (!target->enabled) {
    target->enabled = true;
    target->time = 0;
    target->weight = 0;
    if (target->wrapMode == WrapMode::Default) target->wrapMode = wrapMode;
  }
  target->fadeTo = 1;
  // Weight per second: a fade of 0.25 gives 4, so a frame of 0.05 moves the weight by 0.2.
  target->fadeRate = 1 / fadeLength;
  for (auto& s : states_) {
    if (s.get() == target || !s->enabled) continue;
    s->fadeTo = 0;
    s->fadeRate = 1 / fadeLength;
  }
  return true;
}

void ClipPlayer::stop() {
  for (auto& s : states_) {
    s->enabled = false;
    s->time = 0;
  }
}

void ClipPlayer::stop(const std::string& name) {
  if (ClipState* s = state(name)) {
    s->enabled = false;
    s->time = 0;
  }
}

bool ClipPlayer::isPlaying() const {
  return std::any_of(states_.begin(), states_.end(), [](auto& s) { return s->enabled; });
}

bool ClipPlayer::isPlaying(const std::string& name) const {
  return std::any_of(states_.begin(), states_.end(), [&](auto& s) { return s->enabled && s->name == name; });
}

void ClipPlayer::advance(ClipState& s, double dt) {
  double from = s.time;
  s.time += dt * s.speed;
  WrapMode mode = s.effectiveWrap();
  // These modes hold at the end, and update relies on time reaching the length exactly to see that
  // Once is over. Other modes let time run on.
  if (mode == WrapMode::Once || mode == WrapMode::ClampForever) s.time = std::min(s.time, static_cast<double>(s.length()));
  s.time = std::max(0.0, s.time);
  // Events fire only while the clip runs forwards.
  if (s.clip && s.speed > 0) s.clip->fireEvents(*gameObject(), from, s.time, mode);
  if (s.fadeRate > 0) {
    float step = static_cast<float>(s.fadeRate * dt);
    // The clamp makes the weight land exactly on fadeTo, which the equality test below depends on.
    // The step uses dt without the clip's speed, so a slow clip fades as fast as any other.
    s.weight = s.weight < s.fadeTo ? std::min(s.fadeTo, s.weight + step) : std::max(s.fadeTo, s.weight - step);
    if (s.weight == s.fadeTo) s.fadeRate = 0;
  }
}

void ClipPlayer::update() {
  double dt = unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
  Ref<Component> alive(this);
  // Taken before events can run, so a clip started by an event is sampled in this frame but not
  // advanced until the next.
  std::vector<ClipState*> running;
  for (auto& s : states_)
    if (s->enabled) running.push_back(s.get());
  for (ClipState* s : running) {
    advance(*s, dt);
    if (!alive) return;  // an event destroyed us
  }
  // Has to come before the loop below, which disables ended clips; otherwise the final pose of a
  // Once clip would not be written.
  sample();
  for (ClipState* s : running) {
    bool ended = s->effectiveWrap() == WrapMode::Once && s->time >= s->length();
    bool faded = s->fadeTo == 0 && s->weight <= 0;
    if (ended || faded) {
      s->enabled = false;
      s->weight = 1;
      s->fadeTo = 1;
      s->fadeRate = 0;
    }
  }
}

void ClipPlayer::sample() {
  std::vector<ClipState*> on;
  for (auto& s : states_)
    if (s->enabled && s->clip && s->weight > 0) on.push_back(s.get());
  if (on.empty()) return;
  GameObject& root = *gameObject();
  // One clip at full weight needs no blending and writes straight to the object.
  if (on.size() == 1 && on[0]->weight >= 0.999f) {
    on[0]->clip->sample(root, on[0]->localTime());
    return;
  }
  struct Blend {
    std::array<float, 4> sum{}, weight{};
  };
  // Keyed by path and property, so curves of different clips that drive the same thing meet in one
  // entry.
  std::map<std::pair<std::string, int>, Blend> blends;
  for (ClipState* s : on) {
    float t = s->localTime();
    for (const ClipCurve& c : s->clip->curves) {
      auto v = c.evaluate(t);
      Blend& b = blends[{c.path, static_cast<int>(c.property)}];
      int n = ClipBinding::channels(c.property);
      for (int i = 0; i < n; ++i) {
        // A curve with its own channel adds only to that slot, from v[0]; the others add to all
        // slots of the property.
        if (c.channel >= 0 && c.channel != i) continue;
        b.sum[i] += s->weight * v[c.channel >= 0 ? 0 : i];
        b.weight[i] += s->weight;
      }
    }
  }
  for (auto& [key, b] : blends) {
    GameObject* go = ClipBinding::resolve(root, key.first);
    if (!go) continue;
    auto property = static_cast<ClipProperty>(key.second);
    auto now = ClipBinding::read(*go, property);
    // Weights 1 and 0.5 with values 2 and 8 give 6 / 1.5 = 4. A lone weight of 0.25 with value 8
    // over an own value of 4 gives 3 + 2 = 5.
    for (int i = 0; i < 4; ++i) {
      if (b.weight[i] <= 0) continue;
      // Below full weight the property keeps part of its own value.
      now[i] = b.weight[i] >= 1 ? b.sum[i] / b.weight[i] : now[i] * (1 - b.weight[i]) + b.sum[i];
    }
    // The clips alone decide here, without the object's present state: value 1 at weight 0.3 gives
    // 0.3 / 0.3 = 1 and switches on, where the mix above would leave an inactive object at 0.3.
    if (property == ClipProperty::Active) now[0] = b.sum[0] / b.weight[0] >= 0.5f ? 1.0f : 0.0f;
    ClipBinding::write(*go, property, now);
  }
}

// Poses the object once without touching the state's own time or whether it is playing. Times
// outside the clip are clamped to its ends.
bool ClipPlayer::sampleAt(const std::string& name, float time) {
  ClipState* s = findOrLoad(name);
  if (!s || !s->clip) return false;
  s->clip->sample(*gameObject(), std::clamp(time, 0.0f, s->length()));
  return true;
}

}  // namespace engine
