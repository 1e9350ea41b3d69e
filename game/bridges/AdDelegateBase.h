#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace game {

// Parks a callback and a key; it shows no advertisement, and nothing reads what it keeps.
class AdDelegateBase : public engine::Component {
 public:
  const char* typeName() const override { return "AdDelegateBase"; }
  static inline std::function<void()> OnCompletedRewardVideo;
  static inline std::string eventKey;
  static void ShowRewardedAd(std::function<void()> callback, const std::string& key) {
    OnCompletedRewardVideo = std::move(callback);
    eventKey = key;
  }
};

}  // namespace game
