#pragma once
#include "engine/core/GameObject.h"

namespace game {

// Base of a scene's root object: registers itself as the current scene when made, and is shown
// and hidden by the scene switcher.
class SceneClass : public engine::Component {
 public:
  const char* typeName() const override { return "SceneClass"; }
  // Leaving the scene only deactivates the root, kept for a later return.
  bool DontDestroyAtSceneChange = false;

  // Runs after the scene is loaded; by default waits a frame.
  virtual engine::Routine OnSceneShow();
  virtual void OnSceneHideStart() {}
  virtual void OnSceneHideEnd() {}

 protected:
  void awake() override;
};

}  // namespace game
