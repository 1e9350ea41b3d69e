#pragma once
#include <functional>
#include <vector>

#include "engine/audio/SoundHandle.h"
#include "engine/core/Object.h"
#include "game/board/combos/BombMixEffect.h"

namespace game {

// What the rainbow effects share: the glow on the bomb while it works, its looping sound, the pieces
// of the board it may take (not on their way out, in a holder, on a slot that can be crushed) and
// the colour it takes when none is given.
class RainbowMixBase : public BombMixEffect {
 public:
  const char* typeName() const override { return "RainbowMixBase"; }

  void onDespawned(engine::ObjectPool& pool) override;

 protected:
  // The pieces under the board's slot group that a rainbow may take, in the order they are found.
  static std::vector<Chip*> Candidates(const std::function<bool(const Chip&)>& kind);
  // The colour 0-5 most of them have; the lower colour on a tie, colour 0 when none has one.
  static int MostCommonColour(const std::vector<Chip*>& chips);
  static std::vector<engine::Ref<SlotForChip>> HoldersOf(const std::vector<Chip*>& chips, int colour);

  void ShowRainbowUse();
  void GiveBackRainbowUse();
  void StartLoopSound();
  void StopLoopSound();

 private:
  // The glow on the bomb while it works; it goes back with the effect if the work is cut short.
  engine::Ref<engine::GameObject> rainbowUse_;
  engine::SoundHandle loop_;
};

}  // namespace game
