#include "game/foundation/XMLParser.h"

#include <pugixml.hpp>

#include "engine/core/Log.h"

namespace game {

namespace {
void fill(XMLNode& node, const pugi::xml_node& element) {
  std::string text;
  for (auto child : element.children()) {
    switch (child.type()) {
      case pugi::node_pcdata:
      case pugi::node_cdata: text += child.value(); break;
      case pugi::node_element: {
        auto sub = std::make_shared<XMLNode>();
        sub->Set("_name", std::string(child.name()));
        fill(*sub, child);
        node.ListFor(child.name()).Push(sub);
        break;
      }
      default: break;
    }
  }
  node.Set("_text", text);
  for (auto attr : element.attributes()) node.Set(std::string("@") + attr.name(), std::string(attr.value()));
}
}  // namespace

std::shared_ptr<XMLNode> XMLParser::Parse(const std::string& content) {
  auto root = std::make_shared<XMLNode>();
  root->Set("_text", std::string());
  if (content.empty()) return root;
  pugi::xml_document doc;
  auto result = doc.load_buffer(content.data(), content.size(),
                                pugi::parse_default | pugi::parse_ws_pcdata | pugi::parse_fragment);
  if (!result)
    engine::Log::warning(std::string("XML text is broken at byte ") + std::to_string(result.offset) + ": " +
                         result.description());
  for (auto child : doc.children()) {
    if (child.type() != pugi::node_element) continue;
    auto sub = std::make_shared<XMLNode>();
    sub->Set("_name", std::string(child.name()));
    fill(*sub, child);
    root->ListFor(child.name()).Push(sub);
  }
  return root;
}

}  // namespace game
