/*
 * Stores what components, records, enums and value types declare about themselves, and turns
 * template XML into work that can be repeated for each object made. Reading comes first:
 * prepareFields and prepareCalls check names and values and report errors with their place in the
 * file. What they produce are functions that run later with a TemplateScope, when the objects
 * exist and targets can be found. Both stages, and sendMessage at run time, look types up in one
 * shared state, so declarations must come before the templates that use them.
 */
#include "engine/scene/ComponentRegistry.h"

#include <algorithm>
#include <unordered_map>

namespace engine {

namespace {
struct RegistryState {
  // Owns the types; byType only points into it, which works because slot never removes or replaces
  // an entry.
  std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> byName;
  std::unordered_map<std::type_index, ComponentType*> byType;
  std::unordered_map<std::type_index, std::unique_ptr<RecordType>> records;
  std::unordered_map<std::type_index, std::map<std::string, int, std::less<>>> enums;
  std::unordered_map<std::type_index, ComponentRegistry::ValueParser> values;
};

RegistryState& state() {
  static RegistryState s;
  return s;
}

// nullopt means the text does not fit the kind. None refuses any text, even an empty one, so
// callers ask only when an argument was written.
std::optional<CallArgument> parseArgument(MethodSpec::Arg kind, const std::string& text) {
  switch (kind) {
    case MethodSpec::Arg::None:
      return std::nullopt;
    case MethodSpec::Arg::Bool:
      if (auto b = TemplateText::toBool(text)) return CallArgument(*b);
      return std::nullopt;
    case MethodSpec::Arg::Int:
      if (auto i = TemplateText::toInt(text)) return CallArgument(static_cast<int>(*i));
      return std::nullopt;
    case MethodSpec::Arg::Float:
      if (auto d = TemplateText::toDouble(text)) return CallArgument(static_cast<float>(*d));
      return std::nullopt;
    case MethodSpec::Arg::String:
      return CallArgument(text);
  }
  return std::nullopt;
}

// One <call> as read; the target is found when the template is made.
struct CallSpec {
  std::string target;
  const ComponentType* type = nullptr;  // null: any component of the target that has the method
  bool onObject = false;                // GameObject.SetActive
  std::string method;
  // Set by the attribute's presence, so arg="" counts as an argument.
  bool hasArg = false;
  // Kept as written because a call without a component learns its argument kind only in bindCall.
  std::string argText;
  CallArgument arg;
  TemplateSource source;
};

// Finds the target in the scope and returns a function that holds it. An empty function means the
// call could not be bound; prepareCalls leaves those out.
TemplateCalls::Call bindCall(const CallSpec& spec, TemplateScope& scope) {
  GameObject* go = registry_detail::referenceTarget<GameObject>(scope, spec.target, spec.source);
  if (!go) {
    if (spec.target.empty()) scope.fail(spec.source, "a call needs a target");
    return {};
  }
  if (spec.onObject) {
    Ref<GameObject> ref(go);
    CallArgument arg = spec.arg;
    bool fixed = spec.hasArg;
    // A written argument wins over the one the event passes. Without one, the event's value is
    // converted: int 3 activates the object, 0 or a string deactivates it.
    return [ref, arg, fixed](const CallArgument& e) {
      if (GameObject* g = ref.get()) g->setActive(registry_detail::argumentAs<bool>(fixed ? arg : e));
    };
  }
  Component* target = nullptr;
  const MethodSpec* m = nullptr;
  if (spec.type) {
    target = spec.type->find(*go);
    m = spec.type->method(spec.method);
    if (!target) scope.fail(spec.source, "object '" + spec.target + "' has no " + spec.type->name);
  } else {
    // The first component in the object's order whose type declares the method gets the call;
    // later ones that also have it do not.
    for (auto& c : go->components()) {
      const ComponentType* t = ComponentRegistry::typeOf(*c);
      if (t && t->method(spec.method)) {
        target = c.get();
        m = t->method(spec.method);
        break;
      }
    }
    if (!target) scope.fail(spec.source, "no component of '" + spec.target + "' has a method '" + spec.method + "'");
  }
  if (!target || !m) return {};
  CallArgument arg = spec.arg;
  // With a component type named, readCall has already parsed the argument; here the method, and so
  // the kind, has only just become known.
  if (spec.hasArg && !spec.type) {
    auto parsed = parseArgument(m->arg, spec.argText);
    if (!parsed) {
      scope.fail(spec.source, "'" + spec.argText + "' does not fit the argument of " + spec.method);
      return {};
    }
    arg = *parsed;
  }
  // The Ref is checked at each call, so a call whose component is gone does nothing.
  Ref<Component> ref(target);
  // Copied rather than reached through m, because declaring the type again clears its methods
  // while bound calls may still be around.
  auto invoke = m->invoke;
  bool fixed = spec.hasArg;
  return [ref, invoke, arg, fixed](const CallArgument& e) {
    if (Component* c = ref.get()) invoke(c, fixed ? arg : e);
  };
}

// Checks as much as can be known without objects. With a component type named, that covers the
// method and its argument; with none, both wait for bindCall.
bool readCall(const pugi::xml_node& n, const TemplateFile& file, CallSpec& spec, std::string& err) {
  spec.source = file.sourceOf(n);
  for (pugi::xml_attribute a : n.attributes()) {
    std::string name = a.name();
    if (name == "target") {
      spec.target = a.value();
    } else if (name == "method") {
      spec.method = a.value();
    } else if (name == "arg") {
      spec.hasArg = true;
      spec.argText = a.value();
    } else if (name != "component") {
      err = spec.source.where() + ": <call> has no attribute '" + name + "'";
      return false;
    }
  }
  if (spec.target.empty() || spec.method.empty()) {
    err = spec.source.where() + ": <call> needs a target and a method";
    return false;
  }
  // Read after the loop, so the order of the attributes does not matter. GameObject is handled
  // apart since it is not a registered component type.
  std::string component = n.attribute("component").value();
  if (component == "GameObject") {
    if (spec.method != "SetActive") {
      err = spec.source.where() + ": GameObject has only the method SetActive";
      return false;
    }
    spec.onObject = true;
    if (spec.hasArg && !TemplateText::toBool(spec.argText)) {
      err = spec.source.where() + ": SetActive takes true or false";
      return false;
    }
    if (spec.hasArg) spec.arg = *TemplateText::toBool(spec.argText);
    return true;
  }
  if (component.empty()) return true;
  spec.type = ComponentRegistry::find(component);
  if (!spec.type) {
    err = spec.source.where() + ": unknown component type '" + component + "'";
    return false;
  }
  const MethodSpec* m = spec.type->method(spec.method);
  if (!m) {
    err = spec.source.where() + ": " + component + " has no method '" + spec.method + "'";
    return false;
  }
  if (spec.hasArg) {
    auto parsed = parseArgument(m->arg, spec.argText);
    if (!parsed) {
      err = spec.source.where() + (m->arg == MethodSpec::Arg::None ? ": " + spec.method + " takes no argument"
                                                                  : ": '" + spec.argText + "' does not fit " + spec.method);
      return false;
    }
    spec.arg = *parsed;
  }
  return true;
}
}  // namespace

// Replacing in place keeps the index, and the index decides when the field is set: a derived type
// that declares a base's field 0 again still has it set first.
void FieldTable::add(FieldSpec spec) {
  for (auto& f : fields_)
    if (f.name == spec.name) {
      f = std::move(spec);
      return;
    }
  fields_.push_back(std::move(spec));
}

// The pointer goes into a vector, so a later add or clear can invalidate it.
const FieldSpec* FieldTable::find(std::string_view name) const {
  int i = indexOf(name);
  return i < 0 ? nullptr : &fields_[static_cast<size_t>(i)];
}

int FieldTable::indexOf(std::string_view name) const {
  for (size_t i = 0; i < fields_.size(); ++i)
    if (fields_[i].name == name) return static_cast<int>(i);
  return -1;
}

const MethodSpec* ComponentType::method(std::string_view n) const {
  auto it = methods.find(n);
  return it == methods.end() ? nullptr : &it->second;
}

ComponentType& ComponentRegistry::slot(const std::string& name) {
  auto& s = state();
  auto it = s.byName.find(name);
  if (it == s.byName.end()) {
    it = s.byName.emplace(name, std::make_unique<ComponentType>()).first;
    it->second->name = name;
  }
  // Kept at one address: parsed templates point at their types.
  ComponentType& t = *it->second;
  // Emptied so that a repeated declaration does not keep fields or methods it no longer names.
  t.fields.clear();
  t.methods.clear();
  return t;
}

// If one class is declared under two names, the later declaration is the one found by type.
void ComponentRegistry::indexType(ComponentType& t) { state().byType[t.type] = &t; }

RecordType& ComponentRegistry::recordSlot(std::type_index type, const std::string& name) {
  auto& slot = state().records[type];
  if (!slot) slot = std::make_unique<RecordType>();
  slot->name = name;
  return *slot;
}

void ComponentRegistry::setEnum(std::type_index type, std::map<std::string, int, std::less<>> names) {
  state().enums[type] = std::move(names);
}

void ComponentRegistry::setValueType(std::type_index type, ValueParser parser) { state().values[type] = std::move(parser); }

const ComponentType* ComponentRegistry::find(std::string_view name) {
  auto& s = state();
  auto it = s.byName.find(name);
  // An entry without an add function has not been declared through type<T>() and counts as
  // unknown.
  return it == s.byName.end() || !it->second->add ? nullptr : it->second.get();
}

const ComponentType* ComponentRegistry::findByType(std::type_index type) {
  auto& s = state();
  auto it = s.byType.find(type);
  return it == s.byType.end() ? nullptr : it->second;
}

// typeid looks at the object's real class, so an undeclared subclass gives null even when its base
// is declared.
const ComponentType* ComponentRegistry::typeOf(const Component& c) { return findByType(typeid(c)); }

const RecordType* ComponentRegistry::findRecord(std::type_index type) {
  auto& s = state();
  auto it = s.records.find(type);
  return it == s.records.end() ? nullptr : it->second.get();
}

const std::map<std::string, int, std::less<>>* ComponentRegistry::enumNames(std::type_index type) {
  auto& s = state();
  auto it = s.enums.find(type);
  return it == s.enums.end() ? nullptr : &it->second;
}

const ComponentRegistry::ValueParser* ComponentRegistry::findValueType(std::type_index type) {
  auto& s = state();
  auto it = s.values.find(type);
  return it == s.values.end() ? nullptr : &it->second;
}

bool ComponentRegistry::sendMessage(GameObject& go, std::string_view method, const CallArgument& arg) {
  // A called method may add or remove components, so the loop runs over a copy of the list.
  // Removed ones read as null and are skipped; added ones are not called.
  std::vector<Ref<Component>> targets;
  for (auto& c : go.components()) targets.emplace_back(c.get());
  bool any = false;
  for (auto& r : targets) {
    Component* c = r.get();
    if (!c) continue;
    const ComponentType* t = typeOf(*c);
    const MethodSpec* m = t ? t->method(method) : nullptr;
    if (!m) continue;
    any = true;
    m->invoke(c, arg);
  }
  return any;
}

// Attributes and child elements go through the same checks, so a field written in both forms is
// refused as given twice. On failure, out keeps the fields taken before the error.
bool ComponentRegistry::prepareFields(const FieldTable& table, const std::string& typeName,
                                      const pugi::xml_node& element, const TemplateFile& file,
                                      std::vector<PreparedField>& out, std::string& error) {
  TemplateSource at = file.sourceOf(element);
  auto take = [&](const std::string& name, TemplateValue v) {
    int index = table.indexOf(name);
    if (index < 0) {
      error = at.where() + ": " + typeName + " has no field '" + name + "'";
      return false;
    }
    for (auto& f : out)
      if (f.name == name) {
        error = v.source.where() + ": field '" + name + "' of " + typeName + " is given twice";
        return false;
      }
    PreparedField pf;
    // The place in the declaration, used for the sort at the end.
    pf.order = index;
    pf.name = name;
    pf.source = v.source;
    if (!table.all()[static_cast<size_t>(index)].prepare(v, file, pf.apply, error)) return false;
    out.push_back(std::move(pf));
    return true;
  };
  for (pugi::xml_attribute a : element.attributes()) {
    TemplateValue v;
    v.text = a.value();
    v.source = at;
    if (!take(a.name(), std::move(v))) return false;
  }
  for (pugi::xml_node n : element.children()) {
    if (n.type() != pugi::node_element) continue;
    TemplateValue v;
    v.text = n.child_value();
    // Having an element is what tells a child's value from an attribute's; events, for one, insist
    // on it.
    v.element = n;
    v.source = file.sourceOf(n);
    // Moves the position used by take, so an unknown field is reported at the child and not at its
    // parent.
    at = v.source;
    if (!take(n.name(), std::move(v))) return false;
  }
  // Puts declaration order over written order: if sprite is declared before fillAmount, it is set
  // first even when the template writes fillAmount first.
  std::stable_sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.order < b.order; });
  return true;
}

