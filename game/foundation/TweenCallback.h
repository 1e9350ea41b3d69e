#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/TemplateCalls.h"

namespace game {

// One entry of a finish list: a call, run once and dropped when one-shot.
struct TweenCallback {
  std::function<void()> fn;
  bool oneShot = false;
};
using TweenCallbackRef = std::shared_ptr<TweenCallback>;

// The finish list of a tween or a spring: entries added by code, plus the calls a template bound
// (which stay for every finish).
class TweenCallbackList : public engine::TemplateCalls {
 public:
  std::vector<TweenCallbackRef> entries;

  void runTemplateCalls() const { invokeTemplateCalls({}); }
  bool contains(const TweenCallbackRef& e) const;
  void add(const TweenCallbackRef& e) {
    if (e && !contains(e)) entries.push_back(e);
  }
  void remove(const TweenCallbackRef& e);
};

}  // namespace game
