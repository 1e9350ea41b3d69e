#pragma once
#include <string>

#include "engine/ui/Text.h"

namespace game {

// One floating message: grows in, stays a second, shrinks away and is removed.
class PromptView : public engine::Component {
 public:
  const char* typeName() const override { return "PromptView"; }
  engine::Text* infoText = nullptr;
  float duration = 0.5f;

  void Show(const std::string& msg);

 private:
  engine::Routine Animate();
};

}  // namespace game
