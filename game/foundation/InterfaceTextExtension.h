#pragma once
#include <string>

namespace engine {
class Text;
}

namespace game {

// Puts a game text into a text widget by key.
class InterfaceTextExtension {
 public:
  static void SetLangValue(engine::Text* text, const std::string& key);
};

}  // namespace game
