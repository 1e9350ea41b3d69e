#pragma once
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace game::Vizi2019::Tambrik {

// A two-colour vertical gradient over a user-interface graphic's quads.
class Gradient : public engine::Component {
 public:
  // One vertex of a graphic's triangle list, six to a quad.
  struct Vertex {
    engine::Vec3 position;
    engine::Color color;
  };

  const char* typeName() const override { return "Gradient"; }
  engine::Color bottomColor = engine::Color::black();
  float Offset = 0;
  engine::Color topColor = engine::Color::white();

  // Recolours the triangle list in place: vertices 0, 1, 5 of each quad take the top blend, 2, 3, 4 the bottom one.
  void ModifyMesh(std::vector<Vertex>& vertices) const;
  void ChangeColor(const engine::Color& top, const engine::Color& bottom) {
    topColor = top;
    bottomColor = bottom;
  }

 protected:
  bool receivesFrameCalls() const override { return false; }
};

}  // namespace game::Vizi2019::Tambrik
