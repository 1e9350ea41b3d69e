/*
 * Builds one JSON tree from the shipped defaults with the player's own file merged over it, and
 * answers lookups by path from that tree. The typed getters go through find() and fall back to the
 * caller's default, so a missing or differently typed entry never stops a kit. Changes made with
 * set() stay in memory. The newest instance is the current one and hands the place back when
 * destroyed, so nested instances must go in reverse order of their making.
 */
#include "engine/kits/KitSettings.h"

#include "engine/core/Log.h"
#include "engine/kits/JsonPath.h"
#include "engine/scene/Resources.h"
#include "engine/store/AtomicFile.h"

namespace engine {

namespace {
KitSettings* gSettings = nullptr;

// Parsing runs with exceptions off: broken text gives a discarded value, which is no object, so it
// comes back as null just as "[1]" does.
nlohmann::json parseObject(const std::string& text) {
  auto j = nlohmann::json::parse(text, nullptr, false);
  return j.is_object() ? j : nlohmann::json();
}
}  // namespace

KitSettings::KitSettings(const std::filesystem::path& dataDir) : previous_(gSettings) {
  gSettings = this;
  root_ = parseObject(Resources::tryLoadText("kits").value_or(""));
  if (root_.is_null()) {
    Log::error("the stand-in kits' defaults (assets/kits.json) are missing or broken; every kit uses built-in values");
    root_ = nlohmann::json::object();
  }
  const auto file = dataDir / kFileName;
  if (auto text = AtomicFile::read(file)) {
    auto mine = parseObject(*text);
    if (mine.is_null()) {
      // The move comes before the write, because both use the same path and the write would
      // otherwise replace the player's broken file.
      auto aside = AtomicFile::moveAside(file, "broken");
      Log::error(file.string() + " is not a JSON object; it was moved to " + aside.string() +
                 " and the defaults are used");
      AtomicFile::write(file, root_.dump(2) + "\n", 0644);
    } else {
      // Objects merge key by key, but an array replaces the default array whole, and a null in the
      // player's file removes the default key.
      root_.merge_patch(mine);
    }
  } else if (!AtomicFile::write(file, root_.dump(2) + "\n", 0644)) {
    Log::warning("cannot write " + file.string() + "; the stand-in kits use the defaults");
  }
  // Seeded after the merge so that the player's "seed" wins over the shipped one. A fraction is
  // cut off: 2.7 seeds with 2.
  random_.seed(static_cast<uint32_t>(getNumber("seed", 1)));
}

KitSettings::~KitSettings() { gSettings = previous_; }

KitSettings& KitSettings::current() { return *gSettings; }
KitSettings* KitSettings::currentOrNull() { return gSettings; }

const nlohmann::json* KitSettings::find(std::string_view path) const { return JsonPath::find(root_, path); }

bool KitSettings::getBool(std::string_view path, bool def) const {
  const auto* v = find(path);
  return v && v->is_boolean() ? v->get<bool>() : def;
}

double KitSettings::getNumber(std::string_view path, double def) const {
  const auto* v = find(path);
  return v && v->is_number() ? v->get<double>() : def;
}

std::string KitSettings::getString(std::string_view path, const std::string& def) const {
  const auto* v = find(path);
  return v && v->is_string() ? v->get<std::string>() : def;
}

void KitSettings::set(std::string_view path, nlohmann::json value) { JsonPath::set(root_, path, std::move(value)); }

bool KitSettings::chance(double probability) {
  // Rates at or beyond the ends are answered without a draw, so they leave the random sequence
  // where it was.
  if (probability <= 0) return false;
  if (probability >= 1) return true;
  return std::uniform_real_distribution<double>(0, 1)(random_) < probability;
}

}  // namespace engine
