#pragma once
#include "engine/core/Object.h"
#include "game/board/Chip.h"

namespace game {

// What the special candies share: the creation effect that plays on them when they are made. It is
// a child of the candy until it ends, and goes back to its pool with the candy when the candy goes
// first.
class SpecialCandy : public Chip {
 public:
  const char* typeName() const override { return "SpecialCandy"; }

  void ShowCreateEffect() override;
  void onDespawned(engine::ObjectPool& pool) override;

 protected:
  // The creation effect's steps: until the candy may move, then until the effect goes.
  struct CreateTiming {
    float untilMove;
    float thenHold;
  };
  virtual engine::GameObject* SpawnCreateEffect() = 0;
  virtual CreateTiming CreateEffectTiming() const = 0;
  // Line bombs show the effect's own sprites too.
  virtual bool ShowsCreateEffectSprites() const { return false; }

 private:
  engine::Routine WaitCreateEffect();
  void GiveBackCreateEffect();

  engine::Ref<engine::GameObject> createEffect_;
};

}  // namespace game
