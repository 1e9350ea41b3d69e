/*
 * Instantiates a list template at awake, then uses that list to turn a kind into a template name
 * and a placed copy. The count rises in Open and falls in Close, so an opened banner needs one
 * matching Close, which BannerUpdateNotification::CloseBanner makes.
 */
#include "game/lobby/BannerManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Templates.h"
#include "game/lobby/Banner.h"

namespace game {

void BannerManager::awake() {
  MonoSingleton::awake();
  if (TemplateBannerList.empty()) return;
  if (auto* list = engine::Templates::instantiate(TemplateBannerList, gameObject()))
    m_BannerList = list->getComponent<BannerList>();
  if (!m_BannerList) engine::Log::error("banner list template '" + TemplateBannerList + "' has no BannerList");
}

Banner* BannerManager::Open(BannerType type) {
  const std::string* name = m_BannerList ? m_BannerList->GetBanner(type) : nullptr;
  if (!name) {
    engine::Log::warning("no banner template for kind " + std::to_string(static_cast<int>(type)));
    return nullptr;
  }
  // Without a popup group the copy hangs under the manager's own object.
  engine::GameObject* copy = engine::Templates::instantiate(*name, ParentPopupGroup ? ParentPopupGroup : gameObject());
  if (!copy) return nullptr;
  ++OpenedBannerCount;
  copy->transform().setLocalPosition(engine::Vec3::zero());
  return copy->getComponent<Banner>();
}

}  // namespace game
