/*
 * Turns the XML of one template into a node tree by recursive descent: readNode sends an element
 * to readObject or readInstance, and both pass its contents to readChildren, which returns to
 * readNode for nested objects. An instance begins as a copy of another template's tree, got from
 * the loader, and its own attributes, components and overrides are laid over that copy. The first
 * error is kept while the calls above it return null or false, so parse hands out a complete
 * document or none.
 */
#include "engine/scene/TemplateParser.h"

#include <cstring>

#include "engine/render/Layers.h"
#include "engine/scene/TemplateText.h"

namespace engine {

namespace {
bool isNamed(const pugi::xml_node& e, const char* name) { return std::strcmp(e.name(), name) == 0; }

// Counts the names in a path the way TemplateNode::find walks them, skipping empty parts and ".":
// "Panel/./Icon" gives 2, "" gives 0.
int depthOf(std::string_view path) {
  int d = 0;
  size_t start = 0;
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string_view part = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    if (!part.empty() && part != ".") ++d;
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return d;
}

const char* const kNoExtra[] = {nullptr};
const char* const kInstanceExtra[] = {"template", nullptr};
const char* const kOverrideExtra[] = {"path", nullptr};
}  // namespace

std::shared_ptr<TemplateDocument> TemplateParser::parse(const std::string& name, const std::string& path,
                                                        const std::string& text, const Loader& load,
                                                        std::string& error) {
  TemplateFile file(path, text);
  pugi::xml_document doc;
  pugi::xml_parse_result r = doc.load_buffer(text.data(), text.size());
  if (!r) {
    error = path + ":" + std::to_string(file.lineOf(r.offset)) + ": XML error: " + r.description();
    return nullptr;
  }
  pugi::xml_node top = doc.document_element();
  // The parser keeps references to file and load, so both have to outlive it.
  TemplateParser p(file, load);
  if (!isNamed(top, "object") && !isNamed(top, "instance")) {
    p.fail(top, "a template holds one <object> or <instance>, not <" + std::string(top.name()) + ">");
    error = p.error_;
    return nullptr;
  }
  // The XML reader takes several top elements; all but the first would be lost without a word.
  for (pugi::xml_node more = top.next_sibling(); more; more = more.next_sibling())
    if (more.type() == pugi::node_element) {
      p.fail(more, "a template holds one top element; put <" + std::string(more.name()) + "> inside it");
      error = p.error_;
      return nullptr;
    }
  auto root = p.readNode(top, 0);
  if (!root) {
    error = p.error_;
    return nullptr;
  }
  auto out = std::make_shared<TemplateDocument>();
  out->name = name;
  out->file = path;
  out->root = std::move(root);
  return out;
}

// Keeps the first message only, so a caller further up can't cover the real cause. Returns false
// so that a failing check can end in a single return.
bool TemplateParser::fail(const pugi::xml_node& at, const std::string& message) {
  if (error_.empty()) error_ = file_.sourceOf(at).where() + ": " + message;
  return false;
}

std::unique_ptr<TemplateNode> TemplateParser::readNode(const pugi::xml_node& e, int depth) {
  // The root is at depth 0, so with a limit of 100 the deepest object accepted is at depth 99.
  if (depth >= kMaxDepth) {
    fail(e, "objects are nested deeper than " + std::to_string(kMaxDepth) + " levels");
    return nullptr;
  }
  return isNamed(e, "instance") ? readInstance(e, depth) : readObject(e, depth);
}

bool TemplateParser::readNodeAttributes(const pugi::xml_node& e, TemplateNode& target, const char* const* extra) {
  for (pugi::xml_attribute a : e.attributes()) {
    std::string n = a.name();
    if (n == "name") {
      target.name = a.value();
    } else if (n == "active") {
      auto b = TemplateText::toBool(a.value());
      if (!b) return fail(e, "active is true or false, not '" + std::string(a.value()) + "'");
      target.active = *b;
    } else if (n == "layer") {
      // A number is tried before a name: text that reads as a number has to be 0 to 31, even if a
      // layer is called that.
      auto i = TemplateText::toInt(a.value());
      int named = Layers::nameToLayer(a.value());
      if (!i && named < 0) return fail(e, "layer is a layer name or a number from 0 to 31, not '" + std::string(a.value()) + "'");
      if (i && (*i < 0 || *i > 31)) return fail(e, "layer is a number from 0 to 31, not '" + std::string(a.value()) + "'");
      target.layer = i ? static_cast<int>(*i) : named;
    } else if (n == "tag") {
      target.tag = a.value();
    } else {
      bool known = false;
      // The names in extra are attributes the caller reads itself; here they only have to pass as
      // known. The null entry ends the list.
      for (const char* const* x = extra; *x; ++x) known = known || n == *x;
      if (!known) return fail(e, "<" + std::string(e.name()) + "> has no attribute '" + n + "'");
    }
  }
  return true;
}

std::unique_ptr<TemplateNode> TemplateParser::readObject(const pugi::xml_node& e, int depth) {
  auto node = std::make_unique<TemplateNode>();
  node->source = file_.sourceOf(e);
  if (!readNodeAttributes(e, *node, kNoExtra)) return nullptr;
  if (!readChildren(e, *node, depth, false)) return nullptr;
  return node;
}

std::unique_ptr<TemplateNode> TemplateParser::readInstance(const pugi::xml_node& e, int depth) {
  std::string name = e.attribute("template").value();
  if (name.empty()) {
    fail(e, "<instance> needs a template name");
    return nullptr;
  }
  std::string why;
  auto nested = load_(name, why);
  if (!nested) {
    fail(e, "template '" + name + "' cannot be used: " + why);
    return nullptr;
  }
  // The loaded tree is shared with other users of the template, so changes go into a copy. The
  // copied fields keep their scopeUp: it counts levels up from the object, so it still ends at the
  // nested template's root wherever the copy hangs.
  auto node = nested->root->copy();
  node->source = file_.sourceOf(e);
  // Attributes left out of the <instance> keep the values of the nested template's root.
  if (!readNodeAttributes(e, *node, kInstanceExtra)) return nullptr;
  if (!readChildren(e, *node, depth, true)) return nullptr;
  return node;
}

bool TemplateParser::readChildren(const pugi::xml_node& e, TemplateNode& node, int depth, bool instance) {
  for (pugi::xml_node c : e.children()) {
    if (c.type() != pugi::node_element) continue;
    if (isNamed(c, "object") || isNamed(c, "instance")) {
      auto child = readNode(c, depth + 1);
      if (!child) return false;
      // Elements are handled in file order, so an override finds a child added to the instance
      // only if that child is written before it.
      node.children.push_back(std::move(child));
    } else if (isNamed(c, "override")) {
      if (!instance) return fail(c, "<override> belongs inside an <instance>");
      if (!readOverride(c, node, depth)) return false;
    } else if (!readComponent(c, node, depth, instance)) {
      return false;
    }
  }
  return true;
}

bool TemplateParser::readOverride(const pugi::xml_node& e, TemplateNode& instanceRoot, int depth) {
  std::string path = e.attribute("path").value();
  // Without a path attribute the path is "", which finds the instance's root itself.
  TemplateNode* target = instanceRoot.find(path);
  if (!target) return fail(e, "the instance has no object '" + path + "'");
  if (!readNodeAttributes(e, *target, kOverrideExtra)) return false;
  // The values are written in this file, so their references start at this file's root, not the
  // nested one's. For an instance at depth 2 and the path "Panel/Icon" that is 2 + 2 = 4 levels
  // above Icon.
  int scopeUp = depth + depthOf(path);
  for (pugi::xml_node c : e.children()) {
    if (c.type() != pugi::node_element) continue;
    if (isNamed(c, "object") || isNamed(c, "instance") || isNamed(c, "override"))
      return fail(c, "<override> holds components only");
    if (!readComponent(c, *target, scopeUp, true)) return false;
  }
  return true;
}

bool TemplateParser::readComponent(const pugi::xml_node& e, TemplateNode& target, int scopeUp, bool mergeSame) {
  const ComponentType* type = ComponentRegistry::find(e.name());
  if (!type) return fail(e, "unknown component type '" + std::string(e.name()) + "'");
  std::vector<ComponentRegistry::PreparedField> prepared;
  std::string err;
  if (!ComponentRegistry::prepareFields(type->fields, type->name, e, file_, prepared, err)) {
    if (error_.empty()) error_ = err;
    return false;
  }
  std::vector<TemplateField> fields;
  for (auto& p : prepared)
    fields.push_back({p.order, std::move(p.name), std::move(p.apply), scopeUp, std::move(p.source)});
  // If the target has two components of this type the first gets the values; if it has none, the
  // component is added below.
  if (TemplateComponent* have = mergeSame ? target.component(type) : nullptr) {
    // Written again on the same object (an instance's override): the new values win.
    have->merge(std::move(fields));
    return true;
  }
  TemplateComponent c;
  c.type = type;
  c.source = file_.sourceOf(e);
  // Merging into the empty component sorts the fields and lets a name given twice keep its last
  // value.
  c.merge(std::move(fields));
  target.components.push_back(std::move(c));
  return true;
}

}  // namespace engine
