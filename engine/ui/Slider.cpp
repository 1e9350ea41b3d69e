/*
 * Keeps a value inside its range and converts between it, a 0 to 1 share, and the anchors of the
 * fill and handle. A pointer position becomes a share in updateDrag, then a value through
 * setNormalizedValue, and ends in set, which stores it, redraws and notifies. Setters that change
 * the range or direction call updateVisuals themselves, because set returns early when the value
 * stays the same.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace {
float& along(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

void Slider::onEnable() {
  Selectable::onEnable();
  set(value_, false);
  updateVisuals();
}

void Slider::setFillRect(RectTransform* r) {
  fill_ = r;
  updateVisuals();
}

void Slider::setHandleRect(RectTransform* r) {
  handle_ = r;
  updateVisuals();
}

void Slider::setDirection(Direction d) {
  direction_ = d;
  updateVisuals();
}

void Slider::setMinValue(float v) {
  min_ = v;
  set(value_, true);
  updateVisuals();
}

void Slider::setMaxValue(float v) {
  max_ = v;
  set(value_, true);
  // Needed even when the value is unchanged: at 0.5, raising the maximum from 1 to 2 moves the
  // handle from 0.5 to 0.25.
  updateVisuals();
}

void Slider::setWholeNumbers(bool v) {
  whole_ = v;
  set(value_, true);
  updateVisuals();
}

float Slider::clampValue(float v) const {
  float lo = std::min(min_, max_), hi = std::max(min_, max_);
  v = std::clamp(v, lo, hi);
  return whole_ ? std::round(v) : v;
}

float Slider::normalizedValue() const {
  if (approximately(min_, max_)) return 0;
  // Also holds for a range that runs downwards: min 10, max 0 and value 7.5 give -2.5 / -10 =
  // 0.25.
  return clamp01((value_ - min_) / (max_ - min_));
}

void Slider::setNormalizedValue(float v) { setValue(lerp(min_, max_, clamp01(v))); }

void Slider::set(float v, bool notify) {
  float c = clampValue(v);
  if (c == value_) return;
  // Stored before listeners run, so one that sets the same value again ends at the check above
  // instead of recursing.
  value_ = c;
  updateVisuals();
  if (notify) onValueChanged.invoke(value_);
}

void Slider::updateVisuals() {
  float nv = normalizedValue();
  int a = axis();
  if (RectTransform* f = fill_.get()) {
    Vec2 amin{0, 0}, amax{1, 1};
    auto* img = f->gameObject()->getComponent<Image>();
    if (img && img->type() == Image::Type::Filled)
      img->setFillAmount(nv);
    else if (reversed())
      along(amin, a) = 1 - nv;
    else
      along(amax, a) = nv;
    f->setAnchorMin(amin);
    f->setAnchorMax(amax);
  }
  if (RectTransform* h = handle_.get()) {
    Vec2 amin{0, 0}, amax{1, 1};
    // Both anchors meet at the value along the axis and span the whole parent across it.
    along(amin, a) = along(amax, a) = reversed() ? 1 - nv : nv;
    h->setAnchorMin(amin);
    h->setAnchorMax(amax);
  }
}

// Anchors are shares of the parent's rectangle, so the pointer is measured against the parent, not
// the handle or fill itself.
RectTransform* Slider::clickRect() const {
  RectTransform* r = handle_.get() ? handle_.get() : fill_.get();
  if (!r) return nullptr;
  GameObject* p = r->gameObject()->parent();
  return p ? dynamic_cast<RectTransform*>(&p->transform()) : nullptr;
}

void Slider::updateDrag(PointerEventData& e) {
  RectTransform* area = clickRect();
  if (!area) return;
  auto local = RectTransformUtility::screenPointToLocalPointInRectangle(*area, e.position, e.pressEventCamera());
  if (!local) return;
  Rect r = area->rect();
  Vec2 cursor = *local - offset_;
  int a = axis();
  float size = a == 0 ? r.width : r.height;
  if (size <= 0) return;
  // With r.x = -50, a width of 200 and a cursor at 0, t is 50 / 200 = 0.25, or 0.75 once reversed.
  float t = clamp01(((a == 0 ? cursor.x - r.x : cursor.y - r.y)) / size);
  setNormalizedValue(reversed() ? 1 - t : t);
}

void Slider::onPointerDown(PointerEventData& e) {
  Selectable::onPointerDown(e);
  if (e.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !isInteractable()) return;
  // Cleared on each accepted press, or a press beside the handle would be shifted by the last
  // grab.
  offset_ = {};
  RectTransform* h = handle_.get();
  Camera* cam = e.pressEventCamera();
  if (h && RectTransformUtility::rectangleContainsScreenPoint(*h, e.position, cam)) {
    // Grabbing the handle keeps it under the pointer instead of jumping to it: the offset is from
    // the handle's pivot, which is what sits at the value.
    if (auto local = RectTransformUtility::screenPointToLocalPointInRectangle(*h, e.position, cam)) offset_ = *local;
    return;
  }
  updateDrag(e);
}

void Slider::onDrag(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !isInteractable()) return;
  updateDrag(e);
}

// Dragging starts without the threshold distance, so the handle follows small movements too.
void Slider::onInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

}  // namespace engine
