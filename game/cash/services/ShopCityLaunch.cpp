#include "game/cash/services/ShopCityLaunch.h"

#include "engine/core/World.h"
#include "engine/core/Log.h"
#include "engine/scene/Templates.h"
#include "game/cash/services/BuffTimeMgr.h"
#include "game/bridges/AppsflyerMgr.h"
#include "game/cash/services/LocalSaveMgr.h"
#include "game/cash/services/NGlobalKeyValue.h"
#include "game/cash/services/NTimerItem.h"
#include "game/cash/services/RedPacketData.h"
#include "game/cash/services/ViewContoller.h"

namespace game {

void ShopCityLaunch::awake() {
  instance_ = this;
  engine::dontDestroyOnLoad(gameObject());
}

void ShopCityLaunch::start() {
  instance_ = this;
  UnitConfigList = NGlobalKeyValue::GetXmlData("UnitInfoList");
  engine::GameObject* canvas = engine::Templates::instantiate(kCanvasTemplate, gameObject());
  if (!canvas) {
    engine::Log::error("cash launcher: the cash canvas " + std::string(kCanvasTemplate) + " could not be made");
    return;
  }
  canvas->setName("[Canvas]ShopCity");
  ViewContoller::_instance = canvas->getComponent<ViewContoller>();
}

void ShopCityLaunch::onDestroy() {
  if (instance_ == this) instance_.reset();
}

void ShopCityLaunch::ShowFunctionButton() {
  // Once per run: a second step would give the view controller a second hub and refresh timer.
  if (stepStarted_) return;
  stepStarted_ = true;
  startRoutine(StartLoginReward());
  // With no cash server named no login reply can come, so the lobby is not held up waiting for one.
  auto* client = RedPacketData::Instance.get();
  if (!client || !client->HasSettings()) {
    SetDataback();
    return;
  }
  invoke([this] { SetDataback(); }, kLoginWaitSeconds);
}

void ShopCityLaunch::SetDataback() {
  if (auto* vc = ViewContoller::instance(); vc && vc->functionMask) vc->functionMask->setActive(false);
  LocalSaveMgr::isDataBack = true;
}

engine::Routine ShopCityLaunch::StartLoginReward() {
  if (auto* vc = ViewContoller::instance(); vc && vc->functionMask) vc->functionMask->setActive(true);
  co_await engine::until([] { return LocalSaveMgr::isDataBack; });
  auto* vc = ViewContoller::instance();
  if (vc) vc->Initialize();
  if (LocalSaveMgr::IsFirstLogin()) {
    if (vc) vc->CreateView(ENUM_VIEWS::OpenRedpack, ViewContoller::Parameters{{"gameCallback", gameCallback}});
  } else if (gameCallback) {
    gameCallback();
  }
  if (vc && vc->functionMask) vc->functionMask->setActive(false);
}

void ShopCityLaunch::onApplicationFocus(bool focused) {
  auto& buffs = BuffTimeMgr::GetInstance();
  if (!focused) {
    // The game may keep running unfocused on a desktop: the count-downs wait, so the time away is taken
    // off once, when focus returns.
    NTimerItem::PauseNTimerItem();
    buffs.SaveMgr();
    awaySinceSave_ = true;
    return;
  }
  isFirst = false;
  if (!awaySinceSave_) return;
  awaySinceSave_ = false;
  buffs.InitWorking(false);
  NTimerItem::ResumeNTimerItem();
}

void ShopCityLaunch::TrackEvent(const std::string& eventName, const std::string& eventValues) {
  AppsflyerMgr::TrackEvent(eventName, eventValues);
}

void ShopCityLaunch::ShowRewardedAd(Action rewardFinishCall, const std::string& key) {
  OnCompletedRewardVideo = rewardFinishCall;
  eventKey = key;
  if (rewardFinishCall) rewardFinishCall();
}

}  // namespace game
