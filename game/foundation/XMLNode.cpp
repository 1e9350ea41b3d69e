/*
 * Stores one element's entries by key and walks ">" paths through the alternating nodes and lists
 * below it. GetObject does the walking, and GetValue turns what it reaches into text. Results of a
 * walk are raw pointers into the tree, so they hold only while the tree lives and the entry is not
 * replaced.
 */
#include "game/foundation/XMLNode.h"

#include <charconv>

namespace game {

std::shared_ptr<XMLNode> XMLNodeList::Pop() {
  if (nodes_.empty()) return nullptr;
  auto last = nodes_.back();
  nodes_.pop_back();
  return last;
}

const XMLNode::Value* XMLNode::Find(const std::string& key) const {
  auto it = entries_.find(key);
  return it == entries_.end() ? nullptr : &it->second;
}

// A new key starts as an empty string in the variant, so the type check also covers first use; a
// text or flag already under the name is replaced by an empty list.
XMLNodeList& XMLNode::ListFor(const std::string& name) {
  auto& v = entries_[name];
  if (!std::holds_alternative<std::shared_ptr<XMLNodeList>>(v)) v = std::make_shared<XMLNodeList>();
  return *std::get<std::shared_ptr<XMLNodeList>>(v);
}

// "item>0>_text" goes from this node to the list "item", to its first node, then to that node's
// text. A missing name, a bad index or one past the end gives an empty Object.
XMLNode::Object XMLNode::GetObject(const std::string& path) const {
  Object at;
  at.node = this;
  size_t start = 0;
  // The <= lets an empty path, or one ending in ">", still look up one last empty part.
  while (start <= path.size()) {
    size_t end = path.find('>', start);
    std::string part = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (at.node) {
      const Value* v = at.node->Find(part);
      if (!v) return {};
      if (auto* list = std::get_if<std::shared_ptr<XMLNodeList>>(v)) {
        at = {nullptr, list->get(), nullptr};
      } else {
        return {nullptr, nullptr, v};  // a text or flag ends the walk
      }
    } else if (at.list) {
      size_t index = 0;
      auto [p, ec] = std::from_chars(part.data(), part.data() + part.size(), index);
      if (ec != std::errc{} || p != part.data() + part.size() || index >= at.list->Count()) return {};
      at = {(*at.list)[index].get(), nullptr, nullptr};
    }
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return at;
}

std::optional<std::string> XMLNode::GetValue(const std::string& path) const {
  Object o = GetObject(path);
  if (!o.value) return std::nullopt;
  if (auto* s = std::get_if<std::string>(o.value)) return *s;
  if (auto* b = std::get_if<bool>(o.value)) return *b ? "true" : "false";
  return std::nullopt;
}

}  // namespace game
