#include "game/bridges/OrvanAdManager.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/cash/services/RedPacketData.h"
#include "game/foundation/GlobalSetting.h"

namespace game {

void OrvanAdManager::awake() {
  instance = this;
  engine::Application::setTargetFrameRate(GlobalSetting::LOW_FPS);
}

void OrvanAdManager::ShowInterstitialAdProb() {
  float rate = RedPacketData::Instance ? RedPacketData::Instance->interstitialAdRate : 0.0f;
  if (engine::Random::value() < rate) ShowInterstitialAd(false);
}

void OrvanAdManager::ShowInterstitialAd(bool) { engine::Log::info("no interstitial advertisement is ready"); }

void OrvanAdManager::ShowRewardedAd(const std::string& placeName, bool) {
  engine::Log::info("no rewarded advertisement is ready for '" + placeName + "'");
}

}  // namespace game
