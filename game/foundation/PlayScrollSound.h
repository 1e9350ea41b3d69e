#pragma once
#include "engine/core/GameObject.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ScrollRect.h"

namespace game {

// A ticking sound while its scroll view moves: faster scrolling, quicker ticks.
class PlayScrollSound : public engine::Component, public engine::BeginDragHandler {
 public:
  const char* typeName() const override { return "PlayScrollSound"; }
  int speed = 100;

  void onBeginDrag(engine::PointerEventData& e) override;

 protected:
  void start() override;

 private:
  engine::Routine PlaySound();
  engine::Ref<engine::ScrollRect> scrollRect;
  engine::RoutineHandle routine_;
};

}  // namespace game
