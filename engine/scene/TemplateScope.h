#pragma once
#include <pugixml.hpp>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class GameObject;

// Where something was written in a template file.
struct TemplateSource {
  std::string file;
  int line = 0;
  std::string where() const { return file + ":" + std::to_string(line); }
};

// One field value as written: an attribute's text, or a child element (lists, records, calls).
struct TemplateValue {
  std::string text;
  pugi::xml_node element;
  TemplateSource source;
  bool isElement() const { return static_cast<bool>(element); }
};

// What a field sees while a template's objects are being made.
class TemplateScope {
 public:
  virtual ~TemplateScope() = default;
  // The object at a path of child names from the root of the template the value was written in;
  // "." is that root. Null (and the making fails) when there is no such object.
  virtual GameObject* resolve(std::string_view path, const TemplateSource& at) = 0;
  virtual void fail(const TemplateSource& at, const std::string& message) = 0;
};

// A parsed value waiting for the objects to exist.
template <class V>
using TemplateProducer = std::function<V(TemplateScope&)>;

// Sets one prepared field on its owner (a component, or a record being filled).
using TemplateApplier = std::function<void(void* owner, TemplateScope&)>;

}  // namespace engine
