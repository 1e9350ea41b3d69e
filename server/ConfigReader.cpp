/*
 * Every reader looks its key up through member(), checks the JSON type and then the range, and
 * reports a bad value through fail(), which throws ConfigError. Absent keys are not errors unless
 * the caller requires them. Defaults are returned as given, without a range check.
 */
#include "server/ConfigReader.h"

#include <limits>

namespace cash::config {

[[noreturn]] void fail(const std::string& where, const std::string& what) {
  throw ConfigError("config: " + where + " " + what);
}

// At the top level where is empty and the key stands alone; otherwise "tasks[2]" and "prize" give
// "tasks[2].prize".
std::string at(const std::string& where, const char* key) { return where.empty() ? key : where + "." + key; }

// The pointer leads into obj and is valid only while obj lives unchanged.
const Json* member(const Json& obj, const char* key) {
  auto it = obj.find(key);
  return it == obj.end() ? nullptr : &*it;
}

std::string text(const Json& obj, const char* key, const std::string& where, const std::string& def,
                 bool required) {
  const Json* v = member(obj, key);
  if (!v) {
    if (required) fail(at(where, key), "is missing");
    return def;
  }
  if (!v->is_string()) fail(at(where, key), "must be a text");
  return v->get<std::string>();
}

std::int64_t whole(const Json& obj, const char* key, const std::string& where, std::int64_t def, std::int64_t min,
                   std::int64_t max, bool required) {
  const Json* v = member(obj, key);
  if (!v) {
    if (required) fail(at(where, key), "is missing");
    return def;
  }
  // A number written with a fraction is refused even when it is whole, such as 5.0.
  if (!v->is_number_integer() && !v->is_number_unsigned()) fail(at(where, key), "must be a whole number");
  // Checked before the signed conversion: 18446744073709551615 would turn into -1 there and could
  // pass as a small number.
  if (v->is_number_unsigned() && v->get<std::uint64_t>() > static_cast<std::uint64_t>(max)) {
    fail(at(where, key), "must be at most " + std::to_string(max));
  }
  auto n = v->get<std::int64_t>();
  if (n < min || n > max) fail(at(where, key), "must be from " + std::to_string(min) + " to " + std::to_string(max));
  return n;
}

// The range check happens on 64 bits before the cast, and min and max are ints, so a configured
// value always fits.
int small(const Json& obj, const char* key, const std::string& where, int def, int min, int max,
          bool required) {
  return static_cast<int>(whole(obj, key, where, def, min, max, required));
}

double number(const Json& obj, const char* key, const std::string& where, double def, double min,
              double max) {
  const Json* v = member(obj, key);
  if (!v) return def;
  // Whole numbers are accepted too, so 1 reads as 1.0.
  if (!v->is_number()) fail(at(where, key), "must be a number");
  double d = v->get<double>();
  if (d < min) fail(at(where, key), "must be at least " + std::to_string(min));
  if (d > max) fail(at(where, key), "must be at most " + std::to_string(max));
  return d;
}

bool flag(const Json& obj, const char* key, const std::string& where, bool def) {
  const Json* v = member(obj, key);
  if (!v) return def;
  if (!v->is_boolean()) fail(at(where, key), "must be true or false");
  return v->get<bool>();
}

const Json& list(const Json& obj, const char* key, const std::string& where, bool required) {
  // Static, because the function returns a reference and an absent key has no list in obj to refer
  // to.
  static const Json empty = Json::array();
  const Json* v = member(obj, key);
  if (!v) {
    if (required) fail(at(where, key), "is missing");
    return empty;
  }
  if (!v->is_array()) fail(at(where, key), "must be a list");
  return *v;
}

const Json& object(const Json& obj, const char* key, const std::string& where) {
  static const Json empty = Json::object();
  const Json* v = member(obj, key);
  if (!v) return empty;
  if (!v->is_object()) fail(at(where, key), "must be an object");
  return *v;
}

// One entry that is not a text refuses the whole list, named by its index from 0.
std::vector<std::string> texts(const Json& obj, const char* key, const std::string& where) {
  std::vector<std::string> out;
  const Json& items = list(obj, key, where);
  for (size_t i = 0; i < items.size(); ++i) {
    if (!items[i].is_string()) fail(at(where, key) + "[" + std::to_string(i) + "]", "must be a text");
    out.push_back(items[i].get<std::string>());
  }
  return out;
}

std::string item(const std::string& where, const char* key, size_t i) {
  return at(where, key) + "[" + std::to_string(i) + "]";
}

}  // namespace cash::config
