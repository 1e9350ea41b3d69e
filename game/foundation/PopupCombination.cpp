/*
 * Builds the popup on a copy of the manager's background template, placed as first sibling so that
 * it is drawn behind the content. start replaces the base version without calling it, and so
 * starts the open animation itself: first for a kept popup, last for the others.
 */
#include "game/foundation/PopupCombination.h"

#include "engine/anim/Tweens.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "game/foundation/PopupManager.h"
#include "game/gamedata/ServerDataTable.h"

namespace game {

void PopupCombination::awake() {
  Popup::awake();
  gameObject()->setActive(true);
}

// A key wins over the literal even when its game text is empty; the callers then leave the
// widget's own text.
std::string PopupCombination::TextOf(const std::string& key, const std::string& literal) {
  if (!key.empty()) return ServerDataTable::Instance()->GetLangValue(key);
  return literal;
}

void PopupCombination::start() {
  // A kept popup animates each time it is shown, the first time included, before its background is laid out.
  if (DontDestroy) StartPopupTween();
  auto* manager = PopupManager::Instance();
  engine::GameObject* bg = nullptr;
  if (!manager->TemplateCombinationBG.empty()) bg = engine::Templates::instantiate(manager->TemplateCombinationBG, gameObject());
  if (bg) {
    bg->transform().setLocalPosition(engine::Vec3::zero());
    bg->transform().setAsFirstSibling();
    if (auto* button = bg->getComponentInChildren<engine::Button>(true)) {
      if (showCloseButton) {
        engine::Ref<PopupCombination> self(this);
        button->onClick.addListener([self] {
          if (self) self->OnEventClose();
        });
      } else {
        button->gameObject()->setActive(false);
        manager->DisableBackCloseEvent();
      }
      engine::Transform& bt = button->transform();
      engine::Vec3 scale = bt.localScale();
      bt.setLocalScale(engine::Vec3::zero());
      // A popup that is not kept has not run StartPopupTween yet, so with both delays at their
      // default 0 the button starts growing after 0.3 s, or 0.1 s without the open effect.
      float after = tweeningMaxDelay + totalListDelay + (ShowOpenCloseTweenEffect ? 0.3f : 0.1f);
      engine::Tweens::scale(bt, scale, 0.3f).setEase(engine::Ease::OutBack).setDelay(after);
    }
    std::string title = TextOf(keyTextTitle, strTitle);
    if (auto* titleText = bg->getComponentInChildren<engine::Text>(true); titleText && !title.empty())
      titleText->setText(title);
  }
  std::string desc = TextOf(keyTextDesc, strDesc);
  if (TextDesc && !desc.empty()) TextDesc->setText(desc);
  if (!DontDestroy) StartPopupTween();
}

}  // namespace game
