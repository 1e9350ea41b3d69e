#pragma once
#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/cash/activities/LevelRedModule.h"

namespace game {

// The level red packets the cash server sent. Only the question the level result asks is here so far.
class LevelRedData : public engine::Component {
 public:
  const char* typeName() const override { return "LevelRedData"; }
  static inline engine::Ref<LevelRedData> Instance;

  // Type to its prizes in filing order.
  std::map<int, std::vector<LevelRedModule>> _LevelRedData;

  // The prize id of the first claimable packet of that type, else -1.
  int GetLevelRedprizeId(int type) const;

 protected:
  void awake() override { Instance = this; }
};

}  // namespace game
