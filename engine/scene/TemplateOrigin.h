#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/scene/TemplateNode.h"

namespace engine {

// Marks an object made from a template with the node it came from, so a copy of the live object
// (Templates::instantiate(original, parent)) can make the same components again.
class TemplateOrigin final : public Component {
 public:
  TemplateOrigin(std::shared_ptr<const TemplateDocument> document, const TemplateNode* node)
      : document_(std::move(document)), node_(node) {}
  const char* typeName() const override { return "TemplateOrigin"; }
  const std::shared_ptr<const TemplateDocument>& document() const { return document_; }
  const TemplateNode& node() const { return *node_; }

 protected:
  bool receivesFrameCalls() const override { return false; }

 private:
  std::shared_ptr<const TemplateDocument> document_;
  const TemplateNode* node_;
};

}  // namespace engine
