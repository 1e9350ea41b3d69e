/*
 * Climbs from an object through its parents to decide whether it may be interacted with.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine {

bool CanvasGroup::allowsInteraction(const GameObject* go) {
  for (const GameObject* g = go; g; g = g->parent()) {
    for (auto* group : g->getComponents<CanvasGroup>()) {
      if (!group->isActiveAndEnabled()) continue;
      if (!group->interactable()) return false;
      // Tested after interactable(), so a group that ignores its parents can still refuse for
      // itself.
      if (group->ignoreParentGroups()) return true;
    }
  }
  return true;
}

}  // namespace engine
