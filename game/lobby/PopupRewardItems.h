#pragma once
#include <array>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/Popup.h"
#include "game/lobby/RewardItemData.h"

namespace game {

// Shows what the player received, with fireworks and, for coins, the coins flying to the counter.
// An advertisement can double the reward.
class PopupRewardItems : public Popup {
 public:
  const char* typeName() const override { return "PopupRewardItems"; }

  static constexpr int kSlots = 3;
  engine::GameObject* gridRoot = nullptr;
  std::vector<engine::GameObject*> items;
  std::vector<engine::Image*> ImageRewardItem;
  std::vector<engine::Text*> TextRewardValue;
  std::array<ServerItemIndex, kSlots> rewardItemIndex{};
  std::vector<int> RewardCount;
  RewardItemData recvedRewardItemData;
  engine::Text* textClaim = nullptr;
  engine::Text* textDouble = nullptr;

  void SetData(ServerItemIndex code, int value);
  void SetData(ServerItemIndex code, int value, int buffTimeSec);
  void SetData(const std::vector<RewardItemData>& data);
  void SetGrid(int count);
  void SetItem(int index, ServerItemIndex code, int value);
  void OnPressClaim();
  void OnPressDoubleRewardForWatchAD();
  void RecevieRewardWatchAD();
  void OnEventClose() override;

 protected:
  void start() override;
};

}  // namespace game
