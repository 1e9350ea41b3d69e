#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/Signal.h"

namespace engine {

// Runs onClick when clicked (pressed and released over it with the left button) while interactable.
class Button : public Selectable, public PointerClickHandler {
 public:
  const char* typeName() const override { return "Button"; }
  Signal<> onClick;
  void onPointerClick(PointerEventData& e) override;
};

}  // namespace engine
