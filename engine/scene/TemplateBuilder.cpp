#include "engine/scene/TemplateBuilder.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/TemplateOrigin.h"

namespace engine {

GameObject* TemplateBuilder::instantiate(const std::shared_ptr<const TemplateDocument>& doc, GameObject* parent,
                                         const Vec3* position, const Quat* rotation) {
  World::current().beginBatch();
  make(doc, *doc->root, parent);
  GameObject* root = made_.front().object;
  if (!failed_) applyFields();
  if (!failed_) {
    if (position) root->transform().setPosition(*position);
    if (rotation) root->transform().setRotation(*rotation);
  }
  return finish(root);
}

GameObject* TemplateBuilder::clone(GameObject& original, GameObject* parent) {
  World::current().beginBatch();
  originalRoot_ = &original;
  makeCopy(original, parent);
  GameObject* root = made_.front().object;
  if (!failed_) applyFields();
  if (!failed_) {
    // The copy keeps where the original has been moved to since it was made.
    for (auto& m : made_) m.object->transform().copyFrom(m.original->transform());
  }
  return finish(root);
}

GameObject* TemplateBuilder::finish(GameObject* root) {
  World& world = World::current();
  if (failed_ && root) {
    world.destroyImmediate(root);
    root = nullptr;
  }
  world.endBatch();
  return root;
}

GameObject* TemplateBuilder::createObject(const std::shared_ptr<const TemplateDocument>& doc, const TemplateNode* node,
                                          const std::string& name, GameObject* parent, Made& made) {
  GameObject* go = GameObject::create(name, parent);
  made.object = go;
  made.document = doc;
  made.node = node;
  if (!node) {
    // An object code made keeps at least the kind of its transform (a rectangle stays one).
    if (made.original)
      if (const ComponentType* t = ComponentRegistry::typeOf(made.original->transform()); t && t->type != typeid(Transform))
        t->add(*go);
    return go;
  }
  go->layer = node->layer;
  go->tag = node->tag;
  std::vector<size_t> transforms;
  for (auto& spec : node->components) {
    Component* c = spec.type->add(*go);
    if (!c) fail(spec.source, spec.type->name + " cannot be added by a template");
    if (c && c == &go->transform()) transforms.push_back(made.components.size());
    made.components.push_back(c);
  }
  // A later rect transform replaces the transform an earlier entry got.
  for (size_t k : transforms) made.components[k] = node->components[k].type->find(*go);
  go->addComponent<TemplateOrigin>(doc, node);
  return go;
}

void TemplateBuilder::make(const std::shared_ptr<const TemplateDocument>& doc, const TemplateNode& node,
                           GameObject* parent) {
  Made m;
  GameObject* go = createObject(doc, &node, node.name, parent, m);
  if (!node.active) go->setActive(false);
  made_.push_back(std::move(m));
  for (auto& child : node.children) make(doc, *child, go);
}

void TemplateBuilder::makeCopy(GameObject& original, GameObject* parent) {
  auto* origin = original.getComponent<TemplateOrigin>();
  Made m;
  m.original = &original;
  GameObject* go = origin ? createObject(origin->document(), &origin->node(), original.name(), parent, m)
                          : createObject(nullptr, nullptr, original.name(), parent, m);
  if (!origin)
    Log::once("template-copy:" + original.name(), LogLevel::Warning,
              "copying '" + original.name() + "', which no template made: only its placement is copied");
  go->layer = original.layer;
  go->tag = original.tag;
  if (!original.activeSelf()) go->setActive(false);
  copyOf_[&original] = go;
  copies_.insert(go);
  made_.push_back(std::move(m));
  // A copy made inside the original must not be copied again.
  std::vector<GameObject*> children;
  for (size_t i = 0; i < original.childCount(); ++i)
    if (!copies_.count(original.child(i))) children.push_back(original.child(i));
  for (GameObject* c : children) makeCopy(*c, go);
}

void TemplateBuilder::applyFields() {
  // made_ does not grow from here on; setters that make objects make them outside this list.
  for (size_t i = 0; i < made_.size() && !failed_; ++i) {
    Made& m = made_[i];
    if (!m.node) continue;
    for (size_t k = 0; k < m.components.size() && !failed_; ++k) {
      Component* c = m.components[k];
      if (!c) continue;
      for (auto& f : m.node->components[k].fields) {
        // References start at the root of the file that wrote the value; in a copy, at the original's.
        GameObject* s = m.original ? m.original : m.object;
        for (int up = 0; up < f.scopeUp && s; ++up) s = s->parent();
        scope_ = s;
        f.apply(static_cast<void*>(c), *this);
        if (failed_) return;
      }
    }
  }
  scope_ = nullptr;
}

GameObject* TemplateBuilder::resolve(std::string_view path, const TemplateSource& at) {
  while (path.size() >= 2 && path.substr(0, 2) == "./") path.remove_prefix(2);
  GameObject* found = originalRoot_ ? resolveInCopy(path) : (path == "." ? scope_ : scope_ ? scope_->find(path) : nullptr);
  if (!found) fail(at, "no object '" + std::string(path) + "' in the template");
  return found;
}

GameObject* TemplateBuilder::resolveInCopy(std::string_view path) {
  if (!scope_) return nullptr;
  auto lookup = [](GameObject* from, std::string_view p) { return p.empty() || p == "." ? from : from->find(p); };
  // The file's root lies inside the copied tree: look in the copy itself.
  if (auto it = copyOf_.find(scope_); it != copyOf_.end()) return lookup(it->second, path);
  // Outside: a path through the copied object continues in the copy (siblings may share its name).
  std::string prefix;
  for (GameObject* g = originalRoot_; g && g != scope_; g = g->parent())
    prefix = prefix.empty() ? g->name() : g->name() + "/" + prefix;
  bool below = false;
  for (GameObject* g = originalRoot_; g; g = g->parent()) below = below || g == scope_;
  if (below && (path == prefix || path.substr(0, prefix.size() + 1) == prefix + "/"))
    return lookup(copyOf_[originalRoot_], path.size() > prefix.size() ? path.substr(prefix.size() + 1) : "");
  GameObject* found = lookup(scope_, path);
  if (auto it = copyOf_.find(found); found && it != copyOf_.end()) found = it->second;
  return found;
}

void TemplateBuilder::fail(const TemplateSource& at, const std::string& message) {
  std::string text = at.where() + ": " + message;
  if (originalRoot_) {
    // A copy goes ahead with the reference left empty: the original may have been renamed or rebuilt.
    Log::warning("copy of '" + originalRoot_->name() + "': " + text);
    return;
  }
  if (!failed_) error_ = text;
  failed_ = true;
}

}  // namespace engine
