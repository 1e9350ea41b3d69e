#pragma once
// Components declare once the type name and the fields that template files may set on them:
//
//   ComponentRegistry::type<Image>("Image")
//       .base<Graphic>()
//       .field("sprite", &Image::setSprite)
//       .field("fillAmount", &Image::setFillAmount)
//       .field("preserveAspect", &Image::preserveAspect);   // a data member works too
//   ComponentRegistry::enumeration<Image::Type>({{"Simple", Image::Type::Simple}, {"Sliced", Image::Type::Sliced}});
//
// Field values are parsed by the setter's argument type: bool, integers, float, double, std::string,
// registered enums (by name or number), Vec2, Vec3, Quat (Euler degrees), Color, GameObject* and
// component pointers or Ref<> (paths to objects of the same template), std::vector of any of these,
// registered records, events (TemplateCalls) and any type given a parser with valueType<V>().
// Fields are set in the order they were declared, before the object's awake.
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/TemplateCalls.h"
#include "engine/scene/TemplateFile.h"
#include "engine/scene/TemplateScope.h"

namespace engine {

// One settable field: parses its written value when the template is read.
struct FieldSpec {
  std::string name;
  std::function<bool(const TemplateValue&, const TemplateFile&, TemplateApplier& out, std::string& error)> prepare;
};

// The fields of a type, in declaration order.
class FieldTable {
 public:
  // A field declared again replaces the first declaration and keeps its place.
  void add(FieldSpec spec);
  const FieldSpec* find(std::string_view name) const;
  int indexOf(std::string_view name) const;
  const std::vector<FieldSpec>& all() const { return fields_; }
  void clear() { fields_.clear(); }

 private:
  std::vector<FieldSpec> fields_;
};

// A method that template events (and clip events) may call by name.
struct MethodSpec {
  enum class Arg { None, Bool, Int, Float, String };
  std::string name;
  Arg arg = Arg::None;
  std::function<void(Component*, const CallArgument&)> invoke;
};

class ComponentType {
 public:
  std::string name;
  std::type_index type = typeid(void);
  // Adds the component to an object (transforms replace the object's transform, or reuse it).
  std::function<Component*(GameObject&)> add;
  // The object's first component of this type, or null.
  std::function<Component*(const GameObject&)> find;
  FieldTable fields;
  std::map<std::string, MethodSpec, std::less<>> methods;
  const MethodSpec* method(std::string_view n) const;
};

// A plain value type written as an element with attributes (an entry of a list field, say).
class RecordType {
 public:
  std::string name;
  FieldTable fields;
};

template <class T>
class TypeBuilder;
template <class R>
class RecordBuilder;

class ComponentRegistry {
 public:
  // Declares (or declares again, replacing its fields) a component type under its template name.
  template <class T>
  static TypeBuilder<T> type(const std::string& name);
  template <class R>
  static RecordBuilder<R> record(const std::string& name);
  template <class E>
  static void enumeration(std::initializer_list<std::pair<const char*, E>> names);
  // The same from a name table kept elsewhere.
  template <class E>
  static void enumeration(std::span<const std::pair<const char*, E>> names);
  // A parser for a value type that is none of the built-in kinds (sprites, fonts).
  template <class V>
  static void valueType(std::function<bool(const std::string& text, V& out, std::string& error)> parse);

  static const ComponentType* find(std::string_view name);
  static const ComponentType* findByType(std::type_index type);
  // The registered type of a live component (its exact class), or null.
  static const ComponentType* typeOf(const Component& c);
  static const RecordType* findRecord(std::type_index type);
  // Name to value of a registered enum, or null.
  static const std::map<std::string, int, std::less<>>* enumNames(std::type_index type);
  using ValueParser = std::function<bool(const std::string& text, void* out, std::string& error)>;
  static const ValueParser* findValueType(std::type_index type);

  // Calls the named method on every component of the object whose type declares it; false when none does.
  static bool sendMessage(GameObject& go, std::string_view method, const CallArgument& arg = {});

  // Field parsing of records and components: reads attributes and child elements of an element.
  struct PreparedField {
    int order = 0;
    std::string name;
    TemplateApplier apply;
    TemplateSource source;
  };
  static bool prepareFields(const FieldTable& table, const std::string& typeName, const pugi::xml_node& element,
                            const TemplateFile& file, std::vector<PreparedField>& out, std::string& error);

