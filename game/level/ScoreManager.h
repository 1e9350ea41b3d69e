#pragma once
#include <array>

#include "game/foundation/MonoSingleton.h"
#include "game/level/ScoreType.h"

namespace game {

// The score units of every kind of crush.
class ScoreManager : public MonoSingleton<ScoreManager> {
 public:
  using Table = std::array<int, static_cast<size_t>(ScoreType::Max)>;
  static constexpr Table kScoreUnits = {60,  60,  120, 200, 120, 200, 120, 200, 120, 200,  240,
                                        240, 320, 520, 320, 240, 520, 400, 600, 800, 3000, 4000};
  static constexpr int baseBlockScore = 20;  // per extra block of a crush

  Table scoreArray = kScoreUnits;

  // 0 for None (and for anything outside the table).
  static int GetScoreUnit(ScoreType type);
  const char* typeName() const override { return "ScoreManager"; }
};

}  // namespace game
