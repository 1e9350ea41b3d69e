#pragma once
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace game {

// Keeps the camera on its object drawn at depth 1000, over every other camera.
class CameraDepthSetting : public engine::Component {
 public:
  const char* typeName() const override { return "CameraDepthSetting"; }

 protected:
  void update() override {
    if (auto* camera = getComponent<engine::Camera>()) camera->setDepth(1000);
  }
};

}  // namespace game