 private:
  static ComponentType& slot(const std::string& name);
  static RecordType& recordSlot(std::type_index type, const std::string& name);
  static void setEnum(std::type_index type, std::map<std::string, int, std::less<>> names);
  static void setValueType(std::type_index type, ValueParser parser);
  static void indexType(ComponentType& t);
};

}  // namespace engine

#include "engine/scene/ComponentRegistryValues.h"

namespace engine {

namespace registry_detail {

template <class O, bool IsComponent>
O* ownerCast(void* p) {
  if constexpr (IsComponent)
    return dynamic_cast<O*>(static_cast<Component*>(p));
  else
    return static_cast<O*>(p);
}

template <class V>
FieldSpec makeField(const std::string& name, std::function<void(void*, V)> set) {
  FieldSpec f;
  f.name = name;
  f.prepare = [set](const TemplateValue& v, const TemplateFile& file, TemplateApplier& out, std::string& err) {
    TemplateProducer<V> produce;
    if (!prepareValue<V>(v, file, produce, err)) return false;
    out = [set, produce](void* owner, TemplateScope& scope) { set(owner, produce(scope)); };
    return true;
  };
  return f;
}

template <class A>
MethodSpec::Arg methodArg() {
  using D = std::decay_t<A>;
  if constexpr (std::is_same_v<D, bool>)
    return MethodSpec::Arg::Bool;
  else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>)
    return MethodSpec::Arg::Int;
  else if constexpr (std::is_floating_point_v<D>)
    return MethodSpec::Arg::Float;
  else {
    static_assert(std::is_same_v<D, std::string>, "methods called by name take no argument or bool, int, float, string");
    return MethodSpec::Arg::String;
  }
}

template <class A>
std::decay_t<A> argumentAs(const CallArgument& a) {
  using D = std::decay_t<A>;
  if constexpr (std::is_same_v<D, std::string>) {
    if (auto* s = std::get_if<std::string>(&a)) return *s;
    return {};
  } else {
    double v = 0;
    if (auto* b = std::get_if<bool>(&a)) v = *b ? 1 : 0;
    if (auto* i = std::get_if<int>(&a)) v = *i;
    if (auto* f = std::get_if<float>(&a)) v = *f;
    if constexpr (std::is_same_v<D, bool>)
      return v != 0;
    else
      return static_cast<D>(v);
  }
}

// Field declarations shared by components and records.
template <class T, bool IsComponent, class Self>
class FieldDeclarer {
 public:
  explicit FieldDeclarer(FieldTable& table) : table_(table) {}

  // A data member; events get the template's calls added.
  template <class C, class V>
    requires(std::is_base_of_v<C, T> && !std::is_function_v<V>)
  Self& field(const std::string& name, V C::*member) {
    if constexpr (std::is_base_of_v<TemplateCalls, V>) {
      FieldSpec f;
      f.name = name;
      f.prepare = [member](const TemplateValue& v, const TemplateFile& file, TemplateApplier& out, std::string& err) {
        TemplateProducer<std::vector<TemplateCalls::Call>> produce;
        if (!prepareCalls(v, file, produce, err)) return false;
        out = [member, produce](void* owner, TemplateScope& scope) {
          auto calls = produce(scope);
          if (T* o = ownerCast<T, IsComponent>(owner)) (static_cast<C&>(*o).*member).setTemplateCalls(std::move(calls));
        };
        return true;
      };
      table_.add(std::move(f));
    } else {
      table_.add(makeField<V>(name, [member](void* owner, V value) {
        if (T* o = ownerCast<T, IsComponent>(owner)) static_cast<C&>(*o).*member = std::move(value);
      }));
    }
    return self();
  }

  // A setter taking the value.
  template <class C, class R, class A>
    requires std::is_base_of_v<C, T>
  Self& field(const std::string& name, R (C::*setter)(A)) {
    using V = std::decay_t<A>;
    table_.add(makeField<V>(name, [setter](void* owner, V value) {
      if (T* o = ownerCast<T, IsComponent>(owner)) (static_cast<C&>(*o).*setter)(std::move(value));
    }));
    return self();
  }

  // Any function of (T&, V): field<float>("width", [](Image& i, float w) { ... }).
  template <class V, class F>
    requires std::is_invocable_v<F, T&, V>
  Self& field(const std::string& name, F fn) {
    table_.add(makeField<V>(name, [fn](void* owner, V value) {
      if (T* o = ownerCast<T, IsComponent>(owner)) fn(*o, std::move(value));
    }));
    return self();
  }

