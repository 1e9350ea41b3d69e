/*
 * Scrolls a content rectangle inside a view by drag, wheel, inertia or a normalized position.
 * updateBounds expresses both rectangles in the view's local units, and calculateOffset derives
 * from them how far the content must go back to leave no gap. Input handlers move the content at
 * once; lateUpdate then runs the spring or the glide, measures drag speed and raises
 * onValueChanged. Bounds are cached, so code that moves the content or reads positions refreshes
 * them first.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace {
float& along(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float along(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

// Critically damped spring towards target (as a camera follows): moves current, updates speed.
float smoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
  // The lower limit keeps the division below from reaching zero.
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2 / smoothTime;
  float x = omega * dt;
  float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (speed + omega * change) * dt;
  speed = (speed - omega * temp) * decay;
  float out = target + (change + temp) * decay;
  // If the step would pass the target, it lands on it and the speed becomes zero, so the spring
  // does not swing back.
  if ((target - current > 0) == (out > target)) {
    out = target;
    speed = dt > 0 ? (out - target) / dt : 0;
  }
  return out;
}
}  // namespace

RectTransform* ScrollRect::viewRect() const {
  if (RectTransform* v = viewport_.get()) return v;
  return dynamic_cast<RectTransform*>(&transform());
}

// The present state is recorded as already seen, so the next lateUpdate reports changes made after
// enabling. updatePrevious copies the bounds and therefore comes second.
void ScrollRect::onEnable() {
  updateBounds();
  updatePrevious();
}

// With dragging_ cleared, further onDrag calls are ignored until a new drag begins.
void ScrollRect::onDisable() {
  dragging_ = false;
  scrolling_ = false;
  velocity_ = {};
}

ScrollRect::Bounds ScrollRect::contentBoundsInView() const {
  RectTransform* c = content_.get();
  RectTransform* v = viewRect();
  if (!c || !v) return {};
  Mat4 toView = v->worldToLocalMatrix() * c->localToWorldMatrix();
  // The box starts inverted so that the first corner sets both ends. All four corners are needed
  // because rotated content has its extremes at any of them.
  Bounds b{{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()},
           {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()}};
  for (Vec3 corner : c->localCorners()) {
    Vec3 p = toView.transformPoint(corner);
    b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
    b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
  }
  return b;
}

void ScrollRect::updateBounds() {
  RectTransform* v = viewRect();
  if (!v) return;
  Rect r = v->rect();
  view_ = {r.min(), r.max()};
  if (!content_.get()) {
    content_bounds_ = {};
    return;
  }
  Bounds b = contentBoundsInView();
  // Content smaller than the view sits in it by its pivot and counts as filling it.
  Vec2 size = b.size(), center = b.center(), pivot = content_->pivot(), viewSize = view_.size();
  for (int a = 0; a < 2; ++a) {
    float excess = along(viewSize, a) - along(size, a);
    if (excess > 0) {
      // In a view from 0 to 100, content from 40 to 100 with pivot 1 has an excess of 40. Its
      // centre moves from 70 to 50 and its size becomes 100, so it matches the view and needs no
      // correction.
      along(center, a) -= excess * (along(pivot, a) - 0.5f);
      along(size, a) = along(viewSize, a);
    }
  }
  content_bounds_ = {center - size * 0.5f, center + size * 0.5f};
}

// Gives the correction needed after the content moves by delta. With the view from 0 to 100 and
// the content from 10 to 210, x is -10. Axes that do not scroll stay 0, and gaps up to 0.001 are
// tolerated.
Vec2 ScrollRect::calculateOffset(Vec2 delta) const {
  Vec2 offset;
  if (movement_ == MovementType::Unrestricted) return offset;
  Vec2 min = content_bounds_.min + delta, max = content_bounds_.max + delta;
  if (horizontal_) {
    float minOffset = view_.min.x - min.x, maxOffset = view_.max.x - max.x;
    if (minOffset < -0.001f)
      offset.x = minOffset;
    else if (maxOffset > 0.001f)
      offset.x = maxOffset;
  }
  if (vertical_) {
    float minOffset = view_.min.y - min.y, maxOffset = view_.max.y - max.y;
    if (maxOffset > 0.001f)
      offset.y = maxOffset;
    else if (minOffset < -0.001f)
      offset.y = minOffset;
  }
  return offset;
}

// Shrinks an overshoot the more it grows, with its sign kept: 50 in a view of 100 gives about
// 21.6, and the result stays below the view size.
float ScrollRect::rubberDelta(float over, float viewSize) {
  if (viewSize <= 0) return 0;
  return (1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1)) * viewSize * (over < 0 ? -1.0f : 1.0f);
}

void ScrollRect::setContentAnchoredPosition(Vec2 p) {
  RectTransform* c = content_.get();
  if (!c) return;
  Vec2 now = c->anchoredPosition();
  // An axis that is switched off keeps its present position, whatever the caller computed.
  if (!horizontal_) p.x = now.x;
  if (!vertical_) p.y = now.y;
  if (p != now) {
    c->setAnchoredPosition(p);
    updateBounds();
  }
}

// Pressing stops content that is still gliding, even if no drag follows.
void ScrollRect::onInitializePotentialDrag(PointerEventData& e) {
  if (e.button == PointerEventData::InputButton::Left) velocity_ = {};
}

void ScrollRect::onBeginDrag(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !content_.get()) return;
  updateBounds();
  auto local = RectTransformUtility::screenPointToLocalPointInRectangle(*viewRect(), e.position, e.pressEventCamera());
  pointerStart_ = local.value_or(Vec2{});
  contentStart_ = content_->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::onDrag(PointerEventData& e) {
  if (!dragging_ || e.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !content_.get()) return;
  auto local = RectTransformUtility::screenPointToLocalPointInRectangle(*viewRect(), e.position, e.pressEventCamera());
  if (!local) return;
  updateBounds();
  // Measured from the start of the drag and not from the last event, so the damping below does not
  // add up over events.
  Vec2 position = contentStart_ + (*local - pointerStart_);
  Vec2 offset = calculateOffset(position - content_->anchoredPosition());
  position += offset;
  if (movement_ == MovementType::Elastic) {
    // The offset has already brought the content back to the edge. Subtracting the damped amount
    // lets it go past again, so 50 beyond the edge of a view of 100 shows as about 21.6.
    if (offset.x != 0) position.x -= rubberDelta(offset.x, view_.size().x);
    if (offset.y != 0) position.y -= rubberDelta(offset.y, view_.size().y);
  }
  setContentAnchoredPosition(position);
}

void ScrollRect::onEndDrag(PointerEventData& e) {
  if (e.button == PointerEventData::InputButton::Left) dragging_ = false;
}

void ScrollRect::onScroll(PointerEventData& e) {
  if (!isActiveAndEnabled() || !content_.get()) return;
  updateBounds();
  // Wheel up shows what is above: the content moves down.
  Vec2 delta{e.scrollDelta.x, -e.scrollDelta.y};
  // When one axis scrolls, the stronger wheel direction drives it: a delta of (3, -1) on a
  // vertical view becomes (0, 3).
  if (vertical_ && !horizontal_) {
    if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    delta.x = 0;
  }
  if (horizontal_ && !vertical_) {
    if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    delta.y = 0;
  }
  scrolling_ = true;
  Vec2 position = content_->anchoredPosition() + delta * sensitivity_;
  // Elastic content may pass the edge here; lateUpdate springs it back.
  if (movement_ == MovementType::Clamped) position += calculateOffset(position - content_->anchoredPosition());
  setContentAnchoredPosition(position);
}

void ScrollRect::lateUpdate() {
  RectTransform* c = content_.get();
  if (!c) return;
  // Pending layout can still resize the content, so it runs before the bounds are measured.
  if (LayoutRebuilder::pending()) LayoutRebuilder::rebuildDirty();
  updateBounds();
  float dt = Time::unscaledDeltaTime();
  Vec2 offset = calculateOffset({});
  if (!dragging_ && (offset != Vec2{} || velocity_ != Vec2{}) && dt > 0) {
    Vec2 position = c->anchoredPosition();
    for (int a = 0; a < 2; ++a) {
      float& v = along(velocity_, a);
      if (movement_ == MovementType::Elastic && along(offset, a) != 0) {
        float speed = v;
        // A wheel step in this frame makes the return three times slower, so the spring does not
        // fight the wheel. The flag is cleared at the end of the frame.
        float smooth = scrolling_ ? elasticity_ * 3 : elasticity_;
        float now = along(c->anchoredPosition(), a);
        along(position, a) = smoothDamp(now, now + along(offset, a), speed, smooth, dt);
        if (std::fabs(speed) < 1) speed = 0;
        v = speed;
      } else if (inertia_) {
        // The power of dt makes the slowdown independent of frame rate: with a deceleration of
        // 0.25, a speed of 1000 falls to 500 after half a second however many frames that took.
        v *= std::pow(deceleration_, dt);
        // Decay alone would never reach zero, so speeds below one unit per second are cut off and
        // the content comes to rest.
        if (std::fabs(v) < 1) v = 0;
        along(position, a) += v * dt;
      } else {
        v = 0;
      }
    }
    if (movement_ == MovementType::Clamped) position += calculateOffset(position - c->anchoredPosition());
    setContentAnchoredPosition(position);
  }
  if (dragging_ && inertia_ && dt > 0) {
    Vec2 fresh = (c->anchoredPosition() - prevPosition_) / dt;
    // Blending evens out jerky pointer movement. A frame of 0.02 seconds takes over 20 percent of
    // the fresh speed, and one of 0.1 seconds or more takes all of it. The result is the glide
    // speed once the drag ends.
    velocity_ = Vec2::lerp(velocity_, fresh, std::min(1.0f, dt * 10));
  }
  if (view_ != prevView_ || content_bounds_ != prevContent_ || c->anchoredPosition() != prevPosition_) {
    onValueChanged.invoke(normalizedPosition());
    // Recorded after the listeners ran, so a scroll they make themselves does not raise the event
    // again in the next frame.
    updatePrevious();
  }
  scrolling_ = false;
}

void ScrollRect::updatePrevious() {
  prevPosition_ = content_.get() ? content_->anchoredPosition() : Vec2{};
  prevView_ = view_;
  prevContent_ = content_bounds_;
}

// Content from -50 to 250 in a view from 0 to 100 hides 200 and gives 50 / 200 = 0.25. When
// nothing is hidden the answer is 0 or 1, which avoids dividing by zero.
float ScrollRect::horizontalNormalizedPosition() {
  updateBounds();
  float hidden = content_bounds_.size().x - view_.size().x;
  if (hidden <= 0.001f) return view_.min.x > content_bounds_.min.x ? 1.0f : 0.0f;
  return (view_.min.x - content_bounds_.min.x) / hidden;
}

// 0 shows the bottom of the content and 1 the top, as y runs up.
float ScrollRect::verticalNormalizedPosition() {
  updateBounds();
  float hidden = content_bounds_.size().y - view_.size().y;
  if (hidden <= 0.001f) return view_.min.y > content_bounds_.min.y ? 1.0f : 0.0f;
  return (view_.min.y - content_bounds_.min.y) / hidden;
}

Vec2 ScrollRect::normalizedPosition() { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }

void ScrollRect::setNormalizedPosition(Vec2 p) {
  setNormalized(p.x, 0);
  setNormalized(p.y, 1);
}

void ScrollRect::setNormalized(float value, int axis) {
  RectTransform* c = content_.get();
  if (!c) return;
  if (LayoutRebuilder::pending()) LayoutRebuilder::rebuildDirty();
  updateBounds();
  float hidden = along(content_bounds_.size(), axis) - along(view_.size(), axis);
  // Where the lower end of the content has to lie: 0.25 of 200 hidden units puts it 50 below the
  // view's lower end. The content then moves by the difference from where that end is now.
  float minPosition = along(view_.min, axis) - value * hidden;
  Vec3 local = c->localPosition();
  float current = axis == 0 ? local.x : local.y;
  float wanted = current + minPosition - along(content_bounds_.min, axis);
  if (std::fabs(current - wanted) > 0.01f) {
    (axis == 0 ? local.x : local.y) = wanted;
    c->setLocalPosition(local);
    // Left-over speed would carry the content away from the position just set.
    along(velocity_, axis) = 0;
    updateBounds();
  }
}

}  // namespace engine
