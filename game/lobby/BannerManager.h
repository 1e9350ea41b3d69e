#pragma once
#include <string>

#include "game/foundation/MonoSingleton.h"
#include "game/lobby/BannerList.h"
#include "game/lobby/BannerType.h"

namespace game {

class Banner;

// Opens the sliding banners by kind under their own layer and counts the open ones.
class BannerManager : public MonoSingleton<BannerManager> {
 public:
  const char* typeName() const override { return "BannerManager"; }

  std::string TemplateBannerList;
  engine::Ref<BannerList> m_BannerList;
  engine::GameObject* ParentPopupGroup = nullptr;
  int OpenedBannerCount = 0;

  // A copy of the kind's template at the layer's top; null when the kind has no template.
  Banner* Open(BannerType type);
  void Close() { --OpenedBannerCount; }

 protected:
  void awake() override;
};

}  // namespace game
