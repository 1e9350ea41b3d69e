#pragma once
#include <string>

#include "engine/core/Math.h"
#include "game/foundation/Popup.h"
#include "game/gamedata/PacketDataSpecItemData.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

// The continue offer when the moves are used up: what is still missing, and five more moves bought
// with coins (any number of times) or, once per attempt, for a rewarded advertisement. Closing it
// loses the level. One class for both forms (kinds 7 and 42), on two templates.
class PopupGameOver : public Popup {
 public:
  const char* typeName() const override { return "PopupGameOver"; }

  // The shop item of the five-move continue.
  static constexpr int kContinueItem = 6;
  static constexpr int kContinueMoves = 5;

  engine::RectTransform* BGRectArea = nullptr;
  PacketDataSpecItemData buyItem;
  engine::GameObject* ObjectMainView = nullptr;
  engine::GameObject* ObjNormalButton = nullptr;
  engine::GameObject* ObjAdButton = nullptr;
  engine::RectTransform* PosButtonCancel = nullptr;
  std::string TemplateCollect;
  std::string TemplateCollectTreasure;
  engine::Vec2 resizePosMax;
  engine::Vec2 resizePosMin;
  engine::GameObject* TargetList = nullptr;
  engine::Text* TextCostValue = nullptr;
  engine::Text* textTitle = nullptr;
  engine::Text* textKeep = nullptr;
  bool tweeningCompleted = false;
  float tweenValueInTime = 2;

  // The "outmove" key of the level: 1 once its advertisement continue was used in this attempt.
  static std::string AdContinueKey(int gid);
  // Whether the tables sell the continue (without it the coin button stays hidden).
  bool SellsContinue() const { return buyItem.iid == kContinueItem; }

  void OnEventOK() override;
  void WatchAd();
  void OnRewardedAdCompleted();
  void SoundPlayShow() override;

 protected:
  void start() override;
  void onEnable() override;
  void onDisable() override;
  void update() override;

 private:
  void AddGoalRows();
  void NoteContinue(bool withCoins, int coinsBefore, int coinsAfter);
  void GiveFiveMoves();
  bool Landscape() const;
};

}  // namespace game
