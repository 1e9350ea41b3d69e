/*
 * Plays the offer wall from flags and counters: connect, create a placement, request its content,
 * show it, then ask for or spend the currency earned. Each step checks what the earlier ones left
 * behind, and the answers are booked on the kits' timers, where the settings are read. Events go
 * to the listener through the message bus, and are dropped while no listener is set.
 */
#include "engine/kits/TapjoyKit.h"

#include <nlohmann/json.hpp>

#include "engine/kits/KitSettings.h"
#include "engine/kits/KitTimers.h"
#include "engine/kits/Kits.h"
#include "engine/kits/MessageBus.h"

namespace engine {

namespace {
KitSettings& settings() { return KitSettings::current(); }
std::string placementArg(const std::string& name) { return nlohmann::json{{"placement", name}}.dump(); }
}  // namespace

void TapjoyKit::send(const char* event, const std::string& argument) const {
  if (auto* bus = MessageBus::currentOrNull(); bus && !listener_.empty()) bus->post(listener_, event, argument);
}

void TapjoyKit::connect() {
  // Repeated calls while connecting or connected are ignored and not counted. After a failed
  // connection both flags are false, so the game can try again.
  if (connected_ || connecting_) return;
  connecting_ = true;
  ++connects_;
  Kits::current().timers().after(settings().getNumber("tapjoy/connectDelay", 0.5), [this] {
    connecting_ = false;
    connected_ = settings().getBool("tapjoy/connects", true);
    send(connected_ ? "OnConnectSuccess" : "OnConnectFailure", "{}");
  });
}

// A name that already exists keeps its state, so creating it twice does not lose loaded content.
void TapjoyKit::createPlacement(const std::string& name) { placements_.try_emplace(name); }

void TapjoyKit::requestContent(const std::string& name) {
  auto it = placements_.find(name);
  // A request for an unknown placement, or one already loading, ends without any event.
  if (it == placements_.end() || it->second.loading) return;
  it->second.loading = true;
  ++requests_;
  Kits::current().timers().after(settings().getNumber("tapjoy/requestDelay", 0.5), [this, name] {
    Placement& p = placements_[name];
    p.loading = false;
    // The random draw comes last, so it is made only when connected with content switched on. The
    // result overwrites the ready flag, so a failed request also takes away content loaded
    // earlier.
    const bool ok = connected_ && settings().getBool("tapjoy/contentReady", true) &&
                    !settings().chance(settings().getNumber("tapjoy/requestFailureRate", 0));
    p.ready = ok;
    send(ok ? "OnRequestSuccess" : "OnRequestFailure", placementArg(name));
    if (ok) send("OnContentReady", placementArg(name));
  });
}

bool TapjoyKit::isContentAvailable(const std::string& name) const { return isContentReady(name); }

bool TapjoyKit::isContentReady(const std::string& name) const {
  auto it = placements_.find(name);
  return it != placements_.end() && it->second.ready;
}

void TapjoyKit::showContent(const std::string& name) {
  auto it = placements_.find(name);
  if (it == placements_.end() || !it->second.ready) return;
  // Cleared at once: each load can be shown a single time, and another show does nothing until a
  // new request succeeds.
  it->second.ready = false;
  send("OnContentShow", placementArg(name));
  // The player does the wall's tasks and comes back.
  Kits::current().timers().after(1.0, [this, name] {
    // Added before the dismissal is sent, so a balance asked for in answer to it includes the
    // earnings.
    earned_ += static_cast<int>(settings().getNumber("tapjoy/earnOnShow", 0));
    send("OnContentDismiss", placementArg(name));
  });
}

int TapjoyKit::balance() const {
  // The configured part is read on each call, so set() moves the balance at once. With 100
  // configured, 50 earned and 30 spent it is 120.
  return static_cast<int>(settings().getNumber("tapjoy/balance", 0)) + earned_ - spent_;
}

void TapjoyKit::getCurrencyBalance() {
  Kits::current().timers().after(0.2, [this] {
    // What counts is the connection when the answer is due, not when the question was asked.
    if (!connected_) {
      send("OnGetCurrencyBalanceResponseFailure", nlohmann::json{{"error", "not connected"}}.dump());
      return;
    }
    send("OnGetCurrencyBalanceResponse",
         nlohmann::json{{"currencyName", settings().getString("tapjoy/currencyName", "Coins")}, {"balance", balance()}}
             .dump());
  });
}

void TapjoyKit::spendCurrency(int amount) {
  Kits::current().timers().after(0.2, [this, amount] {
    // The balance is checked when the call falls due, so spends asked for together cannot overdraw
    // it: with 100, two spends of 60 leave 40 after the first, and the second fails. Zero and
    // negative amounts fail too, which keeps a spend from adding currency.
    if (settings().getBool("tapjoy/spendFails", false) || amount > balance() || amount <= 0) {
      send("OnSpendCurrencyResponseFailure", nlohmann::json{{"error", "cannot spend"}}.dump());
      return;
    }
    spent_ += amount;
    send("OnSpendCurrencyResponse",
         nlohmann::json{{"currencyName", settings().getString("tapjoy/currencyName", "Coins")}, {"balance", balance()}}
             .dump());
  });
}

}  // namespace engine
