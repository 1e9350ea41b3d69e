#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/TemplateNode.h"

namespace engine {

// Makes the objects of a template (or a copy of a live object made from one) inside one world batch:
// every object and component first, then every field, so references find their objects and no
// creation hook runs before the whole tree exists. A failing field leaves nothing behind.
class TemplateBuilder final : public TemplateScope {
 public:
  GameObject* instantiate(const std::shared_ptr<const TemplateDocument>& doc, GameObject* parent,
                          const Vec3* position = nullptr, const Quat* rotation = nullptr);
  GameObject* clone(GameObject& original, GameObject* parent);
  const std::string& error() const { return error_; }

  GameObject* resolve(std::string_view path, const TemplateSource& at) override;
  void fail(const TemplateSource& at, const std::string& message) override;

 private:
  struct Made {
    GameObject* object = nullptr;
    std::shared_ptr<const TemplateDocument> document;
    const TemplateNode* node = nullptr;  // null: an object code made (only in copies)
    GameObject* original = nullptr;      // copies: the live object copied
    std::vector<Component*> components;
  };
  void make(const std::shared_ptr<const TemplateDocument>& doc, const TemplateNode& node, GameObject* parent);
  void makeCopy(GameObject& original, GameObject* parent);
  GameObject* createObject(const std::shared_ptr<const TemplateDocument>& doc, const TemplateNode* node,
                           const std::string& name, GameObject* parent, Made& made);
  void applyFields();
  GameObject* resolveInCopy(std::string_view path);
  GameObject* finish(GameObject* root);

  std::vector<Made> made_;
  std::unordered_map<GameObject*, GameObject*> copyOf_;  // original -> copy, while cloning
  std::unordered_set<GameObject*> copies_;
  GameObject* originalRoot_ = nullptr;
  GameObject* scope_ = nullptr;
  bool failed_ = false;
  std::string error_;
};

}  // namespace engine
