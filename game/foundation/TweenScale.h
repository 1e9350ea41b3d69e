/*
 * Supplies the reading and writing of an object's local scale for the shared value tweener, plus
 * direct jumps to either end.
 */
#pragma once
#include "engine/core/Math.h"
#include "game/foundation/ValueTweener.h"

namespace game {

// Scales the object (its local scale).
class TweenScale : public ValueTweener<TweenScale, engine::Vec3> {
 public:
  // One is the neutral scale; a zero here would stand for an object shrunk to nothing.
  TweenScale() : ValueTweener(engine::Vec3::one()) {}
  const char* typeName() const override { return "TweenScale"; }

  engine::Vec3 value() { return transform().localScale(); }
  void setValue(engine::Vec3 v) { transform().setLocalScale(v); }
  void SetCurrentValueToStart() { setValue(from); }
  void SetCurrentValueToEnd() { setValue(to); }
  static TweenScale* Begin(engine::GameObject* go, float duration, engine::Vec3 scale);
};

}  // namespace game
