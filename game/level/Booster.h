#pragma once
#include <cstdint>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

// One button of the in-level booster row: its kind, its place in the row and the player's stock of
// it. Selecting and using a booster comes with the boosters themselves; until then the button only
// shows its icon and count.
class Booster : public engine::Component {
 public:
  enum class BoosterType : int32_t {
    Hammer = 0,
    CandyPack = 1,
    Shuffle = 2,
    HBomb = 3,
    VBomb = 4,
    Max = 5,
    Move5 = 6,
    Move1 = 7,
    NONE = 8,
  };

  const char* typeName() const override { return "Booster"; }

  BoosterType boosterType = BoosterType::Hammer;
  engine::GameObject* buttonBuy = nullptr;
  engine::GameObject* buttonNumberObj = nullptr;
  engine::Image* itemImage = nullptr;
  engine::Text* TextBoosterCount = nullptr;
  int uiIndex = 0;

  // Finds the button's parts and shows the kind's icon; the kind is set before.
  virtual void Caching();
  virtual void ForceStart();
  virtual void UseBooster(bool /*isTutorial*/) {}
  virtual void CancelBooster() {}
  // The stock as text; the buy button shows when there is none.
  virtual void UpdateTextBoosterCount();
  void SetUiIndex(int index) { uiIndex = index; }
  // The painted icon of the kind.
  static const char* IconSpriteName(BoosterType type);
};

}  // namespace game
