#pragma once
// The advertisement facade with both kit bridges on the desktop stand-ins, loads answering at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/kits/AdVideoStandIn.h"
#include "engine/kits/AnyThinkKit.h"
#include "engine/kits/PlurionController.h"
#include "engine/ui/Text.h"
#include "engine/kits/AttributionKit.h"
#include "engine/kits/KitSettings.h"
#include "engine/kits/Kits.h"
#include "engine/store/PreferenceStore.h"
#include "game/bridges/AnyThinkManager.h"
#include "game/bridges/AppsFlyerTrackerCallbacks.h"
#include "game/bridges/OrvanAdManager.h"
#include "game/bridges/PlurionManager.h"
#include "game/cash/services/FunctionLimitData.h"
#include "game/cash/services/RedPacketData.h"
#include "support/EngineFixture.h"

namespace testing_support {

class AdFixture : public EngineFixture {
 protected:
  using Kind = engine::AnyThinkKit::Kind;

  void SetUp() override {
    EngineFixture::SetUp();
    game::RedPacketData::_adsShowSortList = {"Plurion", "Topon"};
    game::RedPacketData::_bannerShowSortList = {"Plurion", "Topon"};
    game::RedPacketData::_nativeShowSortList = {"Plurion", "Topon"};
    game::FunctionLimitData::adpWatchCountLimitDic.reset();
    for (const char* network : {"Plurion", "Topon"})
      for (const char* kind : {"rewarded", "interstitial", "banner", "native"}) set(network, kind, "loadDelay", 0.0);
    settings().set("ads/videoSeconds", 0.1);
    settings().set("ads/interstitialSeconds", 0.1);
  }

  // A fresh engine over an emptied preference store, for one case of a table.
  void restart() {
    SetUp();
    prefs().deleteAll();
    paid = 0;
  }

  engine::KitSettings& settings() { return engine::KitSettings::current(); }
  void set(const std::string& network, const std::string& kind, const std::string& key, nlohmann::json v) {
    settings().set("ads/networks/" + network + "/" + kind + "/" + key, std::move(v));
  }
  void ready(const std::string& network, const std::string& kind, bool on) { set(network, kind, "ready", on); }

  // The facade, the two bridges and a cash client, with every load answered.
  game::OrvanAdManager* startAds() {
    engine::GameObject::create("AppsFlyerTrackerCallbacks")->addComponent<game::AppsFlyerTrackerCallbacks>();
    cash = engine::GameObject::create("Cash")->addComponent<game::RedPacketData>();
    auto* any = engine::GameObject::create("AnyThink")->addComponent<game::AnyThinkManager>();
    any->rewardKey = "unit-rewarded";
    any->interstitialKey = "unit-interstitial";
    any->bannerKey = "unit-banner";
    any->nativeKey = "unit-native";
    engine::GameObject::create("Plurion")->addComponent<game::PlurionManager>();
    ads = engine::GameObject::create("OrvanAdManager")->addComponent<game::OrvanAdManager>();
    frames(3);
    return ads;
  }

  std::vector<std::string> events() const { return engine::Kits::current().attribution().eventNames(); }
  void clearEvents() { engine::Kits::current().attribution().clearEvents(); }
  engine::PreferenceStore& prefs() { return engine->prefs(); }

  // Runs frames until the stand-in panel has closed (or gives up after 5 s).
  void untilPanelCloses() {
    for (int i = 0; i < 250 && engine::AdVideoStandIn::showing(); ++i) frames(1);
    frames(2);
  }
  // A rewarded request whose callback counts the payouts.
  void request(const std::string& place = "RandomRed", bool record = false) {
    ads->adsFinishListerner = [this] { ++paid; };
    ads->ShowRewardedAd(place, record);
  }

  game::OrvanAdManager* ads = nullptr;
  game::RedPacketData* cash = nullptr;
  int paid = 0;
};

}  // namespace testing_support
