/*
 * Gives the static hooks their storage; calling an unset one directly throws
 * std::bad_function_call.
 */
#include "game/gamedata/MapDataHooks.h"

namespace game {

std::function<bool()> MapDataHooks::isEditorScene;
std::function<void()> MapDataHooks::editorBoardDataLost;
std::function<void()> MapDataHooks::editorChangeLevel;
std::function<void()> MapDataHooks::loadLevelHeaders;

}  // namespace game