namespace registry_detail {

std::string componentTypeName(std::type_index type) {
  if (const ComponentType* t = ComponentRegistry::findByType(type)) return t->name;
  // The language leaves this text to the compiler, so it suits messages but not lookups.
  return type.name();
}

bool needsElement(const TemplateValue& v, const char* what, std::string& err) {
  if (v.isElement()) return true;
  err = v.source.where() + ": " + what + " is written as a child element, not an attribute";
  return false;
}

// Reads all the calls now and binds them later, once for each time the producer runs.
bool prepareCalls(const TemplateValue& v, const TemplateFile& file,
                  TemplateProducer<std::vector<TemplateCalls::Call>>& out, std::string& err) {
  if (!needsElement(v, "an event", err)) return false;
  std::vector<CallSpec> specs;
  for (pugi::xml_node n : v.element.children()) {
    // Skips text and XML comments between the entries.
    if (n.type() != pugi::node_element) continue;
    if (std::string(n.name()) != "call") {
      err = file.sourceOf(n).where() + ": event entries are <call> elements, not <" + n.name() + ">";
      return false;
    }
    CallSpec spec;
    if (!readCall(n, file, spec, err)) return false;
    specs.push_back(std::move(spec));
  }
  // Captures the specs by value: the producer outlives this function and may run many times, each
  // time finding targets in the scope it is given.
  out = [specs](TemplateScope& scope) {
    std::vector<TemplateCalls::Call> calls;
    for (auto& s : specs)
      if (auto c = bindCall(s, scope)) calls.push_back(std::move(c));
    return calls;
  };
  return true;
}

}  // namespace registry_detail

}  // namespace engine
