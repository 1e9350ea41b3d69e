#pragma once
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/MeshEffect.h"

namespace game::Vizi2019::Tambrik {

// A two-colour vertical gradient over the quads of the user-interface graphic on its object.
class Gradient : public engine::Component, public engine::MeshEffect {
 public:
  // One vertex of a graphic's triangle list, six to a quad.
  using Vertex = engine::UIVertex;

  const char* typeName() const override { return "Gradient"; }
  engine::Color bottomColor = engine::Color::black();
  float Offset = 0;
  engine::Color topColor = engine::Color::white();

  // Recolours the triangle list in place: vertices 0, 1, 5 of each quad take the top blend, 2, 3, 4 the bottom one.
  void ModifyMesh(std::vector<Vertex>& vertices) const override;
  void ChangeColor(const engine::Color& top, const engine::Color& bottom) {
    topColor = top;
    bottomColor = bottom;
  }

 protected:
  bool receivesFrameCalls() const override { return false; }
};

}  // namespace game::Vizi2019::Tambrik
