/*
 * Recolours a graphic's triangle list in place, blending two stored colours by Offset into one
 * colour for the upper and one for the lower vertices of each quad.
 */
#include "game/foundation/Vizi2019/Tambrik/Gradient.h"

#include <algorithm>

namespace game::Vizi2019::Tambrik {

void Gradient::ModifyMesh(std::vector<Vertex>& vertices) const {
  if (!isActiveAndEnabled() || vertices.empty()) return;
  // Offset 0 runs from an even mix down to bottomColor, 0.5 from pure topColor to pure
  // bottomColor, and 1 from topColor to the even mix.
  engine::Color upper = engine::Color::lerp(bottomColor, topColor, std::clamp(Offset + 0.5f, 0.0f, 1.0f));
  engine::Color lower = engine::Color::lerp(topColor, bottomColor, std::clamp(1.5f - Offset, 0.0f, 1.0f));
  for (size_t i = 0; i < vertices.size(); ++i) {
    size_t k = i % 6;
    vertices[i].color = (k == 0 || k == 1 || k == 5) ? upper : lower;
  }
}

}  // namespace game::Vizi2019::Tambrik
