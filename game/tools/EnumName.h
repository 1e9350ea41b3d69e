#pragma once
#include <string>
#include <typeindex>

#include "engine/scene/ComponentRegistry.h"

namespace game {

// The name an enumeration value is registered under (for templates), else its number.
class EnumName {
 public:
  template <class E>
  static std::string Of(E value) {
    if (const auto* names = engine::ComponentRegistry::enumNames(std::type_index(typeid(E))))
      for (const auto& [name, v] : *names)
        if (v == static_cast<int>(value)) return name;
    return std::to_string(static_cast<int>(value));
  }
};

}  // namespace game
