/*
 * Copies node trees, finds nodes by path and merges field values: the parser expands an instance
 * by copying the loaded tree, finding an override's target in the copy and merging the new values
 * there.
 */
#include "engine/scene/TemplateNode.h"

#include <algorithm>

namespace engine {

void TemplateComponent::merge(std::vector<TemplateField> more) {
  for (auto& f : more) {
    auto it = std::find_if(fields.begin(), fields.end(), [&](auto& have) { return have.name == f.name; });
    if (it != fields.end())
      *it = std::move(f);
    else
      fields.push_back(std::move(f));
  }
  // Brings replaced and appended fields back into declaration order, whatever order the file wrote
  // them in.
  std::stable_sort(fields.begin(), fields.end(), [](auto& a, auto& b) { return a.order < b.order; });
}

std::unique_ptr<TemplateNode> TemplateNode::copy() const {
  auto n = std::make_unique<TemplateNode>();
  n->name = name;
  n->active = active;
  n->layer = layer;
  n->tag = tag;
  n->components = components;
  n->source = source;
  for (auto& c : children) n->children.push_back(c->copy());
  return n;
}

TemplateNode* TemplateNode::find(std::string_view path) {
  TemplateNode* at = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    if (!part.empty() && part != ".") {
      // Among siblings of the same name the first one wins, so a path can't reach the later ones.
      auto it = std::find_if(at->children.begin(), at->children.end(), [&](auto& c) { return c->name == part; });
      if (it == at->children.end()) return nullptr;
      at = it->get();
    }
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return at;
}

TemplateComponent* TemplateNode::component(const ComponentType* type) {
  for (auto& c : components)
    if (c.type == type) return &c;
  return nullptr;
}

}  // namespace engine
