#include "game/bridges/TapResearchManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/kits/Kits.h"
#include "engine/kits/TapResearchKit.h"
#include "engine/store/PreferenceStore.h"
#include "game/bridges/AppEventManager.h"
#include "game/bridges/WallReward.h"
#include "game/lobby/PlayerDataManager.h"

namespace game {

namespace {
engine::TapResearchKit& kit() { return engine::Kits::current().tapResearch(); }
nlohmann::json read(const std::string& info) {
  auto j = nlohmann::json::parse(info, nullptr, false);
  return j.is_object() ? j : nlohmann::json::object();
}
nlohmann::json paidList() {
  auto j = nlohmann::json::parse(engine::PreferenceStore::current().getString(TapResearchManager::KEY_PAID, "[]"),
                                 nullptr, false);
  return j.is_array() ? j : nlohmann::json::array();
}
}  // namespace

void TapResearchManager::awake() {
  if (Instance && Instance.get() != this) {
    engine::World::current().destroy(this);
    return;
  }
  Instance = this;
  gameObject()->setName(kObjectName);
  engine::World::current().dontDestroyOnLoad(gameObject());
  TapResearchAPIToken = Android_TapResearchAPIToken;
  PlacementIdentifier = Android_PlacementIdentifier;
  kit().configure(TapResearchAPIToken);
  kit().setDelegates(kObjectName);
  onMessage("OnPlacementReady", [this](const std::string& info) { OnPlacementReady(info); });
  onMessage("OnSurveyWallOpened", [](const std::string&) {});
  onMessage("OnSurveyWallDismissed", [](const std::string&) { kit().initPlacement(Instance->PlacementIdentifier); });
  onMessage("OnReceiveReward", [this](const std::string& info) { OnReceiveReward(info); });
  const std::string device = PlayerDataManager::GetDeviceID();
  engine::Log::debug("deviceID = " + device);
  kit().setUniqueUserIdentifier(device);
  kit().setDebugMode(false);
}

void TapResearchManager::start() { kit().initPlacement(PlacementIdentifier); }

void TapResearchManager::ShowTapResearchSurveyWall() {
  if (myPlacement.isSurveyWallAvailable) kit().showSurveyWall(myPlacement.placementIdentifier);
}

void TapResearchManager::OnPlacementReady(const std::string& info) {
  auto j = read(info);
  myPlacement = {j.value("placementIdentifier", std::string()), j.value("placementCode", -1),
                 j.value("isSurveyWallAvailable", false), j.value("maxPayoutInCurrency", 0)};
  if (myPlacement.placementCode == -1)
    engine::Log::debug("IsSurveyWallAvailable = PLACEMENT_CODE_SDK_NOT_READY");
  else
    engine::Log::debug(std::string("IsSurveyWallAvailable = ") + (myPlacement.isSurveyWallAvailable ? "true" : "false"));
}

bool TapResearchManager::AlreadyPaid(const std::string& transaction) const {
  for (const auto& t : paidList())
    if (t.is_string() && t.get<std::string>() == transaction) return true;
  return false;
}

void TapResearchManager::RememberPaid(const std::string& transaction) {
  auto list = paidList();
  list.push_back(transaction);
  while (list.size() > kPaidKept) list.erase(list.begin());
  engine::PreferenceStore::current().setString(KEY_PAID, list.dump());
}

void TapResearchManager::OnReceiveReward(const std::string& info) {
  auto j = read(info);
  const int amount = j.value("rewardAmount", 0);
  const std::string currency = j.value("currencyName", std::string());
  const std::string transaction = j.value("transactionIdentifier", std::string());
  engine::Log::info("You've earned " + std::to_string(amount) + " " + currency + ". " + transaction);
  // A reward the kit reports again (a retry, a restart) is paid once.
  if (!transaction.empty() && AlreadyPaid(transaction)) {
    engine::Log::info("survey reward " + transaction + " was paid before");
    return;
  }
  if (amount <= 0) return;
  if (!transaction.empty()) RememberPaid(transaction);
  WallReward::Pay(amount, AppEventManager::ItemEarnedBy::TapResearch);
}

}  // namespace game
