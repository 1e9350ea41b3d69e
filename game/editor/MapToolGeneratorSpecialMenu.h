#pragma once
#include <array>
#include <string>

#include "engine/core/GameObject.h"

namespace game {

// The editor's palette of special drops for generators.
class MapToolGeneratorSpecialMenu : public engine::Component {
 public:
  const char* typeName() const override { return "MapToolGeneratorSpecialMenu"; }
  static const std::array<std::string, 27> blockListNames;

  // The position of a chip code in blockListNames, or -1.
  static int GetGeneratorSpecialBlockIndex(const std::string& code);
};

}  // namespace game
