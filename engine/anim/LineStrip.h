#pragma once
// Triangles of a polyline with per-point width and colour (mitred joins), shared by the line and
// trail renderers. Points are target pixels.
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Painter.h"

namespace engine {

class Camera;
class Sprite;

struct LinePoint {
  Vec2 position;
  float halfWidth = 0;
  Color color;
  float u = 0;  // texture coordinate along the line
};

class LineStrip {
 public:
  static void build(const std::vector<LinePoint>& points, bool loop, std::vector<Vertex>& vertices, std::vector<int>& indices);
  // Target pixels of one world unit through the camera; widths are world units.
  static float pixelsPerUnit(const Camera& camera);
  // Builds the strip and draws it, the sprite (when given) stretched along it.
  static void draw(Painter& painter, const std::vector<LinePoint>& points, bool loop, const Sprite* sprite,
                   BlendMode blend);
};

}  // namespace engine
