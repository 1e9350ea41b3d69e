/*
 * Typed access to a parsed configuration, where the argument named where carries the path of obj
 * so that nested readers can name the full key. A caller walking a list gets each entry's path
 * from item() and passes it on as where for the fields inside.
 */
#pragma once
#include <cstddef>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "server/ServerConfig.h"

// Readers of configuration values: each names the key it refuses ("config: tasks[2].prize must be ...").
namespace cash::config {

using Json = nlohmann::json;

[[noreturn]] void fail(const std::string& where, const std::string& what);
std::string at(const std::string& where, const char* key);
const Json* member(const Json& obj, const char* key);
std::string text(const Json& obj, const char* key, const std::string& where, const std::string& def = "",
                 bool required = false);
// Both min and max are allowed values.
std::int64_t whole(const Json& obj, const char* key, const std::string& where, std::int64_t def, std::int64_t min,
                   std::int64_t max, bool required = false);
int small(const Json& obj, const char* key, const std::string& where, int def, int min, int max,
          bool required = false);
double number(const Json& obj, const char* key, const std::string& where, double def, double min,
              double max = std::numeric_limits<double>::max());
bool flag(const Json& obj, const char* key, const std::string& where, bool def);
// The reference points into obj or to a shared empty list, so the caller must keep obj alive while
// using it.
const Json& list(const Json& obj, const char* key, const std::string& where, bool required = false);
const Json& object(const Json& obj, const char* key, const std::string& where);
std::vector<std::string> texts(const Json& obj, const char* key, const std::string& where);
// Key "tasks" at the top level with i = 2 gives "tasks[2]".
std::string item(const std::string& where, const char* key, size_t i);

}  // namespace cash::config
