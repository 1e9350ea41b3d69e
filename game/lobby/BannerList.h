#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/lobby/BannerType.h"

namespace game {

// The banner templates by kind: two parallel lists set in the template, looked up through a map.
class BannerList : public engine::Component {
 public:
  const char* typeName() const override { return "BannerList"; }

  std::vector<BannerType> listBannerType;
  std::vector<std::string> listBannerObject;
  std::map<BannerType, std::string> dicBannerList;

  // The template of a kind, or null when the list has none.
  const std::string* GetBanner(BannerType type) const;

 protected:
  void awake() override;
};

}  // namespace game
