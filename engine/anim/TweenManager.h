#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/TweenCore.h"

namespace engine {

class Runtime;

// Owns the running tweens and advances them in the frame's tween phase, in the order they were made.
// A tween made during that phase first moves in the next frame.
class TweenManager {
 public:
  explicit TweenManager(Runtime& runtime);
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  static TweenManager& current();
  static TweenManager* currentOrNull();

  void add(std::shared_ptr<TweenCore> tween);
  // The tween phase: tweens whose target is gone die, the others move by their frame time.
  void update();

  // Tweens of an object (and of objects below it); returns how many were killed or completed.
  int kill(const GameObject* go, bool includeChildren = false, bool complete = false);
  int killById(const std::string& id, bool complete = false);
  int killAll(bool complete = false);
  int complete(const GameObject* go, bool includeChildren = false);
  int pause(const GameObject* go, bool includeChildren = false);
  int play(const GameObject* go, bool includeChildren = false);
  bool isTweening(const GameObject* go, bool playingOnly = false) const;
  // Running top-level tweens.
  size_t count() const;

 private:
  template <class F>
  int forEachOf(const GameObject* go, bool includeChildren, F&& f);

  Runtime& runtime_;
  int hook_ = 0;
  std::vector<std::shared_ptr<TweenCore>> tweens_;
  TweenManager* previous_ = nullptr;
};

}  // namespace engine
