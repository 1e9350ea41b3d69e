#pragma once
// A template as read from its file, with nested instances already expanded: one node per object.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/TemplateScope.h"

namespace engine {

struct TemplateField {
  int order = 0;  // declaration order of the field in its type
  std::string name;
  TemplateApplier apply;
  // How many levels above the object the root of the file that wrote the value is (references start there).
  int scopeUp = 0;
  TemplateSource source;
};

struct TemplateComponent {
  const ComponentType* type = nullptr;
  std::vector<TemplateField> fields;
  TemplateSource source;
  // Fields given again (by an instance's override) replace the earlier value.
  void merge(std::vector<TemplateField> more);
};

struct TemplateNode {
  std::string name = "GameObject";
  bool active = true;
  int layer = 0;
  std::string tag = "Untagged";
  std::vector<TemplateComponent> components;
  std::vector<std::unique_ptr<TemplateNode>> children;
  TemplateSource source;

  std::unique_ptr<TemplateNode> copy() const;
  // A descendant by a path of child names; "" or "." is the node itself.
  TemplateNode* find(std::string_view path);
  TemplateComponent* component(const ComponentType* type);
};

struct TemplateDocument {
  std::string name;
  std::string file;
  std::unique_ptr<TemplateNode> root;
};

}  // namespace engine
