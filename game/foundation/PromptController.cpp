/*
 * Makes a fresh copy of the template for each message, so several can show at once; with no
 * template, nothing happens.
 */
#include "game/foundation/PromptController.h"

#include "engine/scene/Templates.h"
#include "game/foundation/PromptView.h"

namespace game {

void PromptController::Show(const std::string& msg) {
  if (prompt.empty()) return;
  engine::GameObject* copy = engine::Templates::instantiate(prompt, gameObject());
  if (!copy) return;
  if (auto* view = copy->getComponent<PromptView>()) view->Show(msg);
}

}  // namespace game
