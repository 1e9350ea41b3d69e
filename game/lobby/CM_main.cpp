/*
 * Keeps one component reachable through a static reference, created on demand, and stores both the
 * fields of a promotion request and the target data parsed from a reply.
 */
#include "game/lobby/CM_main.h"

#include <nlohmann/json.hpp>

#include "engine/core/World.h"

namespace game {

CM_main* CM_main::instance() {
  if (instance_) return instance_.get();
  if (CM_main* found = engine::World::current().findObjectOfType<CM_main>()) {
    instance_ = found;
    return found;
  }
  auto* holder = engine::GameObject::create("CallBannerInofo");
  engine::World::current().dontDestroyOnLoad(holder);
  // Once awake has run, instance_ holds the new component and later calls return at the first
  // check.
  return holder->addComponent<CM_main>();
}

void CM_main::awake() { instance_ = this; }

void CM_main::callAppInfo(const std::string& projectNameCode, const std::string& displayForm,
                          const std::string& platform) {
  // Built as the service expects it; the request itself is not sent.
  lastRequestFields = {{"from", projectNameCode}, {"display", displayForm}, {"platform", platform}, {"data", "json"}};
}

void CM_main::jsonParsingForCrossPromotion(const std::string& resultData) {
  // With exceptions turned off, malformed text gives a discarded value, which the is_array test
  // below rejects.
  nlohmann::json list = nlohmann::json::parse(resultData, nullptr, false);
  if (!list.is_array() || list.empty() || !list.front().is_object()) {
    isCrossPromotionSuceess = false;
    return;
  }
  const auto& first = list.front();
  // A missing or non-string key gives empty text, which overwrites the earlier target.
  auto text = [&](const char* key) {
    auto it = first.find(key);
    return it != first.end() && it->is_string() ? it->get<std::string>() : std::string();
  };
  TargetProjectCode = text("destination_app");
  TargetAppUrl = text("store_url");
  TargetSmallIconUrl = text("icon_url");
  TargetLargeBannerUrl = text("image_url");
}

}  // namespace game
