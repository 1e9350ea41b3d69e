#pragma once
// Draws a polyline through its positions (world space, or the object's local space), its width and
// colour going from the start values to the end values along the line's length.
#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Drawable.h"
#include "engine/render/Painter.h"

namespace engine {

class Sprite;

class LineRenderer : public Component, public Drawable {
 public:
  LineRenderer() : Drawable(this) {}
  const char* typeName() const override { return "LineRenderer"; }

  int positionCount() const { return static_cast<int>(positions_.size()); }
  void setPositionCount(int n) { positions_.resize(static_cast<size_t>(std::max(0, n))); }
  Vec3 getPosition(int i) const;
  void setPosition(int i, Vec3 p);
  const std::vector<Vec3>& positions() const { return positions_; }
  void setPositions(std::vector<Vec3> p) { positions_ = std::move(p); }

  float startWidth = 1;
  float endWidth = 1;
  Color startColor = Color::white();
  Color endColor = Color::white();
  bool useWorldSpace = true;
  bool loop = false;
  // Stretched along the line; untextured when empty.
  std::shared_ptr<Sprite> sprite;
  BlendMode blend = BlendMode::Normal;

  void draw(Painter& painter, const Camera& camera) override;

 protected:
  void onEnable() override { joinRenderQueue(); }
  void onDisable() override { leaveRenderQueue(); }
  bool receivesFrameCalls() const override { return false; }

 private:
  std::vector<Vec3> positions_;
};

}  // namespace engine
