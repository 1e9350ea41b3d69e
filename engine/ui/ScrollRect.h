#pragma once
#include "engine/core/Object.h"
#include "engine/render/Rect.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Signal.h"

namespace engine {

// A content rectangle dragged inside a viewport, horizontally and/or vertically. Let go, it keeps
// moving and slows down (inertia); pulled past its edges it stretches and springs back (Elastic),
// stops there (Clamped) or goes anywhere (Unrestricted). Works on unscaled time, so it also scrolls
// while the game is paused.
class ScrollRect : public Component,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  const char* typeName() const override { return "ScrollRect"; }
  Signal<Vec2> onValueChanged;

  RectTransform* content() const { return content_.get(); }
  void setContent(RectTransform* r) { content_ = r; }
  // The visible area; its own rectangle when none is given.
  RectTransform* viewport() const { return viewport_.get(); }
  void setViewport(RectTransform* r) { viewport_ = r; }
  bool horizontal() const { return horizontal_; }
  void setHorizontal(bool v) { horizontal_ = v; }
  bool vertical() const { return vertical_; }
  void setVertical(bool v) { vertical_ = v; }
  MovementType movementType() const { return movement_; }
  void setMovementType(MovementType m) { movement_ = m; }
  float elasticity() const { return elasticity_; }
  void setElasticity(float e) { elasticity_ = e; }
  bool inertia() const { return inertia_; }
  void setInertia(bool v) { inertia_ = v; }
  // Share of the speed kept after one second.
  float decelerationRate() const { return deceleration_; }
  void setDecelerationRate(float r) { deceleration_ = r; }
  float scrollSensitivity() const { return sensitivity_; }
  void setScrollSensitivity(float s) { sensitivity_ = s; }
  Vec2 velocity() const { return velocity_; }
  void setVelocity(Vec2 v) { velocity_ = v; }
  void stopMovement() { velocity_ = {}; }
  bool isDragging() const { return dragging_; }

  // 0 shows the content's left (bottom) end, 1 its right (top) end.
  Vec2 normalizedPosition();
  void setNormalizedPosition(Vec2 p);
  float horizontalNormalizedPosition();
  void setHorizontalNormalizedPosition(float v) { setNormalized(v, 0); }
  float verticalNormalizedPosition();
  void setVerticalNormalizedPosition(float v) { setNormalized(v, 1); }

  void onInitializePotentialDrag(PointerEventData& e) override;
  void onBeginDrag(PointerEventData& e) override;
  void onDrag(PointerEventData& e) override;
  void onEndDrag(PointerEventData& e) override;
  void onScroll(PointerEventData& e) override;

 protected:
  void onEnable() override;
  void onDisable() override;
  void lateUpdate() override;

 private:
  struct Bounds {
    Vec2 min, max;
    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    bool operator==(const Bounds&) const = default;
  };
  RectTransform* viewRect() const;
  void updateBounds();
  Bounds contentBoundsInView() const;
  Vec2 calculateOffset(Vec2 delta) const;
  void setContentAnchoredPosition(Vec2 p);
  void setNormalized(float v, int axis);
  static float rubberDelta(float overStretching, float viewSize);
  void updatePrevious();

  Ref<RectTransform> content_;
  Ref<RectTransform> viewport_;
  bool horizontal_ = true, vertical_ = true;
  MovementType movement_ = MovementType::Elastic;
  float elasticity_ = 0.1f;
  bool inertia_ = true;
  float deceleration_ = 0.135f;
  float sensitivity_ = 1;

  Vec2 velocity_;
  bool dragging_ = false;
  bool scrolling_ = false;
  Vec2 pointerStart_;
  Vec2 contentStart_;
  Bounds view_, content_bounds_;
  Bounds prevView_, prevContent_;
  Vec2 prevPosition_;
};

}  // namespace engine
