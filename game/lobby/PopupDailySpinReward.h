#pragma once
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/audio/SoundHandle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/Popup.h"
#include "game/lobby/dailySpinItemData.h"

namespace game {

// The daily spin: once per calendar day a free turn of the wheel, then turns for 5 coins. The wheel
// picks a slot by weight, turns fast for a second and slows down for five onto the slot, then pays
// it through the reward popup.
class PopupDailySpinReward : public Popup {
 public:
  const char* typeName() const override { return "PopupDailySpinReward"; }

  static constexpr int MaxItem = 8;
  static constexpr int RetryCoinCount = 5;
  static constexpr float kSlotDegrees = 45;
  static inline float appEventPopupOpenTime = 0;
  static inline bool appEventRewardCollectablePopupOpenTime = false;
  static inline bool appEventReceivedReward = false;

  // The wheel in slot order; the weights add up to 1000.
  static const std::vector<dailySpinItemData>& DefaultWheel();
  std::vector<dailySpinItemData> itemData = DefaultWheel();
  float duration = 5;
  int numOfRotation = 10;
  bool enableButton = true;
  int selectedRewardItemDataIndex = -1;
  // The turn running is the day's free one (decided when it was pressed, not when it pays).
  bool freeTurnRunning = false;
  engine::GameObject* rouletteBody = nullptr;
  engine::GameObject* selectBar = nullptr;
  std::vector<engine::GameObject*> ObjsSpinButton;
  engine::GameObject* objCloseButton = nullptr;
  std::vector<engine::Image*> ImageRewardItems;
  std::vector<engine::Text*> TextRewardItemValues;
  engine::Text* TextRetryCoinCount = nullptr;
  engine::Text* textRule = nullptr;
  engine::RectTransform* BGRectTransform = nullptr;
  engine::SoundHandle loopSound;
  engine::Tween tweenBody;
  engine::Tween tweenSelectBar;
  bool onNetwork = false;

  // The slot a draw r in [0, sum of weights) lands on; -1 when the weights add up to nothing.
  static int PickSlot(const std::vector<dailySpinItemData>& items, int r);
  static int TotalWeight(const std::vector<dailySpinItemData>& items);
  // Whether today's free turn is still there.
  static bool IsFreeSpinAvailable();

  void OnPressSpin();
  void DoRotateBoardTween();
  void EndSpin();
  void doSpinResult();
  void StopRouletteTween();
  void OnEventClose() override;

 protected:
  void start() override;
  void onEnable() override;
  void onDisable() override;
  void update() override;

 private:
  void ShowIdleButtons(bool freeAvailable);
  engine::Routine SpinResult();
};

}  // namespace game
