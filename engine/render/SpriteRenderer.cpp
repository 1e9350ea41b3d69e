/*
 * Passes the sprite, its tint, flips and local rectangle to the painter, placed by the camera and
 * the object's transform.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"
#include "engine/render/Sprites.h"

namespace engine {

void SpriteRenderer::setSprite(std::string_view name) { sprite_ = name.empty() ? nullptr : Sprites::load(name); }

Vec2 SpriteRenderer::size() const {
  if (mode_ == SpriteDrawMode::Sliced || !sprite_) return size_;
  return sprite_->size();
}

Rect SpriteRenderer::localBounds() const {
  if (!sprite_) return {};
  if (mode_ == SpriteDrawMode::Simple) return sprite_->localBounds();
  Vec2 p = sprite_->pivot();
  // Sliced mode keeps the sprite's pivot but spreads it over size_, which starts at 0 by 0. A size
  // of 200 by 80 with pivot (0.5, 0) starts at x = -100, y = 0.
  return {-p.x * size_.x, -p.y * size_.y, size_.x, size_.y};
}

void SpriteRenderer::draw(Painter& painter, const Camera& camera) {
  if (!sprite_ || color_.a <= 0) return;
  SpriteDraw how;
  how.color = color_;
  how.flipX = flipX_;
  how.flipY = flipY_;
  how.sliced = mode_ == SpriteDrawMode::Sliced;
  painter.drawSprite(*sprite_, camera.localToScreen(transform()), localBounds(), how);
}

}  // namespace engine
