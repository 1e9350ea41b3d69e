/*
 * Loads the analytics record from the preference store on awake and writes it back from a routine
 * that checks a dirty flag at the end of each frame, so several saves in one frame cost one write.
 */
#include "game/bridges/AnalyticsLocalDataManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"

namespace game {

// With exceptions switched off, a text that does not parse gives a discarded value, which is not
// an object and ends as nullopt. A missing key keeps the count at 0, but a key of another type
// rejects the record.
std::optional<AnalyticsLocalData> AnalyticsLocalDataManager::Parse(const std::string& text) {
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (!j.is_object()) return std::nullopt;
  AnalyticsLocalData data;
  auto it = j.find("successiveWinCount");
  if (it != j.end()) {
    if (!it->is_number_integer()) return std::nullopt;
    data.successiveWinCount = it->get<int>();
  }
  return data;
}

std::string AnalyticsLocalDataManager::ToJson(const AnalyticsLocalData& data) {
  return nlohmann::json{{"successiveWinCount", data.successiveWinCount}}.dump();
}

void AnalyticsLocalDataManager::awake() {
  MonoSingleton::awake();
  auto* prefs = engine::PreferenceStore::currentOrNull();
  std::string text = prefs ? prefs->getString(PrefsKey) : "";
  if (text.empty()) return;
  if (auto parsed = Parse(text))
    Data = *parsed;
  else
    engine::Log::warning("stored analytics record is not readable; starting from an empty one");
}

void AnalyticsLocalDataManager::start() { startRoutine(WriteAtFrameEnds()); }

engine::Routine AnalyticsLocalDataManager::WriteAtFrameEnds() {
  for (;;) {
    co_await engine::endOfFrame();
    if (!dirtyValue) continue;
    // The flag falls even when there is no store; the change then stays in memory until another
    // Save.
    dirtyValue = false;
    if (auto* prefs = engine::PreferenceStore::currentOrNull()) prefs->setString(PrefsKey, ToJson(Data));
  }
}

}  // namespace game
