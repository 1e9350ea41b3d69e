/*
 * Turns a click into one of two actions chosen by type, with value as the message or page name; a
 * page request without a page switcher is dropped.
 */
#include "game/level/BoosterButton.h"

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "game/level/UIServer.h"

namespace game {

void BoosterButton::awake() {
  if (!button) button = getComponent<engine::Button>();
  if (!button) return;
  // The ref empties with the component, so a late click does nothing.
  button->onClick.addListener([self = engine::Ref<BoosterButton>(this)] {
    if (self) self->OnClick();
  });
}

void BoosterButton::OnClick() {
  if (type == BoosterButtonType::Message) {
    engine::ComponentRegistry::sendMessage(*gameObject(), value);
  } else if (UIServer* pages = UIServer::main.get()) {
    pages->ShowPage(value);
  }
}

}  // namespace game
