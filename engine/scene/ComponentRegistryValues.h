/*
 * Turns a written value into a producer, a function that yields the finished V when it is run with
 * a TemplateScope. prepareValue chooses its branch by the field's type at compile time and checks
 * the text while preparing, so a malformed value fails with its source position before any
 * producer runs. Plain values are converted once and captured, while references keep only their
 * path and are looked up on each run. Lists and records recurse: prepareList prepares every item
 * through prepareValue, and prepareRecord passes its child fields to
 * ComponentRegistry::prepareFields.
 */
#pragma once
// How a written template value becomes a value of a field's type. Included by ComponentRegistry.h.
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/scene/TemplateText.h"

namespace engine::registry_detail {

template <class T>
struct IsVector : std::false_type {};
template <class X>
struct IsVector<std::vector<X>> : std::true_type {
  using Item = X;
};

// Tells whether a field type is a reference, written as T* or Ref<T>. The constraint on the
// specialisations leaves pointers to other types with value false, so they are not looked up as
// objects.
template <class T>
struct RefTarget {
  static constexpr bool value = false;
};
template <class T>
  requires(std::is_base_of_v<Component, T> || std::is_same_v<T, GameObject>)
struct RefTarget<T*> {
  static constexpr bool value = true;
  using Type = T;
};
template <class T>
  requires(std::is_base_of_v<Component, T> || std::is_same_v<T, GameObject>)
struct RefTarget<Ref<T>> {
  static constexpr bool value = true;
  using Type = T;
};

// Name of a component class for messages.
std::string componentTypeName(std::type_index type);

// Parses a <call target=... component=... method=... arg=.../> list of an event field.
bool prepareCalls(const TemplateValue& v, const TemplateFile& file,
                  TemplateProducer<std::vector<TemplateCalls::Call>>& out, std::string& err);

// The element's own text, or its items; writes an error for values that must be elements.
bool needsElement(const TemplateValue& v, const char* what, std::string& err);

// Declared ahead because prepareList and prepareValue call each other. On success out is set; on
// failure the result is false and out is left as it was.
template <class V>
bool prepareValue(const TemplateValue& v, const TemplateFile& file, TemplateProducer<V>& out, std::string& err);

// Runs when the producer runs, not while preparing. Null can mean an empty path or a failed
// lookup, and only the second is reported to the scope.
template <class T>
T* referenceTarget(TemplateScope& scope, const std::string& path, const TemplateSource& at) {
  if (path.empty()) return nullptr;  // an empty reference is none
  GameObject* go = scope.resolve(path, at);
  // Nothing is reported here because TemplateBuilder::resolve already calls fail for a path it
  // cannot find.
  if (!go) return nullptr;
  if constexpr (std::is_same_v<T, GameObject>) {
    return go;
  } else {
    T* c = go->getComponent<T>();
    if (!c) scope.fail(at, "object '" + path + "' has no " + componentTypeName(typeid(T)));
    return c;
  }
}

template <class V>
bool prepareList(const TemplateValue& v, const TemplateFile& file, TemplateProducer<V>& out, std::string& err) {
  using Item = typename IsVector<V>::Item;
  if (!needsElement(v, "a list", err)) return false;
  std::vector<TemplateProducer<Item>> items;
  for (pugi::xml_node n : v.element.children()) {
    // Comments and loose text between items are passed over; only a wrongly named element is an
    // error.
    if (n.type() != pugi::node_element) continue;
    TemplateValue iv;
    iv.source = file.sourceOf(n);
    if (std::string(n.name()) != "item") {
      err = iv.source.where() + ": list entries are <item> elements, not <" + n.name() + ">";
      return false;
    }
    // Text and element are both filled in because the item's type decides which is read: a number
    // uses the text, a nested list or record the element. An item with no text gives an empty
    // string.
    iv.text = n.child_value();
    iv.element = n;
    TemplateProducer<Item> p;
    if (!prepareValue<Item>(iv, file, p, err)) return false;
    items.push_back(std::move(p));
  }
  // The item producers are captured by value, since the local vector is gone by the time this
  // runs. Each run builds a new list in written order.
  out = [items](TemplateScope& scope) {
    V list;
    list.reserve(items.size());
    for (auto& p : items) list.push_back(p(scope));
    return list;
  };
  return true;
}

template <class V>
bool prepareRecord(const RecordType& rec, const TemplateValue& v, const TemplateFile& file, TemplateProducer<V>& out,
                   std::string& err) {
  if (!needsElement(v, "a record", err)) return false;
  std::vector<ComponentRegistry::PreparedField> fields;
  if (!ComponentRegistry::prepareFields(rec.fields, rec.name, v.element, file, fields, err)) return false;
  out = [fields](TemplateScope& scope) {
    // Value-initialised first, so a field the template leaves out keeps its default. The fields
    // write through an untyped pointer, so rec must describe exactly V.
    V r{};
    for (auto& f : fields) f.apply(&r, scope);
    return r;
  };
  return true;
}

template <class V>
bool prepareValue(const TemplateValue& v, const TemplateFile& file, TemplateProducer<V>& out, std::string& err) {
  auto bad = [&](const char* kind) {
    err = v.source.where() + ": '" + v.text + "' is not " + kind;
    return false;
  };
  // Captures the converted value; the producer ignores the scope and gives the same result on each
  // run.
  auto constant = [&](V value) {
    out = [value](TemplateScope&) { return value; };
    return true;
  };
  if constexpr (std::is_same_v<V, bool>) {
    auto b = TemplateText::toBool(v.text);
    return b ? constant(*b) : bad("true or false");
  } else if constexpr (std::is_integral_v<V>) {
    auto i = TemplateText::toInt(v.text);
    // The upper bound is compared as unsigned because the maximum of uint64_t does not fit
    // int64_t, and only for positive numbers because -1 would turn into a huge one. For uint8_t,
    // 300 is above 255 and -1 is below 0, so both are refused.
    if (!i || *i < static_cast<int64_t>(std::numeric_limits<V>::min()) ||
        (*i > 0 && static_cast<uint64_t>(*i) > static_cast<uint64_t>(std::numeric_limits<V>::max())))
      return bad("a whole number in range");
    return constant(static_cast<V>(*i));
  } else if constexpr (std::is_floating_point_v<V>) {
    auto d = TemplateText::toDouble(v.text);
    // A float too large would turn into infinity.
    if (!d || std::fabs(*d) > static_cast<double>(std::numeric_limits<V>::max())) return bad("a number in range");
    return constant(static_cast<V>(*d));
  } else if constexpr (std::is_same_v<V, std::string>) {
    // Kept exactly as written, surrounding spaces included, unlike enum names and reference paths,
    // which are trimmed.
    return constant(v.text);
  } else if constexpr (std::is_enum_v<V>) {
    const auto* names = ComponentRegistry::enumNames(typeid(V));
    if (!names) {
      err = v.source.where() + ": the enum of this field was never declared";
      return false;
    }
    std::string_view t = TemplateText::trim(v.text);
    if (auto it = names->find(t); it != names->end()) return constant(static_cast<V>(it->second));
    // A number is accepted only if some declared name has that value. With Idle = 0 and Run = 3,
    // "3" gives Run and "2" is an error.
    if (auto i = TemplateText::toInt(t))
      for (auto& [n, value] : *names)
        if (value == *i) return constant(static_cast<V>(value));
    std::string known;
    for (auto& [n, value] : *names) known += (known.empty() ? "" : ", ") + n;
    err = v.source.where() + ": '" + v.text + "' is none of " + known;
    return false;
  } else if constexpr (std::is_same_v<V, Vec2>) {
    auto p = TemplateText::toVec2(v.text);
    return p ? constant(*p) : bad("a pair \"x,y\"");
  } else if constexpr (std::is_same_v<V, Vec3>) {
    auto p = TemplateText::toVec3(v.text);
    return p ? constant(*p) : bad("a vector \"x,y,z\"");
  } else if constexpr (std::is_same_v<V, Quat>) {
    auto p = TemplateText::toVec3(v.text);
    return p ? constant(Quat::euler(*p)) : bad("Euler angles \"x,y,z\"");
  } else if constexpr (std::is_same_v<V, Color>) {
    auto c = TemplateText::toColor(v.text);
    return c ? constant(*c) : bad("a colour (\"#RRGGBB\", \"#RRGGBBAA\", a name or \"r,g,b,a\")");
  } else if constexpr (RefTarget<V>::value) {
    using T = typename RefTarget<V>::Type;
    std::string path(TemplateText::trim(v.text));
    TemplateSource at = v.source;
    // The lookup waits for the scope, so one prepared value can point at a different object on
    // each run. V(...) makes the same line serve T* and Ref<T>.
    out = [path, at](TemplateScope& scope) { return V(referenceTarget<T>(scope, path, at)); };
    return true;
  } else if constexpr (IsVector<V>::value) {
    return prepareList<V>(v, file, out, err);
  } else {
    // These lookups happen at run time, so a field type that was never registered still compiles
    // and ends at the error below. A type registered both ways is read as a record.
    if (const RecordType* rec = ComponentRegistry::findRecord(typeid(V))) return prepareRecord<V>(*rec, v, file, out, err);
    if (const auto* parse = ComponentRegistry::findValueType(typeid(V))) {
      static_assert(std::is_default_constructible_v<V>, "value types with parsers must be default-constructible");
      V value{};
      std::string why;
      // The parser fills value through an untyped pointer. Its own reason, if it gives one,
      // replaces the general message.
      if (!(*parse)(v.text, &value, why)) {
        err = v.source.where() + ": " + (why.empty() ? "'" + v.text + "' cannot be read" : why);
        return false;
      }
      return constant(std::move(value));
    }
    err = v.source.where() + ": this field's type has no template parser";
    return false;
  }
}

}  // namespace engine::registry_detail
