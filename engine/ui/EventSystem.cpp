/*
 * Each frame, process() takes the mouse, or the touches when there are any, raycasts the canvases
 * and sends the results to handlers through ExecuteEvents. What a pointer has pressed, dragged and
 * hovered is kept in its entry in pointers_, so later frames can finish what earlier ones began.
 * Any handler may destroy objects or switch the system off. Objects are therefore held in Ref
 * across calls, enabled_ is tested again between steps, and a switch-off during handling leaves
 * its cancelling to process().
 */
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

// An overlay canvas keeps depth and layer at 0, so overlays compare by sorting order and then by
// tie break. A canvas without an event camera ranks as depth 0.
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

// Nearest object that is a or b itself or a parent of both; null when either is null or they share
// no parent.
GameObject* commonRoot(GameObject* a, GameObject* b) {
  for (GameObject* x = a; x; x = x->parent())
    for (GameObject* y = b; y; y = y->parent())
      if (x == y) return x;
  return nullptr;
}
}  // namespace

// Instances form a chain: the newest becomes current, and destroying it gives the place back to
// the one before.
EventSystem::EventSystem() : previous_(gCurrent) { gCurrent = this; }

EventSystem::~EventSystem() {
  if (gCurrent == this) gCurrent = previous_;
}

EventSystem* EventSystem::current() { return gCurrent; }

void EventSystem::setEnabled(bool on) {
  if (on == enabled_) return;
  enabled_ = on;
  if (on) return;
  // Switched off from a handler (a button that starts a scene switch): the pointer being handled
  // stays alive until its handling stops, then everything is ended.
  if (processing_) {
    cancelPending_ = true;
    return;
  }
  cancelAll();
}

void EventSystem::cancelAll() {
  for (auto& [id, e] : pointers_) cancel(e);
  // Cleared only after the loop, since cancel() works on the entries themselves.
  pointers_.clear();
  setSelectedGameObject(nullptr);
}

void EventSystem::setSelectedGameObject(GameObject* go) {
  if (selected_.get() == go) return;
  GameObject* old = selected_.get();
  // Stored before the handlers run, so a handler that asks sees the new selection, and one that
  // selects the same object again returns at once.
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
  // Whole canvases are sorted, not single hits, so hits of two canvases never interleave. Equal
  // ranks keep the order of the canvas list.
  std::stable_sort(groups.begin(), groups.end(), [](const Ranked& a, const Ranked& b) { return above(a.rank, b.rank); });
  std::vector<RaycastResult> out;
  for (auto& g : groups) out.insert(out.end(), g.hits.begin(), g.hits.end());
  return out;
}

PointerEventData& EventSystem::data(int id, Vec2 position) {
  // A new pointer starts at its present position, so its first delta is zero and not a jump from
  // the default position. Map references survive other inserts and erases, which callers rely on
  // while handlers run.
  auto [it, fresh] = pointers_.try_emplace(id);
  if (fresh) {
    it->second.pointerId = id;
    it->second.position = position;
  }
  return it->second;
}

void EventSystem::process() {
  if (!enabled_) return;
  processing_ = true;
  processPointers();
  processing_ = false;
  // The cancel waits until here because cancelAll() empties the map whose entries
  // processPointers() was still using.
  if (cancelPending_) {
    cancelPending_ = false;
    cancelAll();
  }
}

void EventSystem::processPointers() {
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
    // A finger's entry ends with its release, while the mouse entry stays and carries its click
    // count between presses. After a switch-off the entry is kept, so that cancel() can still end
    // what is open.
    if (released && enabled_) pointers_.erase(t.fingerId);
  }
}

