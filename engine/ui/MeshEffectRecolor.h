#pragma once
#include <vector>

#include "engine/render/Painter.h"
#include "engine/ui/MeshEffect.h"

namespace engine {

class Graphic;

// Hands each quad a graphic draws to the mesh effects on its object, as the six vertices of two
// triangles, and gives the painter the colours they leave (with the graphic's tint and alpha).
class MeshEffectRecolor : public QuadRecolor {
 public:
  MeshEffectRecolor(const Graphic& graphic, std::vector<MeshEffect*> effects, float alpha);
  void recolor(Vertex* quad) const override;

 private:
  const Graphic& graphic_;
  std::vector<MeshEffect*> effects_;
  float alpha_;
};

}  // namespace engine
