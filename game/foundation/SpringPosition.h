#pragma once
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace game {

// Pulls its object to a target position, a little less each frame, and calls back when there.
class SpringPosition : public engine::Component {
 public:
  using OnFinished = std::function<void()>;
  const char* typeName() const override { return "SpringPosition"; }

  // The spring whose listeners are being told, else null.
  static inline SpringPosition* current = nullptr;

  engine::Vec3 target;
  float strength = 10;
  bool worldSpace = false;
  bool ignoreTimeScale = false;
  OnFinished onFinished;
  engine::GameObject* eventReceiver = nullptr;
  std::string callWhenFinished;

  static SpringPosition* Begin(engine::GameObject* go, engine::Vec3 pos, float strength);
  // The fraction of the way a spring of this strength moves in deltaTime seconds.
  static float SpringFraction(float strength, float deltaTime);

 protected:
  void start() override;
  void update() override;

 private:
  void NotifyListeners();
  engine::Transform* mTrans = nullptr;
  float mThreshold = 0;
};

}  // namespace game
