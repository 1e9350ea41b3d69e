#include "engine/ui/LayoutElement.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

void LayoutElement::changed() {
  if (!gameObject()) return;
  if (auto* rt = dynamic_cast<RectTransform*>(&transform())) LayoutRebuilder::markLayoutForRebuild(*rt);
}

void LayoutElement::setIgnoreLayout(bool v) {
  ignoreLayout_ = v;
  // The parent's group stops (or starts) placing this object.
  if (GameObject* p = gameObject()->parent())
    if (auto* rt = dynamic_cast<RectTransform*>(&p->transform())) LayoutRebuilder::markLayoutForRebuild(*rt);
}

void LayoutElement::setMinWidth(float v) {
  minWidth_ = v;
  changed();
}
void LayoutElement::setMinHeight(float v) {
  minHeight_ = v;
  changed();
}
void LayoutElement::setPreferredWidth(float v) {
  preferredWidth_ = v;
  changed();
}
void LayoutElement::setPreferredHeight(float v) {
  preferredHeight_ = v;
  changed();
}
void LayoutElement::setFlexibleWidth(float v) {
  flexibleWidth_ = v;
  changed();
}
void LayoutElement::setFlexibleHeight(float v) {
  flexibleHeight_ = v;
  changed();
}
void LayoutElement::setLayoutPriority(int v) {
  priority_ = v;
  changed();
}

}  // namespace engine
