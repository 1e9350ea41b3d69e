/*
 * On awake a scene root makes itself current, which is how the switcher finds a newly loaded
 * scene.
 */
#include "game/foundation/SceneClass.h"

#include "game/foundation/SceneControlManager.h"

namespace game {

void SceneClass::awake() { SceneControlManager::Instance()->CurrentScene = this; }

engine::Routine SceneClass::OnSceneShow() { co_await engine::nextFrame(); }

}  // namespace game
