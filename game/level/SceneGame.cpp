/*
 * Runs the level scene's life from showing to hiding. Showing makes the play pool and then starts
 * the level; the start of hiding clears the board and the pooled pieces, and the end of hiding
 * destroys the pool objects.
 */
#include "game/level/SceneGame.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/pool/ObjectPool.h"
#include "engine/pool/PoolRegistry.h"
#include "engine/scene/Templates.h"
#include "game/board/BoardManager.h"
#include "game/board/BoardPools.h"
#include "game/foundation/GlobalSetting.h"
#include "game/foundation/SceneControlManager.h"
#include "game/gamedata/MapData.h"
#include "game/level/GameMain.h"

namespace game {

engine::Routine SceneGame::OnSceneShow() {
  engine::Application::setTargetFrameRate(GlobalSetting::LOW_FPS);
  // The pool object is made before StartProto runs, so it is already in the scene when the level
  // starts.
  if (!TemplateGamePlayingPool.empty())
    ObjPoolGamePlaying = engine::Templates::instantiate(TemplateGamePlayingPool, gameObject());
  // Test play from the editor plays the editor's level model as it stands; otherwise the level chosen
  // before the scene was loaded starts from its tables.
  auto* scenes = SceneControlManager::Instance();
  if (GameMain* gm = GameMain::main.get(); gm && MapData::main) {
    if (scenes->OldSceneType == SceneType::MapTool)
      gm->StartProto(MapData::main);
    else
      gm->StartProto(MapData::main->gid);
  }
  co_await engine::nextFrame();
}

void SceneGame::OnSceneHideStart() {
  if (BoardManager* board = BoardManager::main.get()) board->RemoveBoard();
  auto* registry = engine::PoolRegistry::currentOrNull();
  if (!registry) return;
  // Each pool is looked up only if it is registered, as a scene may be hidden without having made
  // them.
  for (const char* pool : {BoardPools::kGameEffect, BoardPools::kBlocks})
    if (registry->contains(pool)) BoardPools::Get(pool)->despawnAll();
}

void SceneGame::OnSceneHideEnd() {
  // The loop goes over the addresses of the fields, so that the fields themselves are cleared and
  // no pointer to a destroyed object remains.
  for (engine::GameObject** obj : {&ObjPoolGamePlaying, &ObjPoolGameCharacterEffectDovode, &ObjPoolGameCharacterEffectWitch}) {
    if (*obj) engine::destroy(*obj);
    *obj = nullptr;
  }
}

}  // namespace game
