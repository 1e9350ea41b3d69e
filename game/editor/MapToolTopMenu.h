#pragma once
#include "engine/core/GameObject.h"

namespace game {

// The editor's top menu. Only the level change the level model asks for is here so far.
class MapToolTopMenu : public engine::Component {
 public:
  const char* typeName() const override { return "MapToolTopMenu"; }
  // Opens that level in the editor: MapData.main becomes its model.
  void ChangeLevel(int levelId);
};

}  // namespace game
