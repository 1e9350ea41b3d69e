#pragma once
#include "game/foundation/MonoSingleton.h"

namespace game::vantorra::bz::maptool {

// The level editor's manager. Only what the game and the level model call is here so far.
class MapToolManager : public game::MonoSingleton<MapToolManager> {
 public:
  const char* typeName() const override { return "MapToolManager"; }

  // An empty default level in MapData.main.
  void MapDataReset();
  // Keeps copies of every sub-board's cells, chips, blocks, tunnels and ginger men before test play...
  void InitTestGamePlay();
  // ...and puts them back once the editor is shown again.
  void EndTestGamePlay();
};

}  // namespace game::vantorra::bz::maptool