void EventSystem::processPointer(PointerEventData& e, Vec2 position, bool pressed, bool released, bool touch) {
  e.reset();
  // Taken before position is overwritten: from (100, 50) to (104, 47) gives (4, -3).
  e.delta = position - e.position;
  e.position = position;
  auto hits = raycastAll(position);
  e.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
  // Handlers may destroy what is under the pointer or switch events off; each step checks.
  Ref<GameObject> over(e.pointerCurrentRaycast.gameObject);
  // Press comes before release, so a mouse button that goes down and up within one frame can still
  // click.
  if (pressed) press(e, over.get());
  if (!enabled_) return;
  if (released) release(e, over.get());
  if (!enabled_) return;
  if (touch && released) {
    exitAndEnter(e, nullptr);
    return;
  }
  // A mouse hovers whether pressed or not; a finger only while it touches.
  if (!touch || !released) move(e, over.get());
  if (!enabled_) return;
  drag(e);
  if (!enabled_) return;
  if (!touch && e.scrollDelta.sqrLength() > 0)
    ExecuteEvents::executeHierarchy<ScrollHandler>(over.get(), [&](ScrollHandler& h) { h.onScroll(e); });
}

void EventSystem::deselectIfChanged(GameObject* over) {
  // A press on empty space or on an object without a select handler clears the selection; one
  // inside the selected object keeps it.
  GameObject* selectable = ExecuteEvents::getEventHandler<SelectHandler>(over);
  if (selectable != selected_.get()) setSelectedGameObject(nullptr);
}

void EventSystem::press(PointerEventData& e, GameObject* target) {
  e.eligibleForClick = true;
  e.delta = {};
  e.dragging = false;
  e.useDragThreshold = true;
  e.pressPosition = e.position;
  e.pointerPressRaycast = e.pointerCurrentRaycast;
  Ref<GameObject> over(target);
  deselectIfChanged(over.get());
  if (!enabled_) return;
  if (e.pointerEnter() != over.get()) exitAndEnter(e, over.get());
  if (!enabled_) return;
  // The nearest press handler wins, even below a click handler. An object that handles only clicks
  // is still remembered as pressed, which release() needs for the click.
  Ref<GameObject> pressed(ExecuteEvents::getEventHandler<PointerDownHandler>(over.get()));
  if (pressed)
    ExecuteEvents::execute<PointerDownHandler>(pressed.get(), [&](PointerDownHandler& h) { h.onPointerDown(e); });
  else
    pressed = ExecuteEvents::getEventHandler<PointerClickHandler>(over.get());
  float now = Time::unscaledTime();
  // Time counts from the previous press, not the first: presses on one object at 1.00, 1.25 and
  // 1.60 s give counts 1, 2 and 1, since 0.25 is under 0.3 and 0.35 is not.
  if (pressed && pressed.get() == e.lastPress() && now - e.clickTime < kDoubleClickTime)
    ++e.clickCount;
  else
    e.clickCount = 1;
  e.clickTime = now;
  // Recorded before the next enabled_ test: if onPointerDown switched events off, cancel() still
  // finds the object that is owed a pointer-up.
  e.press_ = pressed;
  e.lastPress_ = pressed;
  e.rawPress_ = over;
  e.drag_ = ExecuteEvents::getEventHandler<DragHandler>(over.get());
  if (!enabled_) return;
  if (GameObject* d = e.pointerDrag())
    ExecuteEvents::execute<InitializePotentialDragHandler>(d, [&](InitializePotentialDragHandler& h) {
      h.onInitializePotentialDrag(e);
    });
  if (!enabled_) return;
  // A press on something that can be selected selects it.
  if (GameObject* s = ExecuteEvents::getEventHandler<SelectHandler>(over.get())) setSelectedGameObject(s);
}

