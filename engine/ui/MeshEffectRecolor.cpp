#include "engine/ui/MeshEffectRecolor.h"

#include "engine/ui/Graphic.h"

namespace engine {

MeshEffectRecolor::MeshEffectRecolor(const Graphic& graphic, std::vector<MeshEffect*> effects, float alpha)
    : graphic_(graphic), effects_(std::move(effects)), alpha_(alpha) {}

void MeshEffectRecolor::recolor(Vertex* q) const {
  // Quad corners come lower-left, lower-right, upper-right, upper-left.
  static constexpr int kCornerOf[6] = {3, 2, 1, 1, 0, 3};
  std::vector<UIVertex> mesh(6);
  for (int i = 0; i < 6; ++i) {
    Vec2 p = q[kCornerOf[i]].position;
    mesh[static_cast<size_t>(i)] = {{p.x, p.y, 0}, graphic_.color()};
  }
  for (const MeshEffect* e : effects_) e->ModifyMesh(mesh);
  q[3].color = graphic_.drawColorOf(mesh[0].color, alpha_);
  q[2].color = graphic_.drawColorOf(mesh[1].color, alpha_);
  q[1].color = graphic_.drawColorOf(mesh[2].color, alpha_);
  q[0].color = graphic_.drawColorOf(mesh[4].color, alpha_);
}

}  // namespace engine
