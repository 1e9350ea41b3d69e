#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/TemplateFile.h"
#include "engine/scene/TemplateNode.h"

namespace engine {

// Reads one template file into nodes, expanding nested template instances through the loader.
class TemplateParser {
 public:
  // Objects nest this deep at most in one file; a deeper tree is a broken file (and would run the
  // reader, the builder and the object hierarchy out of stack).
  static constexpr int kMaxDepth = 100;
  using Loader = std::function<std::shared_ptr<const TemplateDocument>(const std::string& name, std::string& error)>;

  // Null, with an error naming the file and line, when anything in it is wrong.
  static std::shared_ptr<TemplateDocument> parse(const std::string& name, const std::string& path,
                                                 const std::string& text, const Loader& load, std::string& error);

 private:
  TemplateParser(const TemplateFile& file, const Loader& load) : file_(file), load_(load) {}
  std::unique_ptr<TemplateNode> readNode(const pugi::xml_node& e, int depth);
  std::unique_ptr<TemplateNode> readObject(const pugi::xml_node& e, int depth);
  std::unique_ptr<TemplateNode> readInstance(const pugi::xml_node& e, int depth);
  // The elements inside an <object> or <instance>: child nodes and components; overrides only in an instance.
  bool readChildren(const pugi::xml_node& e, TemplateNode& node, int depth, bool instance);
  bool readOverride(const pugi::xml_node& e, TemplateNode& instanceRoot, int depth);
  // An instance's components are merged into the ones it already has; an object may carry two of a kind.
  bool readComponent(const pugi::xml_node& e, TemplateNode& target, int scopeUp, bool mergeSame);
  bool readNodeAttributes(const pugi::xml_node& e, TemplateNode& target, const char* const* extra);
  bool fail(const pugi::xml_node& at, const std::string& message);

  const TemplateFile& file_;
  const Loader& load_;
  std::string error_;
};

}  // namespace engine
