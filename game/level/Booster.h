#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/foundation/SFXIndex.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Sprite;
class Text;
class Transform;
}  // namespace engine

namespace game {

class Chip;
class InGameUIBoosterUsingGuide;
class Slot;

// One button of the in-level booster row: its kind, its place in the row and the player's stock of
// it. Pressing it selects the booster (the targeted kinds then wait for a tap on the board), runs it
// (the shuffle), or, with no stock, opens the way to buy more. A use costs one from the stock, saved
// at once; a selected booster is cancelled by its button again, the back key or the level's end.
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

  static inline const engine::Color colorDarkBrown = engine::Color::rgba8(185, 59, 0, 255);
  static inline const engine::Color colorDarkGreen = engine::Color::rgba8(41, 113, 44, 255);
  // The plain preference key that marks a bought pack of a booster.
  static std::string BoughtPackKey(BoosterType type);

  engine::Image* bgImage = nullptr;
  BoosterType boosterType = BoosterType::Hammer;
  engine::GameObject* buttonAdObj = nullptr;
  engine::GameObject* buttonBuy = nullptr;
  engine::GameObject* highLight = nullptr;
  engine::GameObject* frameBgObj = nullptr;
  engine::GameObject* buttonNumberObj = nullptr;
  engine::Transform* CenterPosition = nullptr;
  InGameUIBoosterUsingGuide* guide = nullptr;
  engine::Image* itemImage = nullptr;
  bool mIsTutorial = false;
  bool onSelect = false;
  engine::GameObject* selectEffect = nullptr;
  engine::GameObject* selectFail = nullptr;
  engine::Text* TextBoosterCount = nullptr;
  int uiIndex = 0;

  // Finds the button's parts.
  virtual void Caching();
  // The button's start-up; the kind sets its type before.
  virtual void ForceStart();
  virtual void SetLockImage();
  // Pressed (isTutorial: a free use shown by a tutorial).
  virtual void UseBooster(bool isTutorial);
  virtual void CancelBooster();
  // The stock as text; the buy button shows when there is none.
  virtual void UpdateTextBoosterCount();

  // The level is playing, idle and undecided: a booster may be used.
  static bool LevelTakesBooster();
  // The use gate: the level playing and idle, and stock; with none, the way to buy more opens.
  bool CheckEnableBooster(bool isTutorial);
  bool CheckEnableBoosterForPreBooster(bool isTutorial);
  // Books a finished use: one less in stock, saved, counted.
  void CompleteUseBooster();
  // The refusal flash at a board point.
  void EffectSelectFail(engine::Vec3 at);
  std::shared_ptr<engine::Sprite> GetItemSprite() const;
  void SetImage();
  bool IsLocked() const { return false; }
  void SetUiIndex(int index) { uiIndex = index; }
  void OrientationChange();
  int Stock() const;
  engine::Button* button() const;
  // The painted icon of the kind.
  static const char* IconSpriteName(BoosterType type);
  // The member name of a kind ("Hammer", "CandyPack", "HBomb", "VBomb", "Shuffle").
  static const char* NameOf(BoosterType type);

 protected:
  void update() override;
  void onDestroy() override;

  // The glow on the button and the guide overlay, shown or hidden together.
  void ShowSelection(bool on);
  // The popup that sells a booster with no stock.
  void OpenWayToBuy();

  // The targeted kinds (hammer, candy pack, line bombs): pressed, they are selected and wait for a
  // tap on the board; pressed again, they are cancelled.
  void SelectTargeted(SFXIndex clickSound, const char* guideKey);
  engine::Routine SelectionRoutine();
  // Whether a tapped slot is taken; a refused one flashes and the booster stays selected.
  virtual bool TakesTarget(Slot& /*slot*/) { return true; }
  // What the booster does to the slot taken.
  virtual engine::Routine Act(engine::Ref<Slot> slot);
  // The selection routine starts (true) and ends (false).
  virtual void SelectionRunning(bool /*running*/) {}
  // The cancel of the targeted kinds.
  void CancelTargeted();
  // The line bombs' action: a bomb of the slot's colour fired from the slot.
  engine::Routine LineBombAction(engine::Ref<Slot> slot, bool horizontal);
  // The tapped cell made ready for the booster's own piece: a blocker takes a hit and the chip under it
  // is set aside, a bring-down piece is set aside, any other chip is destroyed. The chip set aside.
  static engine::Ref<Chip> ClearTarget(Slot& slot);
  // A chip taken out of its slot while the booster acts there, and put back after.
  static Chip* SetAside(Slot& slot);
  static void PutBack(Slot& slot, engine::Ref<Chip> chip);
  // After an action: the level plays again and the turn is judged without a move.
  void FinishAction();

 private:
  void FitSelectEffect();
  int cancelSubscription_ = 0;
};

}  // namespace game
