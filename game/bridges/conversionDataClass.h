#pragma once
#include <string>

namespace game {

// The attribution kit's conversion answer; only af_status is read.
struct conversionDataClass {
  std::string install_time, cost_cents_USD, af_sub1, is_first_launch, campaign, orig_cost, af_status, iscache,
      click_time, af_click_lookback, media_source;

  // Fields that are not texts, and a text that is not a JSON object, read as empty.
  static conversionDataClass FromJson(const std::string& text);
  bool IsNonOrganic() const { return af_status == "Non-organic"; }
};

}  // namespace game
