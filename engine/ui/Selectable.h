#pragma once
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class Graphic;
class Image;
class Sprite;

// The colours of a selectable's states, multiplied with its target graphic's colour.
struct ColorBlock {
  Color normalColor = Color::white();
  Color highlightedColor = Color::rgba8(245, 245, 245);
  Color pressedColor = Color::rgba8(200, 200, 200);
  Color disabledColor = Color::rgba8(200, 200, 200, 128);
  float colorMultiplier = 1;
};

// The pictures of a selectable's states, shown instead of its image's sprite (none keeps it).
struct SpriteState {
  std::shared_ptr<Sprite> highlightedSprite;
  std::shared_ptr<Sprite> pressedSprite;
  std::shared_ptr<Sprite> disabledSprite;
};

// Base of the widgets a pointer works (buttons, toggles, sliders, input fields): normal, highlighted
// (pointer over it), pressed and disabled states, shown by tinting the target graphic or swapping its
// sprite. Not interactable, or inside a non-interactable canvas group, it is disabled.
class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
 public:
  enum class Transition { None, ColorTint, SpriteSwap };
  enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

  const char* typeName() const override { return "Selectable"; }

  bool interactable() const { return interactable_; }
  void setInteractable(bool v);
  // Interactable and allowed by every canvas group above.
  bool isInteractable() const;
  Transition transition() const { return transition_; }
  void setTransition(Transition t);
  const ColorBlock& colors() const { return colors_; }
  void setColors(const ColorBlock& c);
  const SpriteState& spriteState() const { return sprites_; }
  void setSpriteState(const SpriteState& s);
  Graphic* targetGraphic() const { return target_.get(); }
  void setTargetGraphic(Graphic* g);
  // The target graphic when it is an image.
  Image* image() const;
  SelectionState currentSelectionState() const { return state_; }
  bool isPressed() const { return isActiveAndEnabled() && isInteractable() && pointerInside_ && pointerDown_; }

  void onPointerDown(PointerEventData& e) override;
  void onPointerUp(PointerEventData& e) override;
  void onPointerEnter(PointerEventData& e) override;
  void onPointerExit(PointerEventData& e) override;

 protected:
  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void update() override;
  // Shows a state; widgets with their own look override it.
  virtual void doStateTransition(SelectionState state, bool instant);
  void evaluateAndTransition(bool instant = false);

 private:
  SelectionState computeState() const;

  bool interactable_ = true;
  Transition transition_ = Transition::ColorTint;
  ColorBlock colors_;
  SpriteState sprites_;
  Ref<Graphic> target_;
  bool targetSet_ = false;
  bool pointerInside_ = false;
  bool pointerDown_ = false;
  SelectionState state_ = SelectionState::Normal;
};

}  // namespace engine
