/*
 * Loads templates by name, caches the result and has a TemplateBuilder make the objects. Loading
 * is recursive: the parser calls loadTemplate again for each nested instance. The cache, the names
 * being read and the last error sit in one shared State without a lock, so calls have to come from
 * one thread at a time.
 */
#include "engine/scene/Templates.h"

#include <algorithm>
#include <map>

#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "engine/scene/TemplateBuilder.h"
#include "engine/scene/TemplateParser.h"
#include "engine/store/AtomicFile.h"

namespace engine {

namespace {
struct Cached {
  std::shared_ptr<const TemplateDocument> doc;
  // Failures are cached with their message too, so a missing or broken template isn't tried again
  // until clearCache.
  std::string error;
};

struct State {
  std::map<std::string, Cached, std::less<>> cache;
  std::vector<std::string> loading;  // names being read, to catch a template that contains itself
  std::string lastError;
};

State& state() {
  static State s;
  return s;
}

std::shared_ptr<const TemplateDocument> loadTemplate(const std::string& name, std::string& error) {
  State& s = state();
  if (auto it = s.cache.find(name); it != s.cache.end()) {
    error = it->second.error;
    return it->second.doc;
  }
  // If a holds b and b holds a, loading is [a, b] when a is asked for again. This result isn't
  // cached here, but it makes the parse of b and then of a fail, and those failures are.
  if (std::find(s.loading.begin(), s.loading.end(), name) != s.loading.end()) {
    error = "template '" + name + "' contains itself";
    return nullptr;
  }
  Cached c;
  auto path = Resources::findFile("templates/" + name, {".xml"});
  auto text = path ? AtomicFile::read(*path) : std::nullopt;
  if (!text) {
    c.error = "template '" + name + "' not found (templates/" + name + ".xml)";
  } else {
    s.loading.push_back(name);
    c.doc = TemplateParser::parse(name, path->string(), *text, loadTemplate, c.error);
    // Nested loads have removed their own names by now, so the last entry is this one.
    s.loading.pop_back();
  }
  // Has to come before c is moved into the cache.
  error = c.error;
  return s.cache.emplace(name, std::move(c)).first->second.doc;
}

GameObject* report(const std::string& error) {
  state().lastError = error;
  Log::once("template:" + error, LogLevel::Error, error);
  return nullptr;
}

GameObject* make(std::string_view name, GameObject* parent, const Vec3* position, const Quat* rotation) {
  std::string error;
  auto doc = loadTemplate(std::string(name), error);
  if (!doc) return report(error);
  TemplateBuilder builder;
  GameObject* root = builder.instantiate(doc, parent, position, rotation);
  if (!root) return report(builder.error());
  state().lastError.clear();
  return root;
}
}  // namespace

GameObject* Templates::instantiate(std::string_view name, GameObject* parent) {
  return make(name, parent, nullptr, nullptr);
}

GameObject* Templates::instantiate(std::string_view name, GameObject* parent, Vec3 position, Quat rotation) {
  return make(name, parent, &position, &rotation);
}

GameObject* Templates::instantiate(GameObject* original, GameObject* parent) {
  if (!original) return report("cannot copy a missing object");
  TemplateBuilder builder;
  GameObject* copy = builder.clone(*original, parent);
  if (!copy) return report(builder.error());
  state().lastError.clear();
  return copy;
}

bool Templates::exists(std::string_view name) {
  return Resources::findFile("templates/" + std::string(name), {".xml"}).has_value();
}

std::shared_ptr<const TemplateDocument> Templates::load(std::string_view name, std::string* error) {
  std::string e;
  auto doc = loadTemplate(std::string(name), e);
  if (error) *error = e;
  // After a success e is empty, so this also clears an earlier error.
  state().lastError = e;
  return doc;
}

const std::string& Templates::lastError() { return state().lastError; }

// Documents still held elsewhere, for example by a TemplateOrigin, stay alive; only the cache lets
// go of them.
void Templates::clearCache() { state().cache.clear(); }

}  // namespace engine
