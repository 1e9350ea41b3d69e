/*
 * Runs the lobby scene from its first start through each show and hide. A show builds the episode
 * rows, waits a frame, opens the row holding the player's current level, scrolls to it and offers
 * the daily spin on a new day. The row count and row index are worked out from MAX_LEVEL and
 * CurrentLevelNo; the list, the background band and the scroll position all rest on them. The
 * daily spin, promotion and start presses hand over to PopupManager or LobbyManager.
 */
#include "game/lobby/SceneLobby.h"

#include <algorithm>
#include <charconv>

#include "engine/audio/AudioManager.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/render/Sprites.h"
#include "engine/scene/Templates.h"
#include "engine/ui/LayoutRebuilder.h"
#include "game/bridges/AppEventCommonParameters.h"
#include "game/bridges/OrvanAdManager.h"
#include "game/cash/services/ShopCityLaunch.h"
#include "game/foundation/GlobalSetting.h"
#include "game/foundation/LocalizeUtil.h"
#include "game/foundation/PopupManager.h"
#include "game/foundation/SoundSFX.h"
#include "game/gamedata/GameDataLoadManager.h"
#include "game/gamedata/NetCommonData.h"
#include "game/gamedata/ServerDataTable.h"
#include "game/lobby/CM_main.h"
#include "game/lobby/LobbyManager.h"
#include "game/lobby/PlayerDataManager.h"
#include "game/lobby/UIEpisodeItemList.h"
#include "game/lobby/UIManager.h"

