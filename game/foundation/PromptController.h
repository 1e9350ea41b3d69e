#pragma once
#include <string>

#include "engine/core/GameObject.h"

namespace game {

// Shows short floating messages made from its message template.
class PromptController : public engine::Component {
 public:
  const char* typeName() const override { return "PromptController"; }
  static inline engine::Ref<PromptController> Instance;
  // The template of one message.
  std::string prompt;

  void Show(const std::string& msg);

 protected:
  void start() override { Instance = this; }
};

}  // namespace game
