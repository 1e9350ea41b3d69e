#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"

namespace game {

// The holder of the promoted application's data. Its list request is never sent in this edition,
// so it never reports success and every cross-promotion view stays hidden.
class CM_main : public engine::Component {
 public:
  const char* typeName() const override { return "CM_main"; }

  // The holder: the registered one, one found among the loaded objects, or a new kept one.
  static CM_main* instance();

  std::string BannerURL = "/mobile_xpromo/list.php";
  std::shared_ptr<engine::Texture> CM_LageBanner;
  std::shared_ptr<engine::Texture> CM_SmallIcon;
  bool isCrossPromotionSuceess = false;
  std::string TargetAppUrl;
  std::string TargetLargeBannerUrl;
  std::string TargetProjectCode;
  std::string TargetSmallIconUrl;
  // The fields the last list request would have sent.
  std::map<std::string, std::string> lastRequestFields;

  void callAppInfo(const std::string& projectNameCode, const std::string& displayForm, const std::string& platform);
  void jsonParsingForCrossPromotion(const std::string& resultData);
  void SaveLargeImagefile() {}
  void SaveSmallImagefile() {}

 protected:
  void awake() override;

 private:
  static inline engine::Ref<CM_main> instance_;
};

}  // namespace game
