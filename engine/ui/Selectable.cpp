/*
 * Turns pointer events, the interactable flag and the canvas groups into one of four states and
 * shows it on the target graphic. Handlers and setters change their own field, then
 * evaluateAndTransition works the state out afresh and hands it to the virtual doStateTransition.
 * While the widget is inactive the setters skip that evaluation, because onEnable does it.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

void Selectable::awake() {
  // Without one given, the graphic on the same object shows the states.
  if (!targetSet_) target_ = getComponent<Graphic>();
}

void Selectable::onEnable() { evaluateAndTransition(true); }

void Selectable::onDisable() {
  // computeState reads both flags, so a widget disabled in the middle of a press would otherwise
  // come back pressed.
  pointerInside_ = pointerDown_ = false;
  doStateTransition(SelectionState::Normal, true);
}

void Selectable::update() {
  // Canvas groups above may change interactability at any time.
  if (computeState() != state_) evaluateAndTransition();
}

void Selectable::setInteractable(bool v) {
  if (interactable_ == v) return;
  interactable_ = v;
  if (isActiveAndEnabled()) evaluateAndTransition();
}

bool Selectable::isInteractable() const { return interactable_ && CanvasGroup::allowsInteraction(gameObject()); }

void Selectable::setTransition(Transition t) {
  // The old look goes, or a button switched to no transition would stay tinted.
  if (Graphic* g = target_.get()) g->setTint(Color::white());
  if (Image* img = image()) img->setOverrideSprite(nullptr);
  transition_ = t;
  if (isActiveAndEnabled()) evaluateAndTransition(true);
}

void Selectable::setColors(const ColorBlock& c) {
  colors_ = c;
  if (isActiveAndEnabled()) evaluateAndTransition(true);
}

void Selectable::setSpriteState(const SpriteState& s) {
  sprites_ = s;
  if (isActiveAndEnabled()) evaluateAndTransition(true);
}

void Selectable::setTargetGraphic(Graphic* g) {
  target_ = g;
  // Set even when g is null, so awake does not replace a choice made before it ran, including the
  // choice of no graphic.
  targetSet_ = true;
  if (isActiveAndEnabled()) evaluateAndTransition(true);
}

Image* Selectable::image() const { return dynamic_cast<Image*>(target_.get()); }

Selectable::SelectionState Selectable::computeState() const {
  if (!isInteractable()) return SelectionState::Disabled;
  // pointerDown_ outlives leaving the widget: press and slide off gives Normal, slide back with
  // the button still held gives Pressed again.
  if (pointerDown_ && pointerInside_) return SelectionState::Pressed;
  if (pointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::evaluateAndTransition(bool instant) {
  state_ = computeState();
  doStateTransition(state_, instant);
}

// This implementation ignores the instant flag and switches at once; the flag is there for
// overrides.
void Selectable::doStateTransition(SelectionState state, bool) {
  Graphic* g = target_.get();
  if (!g) return;
  if (transition_ == Transition::ColorTint) {
    Color c = colors_.normalColor;
    if (state == SelectionState::Highlighted) c = colors_.highlightedColor;
    if (state == SelectionState::Pressed) c = colors_.pressedColor;
    if (state == SelectionState::Disabled) c = colors_.disabledColor;
    float m = colors_.colorMultiplier;
    // The multiplier scales alpha as well: 0.5 halves the default disabled alpha of 128/255 to
    // about 0.25.
    g->setTint({c.r * m, c.g * m, c.b * m, c.a * m});
  } else if (transition_ == Transition::SpriteSwap) {
    if (Image* img = image()) {
      // Stays null for Normal and for states without a sprite, which removes the override left by
      // the previous state.
      std::shared_ptr<Sprite> s;
      if (state == SelectionState::Highlighted) s = sprites_.highlightedSprite;
      if (state == SelectionState::Pressed) s = sprites_.pressedSprite;
      if (state == SelectionState::Disabled) s = sprites_.disabledSprite;
      img->setOverrideSprite(s);
    }
  }
}

void Selectable::onPointerDown(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left) return;
  pointerDown_ = true;
  evaluateAndTransition();
}

void Selectable::onPointerUp(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left) return;
  pointerDown_ = false;
  evaluateAndTransition();
}

void Selectable::onPointerEnter(PointerEventData&) {
  pointerInside_ = true;
  evaluateAndTransition();
}

void Selectable::onPointerExit(PointerEventData&) {
  pointerInside_ = false;
  evaluateAndTransition();
}

}  // namespace engine
