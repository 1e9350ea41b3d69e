/*
 * Keeps the rock-candy level of a cell and animates the change between its pictures. Crush, Fill
 * and Remove all go through Level(int), which stores the clamped level first and then starts the
 * growing or shrinking routine. The routines get the old level as an argument and read the new one
 * from the shared field.
 */
#include "game/board/RockCandy.h"

#include <algorithm>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/GameMain.h"

namespace game {

// The top level equals the number of pictures: with two sprites, 5 becomes 2 and -1 becomes 0.
int RockCandy::Clamp(int v) const { return std::clamp(v, 0, static_cast<int>(sprites.size())); }

std::shared_ptr<engine::Sprite> RockCandy::Picture(int lv) const {
  return lv >= 1 && lv <= static_cast<int>(sprites.size()) ? sprites[static_cast<size_t>(lv - 1)] : nullptr;
}

void RockCandy::ShowMain(int lv) {
  engine::SpriteRenderer* main = mainRenderer.get();
  if (!main) return;
  // At level 0 the old sprite stays set and only the renderer goes off.
  if (lv >= 1) main->setSprite(Picture(lv));
  main->setEnabled(lv != 0);
}

void RockCandy::Level(int v) {
  const int old = level;
  if (v < old) {
    level = Clamp(v);
    startRoutine(RemoveEffect(old));
  } else if (v > old) {
    // Filling a full floor ends here with no change: with two pictures, 3 is clamped to 2, and
    // CreateEffect stops because level equals oldLevel.
    level = Clamp(v);
    startRoutine(CreateEffect(old));
  } else {
    ShowMain(level);
  }
}

void RockCandy::Remove() {
  if (level >= 1) Level(0);
}

// False both for a cell with no rock candy and for a crush that leaves a level, so the goal is
// counted just on the step from 1 to 0.
bool RockCandy::Crush() {
  if (level == 0) return false;
  Level(level - 1);
  if (level != 0) return false;
  if (GameMain* gm = GameMain::main.get()) gm->DecreaseCollect(CollectBlockType::RockCandy, true);
  return true;
}

// A routine started on an inactive object is refused; the level is set already, only the picture
// then lags until the next change.
engine::Routine RockCandy::CreateEffect(int oldLevel) {
  const float speed = effSpeed;
  if (oldLevel >= 1) {
    if (mainRenderer) mainRenderer->setSprite(Picture(oldLevel));
    if (level == oldLevel) co_return;
    // The overlay grows the new picture over the old one; the main renderer takes it over once the
    // overlay has reached full size.
    if (engine::SpriteRenderer* eff = effSr.get()) {
      eff->transform().setLocalScale({0, 0, 0});
      eff->setSprite(Picture(level));
      eff->setEnabled(true);
      engine::Tweens::scale(eff->transform(), 1, speed);
    }
    co_await engine::seconds(speed);
    if (mainRenderer) mainRenderer->setSprite(Picture(level));
    if (engine::SpriteRenderer* eff = effSr.get()) eff->setSprite(std::shared_ptr<engine::Sprite>());
    co_return;
  }
  transform().setLocalScale({0, 0, 0});
  ShowMain(level);
  engine::Tweens::scale(transform(), 1, speed);
  co_await engine::seconds(speed);
}

engine::Routine RockCandy::RemoveEffect(int oldLevel) {
  const float speed = effSpeed;
  // Going from 2 to 1 shrinks the old picture on the overlay while the lower one already shows
  // beneath. Clearing the floor skips this branch and shrinks the whole object.
  if (oldLevel >= 2 && level >= 1) {
    if (engine::SpriteRenderer* eff = effSr.get()) {
      eff->transform().setLocalScale({1, 1, 1});
      eff->setSprite(Picture(oldLevel));
      eff->setEnabled(true);
    }
    if (mainRenderer) mainRenderer->setSprite(Picture(level));
    if (engine::SpriteRenderer* eff = effSr.get()) engine::Tweens::scale(eff->transform(), 0, speed);
    co_await engine::seconds(speed);
    if (engine::SpriteRenderer* eff = effSr.get()) {
      eff->transform().setLocalScale({1, 1, 1});
      eff->setSprite(std::shared_ptr<engine::Sprite>());
    }
    co_return;
  }
  engine::Tweens::scale(transform(), 0, speed);
  co_await engine::seconds(speed);
  // Full size is restored for a later level; ShowMain follows with no wait between, so a cleared
  // floor does not flash back at full size.
  transform().setLocalScale({1, 1, 1});
  ShowMain(level);
}

}  // namespace game
