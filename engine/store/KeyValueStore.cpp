/*
 * Holds typed values in a map and moves them to and from a file as JSON text. The setters go
 * through put, which turns away what the file could not hold and marks real changes in dirty_.
 * save builds the JSON, passes it through the derived class's encode and writes it atomically;
 * load runs the same path backwards through decode. Derived classes call load in their constructor
 * and saveIfDirty in their destructor, since their overrides cannot be reached from the base
 * class's own.
 */
#include "engine/store/KeyValueStore.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/store/AtomicFile.h"

namespace engine {

namespace {
// Indexed by the variant's index, so the order must match Value: index 4 is int64_t and is written
// as long. load compares against the same words, so renaming one makes existing files unreadable.
constexpr const char* kTypeNames[] = {"int", "float", "string", "bool", "long", "double"};

// dump throws a type_error on text that is not valid UTF-8, so a trial dump serves as the test.
bool isUtf8(const std::string& text) {
  try {
    (void)nlohmann::json(text).dump();
    return true;
  } catch (const nlohmann::json::type_error&) {
    return false;
  }
}

// JSON has no form for NaN or infinities, and its text must be UTF-8: such a value would make the
// saved file unreadable (and so every value in it lost) or the save itself throw.
template <class Value>
bool fitsTheFile(const std::string& key, const Value& v) {
  // Keys become JSON text as well, so they face the same test as string values.
  if (!isUtf8(key)) return false;
  if (auto* f = std::get_if<float>(&v)) return std::isfinite(*f);
  if (auto* d = std::get_if<double>(&v)) return std::isfinite(*d);
  if (auto* t = std::get_if<std::string>(&v)) return isUtf8(*t);
  return true;
}
}  // namespace

KeyValueStore::KeyValueStore(std::filesystem::path path) : path_(std::move(path)) {}

KeyValueStore::~KeyValueStore() = default;

// The stored type must match exactly, with no conversion: after setInt of 7, getLong on that key
// returns its default.
template <class T>
std::optional<T> KeyValueStore::get(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  if (auto* v = std::get_if<T>(&it->second)) return *v;
  return std::nullopt;
}

int KeyValueStore::getInt(const std::string& key, int def) const { return get<int>(key).value_or(def); }
float KeyValueStore::getFloat(const std::string& key, float def) const { return get<float>(key).value_or(def); }
std::string KeyValueStore::getString(const std::string& key, const std::string& def) const {
  return get<std::string>(key).value_or(def);
}
bool KeyValueStore::getBool(const std::string& key, bool def) const { return get<bool>(key).value_or(def); }
int64_t KeyValueStore::getLong(const std::string& key, int64_t def) const { return get<int64_t>(key).value_or(def); }
double KeyValueStore::getDouble(const std::string& key, double def) const { return get<double>(key).value_or(def); }

void KeyValueStore::put(const std::string& key, Value v) {
  if (!fitsTheFile(key, v)) {
    Log::error(std::string(kind()) + " '" + (isUtf8(key) ? key : std::string("(not UTF-8)")) +
               "': a value that is not a finite number or not UTF-8 text cannot be stored; keeping the old one");
    return;
  }
  auto it = values_.find(key);
  // Variants are equal only when both type and value match, so writing a long 7 over an int 7 is a
  // change. An equal value leaves dirty_ alone and spares a file write.
  if (it != values_.end() && it->second == v) return;
  values_[key] = std::move(v);
  dirty_ = true;
}

void KeyValueStore::deleteKey(const std::string& key) {
  if (values_.erase(key)) dirty_ = true;
}

void KeyValueStore::deleteAll() {
  if (!values_.empty()) dirty_ = true;
  values_.clear();
}

bool KeyValueStore::save() {
  nlohmann::json values = nlohmann::json::object();
  for (auto& [key, v] : values_) {
    nlohmann::json entry;
    // The type is stored beside the value because JSON numbers do not tell int from long or float
    // from double. An int 3 becomes an object with t set to int and v set to 3.
    entry["t"] = kTypeNames[v.index()];
    std::visit([&](auto& x) { entry["v"] = x; }, v);
    values[key] = entry;
  }
  nlohmann::json doc = {{"version", 1}, {"values", values}};
  auto bytes = encode(doc.dump());
  if (!bytes) {
    Log::once("store-unsealed-" + path_.string(), LogLevel::Error,
              std::string(kind()) + " file " + path_.string() + " cannot be written; values stay in memory");
    return false;
  }
  if (!AtomicFile::write(path_, *bytes)) return false;
  // Cleared only after the write succeeded, so after a failure the next saveIfDirty tries again.
  dirty_ = false;
  return true;
}

void KeyValueStore::reload() {
  // Emptied first, so a file that is missing or damaged leaves the store empty and not with its
  // old values.
  values_.clear();
  dirty_ = false;
  load();
}

void KeyValueStore::load() {
  std::error_code ec;
  // No file yet is a normal first start, not damage, so nothing is logged or moved.
  if (!std::filesystem::exists(path_, ec)) return;
  auto bytes = AtomicFile::read(path_);
  // Filled apart from values_, so a file that fails at its tenth entry does not leave the first
  // nine in the store.
  std::map<std::string, Value> loaded;
  bool good = false;
  if (bytes) {
    if (auto json = decode(*bytes)) {
      try {
        auto doc = nlohmann::json::parse(*json);
        // at throws on a missing field and get on a wrong JSON type; either one, like an unknown
        // type name, rejects the whole file.
        for (auto& [key, entry] : doc.at("values").items()) {
          const std::string t = entry.at("t").get<std::string>();
          const auto& v = entry.at("v");
          if (t == "int") loaded[key] = v.get<int>();
          else if (t == "float") loaded[key] = v.get<float>();
          else if (t == "string") loaded[key] = v.get<std::string>();
          else if (t == "bool") loaded[key] = v.get<bool>();
          else if (t == "long") loaded[key] = v.get<int64_t>();
          else if (t == "double") loaded[key] = v.get<double>();
          else throw std::runtime_error("unknown type " + t);
        }
        good = true;
      } catch (const std::exception&) {
        good = false;
      }
    }
  }
  if (good) {
    values_ = std::move(loaded);
    return;
  }
  // Reached alike when the bytes cannot be read, decoded or parsed. values_ stays as it was, which
  // is empty after construction or reload.
  auto aside = AtomicFile::moveAside(path_, "corrupt");
  Log::error(std::string(kind()) + " file " + path_.string() + " is damaged; moved it to " +
             (aside.empty() ? std::string("(could not move)") : aside.string()) + " and starting with defaults");
}

}  // namespace engine
