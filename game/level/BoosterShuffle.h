#pragma once
#include "game/level/Booster.h"

namespace engine {
class GameObject;
}

namespace game {

// The shuffle: re-deals the board at once. With no stock one is bought for 3 coins on the spot.
class BoosterShuffle : public Booster {
 public:
  const char* typeName() const override { return "BoosterShuffle"; }

  static inline int shuffleEffectType = 2;

  engine::GameObject* freeObj = nullptr;
  int itemCount = 1;
  int itemPrice = 3;
  engine::GameObject* priceObj = nullptr;
  bool usingBooster = false;

  void Caching() override;
  void ForceStart() override;
  void UseBooster(bool isTutorial) override;
  void CancelBooster() override;
  void UpdateTextBoosterCount() override;
  bool CheckEnableBoosterForShuffle(bool isTutorial);
  // Buys one shuffle for its price and runs it; with too few coins the coin shop opens instead.
  void OnPressBuyItem();
  void Run();

 private:
  engine::Routine ShuffleRoutine();
};

}  // namespace game
