#pragma once
#include "engine/core/Component.h"
#include "engine/render/TweenTargets.h"

namespace engine {

// Fades everything below it (alpha multiplies down the tree), and can make it non-interactable
// or let pointer raycasts pass through it.
class CanvasGroup : public Component, public AlphaTarget {
 public:
  const char* typeName() const override { return "CanvasGroup"; }
  float alpha() const override { return alpha_; }
  void setAlpha(float a) override { alpha_ = clampAlpha(a); }
  bool interactable() const { return interactable_; }
  void setInteractable(bool v) { interactable_ = v; }
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void setBlocksRaycasts(bool v) { blocksRaycasts_ = v; }
  // Stops the groups above from applying here.
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void setIgnoreParentGroups(bool v) { ignoreParentGroups_ = v; }

  // Whether every enabled group from the object up allows interaction.
  static bool allowsInteraction(const GameObject* go);

 protected:
  bool receivesFrameCalls() const override { return false; }

 private:
  static float clampAlpha(float a) { return a < 0 ? 0 : (a > 1 ? 1 : a); }
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace engine
