#pragma once
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace engine {

// One vertex of a graphic's triangle list as mesh effects see it: six to a quad, in the order
// upper-left, upper-right, lower-right, lower-right, lower-left, upper-left.
struct UIVertex {
  Vec3 position;
  Color color = Color::white();
};

// A component that changes the vertices of the graphic on its object before it is drawn (a gradient).
// Effects run in component order; the colours they leave replace the graphic's own colour, while its
// tint and the alpha of the groups above still apply.
class MeshEffect {
 public:
  virtual ~MeshEffect() = default;
  virtual void ModifyMesh(std::vector<UIVertex>& vertices) const = 0;
};

}  // namespace engine
