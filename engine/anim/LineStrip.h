#pragma once
// Triangles of a polyline with per-point width and colour (mitred joins), shared by the line and
// trail renderers. Points are target pixels.
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Painter.h"

namespace engine {

struct LinePoint {
  Vec2 position;
  float halfWidth = 0;
  Color color;
  float u = 0;  // texture coordinate along the line
};

class LineStrip {
 public:
  static void build(const std::vector<LinePoint>& points, bool loop, std::vector<Vertex>& vertices, std::vector<int>& indices);
};

}  // namespace engine
