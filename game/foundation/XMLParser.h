#pragma once
#include <memory>
#include <string>

#include "game/foundation/XMLNode.h"

namespace game {

// Turns XML text into the map tree of XMLNode: the root has "_text" "" and the top-level elements as children.
class XMLParser {
 public:
  // Deeper than any table of the game nests; deeper elements are left out.
  static constexpr int kMaxDepth = 64;
  // Broken XML gives the tree read up to the fault, with a log line naming source; so does XML nested
  // deeper than kMaxDepth, whose deeper elements are left out.
  static std::shared_ptr<XMLNode> Parse(const std::string& content, const std::string& source = "XML text");
};

}  // namespace game
