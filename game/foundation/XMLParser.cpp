/*
 * Parses XML text with pugixml, then copies its elements recursively into shared XMLNodes, so
 * nothing returned depends on the pugixml document. Parse handles the top level and the log lines,
 * while fill handles everything below and reports through its result whether the depth limit cut
 * something off.
 */
#include "game/foundation/XMLParser.h"

#include <pugixml.hpp>

#include "engine/core/Log.h"

namespace game {

namespace {
// Fills node from element at depth (1 for a top-level element); false when something lay too deep.
bool fill(XMLNode& node, const pugi::xml_node& element, int depth) {
  std::string text;
  bool whole = true;
  for (auto child : element.children()) {
    switch (child.type()) {
      // Text pieces around child elements are joined: "a<b/>c" gives the "_text" value "ac".
      case pugi::node_pcdata:
      case pugi::node_cdata: text += child.value(); break;
      case pugi::node_element: {
        // An element at depth 64 keeps its text and attributes but loses its child elements; its
        // siblings are still read.
        if (depth >= XMLParser::kMaxDepth) {
          whole = false;
          break;
        }
        auto sub = std::make_shared<XMLNode>();
        sub->Set("_name", std::string(child.name()));
        // The call stands before && whole on purpose: the other way round, one element that was
        // too deep would stop later siblings from being filled.
        whole = fill(*sub, child, depth + 1) && whole;
        node.ListFor(child.name()).Push(sub);
        break;
      }
      default: break;
    }
  }
  node.Set("_text", text);
  for (auto attr : element.attributes()) node.Set(std::string("@") + attr.name(), std::string(attr.value()));
  return whole;
}
}  // namespace

std::shared_ptr<XMLNode> XMLParser::Parse(const std::string& content, const std::string& source) {
  auto root = std::make_shared<XMLNode>();
  root->Set("_text", std::string());
  if (content.empty()) return root;
  pugi::xml_document doc;
  auto result = doc.load_buffer(content.data(), content.size(),
                                pugi::parse_default | pugi::parse_ws_pcdata | pugi::parse_fragment);
  // A parse error is only logged; the loop below still copies whatever pugixml had built up to
  // that point.
  if (!result)
    engine::Log::warning(source + " is broken at byte " + std::to_string(result.offset) + ": " +
                         result.description());
  bool whole = true;
  for (auto child : doc.children()) {
    // Top-level text, comments and declarations are skipped, so the root's "_text" stays empty.
    if (child.type() != pugi::node_element) continue;
    auto sub = std::make_shared<XMLNode>();
    sub->Set("_name", std::string(child.name()));
    whole = fill(*sub, child, 1) && whole;
    root->ListFor(child.name()).Push(sub);
  }
  if (!whole)
    engine::Log::error(source + " nests elements deeper than " + std::to_string(kMaxDepth) +
                       " levels; the deeper ones are left out");
  return root;
}

}  // namespace game
