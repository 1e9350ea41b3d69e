#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/pool/Poolable.h"

namespace engine {
class LineRenderer;
class Transform;
}  // namespace engine

namespace game {

// A glowing beam from a rainbow effect to one of its targets, in the target's colour. It follows
// the piece flying along it, flares and fades over its life, and goes back to its pool then.
class ComboBeam : public engine::Component, public engine::Poolable {
 public:
  static constexpr const char* kTemplate = "EffComboBeam";

  float width = 18;

  const char* typeName() const override { return "ComboBeam"; }

  // A beam from `from` to `follow` (or to `to` once `follow` is gone), tinted `colour`.
  static ComboBeam* Shoot(engine::Vec3 from, engine::Transform* follow, engine::Vec3 to, engine::Color colour,
                          float life);
  // The bright tint of a candy colour (white for none).
  static engine::Color CandyColour(int id);

  void onSpawned(engine::ObjectPool& pool) override;

 protected:
  void lateUpdate() override;

 private:
  engine::Ref<engine::LineRenderer> line_;
  engine::Ref<engine::Transform> follow_;
  engine::Vec3 from_{};
  engine::Vec3 to_{};
  engine::Color colour_ = engine::Color::white();
  float life_ = 1;
  float age_ = 0;
};

}  // namespace game
