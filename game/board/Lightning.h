#pragma once
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class LineRenderer;
class Transform;
}  // namespace engine

namespace game {

// A flickering line between two objects; it fades out and goes once either end is gone.
class Lightning : public engine::Component {
 public:
  engine::Vec3 a{};
  engine::Vec3 b{};
  int bend = 2;
  std::vector<engine::Vec3> bendPoint;
  engine::Color color = engine::Color::white();
  bool destroing = false;
  float distance = 0;
  // The two ends (`start` is the engine's start hook, so the ends carry the word Transform).
  engine::Ref<engine::Transform> endTransform;
  float frequency = 20;
  float lastTime = -100;
  engine::Ref<engine::LineRenderer> line;
  std::string sortingLayer = "Default";
  int sortingOrder = 50;
  engine::Ref<engine::Transform> startTransform;

  const char* typeName() const override { return "Lightning"; }

  // A new line from the board's content table, under the slot group, one unit nearer the camera.
  static Lightning* CreateLightning(int bendCount, engine::Transform* from, engine::Transform* to, engine::Color c);
  void Remove() { FadeOutOnce(); }

 protected:
  void start() override;
  void update() override;

 private:
  void FadeOutOnce();
  engine::Routine FadeOut();
};

}  // namespace game
