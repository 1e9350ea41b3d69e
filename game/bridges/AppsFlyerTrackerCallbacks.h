#pragma once
#include <string>

#include "engine/core/Component.h"

namespace game {

// The object the attribution kit answers by name ("AppsFlyerTrackerCallbacks"). Its conversion
// report decides, once per install, whether the install is organic, which starts the cash client's
// server-list request.
class AppsFlyerTrackerCallbacks : public engine::Component {
 public:
  const char* typeName() const override { return "AppsFlyerTrackerCallbacks"; }

  void didReceiveConversionData(const std::string& conversionData);

 protected:
  void awake() override;
  void start() override;
};

}  // namespace game
