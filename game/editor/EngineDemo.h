#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
class GameObject;
class ObjectPool;
}  // namespace engine

namespace game {

// The developer scene "EngineDemo": a candy grid from a pool, a panel that pops open,
// texts in two languages, sparkles on click and a list to drag. It checks the engine by eye.
class EngineDemo : public engine::Component {
 public:
  static constexpr int kSize = 7;
  static constexpr float kPitch = 68;

  const char* typeName() const override { return "EngineDemo"; }
  void OpenPanel();
  void ClosePanel();

 protected:
  void awake() override;
  void update() override;
  void onDestroy() override;

 private:
  void makeCamera();
  void makeBoard();
  void makeInterface();
  void burstAt(engine::Vec2 screen);

  engine::Ref<engine::Camera> camera_;
  engine::ObjectPool* pool_ = nullptr;
  engine::Ref<engine::GameObject> board_;
  engine::Ref<engine::GameObject> panel_;
};

// Registers the scene with the scene manager.
void registerEngineDemoScene();

}  // namespace game
