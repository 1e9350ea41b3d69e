/*
 * Builds sprites from a texture and a pixel rectangle, and derives their local and texture
 * rectangles. Without a texture both create() forms return null, so uvRect() can use texture_
 * unchecked.
 */
#include "engine/render/Sprite.h"

#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::create(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot, float pixelsPerUnit,
                                       SpriteBorder border, std::string name) {
  if (!texture) return nullptr;
  std::shared_ptr<Sprite> s(new Sprite);
  if (pixelsPerUnit <= 0) {
    Log::warning("sprite '" + name + "': pixels per unit must be above 0; using " +
                 std::to_string(static_cast<int>(kDefaultPixelsPerUnit)));
    pixelsPerUnit = kDefaultPixelsPerUnit;
  }
  // The texture's name must be read before the pointer is moved away on the next line.
  s->name_ = name.empty() ? texture->name() : std::move(name);
  s->texture_ = std::move(texture);
  s->rect_ = rect;
  s->pivot_ = pivot;
  s->ppu_ = pixelsPerUnit;
  s->border_ = border;
  return s;
}

std::shared_ptr<Sprite> Sprite::create(std::shared_ptr<Texture> texture, Vec2 pivot, float pixelsPerUnit) {
  if (!texture) return nullptr;
  Rect all{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
  return create(std::move(texture), all, pivot, pixelsPerUnit);
}

// A 100 by 60 pixel rect at 2 pixels per unit with a centred pivot gives (-25, -15, 50, 30).
Rect Sprite::localBounds() const {
  Vec2 s = size();
  return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

Rect Sprite::uvRect() const {
  float w = static_cast<float>(texture_->width()), h = static_cast<float>(texture_->height());
  return {rect_.x / w, rect_.y / h, rect_.width / w, rect_.height / h};
}

}  // namespace engine
