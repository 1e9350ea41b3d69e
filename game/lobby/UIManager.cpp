#include "game/lobby/UIManager.h"

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "game/foundation/PopupManager.h"
#include "game/foundation/SceneControlManager.h"
#include "game/gamedata/NetRequestResume.h"

namespace game {

void UIManager::update() {
  if (engine::Input::backKeyReleased() && !IsModalLoading) OnBackKey();
}

void UIManager::OnBackKey() {
  auto* popups = PopupManager::InstanceOrNull();
  if (popups && popups->CurrentPopupType != PopupType::PopupNone) {
    Popup* popup = popups->CurrentPopup.get();
    if (popup && !popup->DisableBackKey) popup->OnEventClose();
    return;
  }
  auto* scenes = SceneControlManager::InstanceOrNull();
  if (!scenes || scenes->IsLoadingScene) return;
  if (scenes->CurrentSceneType == SceneType::Lobby) engine::Application::quit();
}

void UIManager::onApplicationPause(bool paused) {
  if (!paused) NetRequestResume::Request();
}

void UIManager::SetCoinCurrencyMenuLayer(bool overPopups) {
  auto* scenes = SceneControlManager::InstanceOrNull();
  if (scenes && scenes->OldSceneType == SceneType::MapTool) return;
  if (!coinCurrencyCamera) return;
  if (auto* layer = coinCurrencyCamera->gameObject()->parent()) layer->setActive(true);
  coinCurrencyCamera->setDepth(overPopups ? 13.0f : 1.0f);
}

void UIManager::HideCoinCurrentMenuLayer() {
  if (coinCurrencyCamera && coinCurrencyCamera->gameObject()->parent())
    coinCurrencyCamera->gameObject()->parent()->setActive(false);
}

std::shared_ptr<engine::Sprite> UIManager::GetServerRewardItemTypeSprite(int code) const {
  if (code < 1 || static_cast<size_t>(code) > SpriteRewardItemType.size()) return nullptr;
  return SpriteRewardItemType[static_cast<size_t>(code - 1)];
}

void UIManager::OnPopupShopCoin() { PopupManager::Instance()->OpenPopupShopCoin(); }

int UIManager::AddEventCancelBooster(EventCancelBooster fn) {
  eventCancelBooster_.emplace_back(nextCancelId_, std::move(fn));
  return nextCancelId_++;
}

void UIManager::RemoveEventCancelBooster(int id) {
  std::erase_if(eventCancelBooster_, [id](auto& e) { return e.first == id; });
}

void UIManager::CancelBooster() {
  auto subscribers = eventCancelBooster_;
  for (auto& [id, fn] : subscribers)
    if (fn) fn();
}

}  // namespace game
