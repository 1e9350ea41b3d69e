#pragma once
// Draws a sprite at its object's transform, tinted by colour (alpha included). In Sliced mode the
// sprite is 9-sliced over `size` (world units, centred on the pivot like the simple picture).
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/Drawable.h"
#include "engine/render/Rect.h"
#include "engine/render/TweenTargets.h"

namespace engine {

class Sprite;

enum class SpriteDrawMode { Simple, Sliced };

class SpriteRenderer : public Component, public Drawable, public ColorTarget {
 public:
  SpriteRenderer() : Drawable(this) {}
  const char* typeName() const override { return "SpriteRenderer"; }

  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void setSprite(std::shared_ptr<Sprite> s) { sprite_ = std::move(s); }
  // By name through Sprites::load (the magenta placeholder when missing); "" clears it.
  void setSprite(std::string_view name);

  Color color() const override { return color_; }
  void setColor(const Color& c) override { color_ = c; }
  bool flipX() const { return flipX_; }
  void setFlipX(bool f) { flipX_ = f; }
  bool flipY() const { return flipY_; }
  void setFlipY(bool f) { flipY_ = f; }
  SpriteDrawMode drawMode() const { return mode_; }
  void setDrawMode(SpriteDrawMode m) { mode_ = m; }
  // Sliced size in local units; simple mode follows the sprite.
  Vec2 size() const;
  void setSize(Vec2 s) { size_ = s; }

  // The drawn rectangle in local units (empty without a sprite).
  Rect localBounds() const;

  void draw(Painter& painter, const Camera& camera) override;

 protected:
  void onEnable() override { joinRenderQueue(); }
  void onDisable() override { leaveRenderQueue(); }
  bool receivesFrameCalls() const override { return false; }

 private:
  std::shared_ptr<Sprite> sprite_;
  Color color_ = Color::white();
  bool flipX_ = false, flipY_ = false;
  SpriteDrawMode mode_ = SpriteDrawMode::Simple;
  Vec2 size_{0, 0};
};

}  // namespace engine
