#pragma once
// A picture to draw: a rectangle of a texture with a pivot, a 9-slice border and its pixels per unit.
// Sprites drawn by the art tool use 2 pixels per reference unit (everything is painted at 2x).
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Rect.h"
#include "engine/render/Texture.h"

namespace engine {

// 9-slice insets in texture pixels.
struct SpriteBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
  constexpr bool operator==(const SpriteBorder&) const = default;
  constexpr bool any() const { return left > 0 || bottom > 0 || right > 0 || top > 0; }
};

class Sprite {
 public:
  static constexpr float kDefaultPixelsPerUnit = 2;

  // rect in texture pixels with (0, 0) at the lower-left; pivot 0..1 from the rect's lower-left.
  static std::shared_ptr<Sprite> create(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot = {0.5f, 0.5f},
                                        float pixelsPerUnit = kDefaultPixelsPerUnit, SpriteBorder border = {},
                                        std::string name = {});
  // The whole texture.
  static std::shared_ptr<Sprite> create(std::shared_ptr<Texture> texture, Vec2 pivot = {0.5f, 0.5f},
                                        float pixelsPerUnit = kDefaultPixelsPerUnit);

  const std::string& name() const { return name_; }
  const std::shared_ptr<Texture>& texture() const { return texture_; }
  Rect rect() const { return rect_; }
  Vec2 pivot() const { return pivot_; }
  float pixelsPerUnit() const { return ppu_; }
  SpriteBorder border() const { return border_; }
  // Size in units (pixels / pixels per unit).
  Vec2 size() const { return {rect_.width / ppu_, rect_.height / ppu_}; }
  // The drawn rectangle in the sprite's own units, the pivot at (0, 0).
  Rect localBounds() const;
  // The rect in texture coordinates, 0..1 with v = 0 at the bottom.
  Rect uvRect() const;
  // True for the magenta stand-in of a sprite that was not found.
  bool isPlaceholder() const { return placeholder_; }

 private:
  friend class Sprites;
  Sprite() = default;
  std::string name_;
  std::shared_ptr<Texture> texture_;
  Rect rect_;
  Vec2 pivot_{0.5f, 0.5f};
  float ppu_ = kDefaultPixelsPerUnit;
  SpriteBorder border_;
  bool placeholder_ = false;
};

}  // namespace engine
