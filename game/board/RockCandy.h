#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

// The rock-candy floor of a cell (levels 1 and 2, 0 for none): not a blocker; each crush of the cell
// without a blocker takes a level off, and the last one counts for the goal. It grows and shrinks
// between its pictures.
class RockCandy : public engine::Component {
 public:
  float effSpeed = 0.5f;
  engine::Ref<engine::SpriteRenderer> effSr;
  std::vector<std::shared_ptr<engine::Sprite>> sprites;
  engine::Ref<engine::SpriteRenderer> mainRenderer;

  const char* typeName() const override { return "RockCandy"; }

  int Level() const { return level; }
  // Changes the level (animated); `Level()` reads the new one at once.
  void Level(int v);
  void Remove();
  // One crush: true when it took the last level (and counted the goal piece).
  bool Crush();
  void Fill() { Level(level + 1); }

 private:
  engine::Routine CreateEffect(int oldLevel);
  engine::Routine RemoveEffect(int oldLevel);
  int Clamp(int v) const;
  void ShowMain(int lv);
  std::shared_ptr<engine::Sprite> Picture(int lv) const;

  int level = 0;
};

}  // namespace game
