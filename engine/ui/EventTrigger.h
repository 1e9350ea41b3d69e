/*
 * Turns each pointer or selection callback into a lookup by event type: the overrides pass their
 * type to fire(), which invokes the matching entries in triggers. Because the component implements
 * every handler interface, the search for a handler stops at its object even when no entry
 * matches. With only a PointerClick entry, a scroll still ends here and does not reach a parent.
 */
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Signal.h"

namespace engine {

// Values are set by hand and have gaps, so a new name need not shift the others.
enum class EventTriggerType {
  PointerEnter = 0,
  PointerExit = 1,
  PointerDown = 2,
  PointerUp = 3,
  PointerClick = 4,
  Drag = 5,
  Scroll = 7,
  Select = 9,
  Deselect = 10,
  InitializePotentialDrag = 12,
  BeginDrag = 13,
  EndDrag = 14,
};

// Runs calls for chosen pointer events of its object (a blocker's tap). Like any drag handler it
// takes drags for itself, so it does not belong under a scroll view's items.
class EventTrigger : public Component,
                     public PointerEnterHandler,
                     public PointerExitHandler,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public InitializePotentialDragHandler,
                     public BeginDragHandler,
                     public DragHandler,
                     public EndDragHandler,
                     public ScrollHandler,
                     public SelectHandler,
                     public DeselectHandler {
 public:
  struct Entry {
    EventTriggerType eventID = EventTriggerType::PointerClick;
    Signal<> callback;
  };

  const char* typeName() const override { return "EventTrigger"; }
  // Several entries may share an event: fire() runs them all in list order, while entry() returns
  // the first. A reference from entry() is valid only until the list grows.
  std::vector<Entry> triggers;
  // The entry for an event, made when missing.
  Entry& entry(EventTriggerType type);

  // The event data is dropped here, as the callbacks take no arguments.
  void onPointerEnter(PointerEventData&) override { fire(EventTriggerType::PointerEnter); }
  void onPointerExit(PointerEventData&) override { fire(EventTriggerType::PointerExit); }
  void onPointerDown(PointerEventData&) override { fire(EventTriggerType::PointerDown); }
  void onPointerUp(PointerEventData&) override { fire(EventTriggerType::PointerUp); }
  void onPointerClick(PointerEventData&) override { fire(EventTriggerType::PointerClick); }
  void onInitializePotentialDrag(PointerEventData&) override { fire(EventTriggerType::InitializePotentialDrag); }
  void onBeginDrag(PointerEventData&) override { fire(EventTriggerType::BeginDrag); }
  void onDrag(PointerEventData&) override { fire(EventTriggerType::Drag); }
  void onEndDrag(PointerEventData&) override { fire(EventTriggerType::EndDrag); }
  void onScroll(PointerEventData&) override { fire(EventTriggerType::Scroll); }
  void onSelect() override { fire(EventTriggerType::Select); }
  void onDeselect() override { fire(EventTriggerType::Deselect); }

 protected:
  bool receivesFrameCalls() const override { return false; }

 private:
  void fire(EventTriggerType type);
};

}  // namespace engine
