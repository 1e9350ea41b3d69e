/*
 * Shows one to several received rewards and can pay the first once more for a watched
 * advertisement. The SetData overloads fill the slots and place the grid, and start then reads the
 * first slot to decide on the coin effect. Claiming and the advertisement both end in
 * OnEventClose, which lets the coin display update again.
 */
#include "game/lobby/PopupRewardItems.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/bridges/AppEventManager.h"
#include "game/foundation/LocalizeUtil.h"
#include "game/foundation/SoundSFX.h"
#include "game/lobby/PlayerDataManager.h"
#include "game/lobby/PurchaseFunnel.h"
#include "game/lobby/UIManager.h"
#include "game/lobby/UIOverlayEffectManager.h"

namespace game {

namespace {
// The coins of the reward fly from above the popup's middle.
constexpr float kCoinEffectY = 100;

bool showsCount(ServerItemIndex code) {
  return code == ServerItemIndex::Coin || code == ServerItemIndex::BoosterHammer ||
         code == ServerItemIndex::BoosterCandyPack;
}
}  // namespace

void PopupRewardItems::start() {
  if (!DontDestroy) StartPopupTween();
  SoundSFX::Play(SFXIndex::DailyBonusGet);
  UIOverlayEffectManager::Instance()->ShowEffectRibbonFireworks();
  // SetItem fills both lists, so a non-empty RewardCount means that slot 0 is set. The data must
  // therefore be in place before start runs, or the coins do not fly.
  if (!RewardCount.empty() && rewardItemIndex[0] == ServerItemIndex::Coin)
    UIManager::Instance()->ShowGetCoinEffect(&transform(), 0, kCoinEffectY, {}, RewardCount[0]);
  if (textClaim) textClaim->setText(LocalizeUtil::GetText("TextClaim"));
  if (textDouble) textDouble->setText(LocalizeUtil::GetText("TextDouble"));
}

void PopupRewardItems::SetData(ServerItemIndex code, int value) {
  recvedRewardItemData = {code, value};
  SetGrid(1);
  SetItem(0, code, value);
}

void PopupRewardItems::SetData(ServerItemIndex code, int value, int /*buffTimeSec*/) {
  SetGrid(1);
  SetItem(0, code, value);
  // For a reward outside showsCount the text's parent is hidden, which takes the frame around the
  // number away too.
  if (!showsCount(code) && !TextRewardValue.empty() && TextRewardValue[0] && TextRewardValue[0]->gameObject()->parent())
    TextRewardValue[0]->gameObject()->parent()->setActive(false);
}

void PopupRewardItems::SetData(const std::vector<RewardItemData>& data) {
  const int count = static_cast<int>(std::min<size_t>(data.size(), kSlots));
  // Only the first entry is remembered, so the advertisement doubles that one even when three are
  // shown.
  if (count > 0) recvedRewardItemData = data[0];
  SetGrid(count);
  for (int i = 0; i < count; ++i) SetItem(i, data[static_cast<size_t>(i)].item_index, data[static_cast<size_t>(i)].value);
}

// Shows the first count slots and shifts the grid 100 to the left for each slot after the first: 1
// gives 0, 2 gives -100, 3 gives -200. Any other count leaves the position alone.
void PopupRewardItems::SetGrid(int count) {
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i]) items[i]->setActive(static_cast<int>(i) < count);
  if (!gridRoot) return;
  float x;
  switch (count) {
    case 3:
      x = -200;
      break;
    case 2:
      x = -100;
      break;
    case 1:
      x = 0;
      break;
    default:
      return;
  }
  engine::Vec3 p = gridRoot->transform().localPosition();
  gridRoot->transform().setLocalPosition({x, p.y, p.z});
}

void PopupRewardItems::SetItem(int index, ServerItemIndex code, int value) {
  if (index < 0 || index >= kSlots) return;
  const auto i = static_cast<size_t>(index);
  rewardItemIndex[i] = code;
  if (i < ImageRewardItem.size() && ImageRewardItem[i])
    ImageRewardItem[i]->setSprite(UIManager::Instance()->GetServerRewardItemTypeSprite(code));
  if (i < TextRewardValue.size() && TextRewardValue[i]) TextRewardValue[i]->setText("x " + std::to_string(value));
  // Grows the list only as far as needed: writing slot 2 into an empty list makes three entries,
  // the first two 0.
  if (RewardCount.size() <= i) RewardCount.resize(i + 1);
  RewardCount[i] = value;
}

void PopupRewardItems::OnPressClaim() { OnEventClose(); }

void PopupRewardItems::OnEventClose() {
  Popup::OnEventClose();
  // Cleared on every close, so the coin display cannot stay held after the popup is gone.
  UIManager::holdOnUpdateCoin = false;
}

void PopupRewardItems::OnPressDoubleRewardForWatchAD() {
  engine::Ref<PopupRewardItems> self(this);
  PurchaseFunnel::ShowRewardedAd("", [self] {
    if (self) self->RecevieRewardWatchAD();
  });
}

// Pays the remembered reward again on top of the one already given: 7 coins from the daily wheel
// become 14.
void PopupRewardItems::RecevieRewardWatchAD() {
  PlayerDataManager::Instance()->RewardServerItem(recvedRewardItemData.item_index, recvedRewardItemData.value,
                                                  AppEventManager::ItemEarnedBy::Daily_Bonus_Double_Watch_AD, -1,
                                                  false);
  OnEventClose();
}

}  // namespace game
