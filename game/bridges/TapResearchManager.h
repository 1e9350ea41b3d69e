#pragma once
#include <string>

#include "engine/core/Component.h"

namespace game {

// The survey wall: configures its kit, keeps its placement ready and pays each survey reward in
// coins, once per transaction id, however often the kit reports it.
class TapResearchManager : public engine::Component {
 public:
  static constexpr const char* kObjectName = "TapResearchManager";
  static constexpr const char* KEY_PAID = "TapResearchPaidTransactions";
  static constexpr size_t kPaidKept = 200;
  const char* typeName() const override { return "TapResearchManager"; }

  struct Placement {
    std::string placementIdentifier;
    int placementCode = -1;
    bool isSurveyWallAvailable = false;
    int maxPayoutInCurrency = 0;
  };

  static inline engine::Ref<TapResearchManager> Instance;
  // Deployment settings, set before the object is made.
  static inline std::string Android_TapResearchAPIToken, Android_PlacementIdentifier;
  std::string IOS_TapResearchAPIToken, IOS_PlacementIdentifier;
  std::string TapResearchAPIToken, PlacementIdentifier;
  Placement myPlacement;

  void ShowTapResearchSurveyWall();
  bool IsSurveyWallAvailable() const { return myPlacement.isSurveyWallAvailable; }

 protected:
  void awake() override;
  void start() override;

 private:
  void OnPlacementReady(const std::string& info);
  void OnReceiveReward(const std::string& info);
  bool AlreadyPaid(const std::string& transaction) const;
  void RememberPaid(const std::string& transaction);
};

}  // namespace game
