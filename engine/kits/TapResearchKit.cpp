/*
 * Answers placement and survey-wall calls with JSON events posted to the delegate object, mostly
 * after a delay on the kits' timers. Settings are read when a delayed call runs, so a change made
 * while it waits still counts.
 */
#include "engine/kits/TapResearchKit.h"

#include <nlohmann/json.hpp>

#include "engine/kits/KitSettings.h"
#include "engine/kits/KitTimers.h"
#include "engine/kits/Kits.h"
#include "engine/kits/MessageBus.h"

namespace engine {

void TapResearchKit::send(const char* event, const std::string& argument) const {
  // Without a bus or a delegate name the event is dropped. The name is read at sending time, so a
  // delegate set during the delay still gets the answer.
  if (auto* bus = MessageBus::currentOrNull(); bus && !delegate_.empty()) bus->post(delegate_, event, argument);
}

void TapResearchKit::initPlacement(const std::string& placementId) {
  ++inits_;
  Kits::current().timers().after(KitSettings::current().getNumber("tapResearch/readyDelay", 0.5), [this, placementId] {
    auto& s = KitSettings::current();
    // The token is also tested only now, so configure() may follow initPlacement() within the
    // delay. With no token the code is -1 and the wall is reported unavailable, whatever the
    // settings say.
    const bool ready = s.getBool("tapResearch/ready", true) && !token_.empty();
    send("OnPlacementReady", nlohmann::json{{"placementIdentifier", placementId},
                                            {"placementCode", ready ? 0 : -1},
                                            {"isSurveyWallAvailable", ready && s.getBool("tapResearch/surveyWallAvailable", true)},
                                            {"maxPayoutInCurrency", 500}}
                                 .dump());
  });
}

void TapResearchKit::showSurveyWall(const std::string&) {
  send("OnSurveyWallOpened", "{}");
  Kits::current().timers().after(1.0, [this] {
    // Absent keys get defaults: an entry with only "amount" 50 pays 50 "Coins" with an empty
    // transaction identifier. With no rewards list, only the dismissal follows.
    if (const auto* rewards = KitSettings::current().find("tapResearch/rewards"); rewards && rewards->is_array())
      for (const auto& r : *rewards)
        send("OnReceiveReward", nlohmann::json{{"rewardAmount", r.value("amount", 0)},
                                               {"currencyName", r.value("currencyName", std::string("Coins"))},
                                               {"transactionIdentifier", r.value("transactionIdentifier", std::string())}}
                                    .dump());
    send("OnSurveyWallDismissed", "{}");
  });
}

}  // namespace engine
