#pragma once
#include <map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

// Turns the mouse and touches (engine/input) into pointer events on the graphic under them:
// press, release and click, enter and exit, begin-drag, drag and end-drag once a press moves past
// the drag threshold, and scroll. The graphic drawn on top gets the pointer; a raycast target that
// handles nothing (a full-screen blocker) still stops the pointer there.
// Switched off (during scene switches) it sends nothing; switching it off ends presses and drags
// in progress without clicks.
class EventSystem {
 public:
  EventSystem();
  ~EventSystem();
  EventSystem(const EventSystem&) = delete;
  EventSystem& operator=(const EventSystem&) = delete;
  static EventSystem* current();

  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  // Pixels a press must move before it becomes a drag.
  int pixelDragThreshold() const { return dragThreshold_; }
  void setPixelDragThreshold(int px) { dragThreshold_ = px < 0 ? 0 : px; }

  GameObject* currentSelectedGameObject() const { return selected_.get(); }
  void setSelectedGameObject(GameObject* go);
  bool isPointerOverGameObject(int pointerId = -1) const;
  const PointerEventData* pointer(int pointerId) const;

  // Graphics under a screen point over all canvases, topmost first.
  std::vector<RaycastResult> raycastAll(Vec2 screen) const;

  // One frame of pointer handling (the UI module runs it in the events phase, after input).
  void process();

 private:
  void processPointers();
  void cancelAll();
  PointerEventData& data(int id, Vec2 position);
  void processPointer(PointerEventData& e, Vec2 position, bool pressed, bool released, bool touch);
  void press(PointerEventData& e, GameObject* over);
  void release(PointerEventData& e, GameObject* over);
  void move(PointerEventData& e, GameObject* over);
  void drag(PointerEventData& e);
  void exitAndEnter(PointerEventData& e, GameObject* target);
  void cancel(PointerEventData& e);
  void deselectIfChanged(GameObject* over);

  bool enabled_ = true;
  // Inside process(): a switch-off from a handler is carried out when the handling returns.
  bool processing_ = false;
  bool cancelPending_ = false;
  int dragThreshold_ = 10;
  std::map<int, PointerEventData> pointers_;
  Ref<GameObject> selected_;
  EventSystem* previous_ = nullptr;
};

}  // namespace engine
