#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/ClipState.h"
#include "engine/core/Component.h"

namespace engine {

// Plays animation clips on its object: by name, with cross-fades, wrap modes and events that call
// named functions on the object's components. Advanced in its update, on scaled time unless
// unscaledTime; an object made inactive keeps the pose it had but stops its clips, so when enabled
// again (a pooled copy handed out anew) it plays its default clip from the start.
class ClipPlayer : public Component {
 public:
  const char* typeName() const override { return "ClipPlayer"; }

  // Template fields: the clip names (anim/<name>), the one played when the object is enabled.
  void setClips(std::vector<std::string> names);
  void setDefaultClip(std::string name) { defaultClip_ = std::move(name); }
  const std::string& defaultClip() const { return defaultClip_; }
  bool playAutomatically = true;
  WrapMode wrapMode = WrapMode::Default;  // for every clip without one of its own state
  bool unscaledTime = false;

  // Adds a clip under a name (its own when empty); a clip of the same name is replaced.
  void addClip(std::shared_ptr<const AnimationClip> clip, const std::string& name = "");
  bool hasClip(const std::string& name) const;
  ClipState* state(const std::string& name);
  size_t clipCount() const { return states_.size(); }

  // Plays a clip from its start and stops the others; "" plays the default clip.
  bool play(const std::string& name = "");
  // Fades the clip in over fadeLength seconds while the others fade out.
  bool crossFade(const std::string& name, float fadeLength = 0.3f);
  void stop();
  void stop(const std::string& name);
  bool isPlaying() const;
  bool isPlaying(const std::string& name) const;
  // Applies the enabled clips at their current times, blended by weight.
  void sample();
  // Applies one clip at a time of its own, whatever plays (no events).
  bool sampleAt(const std::string& name, float time);

 protected:
  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void update() override;

 private:
  ClipState* findOrLoad(const std::string& name);
  void advance(ClipState& s, double dt);

  std::vector<std::string> clipNames_;
  std::string defaultClip_;
  std::vector<std::unique_ptr<ClipState>> states_;
};

}  // namespace engine
