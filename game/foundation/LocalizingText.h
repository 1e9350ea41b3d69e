#pragma once
#include <string>

#include "engine/core/GameObject.h"

namespace game {

// Puts the game text of StringKey into the text widget of its object.
class LocalizingText : public engine::Component {
 public:
  const char* typeName() const override { return "LocalizingText"; }
  std::string StringKey;

  void Refresh();

 protected:
  void start() override { Refresh(); }
};

}  // namespace game
