#pragma once
#include <optional>
#include <string>

#include "engine/core/Routine.h"
#include "game/bridges/AnalyticsLocalData.h"
#include "game/foundation/MonoSingleton.h"

namespace game {

// Holds the stored analytics record: read when made, written at the end of a frame after Save.
class AnalyticsLocalDataManager : public MonoSingleton<AnalyticsLocalDataManager> {
 public:
  const char* typeName() const override { return "AnalyticsLocalDataManager"; }

  static inline const std::string PrefsKey = "Analytics";
  AnalyticsLocalData Data;
  bool dirtyValue = false;

  void Save() { dirtyValue = true; }
  // The record in its stored text; nullopt when the text is not such a record.
  static std::optional<AnalyticsLocalData> Parse(const std::string& text);
  static std::string ToJson(const AnalyticsLocalData& data);

 protected:
  void awake() override;
  void start() override;

 private:
  engine::Routine WriteAtFrameEnds();
};

}  // namespace game
