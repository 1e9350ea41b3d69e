#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/cash/services/BuffTimeItem.h"

namespace game {

// A timer object with a repeating action or a one-second count-down. `TimerItem` and `NTimerItem` are two
// classes of this one behaviour, each with its own list of live timers.
template <class Derived>
class TimerItemBase : public engine::Component {
 public:
  using Action = std::function<void()>;

  Action action;
  std::shared_ptr<BuffTimeItem> buffItem;
  int remainSec = 0;
  Action beginAction;
  Action pauseAction;

  static inline std::vector<engine::Ref<Derived>> timerDic;

  // `act` runs every `interval` seconds, the first time one interval after now.
  static Derived* CreateItem(Action act, float interval) {
    Derived* t = Make();
    t->action = std::move(act);
    t->Begin(interval, [t] {
      if (t->action) t->action();
    });
    return t;
  }
  // Every second the buff loses one second; when it has none left `afterAction` runs and the timer goes.
  static Derived* CreateCooldownItem(Action afterAction, std::shared_ptr<BuffTimeItem> item) {
    Derived* t = Make();
    t->action = std::move(afterAction);
    t->buffItem = std::move(item);
    t->Begin(1.0f, [t] { t->Tick(t->buffItem->remainSeconds); });
    return t;
  }
  // The same on a plain number of seconds.
  static Derived* CreateCooldownItem(Action afterAction, int seconds) {
    Derived* t = Make();
    t->action = std::move(afterAction);
    t->remainSec = seconds;
    t->Begin(1.0f, [t] { t->Tick(t->remainSec); });
    return t;
  }

  void RefreshSeconds(int seconds) { remainSec = seconds; }

  void DestoryTimer() {
    cancelInvoke();
    std::erase_if(timerDic, [this](const engine::Ref<Derived>& r) { return !r || r.get() == this; });
    engine::destroy(gameObject());
  }

 protected:
  static void PauseAll() {
    for (auto& t : Live())
      if (t->pauseAction) t->pauseAction();
  }
  static void ResumeAll() {
    for (auto& t : Live())
      if (t->beginAction) t->beginAction();
  }
  bool receivesFrameCalls() const override { return false; }

 private:
  static std::vector<engine::Ref<Derived>> Live() {
    std::erase_if(timerDic, [](const engine::Ref<Derived>& r) { return !r || r->isPendingDestroy(); });
    return timerDic;
  }
  static Derived* Make() {
    auto* go = engine::GameObject::create(Derived::kObjectName);
    engine::dontDestroyOnLoad(go);
    Derived* t = go->template addComponent<Derived>();
    timerDic.emplace_back(t);
    return t;
  }
  void Begin(float interval, Action tick) {
    beginAction = [this, interval, tick] {
      cancelInvoke();
      invokeRepeating(tick, interval, interval);
    };
    pauseAction = [this] { cancelInvoke(); };
    beginAction();
  }
  void Tick(int& seconds) {
    seconds -= 1;
    if (seconds > 0) return;
    Action end = action;
    DestoryTimer();
    if (end) end();
  }
};

}  // namespace game
