/*
 * Turns the attribution kit's JSON answer into a struct of texts, leaving a field empty where the
 * answer has no text for its key.
 */
#include "game/bridges/conversionDataClass.h"

#include <nlohmann/json.hpp>

namespace game {

conversionDataClass conversionDataClass::FromJson(const std::string& text) {
  conversionDataClass c;
  // With exceptions off, malformed text gives a discarded value, which is not an object, so the
  // empty defaults are returned.
  auto j = nlohmann::json::parse(text, nullptr, false);
  if (!j.is_object()) return c;
  auto read = [&j](const char* key, std::string& out) {
    auto it = j.find(key);
    if (it != j.end() && it->is_string()) out = it->get<std::string>();
  };
  read("install_time", c.install_time);
  read("cost_cents_USD", c.cost_cents_USD);
  read("af_sub1", c.af_sub1);
  read("is_first_launch", c.is_first_launch);
  read("campaign", c.campaign);
  read("orig_cost", c.orig_cost);
  read("af_status", c.af_status);
  read("iscache", c.iscache);
  read("click_time", c.click_time);
  read("af_click_lookback", c.af_click_lookback);
  read("media_source", c.media_source);
  return c;
}

}  // namespace game
