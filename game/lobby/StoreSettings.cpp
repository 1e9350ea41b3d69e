/*
 * Reads the store addresses from a JSON resource. A field stays empty when the text, the key or a
 * string value is missing, so callers need only test the field.
 */
#include "game/lobby/StoreSettings.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/foundation/Utils.h"

namespace game {

StoreSettings StoreSettings::Load() {
  StoreSettings s;
  const std::string text = Utils::GetResourcesStringFile("Config/StoreSettings");
  if (text.empty()) return s;
  // With exceptions off, bad text yields a discarded value, which the is_object test then rejects.
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (!j.is_object()) {
    engine::Log::error("Config/StoreSettings is not a JSON object; the store version is not checked");
    return s;
  }
  auto text_of = [&](const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
  };
  s.DetailsPageURL = text_of("DetailsPageURL");
  s.AndroidStoreURL = text_of("AndroidStoreURL");
  s.IOSStoreURL = text_of("IOSStoreURL");
  s.PaymentLogURL = text_of("PaymentLogURL");
  s.RatingURL = text_of("RatingURL");
  return s;
}

}  // namespace game
