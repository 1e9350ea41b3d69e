#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/TweenCore.h"

namespace engine {

// A timeline of tweens, intervals and callbacks that plays as one tween.
class SequenceCore : public TweenCore {
 public:
  SequenceCore() { ease = Ease::Linear; }

  // Refused (false) once the sequence has started or when the tween is already placed elsewhere.
  bool append(const std::shared_ptr<TweenCore>& t);
  bool join(const std::shared_ptr<TweenCore>& t);
  bool insert(double at, const std::shared_ptr<TweenCore>& t);
  bool prepend(const std::shared_ptr<TweenCore>& t);
  bool appendInterval(double seconds);
  bool prependInterval(double seconds);
  bool appendCallback(std::function<void()> fn);
  bool insertCallback(double at, std::function<void()> fn);

  bool involves(const GameObject* go, bool includeChildren) const override;
  size_t itemCount() const { return items_.size(); }

 protected:
  void render(double from, double to, bool fireCallbacks) override;
  void onKilled() override;

 private:
  struct Item {
    double start = 0;
    std::shared_ptr<TweenCore> tween;  // or a callback
    std::function<void()> callback;
    int order = 0;
    double end() const { return start + (tween ? tween->delay + tween->fullDuration() : 0); }
  };
  bool accepts(const std::shared_ptr<TweenCore>& t) const;
  void place(double at, std::shared_ptr<TweenCore> t, std::function<void()> fn);
  void shift(double by);
  void rewindAll();
  // Plays the items from sequence time x0 to x1 (eased, within one loop).
  void sweep(double x0, double x1, bool inclusiveStart, bool fireCallbacks);
  double eased(double x) const;

  std::vector<Item> items_;
  double lastAppendStart_ = 0;
  int nextOrder_ = 0;
  bool rendered_ = false;
};

}  // namespace engine
