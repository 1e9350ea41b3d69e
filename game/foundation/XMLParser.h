#pragma once
#include <memory>
#include <string>

#include "game/foundation/XMLNode.h"

namespace game {

// Turns XML text into the map tree of XMLNode: the root has "_text" "" and the top-level elements as children.
class XMLParser {
 public:
  // Broken XML gives the tree read up to the fault, with a log line.
  static std::shared_ptr<XMLNode> Parse(const std::string& content);
};

}  // namespace game
