/*
 * Lets mesh effects colour a quad by expanding its four corners to six vertices, running the
 * effects in order and reading the colours back; positions they change are dropped.
 */
#include "engine/ui/MeshEffectRecolor.h"

#include "engine/ui/Graphic.h"

namespace engine {

MeshEffectRecolor::MeshEffectRecolor(const Graphic& graphic, std::vector<MeshEffect*> effects, float alpha)
    : graphic_(graphic), effects_(std::move(effects)), alpha_(alpha) {}

void MeshEffectRecolor::recolor(Vertex* q) const {
  // Quad corners come lower-left, lower-right, upper-right, upper-left.
  static constexpr int kCornerOf[6] = {3, 2, 1, 1, 0, 3};
  const Color own = graphic_.color();
  std::vector<UIVertex> mesh(6);
  for (int i = 0; i < 6; ++i) {
    Vec2 p = q[kCornerOf[i]].position;
    mesh[static_cast<size_t>(i)] = {{p.x, p.y, 0}, own};
  }
  for (const MeshEffect* e : effects_) e->ModifyMesh(mesh);
  // The lower-right and upper-left corners each appear twice in the list. Their colours are taken
  // from vertices 2 and 0, so the copies at 3 and 5 have no influence.
  static constexpr int kVertexOfCorner[4] = {4, 2, 1, 0};
  for (int c = 0; c < 4; ++c)
    q[c].color = graphic_.drawColorOf(mesh[static_cast<size_t>(kVertexOfCorner[c])].color, alpha_);
}

}  // namespace engine