void EventSystem::release(PointerEventData& e, GameObject* target) {
  Ref<GameObject> over(target);
  Ref<GameObject> pressed(e.pointerPress());
  ExecuteEvents::execute<PointerUpHandler>(pressed.get(), [&](PointerUpHandler& h) { h.onPointerUp(e); });
  // A click needs the pressed object to be alive and to be the nearest click handler under the
  // pointer now. Sliding off a button, or a drag that cleared eligibleForClick, prevents it.
  bool click = enabled_ && pressed && e.eligibleForClick &&
               pressed.get() == ExecuteEvents::getEventHandler<PointerClickHandler>(over.get());
  if (click)
    ExecuteEvents::execute<PointerClickHandler>(pressed.get(), [&](PointerClickHandler& h) { h.onPointerClick(e); });
  e.eligibleForClick = false;
  e.press_.reset();
  e.rawPress_.reset();
  // Leaves dragging and drag_ set, so cancel() sends the end-drag that is skipped here.
  if (!enabled_) return;
  if (e.dragging)
    ExecuteEvents::execute<EndDragHandler>(e.pointerDrag(), [&](EndDragHandler& h) { h.onEndDrag(e); });
  e.dragging = false;
  e.drag_.reset();
  if (!enabled_ || over.get() == e.pointerEnter()) return;
  exitAndEnter(e, nullptr);
  if (enabled_) exitAndEnter(e, over.get());
}

void EventSystem::move(PointerEventData& e, GameObject* over) { exitAndEnter(e, over); }

void EventSystem::drag(PointerEventData& e) {
  if (!e.pointerDrag() || !e.isPointerMoving()) return;
  if (!e.dragging) {
    float threshold = static_cast<float>(dragThreshold_);
    // Compares squares to avoid a root: with a threshold of 10, a move of (6, 7) gives 85 < 100
    // and waits, while (6, 8) gives 100 and starts the drag.
    if (e.useDragThreshold && (e.position - e.pressPosition).sqrLength() < threshold * threshold) return;
    ExecuteEvents::execute<BeginDragHandler>(e.pointerDrag(), [&](BeginDragHandler& h) { h.onBeginDrag(e); });
    e.dragging = true;
    if (!enabled_) return;
  }
  if (e.pointerPress() && e.pointerPress() != e.pointerDrag()) {
    // Dragging something else (a list under a button) ends the button's press without a click.
    Ref<GameObject> pressed(e.pointerPress());
    // With the press emptied, later drag frames skip this block and release() sends no second
    // pointer-up.
    e.eligibleForClick = false;
    e.press_.reset();
    e.rawPress_.reset();
    ExecuteEvents::execute<PointerUpHandler>(pressed.get(), [&](PointerUpHandler& h) { h.onPointerUp(e); });
    if (!enabled_) return;
  }
  ExecuteEvents::execute<DragHandler>(e.pointerDrag(), [&](DragHandler& h) { h.onDrag(e); });
}

// Moves the hover from the current object to target; null ends it. Parents shared by both hear
// nothing: going from button A to button B in one panel exits A and enters B, and the panel stays
// hovered.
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
  // The usual case for a resting pointer, as move() comes here every frame.
  if (e.pointerEnter() == target) return;
  // Both chains are taken before any handler runs: a handler may destroy what it is told about.
  GameObject* root = commonRoot(e.pointerEnter(), target);
  Ref<GameObject> now(target);
  std::vector<Ref<GameObject>> left, entered;
  for (GameObject* t = e.pointerEnter(); t && t != root; t = t->parent()) left.emplace_back(t);
  for (GameObject* t = target; t && t != root; t = t->parent()) entered.emplace_back(t);
  for (auto& t : left) {
    ExecuteEvents::execute<PointerExitHandler>(t.get(), [&](PointerExitHandler& x) { x.onPointerExit(e); });
    std::erase_if(e.hovered_, [&t](auto& r) { return !r.get() || r == t; });
  }
  // Changed between the two loops: exit handlers still see the old object in the event data, enter
  // handlers the new one.
  e.enter_ = now;
  for (auto& t : entered) {
    ExecuteEvents::execute<PointerEnterHandler>(t.get(), [&](PointerEnterHandler& x) { x.onPointerEnter(e); });
    // An object destroyed by its own enter handler is not recorded as hovered.
    if (t) e.hovered_.push_back(t);
  }
}

// Ends a pointer like release(), but without a click and without entering anything new. The
// handlers run even though enabled_ is already false.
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
