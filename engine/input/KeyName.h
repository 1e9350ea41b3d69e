#pragma once
#include <optional>
#include <string>

#include "engine/input/KeyCode.h"

namespace engine {

// Keys by the names people write ("escape", "Return", "a", "F1"), in any case.
class KeyName {
 public:
  static std::optional<KeyCode> parse(const std::string& name);
};

}  // namespace engine
