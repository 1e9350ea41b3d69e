/*
 * Declares a slider that adds a value, a range and a direction to the states of Selectable. Every
 * change of the value goes through the private set, which clamps, redraws and optionally notifies,
 * while axis and reversed reduce the four directions to a coordinate and a sign for drawing and
 * dragging alike.
 */
#pragma once
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Signal.h"

namespace engine {

// A value between minValue and maxValue set by pressing or dragging along the slider; the fill
// rectangle grows to the value and the handle sits at it.
class Slider : public Selectable, public DragHandler, public InitializePotentialDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  const char* typeName() const override { return "Slider"; }
  // Carries the clamped value, and fires also when a new range or whole-number setting moves the
  // value.
  Signal<float> onValueChanged;

  RectTransform* fillRect() const { return fill_.get(); }
  void setFillRect(RectTransform* r);
  RectTransform* handleRect() const { return handle_.get(); }
  void setHandleRect(RectTransform* r);
  Direction direction() const { return direction_; }
  void setDirection(Direction d);
  float minValue() const { return min_; }
  void setMinValue(float v);
  float maxValue() const { return max_; }
  void setMaxValue(float v);
  bool wholeNumbers() const { return whole_; }
  void setWholeNumbers(bool v);
  float value() const { return value_; }
  void setValue(float v) { set(v, true); }
  // Still clamps and redraws; only the signal is left out.
  void setValueWithoutNotify(float v) { set(v, false); }
  float normalizedValue() const;
  void setNormalizedValue(float v);

  void onPointerDown(PointerEventData& e) override;
  void onDrag(PointerEventData& e) override;
  void onInitializePotentialDrag(PointerEventData& e) override;

 protected:
  void onEnable() override;

 private:
  void set(float v, bool notify);
  float clampValue(float v) const;
  void updateVisuals();
  void updateDrag(PointerEventData& e);
  RectTransform* clickRect() const;
  int axis() const { return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1; }
  // True when the minimum lies at the right or top, where shares are flipped to 1 - share.
  bool reversed() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }

  Ref<RectTransform> fill_;
  Ref<RectTransform> handle_;
  Direction direction_ = Direction::LeftToRight;
  // min_ may be larger than max_; clamping sorts the two first.
  float min_ = 0, max_ = 1, value_ = 0;
  bool whole_ = false;
  // Distance from the handle's pivot to the point where it was grabbed, subtracted from the
  // pointer during a drag; zero when the press missed the handle.
  Vec2 offset_;
};

}  // namespace engine
