#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "tools/paint/SpriteDef.h"

namespace paint {

// Every sprite the painter makes, in the order they are added.
class SpriteTable {
 public:
  // The game's sprites: every group of tools/paint/sprites.
  static SpriteTable standard();

  // Refuses (std::invalid_argument) a name that is taken or not lower_snake, a size that is not
  // positive, a pivot outside 0..1, borders that leave no middle, or a missing draw function.
  void add(SpriteDef def);
  // A sprite pivoted on its centre that does not stretch: most of the board's and effects' pictures.
  void addCentred(std::string name, double width, double height, DrawFn draw) {
    add({std::move(name), width, height, {0.5, 0.5}, {0, 0, 0, 0}, std::move(draw)});
  }
  const std::vector<SpriteDef>& sprites() const { return sprites_; }
  const SpriteDef* find(std::string_view name) const;

  static bool validName(std::string_view name);

 private:
  std::vector<SpriteDef> sprites_;
};

}  // namespace paint
