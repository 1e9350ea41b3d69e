/*
 * Turns queued input events into a state that stays the same for a whole frame. post and the
 * inject helpers only append to the queue; beginFrame clears the one-frame marks, ages the touches
 * and applies the events in order, and the getters read the result. Touch events that would hide a
 * phase not yet seen go back into the queue for the next frame. All of it shares one State, so
 * beginFrame must run once per frame, before game code reads.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <set>

namespace engine {

namespace {
// held and keys last from press to release; down, up, keysDown, keysUp, scroll and text are
// emptied by each beginFrame.
struct State {
  std::vector<InputEvent> queue;
  Vec2 mouse;
  Vec2 scroll;
  bool held[Input::kButtons] = {};
  bool down[Input::kButtons] = {};
  bool up[Input::kButtons] = {};
  std::set<int32_t> keys, keysDown, keysUp;
  std::vector<Touch> touches;
  std::string text;
};
State& state() {
  static State s;
  return s;
}
bool validButton(int b) { return b >= 0 && b < Input::kButtons; }

// The pointer leads into the touches vector and is good only until a touch is added or removed.
Touch* findTouch(int finger) {
  for (Touch& t : state().touches)
    if (t.fingerId == finger) return &t;
  return nullptr;
}

bool isTouch(const InputEvent& e) {
  using T = InputEvent::Type;
  return e.type == T::TouchDown || e.type == T::TouchMove || e.type == T::TouchUp || e.type == T::TouchCancel;
}

// An end of a touch that began this frame, or a new touch of a finger that lifted this frame: applied
// now, it would hide the phase the frame already shows.
bool mustWait(const InputEvent& e) {
  using T = InputEvent::Type;
  const Touch* t = findTouch(e.finger);
  if (!t) return false;
  if (e.type == T::TouchUp || e.type == T::TouchCancel) return t->phase == TouchPhase::Began;
  if (e.type == T::TouchDown) return t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled;
  return false;
}

void apply(const InputEvent& e) {
  State& s = state();
  using T = InputEvent::Type;
  switch (e.type) {
    case T::PointerDown:
      s.mouse = e.position;
      if (validButton(e.button)) {
        s.held[e.button] = true;
        // A press and release within one frame leave down and up both true and held false, so a
        // quick click still shows.
        s.down[e.button] = true;
      }
      break;
    case T::PointerMove: s.mouse = e.position; break;
    case T::PointerUp:
      s.mouse = e.position;
      if (validButton(e.button)) {
        s.held[e.button] = false;
        s.up[e.button] = true;
      }
      break;
    case T::Scroll: s.scroll += e.delta; break;
    case T::KeyDown:
      // insert reports false for a key already held, so repeated KeyDown events do not count as
      // new presses.
      if (s.keys.insert(static_cast<int32_t>(e.key)).second) s.keysDown.insert(static_cast<int32_t>(e.key));
      break;
    case T::KeyUp:
      // A release counts only if the key was held; mouse buttons above set up without that test.
      if (s.keys.erase(static_cast<int32_t>(e.key))) s.keysUp.insert(static_cast<int32_t>(e.key));
      break;
    case T::Text: s.text += e.text; break;
    case T::TouchDown:
      // Reusing the record keeps one entry per finger.
      if (Touch* t = findTouch(e.finger)) {
        *t = {e.finger, e.position, {}, TouchPhase::Began};
      } else {
        s.touches.push_back({e.finger, e.position, {}, TouchPhase::Began});
      }
      break;
    case T::TouchMove:
      if (Touch* t = findTouch(e.finger)) {
        // Moves within a frame add up: from x 10 to 14 to 19 gives a delta of 9.
        t->deltaPosition += e.position - t->position;
        t->position = e.position;
        // Began outlasts moves in the same frame, or the start of the touch would go unseen.
        if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
      }
      break;
    case T::TouchUp:
    case T::TouchCancel:
      if (Touch* t = findTouch(e.finger)) {
        t->deltaPosition += e.position - t->position;
        t->position = e.position;
        t->phase = e.type == T::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
      }
      break;
  }
}
}  // namespace

bool Input::getMouseButton(int b) { return validButton(b) && state().held[b]; }
bool Input::getMouseButtonDown(int b) { return validButton(b) && state().down[b]; }
bool Input::getMouseButtonUp(int b) { return validButton(b) && state().up[b]; }
Vec2 Input::mousePosition() { return state().mouse; }
Vec2 Input::mouseScrollDelta() { return state().scroll; }

int Input::touchCount() { return static_cast<int>(state().touches.size()); }

Touch Input::getTouch(int index) {
  auto& t = state().touches;
  // An index out of range gives a default Touch, whose phase is Began, so callers should stay
  // below touchCount.
  return index >= 0 && index < static_cast<int>(t.size()) ? t[static_cast<size_t>(index)] : Touch{};
}

bool Input::getKey(KeyCode k) { return state().keys.count(static_cast<int32_t>(k)) > 0; }
bool Input::getKeyDown(KeyCode k) { return state().keysDown.count(static_cast<int32_t>(k)) > 0; }
bool Input::getKeyUp(KeyCode k) { return state().keysUp.count(static_cast<int32_t>(k)) > 0; }
// Held mouse buttons count as keys here; touches do not.
bool Input::anyKey() { return !state().keys.empty() || std::any_of(std::begin(state().held), std::end(state().held), [](bool b) { return b; }); }
bool Input::anyKeyDown() { return !state().keysDown.empty() || std::any_of(std::begin(state().down), std::end(state().down), [](bool b) { return b; }); }
const std::string& Input::inputString() { return state().text; }

void Input::post(InputEvent e) { state().queue.push_back(std::move(e)); }

void Input::injectPointerDown(Vec2 p, int button) {
  InputEvent e;
  e.type = InputEvent::Type::PointerDown;
  e.position = p;
  e.button = button;
  post(e);
}

void Input::injectPointerMove(Vec2 p) {
  InputEvent e;
  e.type = InputEvent::Type::PointerMove;
  e.position = p;
  post(e);
}

void Input::injectPointerUp(Vec2 p, int button) {
  InputEvent e;
  e.type = InputEvent::Type::PointerUp;
  e.position = p;
  e.button = button;
  post(e);
}

void Input::injectScroll(Vec2 delta) {
  InputEvent e;
  e.type = InputEvent::Type::Scroll;
  e.delta = delta;
  post(e);
}

void Input::injectKeyDown(KeyCode k) {
  InputEvent e;
  e.type = InputEvent::Type::KeyDown;
  e.key = k;
  post(e);
}

void Input::injectKeyUp(KeyCode k) {
  InputEvent e;
  e.type = InputEvent::Type::KeyUp;
  e.key = k;
  post(e);
}

// Both events are applied by the same beginFrame, so getKeyDown and getKeyUp are true in that
// frame while getKey is already false.
void Input::injectKeyPress(KeyCode k) {
  injectKeyDown(k);
  injectKeyUp(k);
}

void Input::injectText(std::string utf8) {
  InputEvent e;
  e.type = InputEvent::Type::Text;
  e.text = std::move(utf8);
  post(e);
}

void Input::injectTouch(int finger, TouchPhase phase, Vec2 p) {
  InputEvent e;
  e.finger = finger;
  e.position = p;
  switch (phase) {
    case TouchPhase::Began: e.type = InputEvent::Type::TouchDown; break;
    case TouchPhase::Moved:
    // No event type exists for a resting finger. It is sent as a move, so the touch reads Moved
    // even if the position is unchanged.
    case TouchPhase::Stationary: e.type = InputEvent::Type::TouchMove; break;
    case TouchPhase::Ended: e.type = InputEvent::Type::TouchUp; break;
    case TouchPhase::Canceled: e.type = InputEvent::Type::TouchCancel; break;
  }
  post(e);
}

void Input::beginFrame() {
  State& s = state();
  std::fill(std::begin(s.down), std::end(s.down), false);
  std::fill(std::begin(s.up), std::end(s.up), false);
  s.keysDown.clear();
  s.keysUp.clear();
  s.scroll = {};
  s.text.clear();
  // Touches that ended last frame are gone; the rest rest until they move again.
  std::erase_if(s.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (Touch& t : s.touches) {
    // A touch that began last frame also drops to Stationary here, which lets a waiting end be
    // applied below.
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
  auto queue = std::move(s.queue);
  s.queue.clear();
  // A finger that lifts in the frame it touched down keeps its Began for this frame; its end (and
  // what follows for it) comes next frame, so a quick tap is still seen as a press and a release.
  std::vector<InputEvent> later;
  std::set<int> held;
  for (const InputEvent& e : queue) {
    // Once one event of a finger waits, its later ones wait too, keeping their order. Down, up,
    // down queued together show Began in the first frame, Ended in the second and Began again in
    // the third.
    if (isTouch(e) && (held.count(e.finger) || mustWait(e))) {
      held.insert(e.finger);
      later.push_back(e);
      continue;
    }
    apply(e);
  }
  // Held-back events sit ahead of whatever is posted before the next frame.
  s.queue = std::move(later);
}

size_t Input::queued() { return state().queue.size(); }

// Also drops events still queued, along with held keys and touches.
void Input::reset() { state() = State{}; }

}  // namespace engine
