/*
 * Swaps a newly built model into MapData::main, dropping its hold on the previous one.
 */
#include "game/editor/MapToolTopMenu.h"

#include <memory>

#include "game/gamedata/MapData.h"

namespace game {

void MapToolTopMenu::ChangeLevel(int levelId) { MapData::main = std::make_shared<MapData>(levelId); }

}  // namespace game
