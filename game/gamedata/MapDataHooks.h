#pragma once
#include <functional>

namespace game {

// What the level model asks of the level editor and of the data tables. Each is unset until the
// part that owns it starts; unset means "not in the editor" and "no table to load from".
class MapDataHooks {
 public:
  // True while the level editor's scene is the current one.
  static std::function<bool()> isEditorScene;
  // The editor opened a level whose board records are missing: alarm popup "Error" /
  // "Sorry, Map board data is lost", then the editor resets its level.
  static std::function<void()> editorBoardDataLost;
  // The editor reopens its current level (after a copy into the level tables).
  static std::function<void()> editorChangeLevel;
  // The data tables load the level headers from their table text.
  static std::function<void()> loadLevelHeaders;

  static bool InEditor() { return isEditorScene && isEditorScene(); }
};

}  // namespace game
