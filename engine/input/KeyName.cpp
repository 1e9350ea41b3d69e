#include "engine/input/KeyName.h"

#include <SDL_keyboard.h>

namespace engine {

std::optional<KeyCode> KeyName::parse(const std::string& name) {
  if (name.empty()) return std::nullopt;
  // SDL's table of key names needs no SDL start and ignores case.
  const SDL_Keycode key = SDL_GetKeyFromName(name.c_str());
  if (key == SDLK_UNKNOWN) return std::nullopt;
  return static_cast<KeyCode>(key);
}

}  // namespace engine