namespace game {

namespace {
constexpr float kScrollBottomOffset = 150;
}

int SceneLobby::EpisodeCount() {
  const int perRow = UIEpisodeItemList::kLevelsPerEpisode;
  // Adding perRow - 1 before dividing rounds up: 45 levels give 64 / 20 = 3 rows, 40 give 59 / 20
  // = 2, and an empty table gives 0.
  return std::max(0, (ServerDataTable::MAX_LEVEL + perRow - 1) / perRow);
}

int SceneLobby::CurrentRowIndex() {
  // Levels count from 1, so one is taken off first: level 20 stays in row 0 and level 21 starts
  // row 1.
  const int row = (PlayerDataManager::Instance()->CurrentLevelNo - 1) / UIEpisodeItemList::kLevelsPerEpisode;
  // std::clamp needs its upper bound not below the lower, hence the inner max. With no rows the
  // result is still 0, so a caller must check the list before indexing it.
  return std::clamp(row, 0, std::max(0, EpisodeCount() - 1));
}

void SceneLobby::start() {
  if (ServerDataTable::Instance()->EnableVantorraCrossPromotion)
    CM_main::instance()->callAppInfo("Marzel", "all", NetCommonData::GetStoreMarket());
  if (ObjNoAdsButton) ObjNoAdsButton->setActive(false);
  SetLevelBallScrollView(false);
  if (FreeButton) FreeButton->setActive(false);
  if (TapBttton) TapBttton->setActive(false);
  if (auto* launcher = ShopCityLaunch::Instance()) launcher->ShowFunctionButton();
}

void SceneLobby::onEnable() {
  SceneClass::onEnable();
  RefreshCrossPromotionIcon();
  if (auto* ads = OrvanAdManager::instance.get()) ads->ShowBannerAd();
}

void SceneLobby::onDisable() {
  SceneClass::onDisable();
  engine::Log::debug("lobby hidden");
  if (auto* ads = OrvanAdManager::instance.get()) ads->HideBannerAd(true);
}

void SceneLobby::RefreshCrossPromotionIcon() {
  if (!ImageVantorraCrossPromotionButtonIcon) return;
  engine::GameObject* button = ImageVantorraCrossPromotionButtonIcon->gameObject()->parent();
  CM_main* promo = CM_main::instance();
  // All three must hold: the server's switch, the promotion's success flag and an icon. The last
  // also keeps a null texture from reaching setTexture.
  const bool show = ServerDataTable::Instance()->EnableVantorraCrossPromotion && promo->isCrossPromotionSuceess &&
                    promo->CM_SmallIcon;
  if (button) button->setActive(show);
  if (show) ImageVantorraCrossPromotionButtonIcon->setTexture(promo->CM_SmallIcon);
}

engine::Routine SceneLobby::OnSceneShow() {
  engine::Application::setTargetFrameRate(GlobalSetting::FPS);
  UIManager::Instance()->SetCoinCurrencyMenuLayer(false);
  auto* player = PlayerDataManager::Instance();
  if (auto* audio = engine::AudioManager::currentOrNull()) audio->playMusic("Lobby", player->IsOnSoundBGM ? 1.0f : 0.0f);
  BuildEpisodeList();
  co_await engine::nextFrame();

  const int row = CurrentRowIndex();
  // The index can lie past the list: it is 0 even without rows, and BuildEpisodeList stops early
  // when a copy fails.
  if (row < static_cast<int>(listObj.size()) && listObj[static_cast<size_t>(row)])
    listObj[static_cast<size_t>(row)]->OnPressButton(true);
  if (LevelBallScrollRect && LevelBallScrollRect->content()) {
    engine::RectTransform* content = LevelBallScrollRect->content();
    // The row opened without a tween, so its panel already has the open height; the rebuild brings
    // that into the content's height before the scroll limit is measured.
    engine::LayoutRebuilder::forceRebuildLayoutImmediate(*content);
    LevelBallScrollRect->stopMovement();
    // Never past the end of the list, where the scroll view would only spring back.
    engine::RectTransform* view = LevelBallScrollRect->viewport();
    // Row 10 asks for 10 * 142 = 1420; with content 2000 high in a view of 1200 the room is 800,
    // so the list stops at 800.
    const float room = view ? std::max(0.0f, content->rect().height - view->rect().height) : 0.0f;
    content->setAnchoredPosition({0, std::min(static_cast<float>(row) * kRowStep, room)});
  }
  RefreshCrossPromotionIcon();
  player->LoadLastDailyBonusDate();
  if (AppEventCommonParameters::IsDifferentDay(player->lastRecvDailyBonusDateTime))
    PopupManager::Instance()->Open(PopupType::PopupEventDailySpinReward);
}

void SceneLobby::OnSceneHideEnd() { UIManager::Instance()->HideCoinCurrentMenuLayer(); }

void SceneLobby::BuildEpisodeList() {
  // The first row belongs to the scene and is the template for the others, so a rebuild destroys
  // only the copies made by the previous one.
  for (auto& row : listObj)
    if (row && row.get() != BaseEpisodeListItem) engine::destroy(row->gameObject());
  listObj.clear();
  GameDataLoadManager::Instance()->LobbyLoadedLevelBallCount = ServerDataTable::MAX_LEVEL;
  ShowBackgroundBand();
  if (TextStartButton)
    TextStartButton->setText(LocalizeUtil::GetText("Level") + " " +
                             std::to_string(PlayerDataManager::Instance()->CurrentLevelNo));
  if (!BaseEpisodeListItem) return;
  engine::GameObject* content = BaseEpisodeListItem->gameObject()->parent();
  for (int e = 1; e <= EpisodeCount(); ++e) {
    UIEpisodeItemList* row = BaseEpisodeListItem;
    if (e > 1) {
      engine::GameObject* copy = engine::Templates::instantiate(BaseEpisodeListItem->gameObject(), content);
      row = copy ? copy->getComponent<UIEpisodeItemList>() : nullptr;
      if (!row) break;
      // The copy starts closed, whatever the first row shows.
      row->tweenState = UIEpisodeItemList::EpisodeItemTweenState::Close;
      // The first row may be open while it is copied, so its closed size is handed over and also
      // written to the copy's panel. A size the copy later takes from that panel is then the same
      // one.
      row->baseSizeDelta = BaseEpisodeListItem->baseSizeDelta;
      if (row->RectPanel) row->RectPanel->setSizeDelta(row->baseSizeDelta);
    }
    listObj.emplace_back(row);
    row->SetData(e);
  }
}

void SceneLobby::ShowBackgroundBand() {
  if (!ImageBackground) return;
  // The bands repeat every four rows and are numbered from 1: row 0 gives 1, row 3 gives 4, row 4
  // gives 1 again.
  const int band = CurrentRowIndex() % kBackgroundBands + 1;
  ImageBackground->setSprite(engine::Sprites::load("bg_lobby_band_" + std::to_string(band)));
}

void SceneLobby::OnPressDailySpin() {
  SoundSFX::Play(SFXIndex::ButtonClick);
  PopupManager::Instance()->Open(PopupType::PopupEventDailySpinReward);
}

void SceneLobby::FreeBtnClick() {
  SoundSFX::Play(SFXIndex::ButtonClick);
  engine::Log::info("the offer wall is not offered in this edition");
}

void SceneLobby::FreeBtnClick2() {
  SoundSFX::Play(SFXIndex::ButtonClick);
  engine::Log::info("the survey wall is not offered in this edition");
}

void SceneLobby::OnPressVantorraPromotion() { PopupManager::Instance()->Open(PopupType::PopupVantorraCrossPromotion); }

void SceneLobby::OnPressEpisodeListItem(engine::GameObject* obj) {
  if (!obj) return;
  int value = 0;
  const std::string& name = obj->name();
  std::from_chars(name.data(), name.data() + name.size(), value);
}

void SceneLobby::OnPressStartLevel() {
  SoundSFX::Play(SFXIndex::ButtonClick);
  LobbyManager::Instance()->OnPressStartLevel();
}

void SceneLobby::SetLevelBallScrollView(bool fullScreen) {
  if (!RTLevelBallScrollPanel) return;
  engine::Vec2 offset = RTLevelBallScrollPanel->offsetMin();
  RTLevelBallScrollPanel->setOffsetMin({offset.x, fullScreen ? 0 : kScrollBottomOffset});
}

void SceneLobby::SetLevelBall(engine::GameObject* obj, int level) {
  if (!obj) return;
  const int current = PlayerDataManager::Instance()->CurrentLevelNo;
  obj->setName(std::to_string(level));
  if (engine::GameObject* number = obj->findChild("TextLevel"))
    if (auto* text = number->getComponent<engine::Text>()) text->setText(std::to_string(level));
  // With current level 25, ball 25 gets the marker, ball 26 the lock, and ball 24 neither.
  if (engine::GameObject* marker = obj->findChild("Current")) marker->setActive(level == current);
  if (engine::GameObject* lock = obj->findChild("Disabled")) lock->setActive(level > current);
}

engine::Routine SceneLobby::ShowWall() {
  // The offer and survey walls wait for the cash layer, which this edition does not show them for.
  co_return;
}

}  // namespace game
