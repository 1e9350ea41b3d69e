#pragma once
#include <string>

namespace engine {

// Desktop stand-in of the survey-wall kit. A placement initialised by identifier is reported ready
// ("tapResearch/ready"; code -1 when not) with whether a survey wall is available
// ("tapResearch/surveyWallAvailable"); showing the wall opens it, delivers each reward of
// "tapResearch/rewards" (objects {"amount", "currencyName", "transactionIdentifier"}) and closes it.
// Events go by name to the delegate object: OnPlacementReady ({"placementIdentifier",
// "placementCode", "isSurveyWallAvailable", "maxPayoutInCurrency"}), OnSurveyWallOpened,
// OnReceiveReward ({"rewardAmount", "currencyName", "transactionIdentifier"}), OnSurveyWallDismissed.
class TapResearchKit {
 public:
  void configure(const std::string& apiToken) { token_ = apiToken; }
  void setDelegates(std::string target) { delegate_ = std::move(target); }
  void setUniqueUserIdentifier(const std::string& id) { user_ = id; }
  void setDebugMode(bool on) { debug_ = on; }
  void initPlacement(const std::string& placementId);
  void showSurveyWall(const std::string& placementId);
  int placementInits() const { return inits_; }
  const std::string& userIdentifier() const { return user_; }

 private:
  void send(const char* event, const std::string& argument) const;
  std::string token_, delegate_, user_;
  bool debug_ = false;
  int inits_ = 0;
};

}  // namespace engine
