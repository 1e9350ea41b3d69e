#pragma once
#include <filesystem>
#include <random>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// What the desktop stand-ins of the phone kits do: readiness, load delays, failure rates, outcomes and
// the fake identity. Kept as "kits.json" in the data folder; a first run writes the shipped defaults
// ("kits" among the assets) there, and keys missing from an older file fall back to the defaults.
// Tests and the scripted player change it in memory with set().
class KitSettings {
 public:
  static constexpr const char* kFileName = "kits.json";

  explicit KitSettings(const std::filesystem::path& dataDir);
  ~KitSettings();
  KitSettings(const KitSettings&) = delete;
  KitSettings& operator=(const KitSettings&) = delete;
  static KitSettings& current();
  static KitSettings* currentOrNull();

  // The value at a "/"-separated path ("ads/outcome"), or def when it is absent or of another kind.
  bool getBool(std::string_view path, bool def) const;
  double getNumber(std::string_view path, double def) const;
  std::string getString(std::string_view path, const std::string& def) const;
  const nlohmann::json* find(std::string_view path) const;
  void set(std::string_view path, nlohmann::json value);

  // The kits' own random source (failures, outcomes), seeded by "seed": drawing from it never
  // moves the game's random source, so a seeded run plays the same with or without advertisements.
  std::mt19937& random() { return random_; }
  // True with the given chance.
  bool chance(double probability);

 private:
  nlohmann::json root_;
  std::mt19937 random_;
  KitSettings* previous_ = nullptr;
};

}  // namespace engine
