/*
 * Handles the `ad` command by its one word: an outcome word is stored as a setting, `paid` prints
 * the counter as a JSON line, and the remaining word, `show`, requests a rewarded video whose
 * callback raises that same static counter.
 */
#include "game/tools/ScriptAds.h"

#include <nlohmann/json.hpp>

#include "engine/kits/AdVideoStandIn.h"
#include "engine/kits/KitSettings.h"
#include "game/bridges/OrvanAdManager.h"

namespace game {

bool ScriptAds::Run(const ScriptLine& line, uint64_t frame, std::ostream& out, std::string& error) {
  const std::string& what = line.args[0];
  if (what == "complete" || what == "skip" || what == "none") {
    engine::KitSettings::current().set("ads/outcome", what);
    return true;
  }
  if (what == "paid") {
    nlohmann::ordered_json j = {{"frame", frame},
                                {"adRewardsPaid", paid_},
                                {"adShowing", engine::AdVideoStandIn::showing() != nullptr}};
    out << j.dump() << '\n' << std::flush;
    return true;
  }
  // "show"
  auto* ads = OrvanAdManager::instance.get();
  if (!ads) {
    error = "there is no advertisement facade in this run";
    return false;
  }
  // Assigned before the request, so the callback is in place however soon the advertisement
  // finishes.
  ads->adsFinishListerner = [] { ++paid_; };
  ads->ShowRewardedAd("RandomRed", false);
  return true;
}

}  // namespace game