 protected:
  Self& self() { return static_cast<Self&>(*this); }
  FieldTable& table_;
};

}  // namespace registry_detail

template <class T>
class TypeBuilder : public registry_detail::FieldDeclarer<T, true, TypeBuilder<T>> {
  using Base = registry_detail::FieldDeclarer<T, true, TypeBuilder<T>>;

 public:
  explicit TypeBuilder(ComponentType& t) : Base(t.fields), type_(t) {}
  using Base::field;

  // Takes over the fields and methods declared for a base class (declare it first).
  template <class B>
    requires std::is_base_of_v<B, T>
  TypeBuilder& base() {
    if (const ComponentType* b = ComponentRegistry::findByType(typeid(B))) {
      for (auto& f : b->fields.all()) type_.fields.add(f);
      for (auto& [n, m] : b->methods) type_.methods[n] = m;
    }
    return *this;
  }

  template <class C, class R>
    requires std::is_base_of_v<C, T>
  TypeBuilder& method(const std::string& name, R (C::*fn)()) {
    MethodSpec m{name, MethodSpec::Arg::None, [fn](Component* c, const CallArgument&) {
                   if (auto* o = dynamic_cast<T*>(c)) (static_cast<C&>(*o).*fn)();
                 }};
    type_.methods[name] = std::move(m);
    return *this;
  }

  template <class C, class R, class A>
    requires std::is_base_of_v<C, T>
  TypeBuilder& method(const std::string& name, R (C::*fn)(A)) {
    MethodSpec m{name, registry_detail::methodArg<A>(), [fn](Component* c, const CallArgument& a) {
                   if (auto* o = dynamic_cast<T*>(c)) (static_cast<C&>(*o).*fn)(registry_detail::argumentAs<A>(a));
                 }};
    type_.methods[name] = std::move(m);
    return *this;
  }

 private:
  ComponentType& type_;
};

template <class R>
class RecordBuilder : public registry_detail::FieldDeclarer<R, false, RecordBuilder<R>> {
  using Base = registry_detail::FieldDeclarer<R, false, RecordBuilder<R>>;

 public:
  explicit RecordBuilder(RecordType& t) : Base(t.fields) {}
  using Base::field;
};

template <class T>
TypeBuilder<T> ComponentRegistry::type(const std::string& name) {
  static_assert(std::is_base_of_v<Component, T>, "only components are declared with type<>()");
  ComponentType& t = slot(name);
  t.type = typeid(T);
  if constexpr (std::is_base_of_v<Transform, T>) {
    t.add = [](GameObject& go) -> Component* {
      if (auto* have = dynamic_cast<T*>(&go.transform())) return have;
      if constexpr (std::is_default_constructible_v<T>) return go.addComponent<T>();
      return nullptr;
    };
  } else if constexpr (std::is_default_constructible_v<T>) {
    t.add = [](GameObject& go) -> Component* { return go.addComponent<T>(); };
  } else {
    t.add = [](GameObject&) -> Component* { return nullptr; };
  }
  t.find = [](const GameObject& go) -> Component* { return go.getComponent<T>(); };
  indexType(t);
  return TypeBuilder<T>(t);
}

template <class R>
RecordBuilder<R> ComponentRegistry::record(const std::string& name) {
  static_assert(std::is_default_constructible_v<R>, "records are made empty and then filled");
  RecordType& t = recordSlot(typeid(R), name);
  t.fields.clear();
  return RecordBuilder<R>(t);
}

template <class E>
void ComponentRegistry::enumeration(std::initializer_list<std::pair<const char*, E>> names) {
  enumeration<E>(std::span<const std::pair<const char*, E>>(names.begin(), names.size()));
}

template <class E>
void ComponentRegistry::enumeration(std::span<const std::pair<const char*, E>> names) {
  std::map<std::string, int, std::less<>> m;
  for (auto& [n, v] : names) m[n] = static_cast<int>(v);
  setEnum(typeid(E), std::move(m));
}

template <class V>
void ComponentRegistry::valueType(std::function<bool(const std::string&, V&, std::string&)> parse) {
  setValueType(typeid(V), [parse](const std::string& text, void* out, std::string& err) {
    return parse(text, *static_cast<V*>(out), err);
  });
}

}  // namespace engine
