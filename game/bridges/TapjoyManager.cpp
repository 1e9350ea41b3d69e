#include "game/bridges/TapjoyManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/kits/Kits.h"
#include "engine/kits/TapjoyKit.h"
#include "game/bridges/AppEventManager.h"
#include "game/bridges/WallReward.h"

namespace game {

namespace {
engine::TapjoyKit& kit() { return engine::Kits::current().tapjoy(); }
nlohmann::json read(const std::string& info) {
  auto j = nlohmann::json::parse(info, nullptr, false);
  return j.is_object() ? j : nlohmann::json::object();
}
}  // namespace

void TapjoyManager::awake() {
  if (Instance && Instance.get() != this) {
    engine::World::current().destroy(this);
    return;
  }
  Instance = this;
  gameObject()->setName(kObjectName);
  onMessage("OnConnectSuccess", [this](const std::string&) {
    engine::Log::info("Connect Success");
    CreateTapjoyPlacement();
  });
  onMessage("OnRequestSuccess", [](const std::string& info) {
    kit().isContentAvailable(read(info).value("placement", std::string()));
  });
  // Not at once and without end: a wall that cannot load is asked again 3 s later.
  onMessage("OnRequestFailure", [this](const std::string&) { invoke([this] { RequestContent(); }, kRetrySeconds); });
  onMessage("OnContentShow", [this](const std::string&) {
    RequestContent();
    GetCurrencyBalance();
  });
  onMessage("OnContentDismiss", [this](const std::string&) { RequestContent(); });
  onMessage("OnGetCurrencyBalanceResponse", [this](const std::string& info) { OnBalance(info); });
  onMessage("OnSpendCurrencyResponse", [this](const std::string& info) { OnSpent(info); });
  onMessage("OnSpendCurrencyResponseFailure", [this](const std::string&) {
    CurrencyAmount = 0;
    pendingSpend_ = 0;
  });
}

void TapjoyManager::onEnable() {
  if (Instance == this) kit().setListener(kObjectName);
}

void TapjoyManager::onDisable() {
  if (Instance == this) kit().setListener("");
}

bool TapjoyManager::isTapjoyConnect() {
  if (kit().isConnected()) return true;
  kit().connect();  // the kit keeps one connect pending at most
  return false;
}

bool TapjoyManager::GetPlacement(const std::string& name) const { return name == OfferwallPlacementName && offerwall_; }

bool TapjoyManager::IsContentReady(const std::string& placementName) {
  return isTapjoyConnect() && GetPlacement(placementName) && kit().isContentReady(placementName);
}

void TapjoyManager::ShowTapjoyPlacement(const std::string&) {
  // Whatever name the caller passes, the offer wall is the one placement there is.
  if (offerwall_ && kit().isContentReady(OfferwallPlacementName)) kit().showContent(OfferwallPlacementName);
}

void TapjoyManager::GetCurrencyBalance() {
  if (isTapjoyConnect()) kit().getCurrencyBalance();
}

void TapjoyManager::CreateTapjoyPlacement() {
  kit().createPlacement(OfferwallPlacementName);
  offerwall_ = true;
  RequestContent();
  GetCurrencyBalance();
}

void TapjoyManager::RequestContent() {
  if (offerwall_) kit().requestContent(OfferwallPlacementName);
}

void TapjoyManager::OnBalance(const std::string& info) {
  auto j = read(info);
  CurrencyName = j.value("currencyName", std::string());
  CurrencyAmount = j.value("balance", 0);
  // One spend at a time: a second one would spend a balance the first already took.
  if (CurrencyAmount >= 1 && pendingSpend_ == 0) {
    pendingSpend_ = CurrencyAmount;
    kit().spendCurrency(pendingSpend_);
  }
}

void TapjoyManager::OnSpent(const std::string& info) {
  CurrencyName = read(info).value("currencyName", CurrencyName);
  const int spent = pendingSpend_;
  pendingSpend_ = 0;
  if (spent <= 0) return;
  WallReward::Pay(spent, AppEventManager::ItemEarnedBy::Tapjoy);
}

}  // namespace game
