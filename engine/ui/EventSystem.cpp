#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"

namespace engine {

namespace {
EventSystem* gCurrent = nullptr;
constexpr int kMousePointer = -1;
constexpr float kDoubleClickTime = 0.3f;

// Where a canvas stands in the drawing order: later drawn, more on top.
struct CanvasRank {
  bool overlay;
  float cameraDepth;
  int layer;
  int order;
  uint64_t sequence;
};

CanvasRank rankOf(const Canvas& c) {
  CanvasRank r{c.isOverlay(), 0, 0, c.sortingOrder(), 0};
  if (r.overlay) {
    r.sequence = c.screenTieBreak();
  } else {
    Camera* cam = c.eventCamera();
    r.cameraDepth = cam ? cam->depth() : 0;
    r.layer = c.sortingLayerID();
    r.sequence = c.queueSequence();
  }
  return r;
}

// True when a is drawn above b.
bool above(const CanvasRank& a, const CanvasRank& b) {
  if (a.overlay != b.overlay) return a.overlay;
  if (a.cameraDepth != b.cameraDepth) return a.cameraDepth > b.cameraDepth;
  if (a.layer != b.layer) return a.layer > b.layer;
  if (a.order != b.order) return a.order > b.order;
  return a.sequence > b.sequence;
}

GameObject* commonRoot(GameObject* a, GameObject* b) {
  for (GameObject* x = a; x; x = x->parent())
    for (GameObject* y = b; y; y = y->parent())
      if (x == y) return x;
  return nullptr;
}
}  // namespace

EventSystem::EventSystem() : previous_(gCurrent) { gCurrent = this; }

EventSystem::~EventSystem() {
  if (gCurrent == this) gCurrent = previous_;
}

EventSystem* EventSystem::current() { return gCurrent; }

void EventSystem::setEnabled(bool on) {
  if (on == enabled_) return;
  enabled_ = on;
  if (on) return;
  for (auto& [id, e] : pointers_) cancel(e);
  pointers_.clear();
  setSelectedGameObject(nullptr);
}

void EventSystem::setSelectedGameObject(GameObject* go) {
  if (selected_.get() == go) return;
  GameObject* old = selected_.get();
  selected_ = go;
  ExecuteEvents::execute<DeselectHandler>(old, [](DeselectHandler& h) { h.onDeselect(); });
  ExecuteEvents::execute<SelectHandler>(go, [](SelectHandler& h) { h.onSelect(); });
}

bool EventSystem::isPointerOverGameObject(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it != pointers_.end() && it->second.pointerCurrentRaycast.isValid();
}

const PointerEventData* EventSystem::pointer(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it == pointers_.end() ? nullptr : &it->second;
}

std::vector<RaycastResult> EventSystem::raycastAll(Vec2 screen) const {
  struct Ranked {
    CanvasRank rank;
    std::vector<RaycastResult> hits;
  };
  std::vector<Ranked> groups;
  auto canvases = Canvas::all();  // raycasts do not change the list, but stay safe against it
  for (Canvas* c : canvases) {
    if (!c->isActiveAndEnabled() || !c->drawsItself()) continue;
    Ranked g{rankOf(*c), {}};
    c->raycast(screen, g.hits);
    if (!g.hits.empty()) groups.push_back(std::move(g));
  }
  std::stable_sort(groups.begin(), groups.end(), [](const Ranked& a, const Ranked& b) { return above(a.rank, b.rank); });
  std::vector<RaycastResult> out;
  for (auto& g : groups) out.insert(out.end(), g.hits.begin(), g.hits.end());
  return out;
}

PointerEventData& EventSystem::data(int id, Vec2 position) {
  auto [it, fresh] = pointers_.try_emplace(id);
  if (fresh) {
    it->second.pointerId = id;
    it->second.position = position;
  }
  return it->second;
}

void EventSystem::process() {
  if (!enabled_) return;
  // While fingers touch, the window also reports a mouse that follows them: one pointer is enough.
  if (Input::touchCount() == 0) {
    PointerEventData& mouse = data(kMousePointer, Input::mousePosition());
    mouse.scrollDelta = Input::mouseScrollDelta();
    processPointer(mouse, Input::mousePosition(), Input::getMouseButtonDown(0), Input::getMouseButtonUp(0), false);
  }
  for (int i = 0; i < Input::touchCount() && enabled_; ++i) {
    Touch t = Input::getTouch(i);
    bool pressed = t.phase == TouchPhase::Began;
    bool released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    PointerEventData& e = data(t.fingerId, t.position);
    processPointer(e, t.position, pressed, released, true);
    if (released) pointers_.erase(t.fingerId);
  }
}

void EventSystem::processPointer(PointerEventData& e, Vec2 position, bool pressed, bool released, bool touch) {
  e.reset();
  e.delta = position - e.position;
  e.position = position;
  auto hits = raycastAll(position);
  e.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
  GameObject* over = e.pointerCurrentRaycast.gameObject;
  if (pressed) press(e, over);
  if (released) release(e, over);
  if (touch && released) {
    exitAndEnter(e, nullptr);
    return;
  }
  // A mouse hovers whether pressed or not; a finger only while it touches.
  if (!touch || !released) move(e, over);
  drag(e);
  if (!touch && e.scrollDelta.sqrLength() > 0)
    ExecuteEvents::executeHierarchy<ScrollHandler>(over, [&](ScrollHandler& h) { h.onScroll(e); });
}

void EventSystem::deselectIfChanged(GameObject* over) {
  GameObject* selectable = ExecuteEvents::getEventHandler<SelectHandler>(over);
  if (selectable != selected_.get()) setSelectedGameObject(nullptr);
}

void EventSystem::press(PointerEventData& e, GameObject* over) {
  e.eligibleForClick = true;
  e.delta = {};
  e.dragging = false;
  e.useDragThreshold = true;
  e.pressPosition = e.position;
  e.pointerPressRaycast = e.pointerCurrentRaycast;
  deselectIfChanged(over);
  if (e.pointerEnter() != over) exitAndEnter(e, over);
  GameObject* pressed = ExecuteEvents::executeHierarchy<PointerDownHandler>(over, [&](PointerDownHandler& h) { h.onPointerDown(e); });
  if (!pressed) pressed = ExecuteEvents::getEventHandler<PointerClickHandler>(over);
  float now = Time::unscaledTime();
  if (pressed && pressed == e.lastPress() && now - e.clickTime < kDoubleClickTime)
    ++e.clickCount;
  else
    e.clickCount = 1;
  e.clickTime = now;
  e.press_ = pressed;
  e.lastPress_ = pressed;
  e.rawPress_ = over;
  e.drag_ = ExecuteEvents::getEventHandler<DragHandler>(over);
  if (GameObject* d = e.pointerDrag())
    ExecuteEvents::execute<InitializePotentialDragHandler>(d, [&](InitializePotentialDragHandler& h) {
      h.onInitializePotentialDrag(e);
    });
  // A press on something that can be selected selects it.
  if (GameObject* s = ExecuteEvents::getEventHandler<SelectHandler>(over)) setSelectedGameObject(s);
}

void EventSystem::release(PointerEventData& e, GameObject* over) {
  GameObject* pressed = e.pointerPress();
  ExecuteEvents::execute<PointerUpHandler>(pressed, [&](PointerUpHandler& h) { h.onPointerUp(e); });
  GameObject* clickHandler = ExecuteEvents::getEventHandler<PointerClickHandler>(over);
  if (pressed && pressed == clickHandler && e.eligibleForClick)
    ExecuteEvents::execute<PointerClickHandler>(pressed, [&](PointerClickHandler& h) { h.onPointerClick(e); });
  e.eligibleForClick = false;
  e.press_.reset();
  e.rawPress_.reset();
  if (e.dragging)
    ExecuteEvents::execute<EndDragHandler>(e.pointerDrag(), [&](EndDragHandler& h) { h.onEndDrag(e); });
  e.dragging = false;
  e.drag_.reset();
  if (over != e.pointerEnter()) {
    exitAndEnter(e, nullptr);
    exitAndEnter(e, over);
  }
}

void EventSystem::move(PointerEventData& e, GameObject* over) { exitAndEnter(e, over); }

void EventSystem::drag(PointerEventData& e) {
  GameObject* target = e.pointerDrag();
  if (!target || !e.isPointerMoving()) return;
  if (!e.dragging) {
    float threshold = static_cast<float>(dragThreshold_);
    if (e.useDragThreshold && (e.position - e.pressPosition).sqrLength() < threshold * threshold) return;
    ExecuteEvents::execute<BeginDragHandler>(target, [&](BeginDragHandler& h) { h.onBeginDrag(e); });
    e.dragging = true;
  }
  if (e.pointerPress() && e.pointerPress() != e.pointerDrag()) {
    // Dragging something else (a list under a button) ends the button's press without a click.
    ExecuteEvents::execute<PointerUpHandler>(e.pointerPress(), [&](PointerUpHandler& h) { h.onPointerUp(e); });
    e.eligibleForClick = false;
    e.press_.reset();
    e.rawPress_.reset();
  }
  ExecuteEvents::execute<DragHandler>(e.pointerDrag(), [&](DragHandler& h) { h.onDrag(e); });
}

void EventSystem::exitAndEnter(PointerEventData& e, GameObject* target) {
  if (!target || !e.pointerEnter()) {
    // Deepest first: from the object under the pointer up its parents, then any others left.
    std::vector<GameObject*> order;
    for (GameObject* t = e.pointerEnter(); t; t = t->parent())
      if (std::any_of(e.hovered_.begin(), e.hovered_.end(), [t](auto& r) { return r.get() == t; })) order.push_back(t);
    for (auto& h : e.hovered_)
      if (h.get() && std::find(order.begin(), order.end(), h.get()) == order.end()) order.push_back(h.get());
    std::vector<Ref<GameObject>> hovered(order.begin(), order.end());
    e.hovered_.clear();
    for (auto& h : hovered)
      ExecuteEvents::execute<PointerExitHandler>(h.get(), [&](PointerExitHandler& x) { x.onPointerExit(e); });
    if (!target) {
      e.enter_.reset();
      return;
    }
  }
  if (e.pointerEnter() == target) return;
  GameObject* root = commonRoot(e.pointerEnter(), target);
  for (GameObject* t = e.pointerEnter(); t && t != root; t = t->parent()) {
    ExecuteEvents::execute<PointerExitHandler>(t, [&](PointerExitHandler& x) { x.onPointerExit(e); });
    std::erase_if(e.hovered_, [t](auto& r) { return r.get() == t || !r.get(); });
  }
  e.enter_ = target;
  for (GameObject* t = target; t && t != root; t = t->parent()) {
    ExecuteEvents::execute<PointerEnterHandler>(t, [&](PointerEnterHandler& x) { x.onPointerEnter(e); });
    e.hovered_.emplace_back(t);
  }
}

void EventSystem::cancel(PointerEventData& e) {
  ExecuteEvents::execute<PointerUpHandler>(e.pointerPress(), [&](PointerUpHandler& h) { h.onPointerUp(e); });
  if (e.dragging)
    ExecuteEvents::execute<EndDragHandler>(e.pointerDrag(), [&](EndDragHandler& h) { h.onEndDrag(e); });
  e.press_.reset();
  e.drag_.reset();
  e.dragging = false;
  e.eligibleForClick = false;
  exitAndEnter(e, nullptr);
}

}  // namespace engine
